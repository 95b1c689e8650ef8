#pragma once

// The multi-line input control bound to XML nodes: a ruled sheet (grey lines
// one text line apart) that may grow and shrink with its text, pushing the
// controls below it and its stripe along. Errors, the changed mark and
// printing work as in the edit field.

#include "Uvk4Common.h"

#include <QTextEdit>

class TPrintable;
class TdmHighlighter;

// Told with the signed change of the memo's height.
using THeightChangeEvent = vk::Delegate<vk::Object *, int>;

class TvkMemo : public QTextEdit,
                public TvkXMLInputControlBase,
                public IvkAppearance,
                public IChangeTracker,
                public IPopupExtendable
{
public:
    static constexpr int CDefaultHeight = 48;
    // Border (two pixels) and the document's margin (two pixels), at each side.
    static constexpr int CBorder = 2;
    static constexpr int CDocumentMargin = 2;

    explicit TvkMemo(QWidget *Parent = nullptr);
    ~TvkMemo() override;

    QString GetText() const;
    // The text, split into lines at its line breaks (CR LF, LF or CR).
    void SetText(const QString &Value);

    // IvkXMLInputControl. Lines are joined with LF, the XML's own line break.
    void ShowXMLError(bool Value, const QString &ErrorString) override;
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

    bool GetVáltozott() override { return FVáltozott; }
    // Also fires AfterVáltozott.
    void SetVáltozott(bool Value) override;
    void MarkChanged() { SetVáltozott(true); }
    void UnmarkChanged() { SetVáltozott(false); }
    TNotifyEvent GetAfterVáltozott() const { return FAfterVáltozott; }
    void SetAfterVáltozott(const TNotifyEvent &Value) { FAfterVáltozott = Value; }

    bool GetExtendedPopup() override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;
    TdmHighlighter *GetHighlighter() const { return FHighlighter; }
    void SetShortHighlighterMenu(bool Value);

    bool GetAutoHeight() const { return FAutoHeight; }
    void SetAutoHeight(bool Value);
    THeightChangeEvent GetOnHeightChanged() const { return FOnHeightChanged; }
    void SetOnHeightChanged(const THeightChangeEvent &Value) { FOnHeightChanged = Value; }
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent &Value) { FOnChange = Value; }

    // Enter breaks lines only when set; otherwise Ctrl+Enter does.
    bool GetWantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool GetWordWrap() const { return lineWrapMode() != QTextEdit::NoWrap; }
    void SetWordWrap(bool Value) { setLineWrapMode(Value ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); }
    bool GetTrimXMLText() const { return FTrimXMLText; }
    void SetTrimXMLText(bool Value) { FTrimXMLText = Value; }

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    TSelType GetSelType() const { return FAppearance.FSelType; }
    bool GetXMLErrorShown() const { return FAppearance.FXMLError; }
    TColor GetCurrentColorBorder() const { return FAppearance.FCurrentColorBorder; }
    TColor GetFaceColor() const { return FAppearance.FaceColor(); }

    // The height of one text line, the ruling's step.
    int LineHeight() const;
    // The height the text needs: its measured height (one line when empty) plus 8.
    int RequiredHeight();
    void AdjustHeight();

    // Ruling and text in black with the top-left corner at (X, Y).
    void DoPrintTo(QPainter &Painter, int X, int Y);

protected:
    virtual void Change();
    virtual void SetSelType(TSelType Value);
    void ApplySelEvent(TSelEvent Event);
    void ApplyFaceColor();
    // The rows of the ruling, in viewport coordinates, for a sheet Height high.
    QList<int> RulingRows(int Height) const;

    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

    TvkAppearanceState FAppearance;

private:
    TPrintable *FPrintSettings = nullptr;
    TdmHighlighter *FHighlighter = nullptr;
    bool FExtendedPopup = false;
    bool FVáltozott = false;
    bool FAutoHeight = false;
    bool FWantReturns = false;
    bool FTrimXMLText = true;
    THeightChangeEvent FOnHeightChanged;
    TNotifyEvent FOnChange;
    TNotifyEvent FAfterVáltozott;
};
