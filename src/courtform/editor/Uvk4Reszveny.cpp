/*
 * Multiplies a share count by a nominal value in exact integer arithmetic and writes the total in
 * words next to them. A change of the count, the value or the currency runs UpdateWords, which
 * takes the product from ShareTotal and fills or clears the memo. FBinding holds this back while
 * SetNodeHandler connects the controls, so that words loaded from the document stay as they are.
 * The larger stripe sets further fields around such a row and passes its own node on to it,
 * because both read children of the same element.
 */
#include "Uvk4Reszveny.h"

#include "courtform/editor/Uvk4EditorLayout.h"
#include "courtform/editor/Uvk4PagePattern.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include <limits>

namespace {

TvkLabel *NewLabel(QWidget *Parent, const QString &Caption, int X, int Y, int W)
{
    auto *Label = new TvkLabel(Caption, Parent);
    Label->setGeometry(X, Y + 3, W, 20);
    return Label;
}

// Leading decimal digits of Text.
QString LeadingDigits(const QString &Text, qsizetype From = 0)
{
    qsizetype End = From;
    // isDigit also accepts the digits of other scripts, while the parser subtracts '0'; the limit
    // of 128 leaves only 0 to 9.
    while (End < Text.size() && Text.at(End).isDigit() && Text.at(End).unicode() < 128)
        ++End;
    return Text.mid(From, End - From);
}

} // namespace

