#include "PaperDates.h"

#include <QRegularExpression>

namespace testsupport {

TPaperDates PaperDates(const QString &Text)
{
    static const QRegularExpression AnyDate(
        QStringLiteral(R"(\d{4}[\s\x{00A0}]*[.\-/][\s\x{00A0}]*\d{1,2}[\s\x{00A0}]*[.\-/][\s\x{00A0}]*\d{1,2}\.?)"));
    static const QRegularExpression OneForm(QStringLiteral(R"(^\d{4}\.\x{00A0}\d{2}\.\x{00A0}\d{2}\.$)"));
    TPaperDates Dates;
    for (auto It = AnyDate.globalMatch(Text); It.hasNext();) {
        const QString Date = It.next().captured();
        if (OneForm.match(Date).hasMatch())
            ++Dates.InForm;
        else
            Dates.Others << Date;
    }
    return Dates;
}

} // namespace testsupport
