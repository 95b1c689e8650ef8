/*
 * Checks the text of the simple value types and turns a failed check into a rule error. The free
 * IsLO functions hold the tests; each DoQueryState runs the inherited query first and applies its
 * test only while RuleApplies holds. TLOXMLBoolean differs: it checks and normalises its text in
 * the constructor, so a bad flag stops the load instead of showing an error.
 */
#include "founding/model/Uvk4LOXMLBuiltinTypes.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"
#include "founding/model/Uvk4LOXMLValues.h"

#include <QDate>

#include <cmath>

namespace Uvk4LOXML {

namespace {

// Needed because Qt's number parsing skips surrounding whitespace, so " 12" would otherwise count
// as a number.
bool HasBlank(const QString &Text)
{
    return Text.contains(QLatin1Char(' '));
}

} // namespace

bool IsLODate(const QString &Text)
{
    QDate date;
    return !HasBlank(Text) && TryParseDateYMD(Text, date);
}

bool IsLODecimal(const QString &Text)
{
    if (Text.isEmpty() || HasBlank(Text))
        return false;
    // Only what a decimal number is made of: no "inf", "nan" or hexadecimal.
    for (QChar c : Text)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char('+') && c != QLatin1Char('e') && c != QLatin1Char('E'))
            return false;
    bool ok = false;
    // The character filter alone lets "--" or "1e999" through; the first fails to parse and the
    // second is out of range, so both are refused here.
    const double value = Text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Allows at most four digits, two of them after the point, and a value from 0 to 100. "12.34"
// passes, "0.125" has three digits after the point and is refused, and "100.00" is refused for its
// five digits.
bool IsLOPercent(const QString &Text)
{
    if (!IsLODecimal(Text))
        return false;
    int digits = 0;
    for (QChar c : Text)
        if (c.isDigit())
            ++digits;
    if (digits > 4)
        return false;
    const qsizetype point = Text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        int after = 0;
        for (qsizetype i = point + 1; i < Text.size(); ++i)
            if (Text.at(i).isDigit())
                ++after;
        if (after > 2)
            return false;
    }
    // Needs no success flag, since IsLODecimal has already parsed the same text.
    const double value = Text.toDouble();
    return value >= 0 && value <= 100;
}

bool IsLOInteger(const QString &Text, bool AllowZero)
{
    if (Text.isEmpty() || HasBlank(Text))
        return false;
    QString digits = Text;
    // A leading plus is dropped before the comparison at the end, which would otherwise refuse
    // "+5".
    while (digits.startsWith(QLatin1Char('+')))
        digits.remove(0, 1);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok || value < 0 || (value == 0 && !AllowZero))
        return false;
    // Writing the number back enforces the canonical form: "007" parses to 7, gives "7" and is
    // refused, as is "-0".
    return QString::number(value) == digits;
}

bool IsLOMonthDay(const QString &Text)
{
    QString date = Text;
    // Completes the text to a full date, so "--02-29" becomes "2000-02-29". The year has to be a
    // leap year, or 29 February would be refused.
    date.replace(QStringLiteral("--"), QStringLiteral("2000-"));
    return IsLODate(date);
}

void TLOXMLDate::DoQueryState()
{
    // The inherited query comes first because RuleApplies looks at the state it leaves.
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsLODate(Text()))
        SetRuleError(QString::fromUtf16(SLODátumHibás));
}

TLOXMLBoolean::TLOXMLBoolean(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TLOParentedNodeHandler(ParentHandler, NodeName, Position)
{
    vk::xml::Node node = GetXMLNode();
    // An element that is not pure text is left to the check for left-over nodes in
    // BuildHandlerTree.
    if (!node.isTextElement())
        return;
    const QString text = node.peekText();
    // Empty text is kept, so a flag can be undecided: IsTrue and IsFalse are then both false.
    if (text.isEmpty() || text == QString::fromUtf16(SLOTrue) || text == QString::fromUtf16(SLOFalse))
        return;
    if (text == QLatin1String("1"))
        node.setText(QString::fromUtf16(SLOTrue));
    else if (text == QLatin1String("0"))
        node.setText(QString::fromUtf16(SLOFalse));
    else
        RaiseBadXMLElement(node.localName());
}

void TLOXMLBoolean::SetTrue()
{
    SetXMLNodeText(QString::fromUtf16(SLOTrue));
    // Has the state worked out again, since other rules may depend on the flag.
    InvalidateState();
}

void TLOXMLBoolean::SetFalse()
{
    SetXMLNodeText(QString::fromUtf16(SLOFalse));
    InvalidateState();
}

bool TLOXMLBoolean::IsTrue() const
{
    return !GetXMLNode().isNull() && GetXMLNode().peekText() == QString::fromUtf16(SLOTrue);
}

bool TLOXMLBoolean::IsFalse() const
{
    return !GetXMLNode().isNull() && GetXMLNode().peekText() == QString::fromUtf16(SLOFalse);
}

void TLOXMLDecimal::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsLODecimal(Text()))
        SetRuleError(QString::fromUtf16(SLOSzámFormátumHibás));
}

void TLOXMLPositiveInteger::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsLOInteger(Text(), false))
        SetRuleError(QString::fromUtf16(SLOSzámNemMegfelelő));
}

void TLOXMLNonNegativeInteger::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsLOInteger(Text(), true))
        SetRuleError(QString::fromUtf16(SLOSzámNemMegfelelő));
}

// Month and Day are written only on success; on false they keep the caller's values.
bool TLOXMLGMonthDay::GetMonthDay(int &Month, int &Day) const
{
    if (GetXMLNode().isNull())
        return false;
    QString text = GetXMLNode().peekText();
    if (!IsLOMonthDay(text))
        return false;
    text.replace(QStringLiteral("--"), QStringLiteral("2000-"));
    QDate date;
    // The result needs no test, because IsLOMonthDay has just parsed the same completed text.
    TryParseDateYMD(text, date);
    Month = date.month();
    Day = date.day();
    return true;
}

void TLOXMLGMonthDay::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsLOMonthDay(Text()))
        SetRuleError(QString::fromUtf16(SLOHónapNapHibás));
}

void TLOXMLGMonthDay::DoCheckWarning()
{
    // The day is valid as such, so it gets a warning rather than an error. It is set before the
    // inherited check runs.
    if (Changed() && Text() == QLatin1String("--02-29"))
        SetRuleWarning(QString::fromUtf16(SLOSzökőnap));
    TLOParentedNodeHandler::DoCheckWarning();
}

} // namespace Uvk4LOXML
