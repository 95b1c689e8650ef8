#pragma once

// Clickable alternative wordings of the legal text. A TvkCheckText is one
// passage: a focusable control showing a wrapped caption, optionally after a
// number ("a)", "b)"), marking the chosen passage by underlining it. A
// TvkCheckTextGroup makes a set of passages mutually exclusive and binds the
// set to one node handler as one input control: each member stands for one
// XML value, no choice for the group's TxtUnchecked.

#include "framework/model/UValueNotShown.h"
#include "framework/widgets/Uvk4Common.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class TPrintable;
class TvkCheckTextGroup;

// Filled with the value.
inline constexpr char16_t SCheckValueDuplicate[] = u"\"%1\" XML-érték már szerepel a csoportban";

class TvkCheckText : public QWidget, public TvkXMLInputControlBase, public IChangeTracker, public IPopupExtendable
{
    Q_OBJECT
public:
    explicit TvkCheckText(QWidget *Parent = nullptr);
    ~TvkCheckText() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // The state change without font, popup and highlight handling.
    virtual void SetCheckedNQ(bool Value);
    QString TxtChecked() const { return FTxtChecked; }
    virtual void SetTxtChecked(const QString &Value);
    QString TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value) { FTxtUnchecked = Value; }
    TvkCheckTextGroup *CheckTextGroup() const { return FvkCheckTextGroup; }
    // Leaves the former group first; joining validates the value and renumbers.
    void SetCheckTextGroup(TvkCheckTextGroup *Group);
    QString NumberingValue() const { return FNumberingValue; }
    void SetNumberingValue(const QString &Value);
    bool Numbered() const { return FNumbered; }
    void SetNumbered(bool Value);
    int LeftBorder() const { return FLeftBorder; }
    void SetLeftBorder(int Value);
    int NumberingBorder() const { return FNumberingBorder; }
    void SetNumberingBorder(int Value);
    bool AutoHeight() const { return FAutoHeight; }
    // On, the height follows the caption wrapped at the control's width, also
    // when the width, the number column, the font or the caption changes later.
    // Off, the height the layout gives is the least: a caption that needs more
    // (the bold of the change highlight may take one more line) makes the
    // passage higher, and it goes back when the caption needs less again.
    void SetAutoHeight(bool Value);
    Qt::Alignment Alignment() const { return FAlignment; }
    virtual void SetAlignment(Qt::Alignment Value);
    bool ForcedEmpty() const { return FForcedEmpty; }
    void SetForcedEmpty(bool Value) { FForcedEmpty = Value; }
    const QFont &NumberingFont() const { return FNumberingFont; }
    QRect NumberingRect() const { return FNumberingRect; }
    QRect CaptionRect() const { return FCaptionRect; }
    TSelType SelType() const { return FSelType; }
    QColor BackgroundColor() const { return FBackgroundColor; }
    TPrintable *PrintSettings() const { return FPrintSettings; }

    TNotifyEvent OnCheckChanged;
    TNotifyEvent OnCheckedTrue;
    TNotifyEvent OnCheckedFalse;
    TNotifyEvent AfterVáltozott;

    // IvkXMLInputControl
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    // IChangeTracker
    bool GetVáltozott() override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    // IPopupExtendable
    bool GetExtendedPopup() override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override { FExtendedPopup = Value; }

    // Recomputes the number and caption rectangles (after any numbering change).
    void UpdateRects();
    // Paints onto the printer's canvas: no state colours.
    void DoPrintTo(QPainter &Painter, int X, int Y);
    // The user's toggle (a click or the space key).
    void Click();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    friend class TvkCheckTextGroup;
    void Draw(QPainter &Painter, bool Printing);
    void ApplyCheckedLook();
    void SetSelType(TSelType Value);
    void Notify();
    void ApplyVáltozottFonts();
    // The number and caption rectangles at the control's present size.
    void PlaceRects();
    // What the wrapped caption (and the number) needs at the present width and weight.
    int NeededHeight() const;
    // The height the caption needs (with AutoHeight), or the layout's if that is more.
    void FitHeight();

    TSelType FSelType = stNormal;
    QColor FColor{255, 255, 255};
    QColor FColorFocused{255, 219, 159};
    QColor FColorHotTrack{255, 239, 213};
    QColor FBackgroundColor{255, 255, 255};
    Qt::Alignment FAlignment = Qt::AlignLeft;
    bool FChecked = false;
    QString FCaption;
    QString FTxtChecked;
    QString FTxtUnchecked;
    TvkCheckTextGroup *FvkCheckTextGroup = nullptr;
    TPrintable *FPrintSettings = nullptr;
    QRect FNumberingRect;
    QRect FCaptionRect;
    QString FNumberingValue;
    bool FAutoHeight = false;
    QFont FNumberingFont;
    bool FForcedEmpty = false;
    int FLeftBorder = 3;
    int FNumberingBorder = 3;
    bool FNumbered = true;
    bool FVáltozott = false;
    bool FExtendedPopup = false;
    bool FSettingVáltozott = false;
    bool FFittingHeight = false;
    // The height the layout gave, and the one the caption last made it.
    int FLaidOutHeight = 0;
    int FFittedHeight = -1;
};

class TvkCheckTextGroup : public QObject,
                          public TvkXMLInputControlBase,
                          public IChangeTracker,
                          public IPopupExtendable,
                          public IValueNotShown
{
    Q_OBJECT
public:
    explicit TvkCheckTextGroup(QObject *Parent = nullptr);
    ~TvkCheckTextGroup() override;

    QString TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value);
    bool UseForcedEmpty() const { return FUseForcedEmpty; }
    void SetUseForcedEmpty(bool Value) { FUseForcedEmpty = Value; }
    QString NumberingPreFix() const { return FNumberingPreFix; }
    void SetNumberingPreFix(const QString &Value);
    QString NumberingPostFix() const { return FNumberingPostFix; }
    void SetNumberingPostFix(const QString &Value);
    QList<TvkCheckText *> Members() const;
    QString CheckTextNames() const;

    void Subscribe(TvkCheckText *Member);
    void Unsubscribe(TvkCheckText *Member);
    void Renumber();
    void RecalculateMaxNumberingWidth();
    int GetMaxNumberingWidth() const { return FStoredNumberingWidth; }
    void UncheckSiblings(TvkCheckText *Member);
    void CheckTextChanged();
    // Raises when a member (other than Except) has the value, or, without
    // ForcedEmpty, when it equals TxtUnchecked.
    void ValidateCheckvalue(const QString &Value, bool ForcedEmpty, const TvkCheckText *Except = nullptr) const;

    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override;
    // A value no member has checks none and is kept by the node until the user chooses.
    void SetXMLValue(const QString &Value) override;
    QString GetValueNotShownHint() const override;
    bool GetVáltozott() override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    bool GetExtendedPopup() override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;

private:
    QString FTxtUnchecked;
    // The value last given that no member has; empty when there is none.
    QString FValueNotShown;
    QList<QPointer<TvkCheckText>> FvkCheckTextList;
    bool FUseForcedEmpty = false;
    int FStoredNumberingWidth = 0;
    QString FNumberingPreFix;
    QString FNumberingPostFix = QStringLiteral(")");
    bool FExtendedPopup = false;
    bool FVáltozott = false;
};
