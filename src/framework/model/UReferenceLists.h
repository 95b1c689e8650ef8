#pragma once

// Reading of the embedded reference lists (postal codes, districts, activity
// codes, country codes).

#include "platform/Exception.h"

#include <QString>
#include <QStringList>

// An embedded list is missing or damaged (also: a code or description that must
// be unique occurs twice). The program cannot start without its lists.
class EReferenceListError : public Exception
{
public:
    using Exception::Exception;
};

inline constexpr char16_t SReferenceListMissing[] = u"A beépített lista hiányzik vagy sérült: %1";
inline constexpr char16_t SReferenceListDuplicate[] = u"A beépített %1 listában kétszer szerepel: %2";
inline constexpr char16_t SReferenceListBadLine[] = u"A beépített %1 listának hibás a sora: %2";

// The lines of an embedded list, inflated first when it is stored compressed.
// A byte-order mark means UTF-8, otherwise the text is Windows-1250 (the lists
// without one are plain ASCII). CR LF, LF and CR all end a line; a line end after
// the last line adds no empty line. Raises EReferenceListError.
QStringList ReferenceListLines(const QString &ResourceName, bool Compressed);

// The part before the first occurrence of Separator (the whole line without one),
// and the part after it.
QString ListLineName(const QString &Line, QChar Separator = u'=');
QString ListLineValue(const QString &Line, QChar Separator = u'=');
