#pragma once

// The RTF form of user text. Every piece of user data written into generated RTF
// goes through RtfEscape; the documents declare code page 1250 (\ansicpg1250).

#include <QHash>
#include <QString>

// The fixed character table: the printable ASCII characters except "\", "`",
// "{" and "}" as themselves, the no-break space as "\~", the braces as "\{" and
// "\}", and the Hungarian (and a few German) letters and "§" as code-page-1250
// escapes ("\'e1" for "á"). Filled once, read-only afterwards.
const QHash<char16_t, QString> &RtfEscapeTable();

// Text in RTF form, plain ASCII. The table's characters come out as the table
// says; every other character comes out too, so no letter of a name is lost:
// tab as "\tab ", a line break (CR LF, CR, LF, U+2028, U+2029) as "\line ",
// another code-page-1250 character as "\'xx", anything else as "\uN?" (N the
// signed 16-bit code unit, a surrogate pair as two of them, the fallback an
// ASCII base letter or "?"). Other control characters and unpaired surrogates
// are dropped. Adds no group, blank or paragraph mark of its own.
QString RtfEscape(const QString &text);
