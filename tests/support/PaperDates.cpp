/*
 * Searches a text for dates twice, once for numeric ones and once for those with the month spelled
 * out, and sorts each hit by its form. Both passes first send the hit through one shared check of
 * the character after it, which files a badly joined date under Others itself.
 */
#include "PaperDates.h"

#include <QRegularExpression>

namespace testsupport {

TPaperDates PaperDates(const QString &Text)
{
    static const QRegularExpression AnyDate(
        QStringLiteral(R"(\d{4}[\s\x{00A0}]*[.\-/][\s\x{00A0}]*\d{1,2}[\s\x{00A0}]*[.\-/][\s\x{00A0}]*\d{1,2}\.?)"));
    static const QRegularExpression LongDate(
        QStringLiteral(R"(\d{4}\.[\s\x{00A0}]+(január|február|március|április|május|június|július|augusztus|szeptember|)"
                       R"(október|november|december)[\s\x{00A0}]+\d{1,2}\.?)"));
    static const QRegularExpression OneForm(QStringLiteral(R"(^\d{4}\.\x{00A0}\d{2}\.\x{00A0}\d{2}$)"));
    TPaperDates Dates;
    // The date and the character after it: a date ends with its full stop,
    // which goes only before a hyphenated suffix and is never doubled.
    const auto Joined = [&](const QRegularExpressionMatch &Match) {
        const QString Date = Match.captured();
        const QChar Next = Match.capturedEnd() < Text.size() ? Text.at(Match.capturedEnd()) : QChar();
        const bool Closed = Date.endsWith(u'.');
        // A closed date fails before a full stop or a hyphen, an open one before anything but a
        // hyphen, the text's end included. The empty string returned tells the loops that it is
        // already filed.
        if (Closed ? (Next == u'.' || Next == u'-') : Next != u'-') {
            Dates.Others << (Next.isNull() ? Date : Date + Next);
            return QString();
        }
        return Closed ? Date.chopped(1) : Date;
    };
    for (auto It = AnyDate.globalMatch(Text); It.hasNext();) {
        const QString Date = Joined(It.next());
        if (Date.isEmpty())
            continue;
        if (OneForm.match(Date).hasMatch())
            ++Dates.InForm;
        else
            Dates.Others << Date;
    }
    for (auto It = LongDate.globalMatch(Text); It.hasNext();)
        if (!Joined(It.next()).isEmpty())
            ++Dates.LongForm;
    return Dates;
}

} // namespace testsupport
