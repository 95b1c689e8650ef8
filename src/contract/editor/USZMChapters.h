#pragma once

// The chapters of a contract template by company form: for every form its
// opening stripe (no chapter frame, list caption = the document title) and
// the chapters in order, each with its caption, the name of its stripe class
// and the node its stripe is bound to. The window looks each class up by name
// (UStripeRegistry.h); a class nobody has registered yet is laid out as a
// caption-only placeholder.

#include "framework/model/UDocumentInformation.h"

#include <QList>
#include <QString>

class IvkXMLHandlerComponent;

namespace Uvk4SZM {
class TSzerződésminta;
}

// Where a chapter's stripe is bound.
enum TSZMChapterNodeKind : std::uint8_t {
    cnNone,        // fixed text, unbound
    cnRoot,        // the root "SzerződésMinta"
    cnÁltalános,   // "ÁltalánosAdatok" itself
    cnGeneral,     // a child of "ÁltalánosAdatok"
    cnCompanyForm, // a child of "CégformátólFüggőAdatok"
};

struct TSZMChapterDef
{
    QString Caption;
    QString StripeClass;
    TSZMChapterNodeKind NodeKind = cnNone;
    // The child's element name for cnGeneral and cnCompanyForm.
    QString Node;
    // The chapter number handed to an activity stripe ("4" in a Bt); empty for none.
    QString Fejezet;
};

struct TSZMChapterTable
{
    TvkSZMType Type = vkSZMUndefined;
    QString OpeningStripeClass;
    // The opening stripe's list caption: the document title.
    QString OpeningCaption;
    QList<TSZMChapterDef> Chapters;
};

// The table of a company form; an empty table (no opening stripe, no
// chapters) for any other value.
const TSZMChapterTable &SZMChapterTable(TvkSZMType Type);

// The handler a chapter's stripe is bound to; null for fixed text or when
// the template lacks the node.
IvkXMLHandlerComponent *SZMChapterNode(Uvk4SZM::TSzerződésminta *Root, const TSZMChapterDef &Chapter);
