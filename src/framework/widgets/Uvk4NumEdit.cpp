#include "Uvk4NumEdit.h"

#include "EventGuard.h"

#include "framework/model/UTextUtils.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>

#include <cmath>
#include <memory>

QString ShortestDecimalText(double Value)
{
    return QString::number(Value, 'f', QLocale::FloatingPointShortest);
}

double RoundHalfAwayFromZero(double Value, int Digits)
{
    if (Digits < 0 || !std::isfinite(Value))
        return Value;
    const bool Negative = Value < 0;
    const QString Text = ShortestDecimalText(std::fabs(Value));
    const qsizetype Dot = Text.indexOf(u'.');
    if (Dot < 0 || Text.size() - Dot - 1 <= Digits)
        return Value;
    // Decimal rounding on the digits the user sees, not on the binary value.
    QString Kept = Text.left(Dot) + Text.mid(Dot + 1, Digits);
    if (Text.at(Dot + 1 + Digits) >= u'5') {
        qsizetype I = Kept.size() - 1;
        while (I >= 0 && Kept.at(I) == u'9') {
            Kept[I] = u'0';
            --I;
        }
        if (I < 0)
            Kept.prepend(u'1');
        else
            Kept[I] = QChar(Kept.at(I).unicode() + 1);
    }
    if (Digits > 0)
        Kept.insert(Kept.size() - Digits, u'.');
    const double Rounded = Kept.toDouble();
    return Negative ? -Rounded : Rounded;
}

