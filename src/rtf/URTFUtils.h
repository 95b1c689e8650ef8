#pragma once

// The RTF template engine: templates loaded by name from the embedded resources,
// stamped with the program version, filled tag by tag, and joined page after page
// when one declaration is made for several persons.

#include "platform/Exception.h"

#include <QString>

// A template name without a resource.
class EResNotFound : public Exception
{
public:
    using Exception::Exception;
};

// Two documents that cannot be joined: one of them lacks its body or its
// closing brace.
class ERtfPageJoin : public Exception
{
public:
    using Exception::Exception;
};

// A generated file that could not be written; the old file, if any, is whole.
class ERtfWrite : public Exception
{
public:
    using Exception::Exception;
};

inline const QString RtfBareGeneratorTag = QStringLiteral("{\\*\\generator Vendrik}");
inline const QString RtfGeneratorTagFormat = QStringLiteral("{\\*\\generator Vendrik %1}");
inline const QString RtfBodyStart = QStringLiteral("\\pard");
inline const QString RtfPageBreak = QStringLiteral("\\page");
inline const QString RtfParagraphBreak = QStringLiteral("\\par ");
inline const QString RtfUnderlineOn = QStringLiteral("\\ul ");
inline const QString RtfUnderlineOff = QStringLiteral("\\ulnone ");
// %1: the template name.
inline const QString RtfTemplateNotFoundMessage = QStringLiteral("A(z) \"%1\" RTF sablon nem található.");
inline const QString RtfPageJoinMessage =
    QStringLiteral("Az RTF dokumentumok nem fűzhetők össze: hiányzik a törzsük vagy a záró kapcsos zárójelük.");

// The template of that name (letter case ignored): its bytes read as code page
// 1250 (a UTF-8 or UTF-16 byte-order mark is honoured), split into lines and
// joined with CR LF, with a CR LF after the last line. EResNotFound when there is
// no such resource.
QString LoadRtfTemplate(const QString &name);

// Every bare generator tag "{\*\generator Vendrik}" given the version.
QString StampRtfGenerator(const QString &rtf, const QString &version);

// Every occurrence of the tag (exact case, left to right, not overlapping)
// replaced by the value, which must already be RTF; the value is not rescanned.
// The value meets what follows the tag as Hungarian spelling wants: its own
// closing full stop is not doubled by a full stop that follows ("Alfa Kft.",
// "2030. 01. 09."), and a date leaves it out before a hyphenated suffix
// ("2040. 12. 31-ig"). A dotted run stays whole.
QString ReplaceRtfTag(const QString &text, const QString &tag, const QString &value);

// For the address parts that may be empty: every blank-plus-tag replaced by
// blank-plus-value, or removed with its blank when the value is blank. A tag
// without a blank before it is left alone.
QString ReplaceRtfAddressTag(const QString &text, const QString &tag, const QString &value);

// An RTF fragment (no header, no group) that shows the plain text in a
// code-page-1250 document: characters escaped as RtfEscape does, line breaks
// (CR LF, CR, LF) as paragraph marks.
QString TextToRtf(const QString &text);

// From the first "\pard" (included) to the last "}" (excluded); empty when
// either is missing.
QString ExtractRtfBody(const QString &rtf);

// The first document with "\page" and the body of the second put before its last
// "}": one header, the second copy on a new page. ERtfPageJoin when the first has
// no closing brace or the second no body (never an empty document in silence).
QString AppendRtfPage(const QString &first, const QString &second);

// %1: the file name, %2: the reason.
inline const QString RtfWriteErrorMessage = QStringLiteral("A(z) \"%1\" fájl nem írható: %2");

// RTF and what follows it, joined. A control word ends at the first character
// that is no letter (a digit or a hyphen starts its number), so when the RTF ends
// with a control word and what follows begins with a letter, a digit or a
// hyphen, a blank goes between them: the reader takes it as the word's end and
// drops it. Everything that puts text after RTF of its own goes through here.
QString RtfJoin(const QString &rtf, const QString &next);
// Whether the RTF ends with a control word ("\tab", "\fi-360"), not with text,
// an escaped character or a control symbol ("\\", "\'e9", "\~").
bool EndsWithRtfControlWord(const QString &rtf);

// "\ul " + fragment + "\ulnone ".
QString UnderlineRtfText(const QString &fragment);

// Writes a generated RTF document as 8-bit text (code page 1250) with CR LF
// line ends, atomically: a temporary file beside the target, flushed, then
// renamed over it. ERtfWrite when it fails; the old file is then unchanged.
void WriteRtfFile(const QString &fileName, const QString &rtf);
