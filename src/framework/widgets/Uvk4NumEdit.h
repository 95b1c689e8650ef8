#pragma once

// The number field: only number characters (and, when allowed, one decimal
// separator that is not the first character) enter it, by keystroke or by
// paste; a fraction longer than MaxFracDigits is refused when typed and rounded
// when pasted. The user types the separator of the widget's locale (the
// regional settings unless a locale is set on the widget); the XML holds ".".

#include "Uvk4Edit.h"

#include <functional>

class QKeyEvent;

class TvkNumEdit : public TvkEdit
{
public:
    explicit TvkNumEdit(QWidget *Parent = nullptr);

    // Sets the text only when every character is valid; otherwise nothing changes and nobody is told.
    void SetText(const QString &Value) override;
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;

    bool GetDecimalPointAllowed() const { return FDecimalPointAllowed; }
    void SetDecimalPointAllowed(bool Value) { FDecimalPointAllowed = Value; }
    // 0: no limit.
    int GetMaxFracDigits() const { return FMaxFracDigits; }
    void SetMaxFracDigits(int Value) { FMaxFracDigits = Value; }

    // The decimal separator the user types.
    QChar DecimalSeparator() const;
    // Every character a number character, or the separator when allowed; "" is valid.
    bool AllCharsValid(const QString &S) const;

    // What a keystroke (a typed character or Backspace) does; false when
    // refused, as every keystroke is in a read-only field.
    bool TryKeystroke(const QKeyEvent &Event);
    // Every paste of the field (keys, either menu, a middle click): the
    // clipboard's (or the desktop selection's) text taken as a number.
    void PasteFrom(QClipboard::Mode Mode) override;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    // An input method's commit is checked as a keystroke is; a drop is refused.
    void inputMethodEvent(QInputMethodEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    // Input tried on a hidden copy of the field; it passes when the copy's
    // text stays a number of the allowed shape.
    bool TryTyped(const std::function<void(QLineEdit &Copy)> &Input);
    // NewText (the copy's text) taken as the user's input, with the copy's
    // selection; false when it holds a character a number cannot.
    bool TakeInput(const QString &NewText, const QLineEdit &Copy, bool OwnStep);

    // The text parsed with the widget's locale; nothing when it is not a number.
    std::optional<double> ParseNumber(const QString &Text) const;
    // The shortest decimal text of Value with the user's separator.
    QString LocalText(double Value) const;

    bool FDecimalPointAllowed = false;
    int FMaxFracDigits = 0;
};

// Value rounded to Digits fraction digits, halves away from zero, on its
// shortest decimal text (so 2.675 gives 2.68 as the user reads it).
double RoundHalfAwayFromZero(double Value, int Digits);
// The shortest decimal text that reads back as Value, with "." as separator.
QString ShortestDecimalText(double Value);

class TvkEdit;

// The Hungarian words of the whole number typed in Source, into Target; "nulla"
// for 0. A number with a fraction has no words: the target is emptied.
void FillNumberInWords(TvkNumEdit *Source, TvkEdit *Target);
// The words followed by " forint" for an amount above 0; empty otherwise.
void FillAmountInWords(TvkNumEdit *Source, TvkEdit *Target);
