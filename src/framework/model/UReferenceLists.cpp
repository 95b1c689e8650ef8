/*
 * Turns an embedded resource into text lines and cuts a line at its first separator into a name
 * and a value.
 */
#include "UReferenceLists.h"

#include "AnsiCodec.h"

#include "platform/Resources.h"

#include <QRegularExpression>

QStringList ReferenceListLines(const QString &ResourceName, bool Compressed)
{
    const auto bytes = Compressed ? vk::inflatedResource(ResourceName) : vk::resourceBytes(ResourceName);
    if (!bytes)
        throw EReferenceListError(QString::fromUtf16(SReferenceListMissing).arg(ResourceName));
    const QString text = bytes->startsWith("\xEF\xBB\xBF") ? vk::utf8WithoutBom(*bytes) : vk::fromAnsi(*bytes);
    // The pair comes first in the pattern, so CR LF counts as one line end, not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // Only one final empty item goes; blank lines elsewhere stay in the list.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString ListLineName(const QString &Line, QChar Separator)
{
    const qsizetype at = Line.indexOf(Separator);
    return at < 0 ? Line : Line.left(at);
}

QString ListLineValue(const QString &Line, QChar Separator)
{
    const qsizetype at = Line.indexOf(Separator);
    return at < 0 ? QString() : Line.mid(at + 1);
}
