#pragma once

// What a bound control says about a value it was given and cannot show (an
// option group given a value none of its options has). The value stays in the
// node; the node's handler turns the word into a warning of its own.

#include <QString>

// The warning of a box or group given a value none of its choices writes; %1 is the value.
inline constexpr char16_t SValueNotOffered[] = u"A tárolt érték nem a felkínált lehetőségek egyike: „%1”";

inline QString ValueNotOfferedHint(const QString &Value)
{
    return QString::fromUtf16(SValueNotOffered).arg(Value);
}

class IValueNotShown
{
public:
    virtual ~IValueNotShown() = default;
    // Empty while the control shows the value it was last given; otherwise the warning.
    virtual QString GetValueNotShownHint() const = 0;
};