TvkNumEdit::TvkNumEdit(QWidget *Parent) : TvkEdit(Parent)
{
    // Text enters only through the checked keystroke and paste paths.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QChar TvkNumEdit::DecimalSeparator() const
{
    const QString Separator = locale().decimalPoint();
    return Separator.isEmpty() ? QChar(u'.') : Separator.at(0);
}

bool TvkNumEdit::AllCharsValid(const QString &S) const
{
    const QChar Separator = DecimalSeparator();
    for (const QChar Ch : S)
        if (!Ch.isNumber() && !(FDecimalPointAllowed && Ch == Separator))
            return false;
    return true;
}

void TvkNumEdit::SetText(const QString &Value)
{
    if (AllCharsValid(Value))
        TvkEdit::SetText(Value);
}

QString TvkNumEdit::GetXMLValue()
{
    if (!FDecimalPointAllowed)
        return TvkEdit::GetXMLValue();
    QString Value = GetText();
    Value.replace(DecimalSeparator(), u'.');
    return Value;
}

void TvkNumEdit::SetXMLValue(const QString &Value)
{
    if (!FDecimalPointAllowed) {
        SetText(Value);
        return;
    }
    QString Local = Value;
    Local.replace(u'.', DecimalSeparator());
    SetText(Local);
}

std::optional<double> TvkNumEdit::ParseNumber(const QString &Text) const
{
    QLocale Locale = locale();
    Locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool Ok = false;
    const double Value = Locale.toDouble(Text, &Ok);
    if (!Ok)
        return std::nullopt;
    return Value;
}

QString TvkNumEdit::LocalText(double Value) const
{
    QString Text = ShortestDecimalText(Value);
    Text.replace(u'.', DecimalSeparator());
    return Text;
}

namespace {

// A hidden plain edit in the state of Edit, to try an input on.
std::unique_ptr<QLineEdit> CopyOf(const QLineEdit &Edit)
{
    auto Copy = std::make_unique<QLineEdit>();
    // The line edit's own limit, not the field's: it is never below the
    // text's length, so the copy holds the text whole. What an input puts in
    // is then cut at the field's limit, as the field itself does.
    Copy->setMaxLength(Edit.maxLength());
    Copy->setReadOnly(Edit.isReadOnly());
    Copy->setText(Edit.text());
    if (Edit.hasSelectedText()) {
        const int Start = Edit.selectionStart();
        const int Length = Edit.selectionLength();
        // Keep the direction of the selection: the caret stays where it is.
        if (Edit.cursorPosition() == Start)
            Copy->setSelection(Start + Length, -Length);
        else
            Copy->setSelection(Start, Length);
    } else
        Copy->setCursorPosition(Edit.cursorPosition());
    return Copy;
}

void TakeSelection(QLineEdit &Edit, const QLineEdit &Copy)
{
    if (Copy.hasSelectedText()) {
        const int Start = Copy.selectionStart();
        const int Length = Copy.selectionLength();
        if (Copy.cursorPosition() == Start)
            Edit.setSelection(Start + Length, -Length);
        else
            Edit.setSelection(Start, Length);
    } else
        Edit.setCursorPosition(Copy.cursorPosition());
}

} // namespace

bool TvkNumEdit::TryTyped(const std::function<void(QLineEdit &Copy)> &Input)
{
    std::unique_ptr<QLineEdit> Copy = CopyOf(*this);
    Input(*Copy);
    const QString NewText = Copy->text();

    const QChar Separator = DecimalSeparator();
    const qsizetype Separators = NewText.count(Separator);
    const bool Acceptable = Separators == 0 || (FDecimalPointAllowed && Separators == 1 && NewText.at(0) != Separator);
    if (!Acceptable)
        return false;
    // An unfinished number ("12,") reads as 0, so it may be typed on.
    const double Value = NewText.isEmpty() ? 0.0 : ParseNumber(NewText).value_or(0.0);
    const double Rounded = FMaxFracDigits > 0 ? RoundHalfAwayFromZero(Value, FMaxFracDigits) : Value;
    if (ShortestDecimalText(Rounded) != ShortestDecimalText(Value))
        return false;
    return TakeInput(NewText, *Copy, false);
}

bool TvkNumEdit::TakeInput(const QString &NewText, const QLineEdit &Copy, bool OwnStep)
{
    if (!AllCharsValid(NewText))
        return false;
    const QString Remembered = text();
    if (NewText == Remembered)
        TextChanged(); // as setting the same text tells the handlers
    else if (NewText.size() > QLineEdit::maxLength())
        SetText(NewText); // longer than the line edit takes as input
    else
        ReplaceAsInput(NewText, OwnStep);
    setModified(text() != Remembered);
    TakeSelection(*this, Copy);
    return true;
}

bool TvkNumEdit::TryKeystroke(const QKeyEvent &Event)
{
    if (isReadOnly())
        return false;
    // A character a number cannot hold changes nothing, though what it would
    // replace is selected (cut at the limit, it would take that away alone).
    if (IsTypedText(Event) && !AllCharsValid(Event.text()))
        return false;
    const int Limit = GetMaxLength();
    return TryTyped([&](QLineEdit &Copy) {
        if (!IsTypedText(Event)) {
            QKeyEvent Forwarded(Event.type(), Event.key(), Event.modifiers(), Event.text(), Event.isAutoRepeat(),
                                static_cast<quint16>(Event.count()));
            QCoreApplication::sendEvent(&Copy, &Forwarded);
            return;
        }
        // The typed text cut at the field's limit, as the field itself takes it.
        const QString Typed = LimitedInput(Event.text(), Copy.text().size(), Copy.selectedText().size(), Limit);
        if (!Typed.isEmpty() || Copy.hasSelectedText())
            Copy.insert(Typed);
    });
}

void TvkNumEdit::inputMethodEvent(QInputMethodEvent *Event)
{
    Event->accept();
    if (isReadOnly() || (Event->commitString().isEmpty() && Event->replacementLength() == 0)
        || !AllCharsValid(Event->commitString()))
        return; // nothing composed is shown; letters change nothing
    const int Limit = GetMaxLength();
    vk::guarded([&] {
        TryTyped([&](QLineEdit &Copy) {
            if (Copy.hasSelectedText())
                Copy.del();
            const qsizetype Replaced = ReplacedByCommit(Copy, *Event);
            QInputMethodEvent Commit;
            Commit.setCommitString(LimitedInput(Event->commitString(), Copy.text().size(), Replaced, Limit),
                                   Event->replacementStart(), Event->replacementLength());
            QCoreApplication::sendEvent(&Copy, &Commit);
        });
    });
}

void TvkNumEdit::dropEvent(QDropEvent *Event)
{
    Event->ignore();
}

void TvkNumEdit::PasteFrom(QClipboard::Mode Mode)
{
    if (isReadOnly())
        return;
    std::unique_ptr<QLineEdit> Copy = CopyOf(*this);
    const QString Clip = QGuiApplication::clipboard()->text(Mode);
    if (!Clip.isEmpty() || Copy->hasSelectedText())
        Copy->insert(LimitedInput(Clip, Copy->text().size(), Copy->selectedText().size(), GetMaxLength()));
    const QString Pasted = Copy->text();
    const std::optional<double> Parsed = ParseNumber(Pasted);
    if (!Parsed) {
        if (Pasted.isEmpty())
            TakeInput(QString(), *Copy, true);
        return;
    }
    const QChar Separator = DecimalSeparator();
    QString S = TrimSpacesAndControls(Pasted);
    const qsizetype P = S.indexOf(Separator);
    int Z = 0;
    if (P >= 0) {
        if (FMaxFracDigits > 0)
            while (S.size() - P - 1 > FMaxFracDigits)
                S.chop(1);
        while (Z < S.size() && S.at(S.size() - 1 - Z) == u'0')
            ++Z;
    }
    const double Value = FMaxFracDigits > 0 ? RoundHalfAwayFromZero(*Parsed, FMaxFracDigits) : *Parsed;
    S = LocalText(Value);
    if (P >= 0 && !S.contains(Separator)) {
        S.append(Separator);
        Z = std::min(Z, FMaxFracDigits);
    }
    S.append(QString(Z, u'0'));
    TakeInput(S, *Copy, true);
}

void TvkNumEdit::keyPressEvent(QKeyEvent *Event)
{
    // Every key that types (AltGr's too), as the line edit would take it. A
    // read-only field leaves its keys to the line edit, which types nothing.
    if (!isReadOnly() && (IsTypedText(*Event) || Event->key() == Qt::Key_Backspace)) {
        // A refused keystroke changes nothing, silently.
        vk::guarded([&] { TryKeystroke(*Event); });
        Event->accept();
        return;
    }
    // A paste key comes to PasteFrom.
    TvkEdit::keyPressEvent(Event);
}

// --- words

void FillNumberInWords(TvkNumEdit *Source, TvkEdit *Target)
{
    if (!Source || !Target)
        return;
    const QString Text = Source->GetText();
    bool Whole = false;
    const qint64 Value = Text.toLongLong(&Whole);
    if (Text.isEmpty() || !Whole)
        Target->SetText(QString());
    else if (Value > 0)
        Target->SetText(NumberToWords(Value));
    else
        Target->SetText(QStringLiteral("nulla"));
}

void FillAmountInWords(TvkNumEdit *Source, TvkEdit *Target)
{
    if (!Source || !Target)
        return;
    bool Whole = false;
    const qint64 Value = Source->GetText().toLongLong(&Whole);
    Target->SetText(Whole ? AmountToWords(Value) : QString());
}
