#pragma once

// The paragraph shapes every chapter of the founding-document deed is built
// from: numbered paragraphs, lettered items, alternatives with the chosen one
// marked, captioned values and values inside a sentence (with the dotted run
// that stands for a missing one), and the item letters of repeated entries.
// Also the adapters through which the RTF blocks read our handlers.
//
// Texts handed in are plain; the kit escapes them. Control words come out as
// they are.

#include "rtf/RtfNeighbours.h"

#include "framework/model/Uvk4Document.h"

#include <QString>
#include <QStringList>

namespace Uvk4LORTF {

// "\pard\widctlpar\fi<FirstIndent>\li<LeftIndent>\sl405\slmult0\qj": a paragraph
// format, without the blank that ends the control word before text.
QString RtfOpening(int FirstIndent, int LeftIndent);
// The same without a first-line indent ("\pard\widctlpar\li360...").
QString RtfIndentedOpening(int LeftIndent);
// "\pard\widctlpar\sl405\slmult0\qj ": a plain chapter paragraph, with its blank.
QString RtfPlainOpening();

// A numbered paragraph's start: (the level-1 opening and a blank when Open)
// + Number + ".\tab ". Number is written as given ("3.1" gives "3.1.\tab ").
QString RtfNumberStart(const QString &Number, bool Open);
// A numbered paragraph holding Text alone.
QString RtfNumbered(const QString &Number, const QString &Text, bool Open);

// "\i " + Letters + ")\i0\tab".
QString RtfItemLabel(const QString &Letters);
// The label of the Index-th entry (from 1): "\i aa)\i0\tab" for the 27th.
QString RtfEntryLabel(int Index);

// Caption + the value on a new line in bold colour 1 + "\par"; the caption
// alone when the value is not filled.
QString RtfCaptioned(const QString &Caption, bool Filled, const QString &Value);
// As RtfCaptioned, the value read from Handler's text when it is filled.
QString RtfCaptioned(const QString &Caption, TvkNodeHandler *Handler);
// As RtfCaptioned with the one-line text of an address element.
QString RtfCaptionedAddress(const QString &Caption, TvkNodeHandler *Address);

// " \b\cf1 " + Value + "\cf0\b0 " when filled, the dotted run otherwise.
QString RtfInSentence(bool Filled, const QString &Value, const QString &Dots);
// A run of Count full stops.
QString RtfDots(int Count);

// One version of a clause: Start (an opening with "\i a)\i0\tab", or just the
// label) + the mark when Chosen + " " + Text + the end mark when Chosen + "\par".
QString RtfAlternative(const QString &Start, const QString &Text, bool Chosen);

// Whether a handler holds data; false for none.
bool Filled(TvkNodeHandler *Handler);
// The handler's text, read without changing the document; empty for none.
QString TextOf(TvkNodeHandler *Handler);
// The one-line text of an address element (its structured address child);
// empty for none.
QString AddressTextOf(TvkNodeHandler *Address);

// --- adapters of our handlers for the RTF blocks

// Any handler, possibly none (then empty and unchanged).
class TLORtfNode : public IRtfNodeHandler
{
public:
    explicit TLORtfNode(TvkNodeHandler *Handler = nullptr) : FHandler(Handler) {}
    bool Changed() const override;
    vk::xml::Node GetXMLNode() const override;

private:
    TvkNodeHandler *FHandler;
};

} // namespace Uvk4LORTF
