#pragma once

// A row of framed one-character boxes bound to an XML node, as court forms ask
// for codes, numbers and dates. Fixed boxes are separators (a gap in the
// parent's colour, maybe showing a character, maybe adding one to the value);
// each free box has its own set of valid characters. Caret and selection move
// box by box; the value can be copied and pasted as a whole.

#include "Uvk4Common.h"

#include <QWidget>

#include <bitset>
#include <vector>

class TPrintable;

// May change the text before it is pasted.
using TBeforePaste = vk::Delegate<QString &>;

class TFramedBoxes : public QWidget, public TvkXMLInputControlBase, public TvkAppearanceBase
{
public:
    static constexpr int CMaxBoxes = 255;
    static constexpr char16_t CDigits[] = u"0123456789";

    explicit TFramedBoxes(QWidget *Parent = nullptr);
    ~TFramedBoxes() override;

    // Tells the bound handlers, then fires OnChange.
    virtual void Change();
    virtual bool IsValidChar(int Box, QChar Ch) const;
    bool IsValidOrBlank(int Box, QChar Ch) const;
    // Makes a value whose length differs from the box count fit: cut or padded
    // to the count, a blank inserted at every fixed box, invalid characters blanked.
    virtual void NormalizeValue(QString &S) const;
    // Each free box takes its character (a blank empties it unless the box
    // accepts blanks); fixed boxes keep theirs. Then Change.
    virtual void SpreadValue(const QString &S);
    void BlankInvalidChars(QString &S) const;

    void ShowXMLError(bool Value, const QString &ErrorString) override;
    // The free boxes' characters (a blank for an empty one) and the fixed boxes'
    // saved characters; "" when no free box holds a character.
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;

    // Every box: a free one's character or a blank, a fixed one's saved character or a blank.
    QString ClipboardText() const;
    virtual void CopyToClipboard();
    virtual void PasteFromClipboard();
    // Pastes Text as if it came from the clipboard.
    void PasteText(QString Text);

    // CellNumber becomes a fixed box showing ToShow and adding ToSave (a null
    // character: nothing) to the value.
    void SetCellToFixedValue(int CellNumber, QChar ToShow, QChar ToSave);
    void SetCellToNonFixedValue(int CellNumber);
    bool IsFixed(int Box) const { return Box >= 0 && Box <= CMaxBoxes && FFixedCells.test(static_cast<size_t>(Box)); }

    int GetColCount() const { return static_cast<int>(FValues.size()); }
    // Empties every box; the fixed-box set stays.
    void SetColCount(int Value);
    int GetDefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int GetDefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int GetBorderLineWidth() const { return FBorderLineWidth; }
    // Entry 0: the characters valid in every free box without its own entry;
    // entry Box + 1: those of that box ("" means entry 0 applies).
    QString GetValidValues(int Entry) const { return FValidValues.value(Entry); }
    void SetValidValues(int Entry, const QString &Value);
    // The character in a box; a null character when empty.
    QChar GetBoxChar(int Box) const;

    int GetSelStart() const { return FSelStart; }
    int GetSelEnd() const { return FSelEnd; }
    // The current box (the active end of the selection).
    int GetCurrentBox() const { return FCol; }
    int FirstFreeBox() const;
    int LastFreeBox() const;
    // The next or previous free box; -1 when there is none.
    int NextFreeBox(int Box) const;
    int PrevFreeBox(int Box) const;

    // What the user did since the keyboard last came into the field (a window
    // that came and went does not end the visit) or a value was copied in
    // whole: the box the latest key filled (a paste fills up to the last box;
    // -1 when nothing was typed), and the value the field showed then. A code
    // retyped digit by digit over another passes through codes the user never
    // meant.
    int GetLastTypedBox() const { return FLastTypedBox; }
    QString GetValueWhenEntered() const { return FValueWhenEntered; }

    TBeforePaste GetBeforePaste() const { return FBeforePaste; }
    void SetBeforePaste(const TBeforePaste &Value) { FBeforePaste = Value; }
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent &Value) { FOnChange = Value; }

    bool GetXMLErrorShown() const { return FAppearance.FXMLError; }
    TColor GetCurrentColorBorder() const { return FAppearance.FCurrentColorBorder; }
    // The face colour of free boxes now.
    TColor GetFaceColor() const { return FFaceColor; }
    TPrintable *GetPrintSettings() const { return FPrintSettings; }

    // The grid's column rectangle of a box and the framed rectangle drawn for it.
    QRect CellRect(int Box) const;
    QRect BoxRect(int Box) const;
    // The box under a point of the first row; -1 when none.
    int BoxAt(const QPoint &Point) const;
    // Shares the width out among the boxes.
    void ArrangeColumns();

    // Frames and characters in black, with the top-left corner at (X, Y).
    virtual void DoPrintTo(QPainter &Painter, int X, int Y);

    // A dialog, a message box, a menu or another program took the keyboard for
    // a while: the user has not left the field, and comes back to it as it was.
    static bool WindowCameBetween(const QFocusEvent *Event);
    // The value shown now counts as the one the field was entered with, and
    // nothing as typed since: a value copied in whole starts the user's change.
    void TakeValueAsEntered();

protected:
    // The typing rule for one character; true when the key was taken.
    virtual bool KeyPress(QChar Key);
    // A pasted text after BeforePaste, before it is fitted to the boxes.
    virtual void PreparePastedText(QString &Text) const;
    // The face colours take effect after the event loop ran.
    void ApplyFaceColor() override { PostFaceColorUpdate(); }
    // The face colour after focus, mouse, enabling or colour changes (run
    // after the event loop, as a posted message would be).
    void PostFaceColorUpdate();
    void UpdateFaceColor();
    // Anchor and active end to the grid's current cell and selection.
    void ApplySelection();
    // Leaving the control, or entering it by Tab or Shift+Tab: the filled
    // boxes become the selection.
    void ResetSelection();
    void SelectBox(int Box, bool Extend);
    virtual void DrawCell(QPainter &Painter, int Box, bool Printing);
    // The width the boxes take.
    void FitWidthToBoxes();

    void paintEvent(QPaintEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void ClearSelectedBoxes();

    std::vector<char16_t> FValues;
    std::bitset<CMaxBoxes + 1> FFixedCells;
    std::vector<char16_t> FFixedCellValues;
    QStringList FValidValues;
    std::vector<int> FColWidths;
    int FSelStart = 0;
    int FSelEnd = 0;
    int FCol = 0;
    bool FMousePressed = false;
    // The keyboard went to another window or the menu bar while the boxes had it.
    bool FLeftWithWindow = false;
    int FLastTypedBox = -1;
    QString FValueWhenEntered;
    int FBorderLineWidth = 1;
    int FDefaultColWidth = 13;
    int FDefaultRowHeight = 26;
    TColor FFaceColor;
    TBeforePaste FBeforePaste;
    TNotifyEvent FOnChange;
    TPrintable *FPrintSettings = nullptr;
};
