#pragma once

// The round button of a radio-button group. It is not bound itself: its group
// writes the TxtChecked of the checked member. Clicking a checked button
// unchecks it.

#include "Uvk4CRBase.h"

class TvkRadioButton : public TCRBase
{
public:
    explicit TvkRadioButton(QWidget *Parent = nullptr);

    void SetChecked(bool Value) override;
    void SetCheckedNQ(bool Value) override;
    // A member's value is checked against its group first (EDuplicateCheckValue).
    void SetTxtChecked(const QString &Value) override;

    // The button of the given look, BoxSize square.
    static QImage PaintRadioButton(bool Checked, TColor Background, TColor Face, int Size);

protected:
    void DrawBackground(QPainter &Painter) override;
    void RenderBox() override;
    void Click() override;
    void SpacePressed() override { SetChecked(!GetChecked()); }
};
