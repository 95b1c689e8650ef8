#pragma once

// Opening the hand-written contract templates of the deed tests.

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"

#include <QString>

#include <memory>

struct TOpenedTemplate
{
    std::unique_ptr<TvkDocument> Document;
    Uvk4SZM::TSzerződésminta *Root = nullptr;
    TvkSZMType Form = vkSZMUndefined;
};

// The fixture tests/fixtures/contract-deed/NAME, bound; with Replace given, its
// text replaced by With before parsing.
TOpenedTemplate OpenDeedFixture(const QString &Name, const QString &Replace = QString(),
                                const QString &With = QString());
