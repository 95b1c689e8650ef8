#pragma once

// The single-line input control bound to XML nodes: it tells its bound handlers
// of every change, shows a handler's error as a blinking red border with the
// error as hint, turns bold while it carries the changed mark, and prints
// itself (text and underline in black, no face colour, no border).

#include "Uvk4Common.h"

#include <QLineEdit>

class TPrintable;
class TdmHighlighter;

class TvkEdit : public QLineEdit,
                public TvkXMLInputControlBase,
                public IvkAppearance,
                public IChangeTracker,
                public IPopupExtendable
{
public:
    static constexpr int CDefaultHeight = 26;

    explicit TvkEdit(QWidget *Parent = nullptr);
    ~TvkEdit() override;

    // The Text property. Setting it always tells the bound handlers, also when
    // the text stays the same.
    virtual QString GetText() const { return text(); }
    virtual void SetText(const QString &Value);

    // IvkXMLInputControl
    void ShowXMLError(bool Value, const QString &ErrorString) override;
    // The text, without leading and trailing blanks and control characters when TrimXMLText.
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;

    // IvkAppearance
    void FlashStep() override;
    TColor GetColorFocused() const override { return FAppearance.FColorFocused; }
    void SetColorFocused(TColor Value) override;
    TColor GetColorHotTrack() const override { return FAppearance.FColorHotTrack; }
    void SetColorHotTrack(TColor Value) override;
    TColor GetColorDisabled() const override { return FAppearance.FColorDisabled; }
    void SetColorDisabled(TColor Value) override;
    TColor GetColor() const override { return FAppearance.FColor; }
    void SetColor(TColor Value) override;
    TColor GetColorBorderNormal() const override { return FAppearance.FColorBorderNormal; }
    void SetColorBorderNormal(TColor Value) override { FAppearance.FColorBorderNormal = Value; }
    TColor GetColorBorderWarning() const override { return FAppearance.FColorBorderWarning; }
    void SetColorBorderWarning(TColor Value) override { FAppearance.FColorBorderWarning = Value; }
    TColor GetColorBorderError() const override { return FAppearance.FColorBorderError; }
    void SetColorBorderError(TColor Value) override { FAppearance.FColorBorderError = Value; }

    // IChangeTracker: the changed mark makes the text bold and is mirrored by
    // the bound handlers into the node's "Változott" attribute.
    bool GetVáltozott() override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    void MarkChanged() { SetVáltozott(true); }
    void UnmarkChanged() { SetVáltozott(false); }

    // IPopupExtendable: the context menu with the two marking items.
    bool GetExtendedPopup() override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;
    TdmHighlighter *GetHighlighter() const { return FHighlighter; }

    // The plain look: no underline, no own border.
    bool GetDefaultLook() const { return FDefaultLook; }
    void SetDefaultLook(bool Value);
    bool GetTrimXMLText() const { return FTrimXMLText; }
    void SetTrimXMLText(bool Value) { FTrimXMLText = Value; }

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    // Fired after the bound handlers heard of a change of the text.
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent &Value) { FOnChange = Value; }

    TSelType GetSelType() const { return FAppearance.FSelType; }
    bool GetXMLErrorShown() const { return FAppearance.FXMLError; }
    TColor GetCurrentColorBorder() const { return FAppearance.FCurrentColorBorder; }
    // The face colour in use.
    TColor GetFaceColor() const { return FAppearance.FaceColor(); }

    // Draws text and underline in black with the top-left corner at (X, Y).
    void DoPrintTo(QPainter &Painter, int X, int Y);

protected:
    // The text changed, by the user or by code.
    virtual void Change();
    // A new highlighter menu was made for this control.
    virtual void HighlighterCreated(TdmHighlighter *Highlighter);
    void SetFreezeSelType(bool Value) { FAppearance.FFreezeSelType = Value; }
    void SetSelType(TSelType Value);
    void ApplySelEvent(TSelEvent Event);
    void ApplyFaceColor();
    // Top of the text line and the underline's row, in widget coordinates.
    int TextTop() const;
    int UnderlineY() const;
    // The area the text is drawn into, in widget coordinates.
    QRect TextRect() const;

    void paintEvent(QPaintEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

    TvkAppearanceState FAppearance;

private:
    void UpdateLook();

    TPrintable *FPrintSettings = nullptr;
    TdmHighlighter *FHighlighter = nullptr;
    bool FExtendedPopup = false;
    bool FVáltozott = false;
    bool FDefaultLook = false;
    bool FTrimXMLText = true;
    TNotifyEvent FOnChange;
};

// Delphi's Trim: strips characters up to U+0020 at both ends (no-break spaces stay).
QString vkTrim(const QString &S);
