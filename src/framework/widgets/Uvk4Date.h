#pragma once

// A date in twelve boxes with a check box over the first two: ticking the box
// fills in the default date (the document's date, when a page named one),
// unticking it empties the date. The captions "év", "hó" and "nap" stand under
// the boxes. Stored as YYYY-MM-DD.

#include "Uvk4FramedBoxes.h"

class TvkCheckBox;

class TvkDate : public TFramedBoxes
{
public:
    static constexpr int CTextUnderHeight = 14;

    explicit TvkDate(QWidget *Parent = nullptr);
    ~TvkDate() override;

    // Two blanks go before the value (the check box's boxes); then the box follows the value.
    void SetXMLValue(const QString &Value) override;
    bool IsChecked() const;
    TvkCheckBox *GetCheckBox() const { return FvkCheckBox; }

    bool GetShowTextUnder() const { return FShowTextUnder; }
    void SetShowTextUnder(bool Value);

    TNotifyEvent GetOnCheckboxClick() const { return FOnCheckboxClick; }
    void SetOnCheckboxClick(const TNotifyEvent &Value) { FOnCheckboxClick = Value; }

    void DoPrintTo(QPainter &Painter, int X, int Y) override;

protected:
    bool KeyPress(QChar Key) override;
    // A date of the stored form goes after the check box's two boxes, as an XML value does.
    void PreparePastedText(QString &Text) const override;
    void paintEvent(QPaintEvent *Event) override;

private:
    void InternalCheckboxClickHandler();
    // The check box shows whether the date holds anything, without telling anyone.
    void FollowValue();
    void DrawCaptions(QPainter &Painter);

    TvkCheckBox *FvkCheckBox = nullptr;
    bool FShowTextUnder = true;
    bool FFollowing = false;
    TNotifyEvent FOnCheckboxClick;
};

// The handler whose date fills a date field when its box is ticked; nil when
// none. It is forgotten when it is freed.
IvkXMLHandlerComponent *GetDefaultDateHandler();
void SetDefaultDateHandler(IvkXMLHandlerComponent *Value);
