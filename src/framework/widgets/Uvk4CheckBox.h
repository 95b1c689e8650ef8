#pragma once

// The three-state check box bound to an XML node: each state writes its own
// text (TxtUnchecked, TxtChecked, TxtGrayed). Its box is painted by the program:
// a grey-edged square whose face shows the appearance state, with a black cross
// when checked and a silver face when grayed.

#include "Uvk4CRBase.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TvkCheckBox : public TCRBase, public IvkXMLInputControl, public IValueNotShown
{
public:
    explicit TvkCheckBox(QWidget *Parent = nullptr);
    ~TvkCheckBox() override;

    vk::Component *GetComponent() override { return this; }
    void TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) override;
    void RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) override;
    // A check box never shows an error.
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override;
    // Checked for TxtChecked, unchecked for TxtUnchecked, otherwise grayed when
    // allowed and unchecked when not (exact comparison).
    void SetXMLValue(const QString &Value) override;
    // A text that is none of the box's own: shown unchecked and kept by the node.
    QString GetValueNotShownHint() const override;
    const TTextChangeNotificationList &GetTextChangeNotificationList() const { return FTextChangeNotificationList; }

    QString GetTxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value) { FTxtUnchecked = Value; }
    QString GetTxtGrayed() const { return FTxtGrayed; }
    void SetTxtGrayed(const QString &Value) { FTxtGrayed = Value; }
    bool GetAllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TCheckBoxState GetState() const { return FState; }
    void SetState(TCheckBoxState Value);

    void SetCheckedNQ(bool Value) override;
    // What a click or Space does: unchecked, (grayed,) checked, unchecked.
    virtual void ToggleState();

    // The box of the given look, BoxSize square (also for state icons of tests).
    static QImage PaintCheckBox(TCheckBoxState State, TColor Face, int Size);

protected:
    void DrawBackground(QPainter &Painter) override;
    void RenderBox() override;
    void Click() override;
    void SpacePressed() override { ToggleState(); }
    void AcceleratorPressed() override;
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    TColor FaceColor() const;

    TTextChangeNotificationList FTextChangeNotificationList;
    QString FTxtUnchecked;
    QString FTxtGrayed;
    bool FAllowGrayed = false;
    TCheckBoxState FState = cbUnchecked;
    // The value last given that is none of the box's texts; empty when there is none.
    QString FValueNotShown;
};
