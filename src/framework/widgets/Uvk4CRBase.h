#pragma once

// What check boxes and radio buttons share: the box column beside a
// word-wrapped caption, the appearance state shown in the box's face, checking
// with a veto, printing as on screen, and grouping. A radio-button group is the
// XML input control of its members: it writes the value of the checked one.

#include "Uvk4Common.h"

#include "framework/model/UValueNotShown.h"

#include "platform/Exception.h"

#include <QImage>
#include <QObject>
#include <QWidget>

class TPrintable;
class TvkRadioButtonGroup;

// Asked before a change of the checked state; clearing AllowChange vetoes it.
using TCheckEvent = vk::Delegate<vk::Object *, bool &>;

// Where the caption stands: right-justified puts the box at the left.
enum TLeftRight { taLeftJustify, taRightJustify };

// A value that two members of a group would share.
class EDuplicateCheckValue : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

inline constexpr char16_t SDuplicateCheckValue[] = u"XML-érték már szerepel a csoportban";

class TCRBase : public QWidget, public vk::Component, public TvkAppearanceBase
{
public:
    static constexpr int CDefaultHeight = 26;

    explicit TCRBase(QWidget *Parent = nullptr);
    ~TCRBase() override;

    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString &Value);

    virtual bool GetChecked() const { return FChecked; }
    // Asks OnCheckedTrue or OnCheckedFalse first (not while loading).
    virtual void SetChecked(bool Value);
    // Without asking: the group unchecks the other members, then the state
    // changes, OnCheckChanged fires and the group tells its handlers.
    virtual void SetCheckedNQ(bool Value);

    QString GetTxtChecked() const { return FTxtChecked; }
    virtual void SetTxtChecked(const QString &Value);
    TLeftRight GetAlignment() const { return FAlignment; }
    virtual void SetAlignment(TLeftRight Value);
    int GetBoxSize() const { return FBoxSize; }
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    int GetMaxLabelWidth() const { return FMaxLabelWidth; }
    void SetMaxLabelWidth(int Value);
    bool GetForcedEmpty() const { return FForcedEmpty; }
    void SetForcedEmpty(bool Value) { FForcedEmpty = Value; }
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    TvkRadioButtonGroup *GetRadioButtonGroup() const { return FRadioButtonGroup; }
    // Leaves the old group and joins the new one, which may refuse (EDuplicateCheckValue).
    void SetRadioButtonGroup(TvkRadioButtonGroup *Value);

    TCheckEvent GetOnCheckedTrue() const { return FOnCheckedTrue; }
    void SetOnCheckedTrue(const TCheckEvent &Value) { FOnCheckedTrue = Value; }
    TCheckEvent GetOnCheckedFalse() const { return FOnCheckedFalse; }
    void SetOnCheckedFalse(const TCheckEvent &Value) { FOnCheckedFalse = Value; }
    TNotifyEvent GetOnCheckChanged() const { return FOnCheckChanged; }
    void SetOnCheckChanged(const TNotifyEvent &Value) { FOnCheckChanged = Value; }
    TNotifyEvent GetOnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent &Value) { FOnClick = Value; }

    TSelType GetSelType() const { return FAppearance.FSelType; }
    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    // The cached box image, BoxSize square.
    const QImage &GetBoxImage() const { return FBoxImage; }

    // The box column (BoxSize x 7 / 4 wide) and the caption's rectangle.
    QRect BoxColumnRect() const;
    QRect CaptionRect() const;

    // Paints the control as on screen (without the focus rectangle) at (X, Y).
    void DoPrintTo(QPainter &Painter, int X, int Y);

protected:
    virtual void DrawBackground(QPainter &Painter) = 0;
    virtual void DrawCaption(QPainter &Painter, bool Printing);
    virtual void DrawBox(QPainter &Painter);
    // Renders the box image anew for the current state, colours and size.
    virtual void RenderBox() = 0;
    // A completed mouse click.
    virtual void Click();
    // Space, and the caption's accelerator.
    virtual void SpacePressed() = 0;
    virtual void AcceleratorPressed() {}

    // The face colours and the state render the box again.
    void ApplyFaceColor() override;
    // The box face's colour for the appearance state.
    void PaintAll(QPainter &Painter, bool Printing);

    void notification(vk::Component *AComponent, Operation AOperation) override;
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;

    QImage FBoxImage;
    bool FClicksDisabled = false;

private:
    void UpdateShortcut();

    QString FCaption;
    TLeftRight FAlignment = taRightJustify;
    int FBoxSize = 16;
    bool FChecked = false;
    bool FWordWrap = true;
    int FMaxLabelWidth = 0;
    QString FTxtChecked;
    bool FForcedEmpty = false;
    bool FTransparent = false;
    bool FPressed = false;
    int FShortcutId = 0;
    TvkRadioButtonGroup *FRadioButtonGroup = nullptr;
    TCheckEvent FOnCheckedTrue;
    TCheckEvent FOnCheckedFalse;
    TNotifyEvent FOnCheckChanged;
    TNotifyEvent FOnClick;
    TPrintable *FPrintSettings = nullptr;
};

// A work image of the box symbol at the large size, scaled smoothly to Size.
QImage ScaleBoxImage(const QImage &Work, int Size);

class TvkRadioButtonGroup : public QObject, public TvkXMLInputControlBase, public IValueNotShown
{
public:
    explicit TvkRadioButtonGroup(QObject *Parent = nullptr);
    ~TvkRadioButtonGroup() override;

    // The XML text while no member is checked.
    QString GetTxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value);
    bool GetUseForcedEmpty() const { return FUseForcedEmpty; }
    void SetUseForcedEmpty(bool Value) { FUseForcedEmpty = Value; }
    // The members' object names joined by ", ".
    QString GetButtonNames() const;
    const std::vector<TCRBase *> &Members() const { return FTCRBases; }

    void Subscribe(TCRBase *Button);
    void Unsubscribe(TCRBase *Button);
    // Raises EDuplicateCheckValue when a member has Value already, or (unless
    // ForcedEmpty) when Value is the group's unchecked text.
    void ValidateCheckvalue(const QString &Value, bool ForcedEmpty) const;
    void UncheckSiblings(TCRBase *Button);
    void RadioButtonChanged();

    void ShowXMLError(bool, const QString &) override {}
    // TxtChecked of the first checked member; TxtUnchecked when none is.
    QString GetXMLValue() override;
    // Checks the member whose TxtChecked is Value. A value no member has
    // leaves every member unchecked and is kept by the node: the group then
    // says so on its members' hints until the user chooses.
    void SetXMLValue(const QString &Value) override;
    QString GetValueNotShownHint() const override;

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void SetValueNotShown(const QString &Value);

    // The value last given that no member has; empty when there is none.
    QString FValueNotShown;
    // The members' own hints while the warning stands in their place.
    std::vector<std::pair<TCRBase *, QString>> FHintsBeforeWarning;
    bool FSettingXMLValue = false;
    QString FTxtUnchecked;
    std::vector<TCRBase *> FTCRBases;
    bool FUseForcedEmpty = false;
};
