#pragma once

// The multi-line input control bound to XML nodes: a ruled sheet (grey lines
// one text line apart) that may grow and shrink with its text, pushing the
// controls below it and its stripe along. Errors, the changed mark and
// printing work as in the edit field.

#include "Uvk4Edit.h"

#include <QTextEdit>

#include <algorithm>

class TPrintable;

// Told with the signed change of the memo's height.
using THeightChangeEvent = vk::Delegate<vk::Object *, int>;

class TvkMemo : public QTextEdit, public TvkTextControlBase
{
public:
    static constexpr int CDefaultHeight = 48;
    // Border (two pixels) and the document's margin (two pixels), at each side.
    static constexpr int CBorder = 2;
    static constexpr int CDocumentMargin = 2;

    explicit TvkMemo(QWidget *Parent = nullptr);
    ~TvkMemo() override;

    // The lines joined with LF, the XML's own line break.
    QString GetText() const override;
    // The text, split into lines at its line breaks (CR LF, LF or CR).
    void SetText(const QString &Value) override;

    // Setting the changed mark also fires AfterVáltozott.
    TNotifyEvent GetAfterVáltozott() const { return FAfterVáltozott; }
    void SetAfterVáltozott(const TNotifyEvent &Value) { FAfterVáltozott = Value; }

    void SetShortHighlighterMenu(bool Value);

    bool GetAutoHeight() const { return FAutoHeight; }
    void SetAutoHeight(bool Value);
    THeightChangeEvent GetOnHeightChanged() const { return FOnHeightChanged; }
    void SetOnHeightChanged(const THeightChangeEvent &Value) { FOnHeightChanged = Value; }

    // Enter breaks lines only when set; otherwise Ctrl+Enter does.
    bool GetWantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool GetWordWrap() const { return lineWrapMode() != QTextEdit::NoWrap; }
    void SetWordWrap(bool Value) { setLineWrapMode(Value ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); }

    // At most this many characters (a line break counts as one) can be typed,
    // pasted or dropped; 0 for no limit. A longer value from the document is
    // still shown whole.
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = std::max(0, Value); }

    TPrintable *GetPrintSettings() const { return FPrintSettings; }

    // The height of one text line, the ruling's step.
    int LineHeight() const;
    // The height the text needs: its measured height (one line when empty) plus 8.
    int RequiredHeight();
    // With AutoHeight, runs on every change of the text, the font (the bold of
    // a highlight) and the width: what the memo shows always fits it. The
    // memo's minimum height, when set, is its least height.
    void AdjustHeight();

    // Ruling and text in black with the top-left corner at (X, Y).
    void DoPrintTo(QPainter &Painter, int X, int Y);

protected:
    void Change() override;
    void ForgetUndoSteps() override;
    void DoAfterVáltozott() override;
    void ApplyFaceColor() override;
    // The rows of the ruling, in viewport coordinates, for a sheet Height high.
    QList<int> RulingRows(int Height) const;

    bool event(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void insertFromMimeData(const QMimeData *Source) override;
    void inputMethodEvent(QInputMethodEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    // How many characters may still come in place of the selection.
    int Room() const;

    TPrintable *FPrintSettings = nullptr;
    int FMaxLength = 0;
    bool FAutoHeight = false;
    bool FWantReturns = false;
    THeightChangeEvent FOnHeightChanged;
    TNotifyEvent FAfterVáltozott;
};
