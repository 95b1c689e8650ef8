#pragma once

// What the founding-document editor tests share: a window on a new or loaded
// document, and handlers found through the company-form element.

#include "founding/editor/UVisualLODoc.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "support/AddressEditorDriver.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/Uvk4Document.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class QTemporaryDir;
class TvkLOAddressInput;

namespace lotest {

using namespace Uvk4LOXML;

inline QString Q(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// A shown window of a reasonable size.
inline std::unique_ptr<TvkVisualLODoc> NewWindow()
{
    auto Window = std::make_unique<TvkVisualLODoc>();
    Window->resize(1400, 900);
    return Window;
}

// The address line Input of Window as the address-editor driver drives it;
// Away: the field the user goes on to when leaving it (nil: it is not left).
vktest::TAddressLine LineOf(TvkVisualLODoc &Window, TvkLOAddressInput *Input, QWidget *Away);

// Types Text into a line edit as the user would, one key event a character.
void TypeInto(QWidget *Control, const QString &Text);

// The filled Zrt document of the fixtures whose share transfer holds the
// consent flag (or not) and Reasons reasons for refusal, written as Name.xml
// into Folder; empty when it could not be made.
QString ZrtConsentFile(const QString &Folder, const QString &Name, bool Flag, int Reasons);

// Saves the window's document through Save As into Dir and tells where the
// saved tree differs from the file at Expected ("" when it does not).
std::string SavedDifference(TvkVisualLODoc &Window, const QString &Expected, const QTemporaryDir &Dir);

// The fixture client database in a data root of its own, for a test case's
// pickers: Open moves the data root and opens the database, Close closes it
// and gives the data root back.
class TFixtureClientBase
{
public:
    bool Open();
    void Close();

private:
    QTemporaryDir FRoot;
    QByteArray FSavedRoot;
};

} // namespace lotest
