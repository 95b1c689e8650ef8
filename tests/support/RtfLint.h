#pragma once

// A check of generated RTF for text that a reader takes into a control word:
// a word ends at the first character that is no letter, and a hyphen or digits
// right after it are read as its number.

#include <QSet>
#include <QString>
#include <QStringList>

namespace vktest {

// Each control word that swallowed text, with a few characters of what follows:
// a hyphen without a digit after it ("\qj-\tab": the dash is lost), a number
// after a word that takes none ("\tab1"), or capitals, which no control word
// has ("\tabKiss": the name is lost). Empty when there is none.
inline QStringList RtfSwallowedText(const QString &Rtf)
{
    static const QSet<QString> noNumber = {
        QStringLiteral("par"),     QStringLiteral("tab"),       QStringLiteral("line"),   QStringLiteral("pard"),
        QStringLiteral("plain"),   QStringLiteral("qj"),        QStringLiteral("qc"),     QStringLiteral("ql"),
        QStringLiteral("qr"),      QStringLiteral("widctlpar"), QStringLiteral("ulnone"), QStringLiteral("nosupersub"),
        QStringLiteral("super"),   QStringLiteral("sub"),       QStringLiteral("page"),   QStringLiteral("sect"),
        QStringLiteral("sectd"),   QStringLiteral("cell"),      QStringLiteral("row"),    QStringLiteral("intbl"),
        QStringLiteral("tqr"),     QStringLiteral("tqc"),       QStringLiteral("tldot"),  QStringLiteral("chpgn"),
        QStringLiteral("keepn"),   QStringLiteral("keep"),      QStringLiteral("ansi"),   QStringLiteral("nowidctlpar"),
    };
    QStringList found;
    for (qsizetype i = 0; i < Rtf.size(); ++i) {
        if (Rtf.at(i) != u'\\')
            continue;
        qsizetype j = i + 1;
        while (j < Rtf.size() && Rtf.at(j).unicode() < 0x80 && Rtf.at(j).isLetter())
            ++j;
        if (j == i + 1) {
            ++i; // a control symbol: "\\", "\{", "\'e9", "\~"
            continue;
        }
        const QString word = Rtf.mid(i + 1, j - i - 1);
        bool swallowed = word != word.toLower();
        if (j < Rtf.size() && Rtf.at(j) == u'-')
            swallowed = swallowed || j + 1 >= Rtf.size() || !Rtf.at(j + 1).isDigit();
        else if (j < Rtf.size() && Rtf.at(j).isDigit())
            swallowed = swallowed || noNumber.contains(word);
        if (swallowed)
            found << Rtf.mid(i, j - i + 6);
        i = j - 1;
    }
    return found;
}

} // namespace vktest