// Works on integers because a binary fraction could not hold the decimals exactly. For "4" and
// "1000,50" the whole part is 1000 and the fraction 5, so the mantissa is 10005 and the scale 10;
// 4 * 10005 / 10 gives 4002. With a count of 3 the product 30015 leaves a remainder of 5, and
// there is no result.
std::optional<qint64> ShareTotal(const QString &Count, const QString &NominalValue)
{
    const QString CountDigits = LeadingDigits(Count.trimmed());
    const QString Value = NominalValue.trimmed();
    const QString Whole = LeadingDigits(Value);
    QString Fraction;
    // A point or comma counts only directly after the leading digits. Other characters end the
    // number, so "12x" reads as 12.
    if (Whole.size() < Value.size() && (Value.at(Whole.size()) == u'.' || Value.at(Whole.size()) == u','))
        Fraction = LeadingDigits(Value, Whole.size() + 1);
    // Trailing zeros add nothing to the value but would enlarge mantissa and scale: "1000,00"
    // becomes plain 1000 with scale 1.
    while (Fraction.endsWith(u'0'))
        Fraction.chop(1);
    // Digits beyond what 128 bits can carry are beyond the 64-bit range anyway.
    auto Parse = [](const QString &Digits, unsigned __int128 &Out) {
        Out = 0;
        for (QChar C : Digits) {
            // Leaves room for one more multiplication by ten and a digit up to 9, so the next step
            // cannot wrap.
            if (Out > (std::numeric_limits<unsigned __int128>::max() - 9) / 10)
                return false;
            Out = Out * 10 + static_cast<unsigned>(C.unicode() - u'0');
        }
        // No digits at all give 0 and count as success, which is how an empty field becomes 0.
        return true;
    };
    unsigned __int128 N = 0, Mantissa = 0;
    if (!Parse(CountDigits, N) || !Parse(Whole + Fraction, Mantissa))
        return std::nullopt;
    unsigned __int128 Scale = 1;
    for (qsizetype I = 0; I < Fraction.size(); ++I) {
        // Leading zeros let a long fraction such as 0,00…01 pass the parser, so the scale is
        // checked separately. 10^38 is the largest power of ten that fits; a fraction of 39 digits
        // gives nothing.
        if (Scale > std::numeric_limits<unsigned __int128>::max() / 10)
            return std::nullopt;
        Scale *= 10;
    }
    unsigned __int128 Product = 0;
    // An unsigned product would wrap silently and could look like a valid total.
    if (__builtin_mul_overflow(N, Mantissa, &Product))
        return std::nullopt;
    if (Product % Scale != 0)
        return std::nullopt;
    Product /= Scale;
    if (Product > static_cast<unsigned __int128>(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return static_cast<qint64>(Product);
}

// --- TvkReszveny

TvkReszveny::TvkReszveny(QWidget *Parent) : TvkStripe(Parent)
{
    NewLabel(this, QStringLiteral("Darabszám"), 0, 0, 90);
    edDarabszám = new TvkNumEdit(this);
    edDarabszám->setGeometry(92, 0, 118, TvkEdit::CDefaultHeight);
    NewLabel(this, QStringLiteral("Névérték"), 220, 0, 70);
    edNévérték = new TvkNumEdit(this);
    edNévérték->SetDecimalPointAllowed(true);
    edNévérték->setGeometry(290, 0, 150, TvkEdit::CDefaultHeight);
    NewLabel(this, QStringLiteral("Pénznem"), 450, 0, 70);
    edPénznem = new TvkEdit(this);
    edPénznem->SetMaxLength(3);
    edPénznem->SetInputFilter(ifUpperCase);
    edPénznem->setGeometry(520, 0, 60, TvkEdit::CDefaultHeight);
    NewLabel(this, QStringLiteral("azaz"), 0, TvkEdit::CDefaultHeight + 6, 40);
    mmSzövegesen = new TvkMemo(this);
    mmSzövegesen->setGeometry(44, TvkEdit::CDefaultHeight + 6, 592, TvkMemo::CDefaultHeight);
    editorlayout::GrowWithText(mmSzövegesen);
    resize(640, TvkEdit::CDefaultHeight + 6 + TvkMemo::CDefaultHeight + 4);
    // The currency listens too, as its text ends the words.
    for (TvkEdit *Edit : {static_cast<TvkEdit *>(edDarabszám), static_cast<TvkEdit *>(edNévérték), edPénznem})
        Edit->SetOnChange(TNotifyEvent(this, [this](vk::Object *) { UpdateWords(); }));
}

void TvkReszveny::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (!Value)
        return;
    // Loading the values does not rewrite the words.
    FBinding = true;
    // The flag has to drop even when a binding throws, or later edits would no longer update the
    // words.
    try {
        int Position = 0;
        auto Bind = [&](const QString &Name, IvkXMLInputControl *Control) {
            if (IvkXMLHandlerComponent *Child = Value->GetChild(Name, Position))
                Child->SetXMLInputControl(Control);
        };
        Bind(QStringLiteral("Darab"), edDarabszám);
        Bind(QStringLiteral("Névérték"), edNévérték);
        Bind(QStringLiteral("Pénznem"), edPénznem);
        Bind(QStringLiteral("Szövegesen"), mmSzövegesen);
    } catch (...) {
        FBinding = false;
        throw;
    }
    FBinding = false;
}

// A missing total clears the words, a positive one rewrites them, and 0 leaves them alone.
void TvkReszveny::UpdateWords()
{
    if (FBinding)
        return;
    const std::optional<qint64> Total = ShareTotal(edDarabszám->GetText(), edNévérték->GetText());
    if (!Total) {
        // Not a whole amount, or too large to name: no words rather than wrong ones.
        mmSzövegesen->SetText(QString());
        return;
    }
    if (*Total <= 0)
        return;
    mmSzövegesen->SetText(NumberToWords(*Total) + u' ' + edPénznem->GetText());
}

// --- TvkReszvenyX

TvkReszvenyX::TvkReszvenyX(QWidget *Parent) : TvkStripe(Parent)
{
    int Y = 0;
    // Y is captured by reference, so each call places its row below the one before.
    auto Row = [&](const QString &Caption) {
        NewLabel(this, Caption, 0, Y, 150);
        auto *Edit = new TvkEdit(this);
        Edit->setGeometry(150, Y, 486, TvkEdit::CDefaultHeight);
        Y += TvkEdit::CDefaultHeight + 6;
        return Edit;
    };
    edRészvényfajta = Row(QStringLiteral("Részvényfajta:"));
    edRészvényosztály = Row(QStringLiteral("Részvényosztály:"));
    edSorozatszám = Row(QStringLiteral("Sorozatszám:"));
    vkReszveny = new TvkReszveny(this);
    vkReszveny->move(0, Y);
    Y += vkReszveny->height() + 6;
    edMegnevezés = Row(QStringLiteral("Megnevezés:"));
    resize(640, Y);
}

void TvkReszvenyX::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (!Value)
        return;
    int Position = 0;
    IvkXMLHandlerComponent *Fajta = Value->GetChild(QStringLiteral("Részvényfajta"), Position);
    IvkXMLHandlerComponent *Osztály = Value->GetChild(QStringLiteral("Részvényosztály"), Position);
    IvkXMLHandlerComponent *Sorozat = Value->GetChild(QStringLiteral("Sorozatszám"), Position);
    IvkXMLHandlerComponent *Név = Value->GetChild(QStringLiteral("Név"), Position);
    for (auto [Handler, Control] : {std::pair<IvkXMLHandlerComponent *, IvkXMLInputControl *>{Fajta, edRészvényfajta},
                                    {Osztály, edRészvényosztály},
                                    {Sorozat, edSorozatszám}})
        if (Handler)
            Handler->SetXMLInputControl(Control);
    // The row gets the same node, not a child: its count, value and currency are siblings of the
    // fields bound here.
    vkReszveny->SetNodeHandler(Value);
    if (Név)
        Név->SetXMLInputControl(edMegnevezés);
}
