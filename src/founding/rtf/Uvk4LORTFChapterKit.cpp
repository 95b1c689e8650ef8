/*
 * Turns plain text and handlers into RTF lines by joining strings. The openings set a paragraph
 * format, the number and label functions write what stands before the text, and the caption,
 * sentence and alternative functions add escaped text with its marking. Filled and TextOf are the
 * null-tolerant way to the document's data, and TLORtfNode offers the same through an interface.
 */
#include "founding/rtf/Uvk4LORTFChapterKit.h"

#include "rtf/Uvk4LORTFEscape.h"

#include "framework/model/UTextUtils.h"

namespace Uvk4LORTF {

namespace {
// Ends without a blank, so that a caller can add more control words or the blank itself.
const QString SLineSpacing = QStringLiteral("\\sl405\\slmult0\\qj");
// SChosenEnd must switch off exactly what this switches on, or the marking would run into the
// following text.
const QString SChosenStart = QStringLiteral("\\ul\\b\\cf1");
const QString SChosenEnd = QStringLiteral("\\cf0\\b0\\ul0");
} // namespace

QString RtfOpening(int FirstIndent, int LeftIndent)
{
    return QStringLiteral("\\pard\\widctlpar\\fi%1\\li%2").arg(FirstIndent).arg(LeftIndent) + SLineSpacing;
}

QString RtfIndentedOpening(int LeftIndent)
{
    return QStringLiteral("\\pard\\widctlpar\\li%1").arg(LeftIndent) + SLineSpacing + QLatin1Char(' ');
}

QString RtfPlainOpening()
{
    return QStringLiteral("\\pard\\widctlpar") + SLineSpacing + QLatin1Char(' ');
}

// Pass Open false just when the preceding line already has the level-1 format, since the paragraph
// then inherits it.
QString RtfNumberStart(const QString &Number, bool Open)
{
    QString start = Open ? RtfOpening(-360, 360) + QLatin1Char(' ') : QString();
    return start + Number + QStringLiteral(".\\tab ");
}

QString RtfNumbered(const QString &Number, const QString &Text, bool Open)
{
    return RtfNumberStart(Number, Open) + RtfEscape(Text) + QStringLiteral("\\par");
}

QString RtfItemLabel(const QString &Letters)
{
    return QStringLiteral("\\i ") + Letters + QStringLiteral(")\\i0\\tab");
}

QString RtfEntryLabel(int Index)
{
    return RtfItemLabel(IntToItemLetters(Index));
}

// An empty Value with Filled true still writes the line break and the bold codes, so the caller's
// flag decides, not the text.
QString RtfCaptioned(const QString &Caption, bool Filled, const QString &Value)
{
    QString line = RtfEscape(Caption);
    if (Filled)
        line += QStringLiteral("\\line\\b\\cf1 ") + RtfEscape(Value) + QStringLiteral("\\cf0\\b0");
    return line + QStringLiteral("\\par");
}

QString RtfCaptioned(const QString &Caption, TvkNodeHandler *Handler)
{
    return RtfCaptioned(Caption, Filled(Handler), TextOf(Handler));
}

QString RtfCaptionedAddress(const QString &Caption, TvkNodeHandler *Address)
{
    const bool filled = Filled(Address);
    return RtfCaptioned(Caption, filled, filled ? AddressTextOf(Address) : QString());
}

// Dots is returned as it stands, without escaping or added blanks, whereas a value brings its own
// blank on both sides.
QString RtfInSentence(bool Filled, const QString &Value, const QString &Dots)
{
    if (!Filled)
        return Dots;
    return QStringLiteral(" \\b\\cf1 ") + RtfEscape(Value) + QStringLiteral("\\cf0\\b0 ");
}

QString RtfDots(int Count)
{
    return QString(Count, QLatin1Char('.'));
}

// The start mark goes before the blank, which then ends either \cf1 or the label's \tab; "\i
// da)\i0\tab" works with or without the mark.
QString RtfAlternative(const QString &Start, const QString &Text, bool Chosen)
{
    return Start + (Chosen ? SChosenStart : QString()) + QLatin1Char(' ') + RtfEscape(Text)
           + (Chosen ? SChosenEnd : QString()) + QStringLiteral("\\par");
}

bool Filled(TvkNodeHandler *Handler)
{
    return Handler && Handler->Changed();
}

QString TextOf(TvkNodeHandler *Handler)
{
    if (!Handler)
        return {};
    const vk::xml::Node node = Handler->GetXMLNode();
    return node.isNull() ? QString() : node.peekText();
}

// Takes the first element child with that local name, whatever its prefix, and leaves the wording
// to the framework service. An address without such a child gives an empty text.
QString AddressTextOf(TvkNodeHandler *Address)
{
    if (!Address)
        return {};
    const vk::xml::Node address = Address->GetXMLNode();
    if (address.isNull())
        return {};
    // The structured address is the element's child "TagoltCím".
    for (vk::xml::Node child = address.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement() && child.localName() == QStringLiteral(u"TagoltCím"))
            return RtfFrameworkServices().AddressToText(child);
    return {};
}

bool TLORtfNode::Changed() const
{
    return Filled(FHandler);
}

// A missing handler yields a null node, which callers must test before reading.
vk::xml::Node TLORtfNode::GetXMLNode() const
{
    return FHandler ? FHandler->GetXMLNode() : vk::xml::Node();
}

} // namespace Uvk4LORTF
