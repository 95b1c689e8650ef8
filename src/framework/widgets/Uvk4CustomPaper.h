#pragma once

// The generic scrolling paper: a white sheet with a soft shadow on a grey
// ground, and scroll ranges that the paper sets itself. The sheet is never
// larger than the view plus the shadow; it stands for the visible part of a
// virtual sheet of PaperWidth x PaperHeight. What lies on the sheet is placed
// by the derived paper (ArrangeDisplayedStripes) in view coordinates.

#include "ScreenTabOrder.h"
#include "Uvk4Common.h"
#include "Uvk4Stripe.h"

#include "platform/Component.h"

#include <QAbstractScrollArea>

#include <functional>
#include <memory>
#include <vector>

class TShape;

// The grey border between the paper's edge and the sheet.
class TClearance
{
public:
    int GetLeft() const { return FLeft; }
    int GetTop() const { return FTop; }
    int GetRight() const { return FRight; }
    int GetBottom() const { return FBottom; }
    void SetLeft(int Value) { Set(FLeft, Value); }
    void SetTop(int Value) { Set(FTop, Value); }
    void SetRight(int Value) { Set(FRight, Value); }
    void SetBottom(int Value) { Set(FBottom, Value); }
    // Fired when a value changes.
    std::function<void()> OnChange;

private:
    void Set(int &Field, int Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        if (OnChange)
            OnChange();
    }

    int FRight = 4;
    int FBottom = 4;
    int FTop = 4;
    int FLeft = 4;
};

class TvkCustomPaper : public QAbstractScrollArea,
                       public vk::Object,
                       public IAutoScrollHost,
                       public vk::TStripeTabWalk
{
    Q_OBJECT
public:
    explicit TvkCustomPaper(QWidget *Parent = nullptr);
    ~TvkCustomPaper() override;

    // Nested suspension of arranging and redrawing.
    void DisableUpdate();
    void EnableUpdate();
    bool UpdateEnabled() const { return FUpdateCount <= 0; }

    void VertScrollBy(int Delta);
    void HorzScrollBy(int Delta);
    // Scrolls so that the control (a descendant of the paper) comes into view, centred.
    void ScrollInView(QWidget *AControl);
    // The focus reached AControl on the paper.
    void AutoScrollInView(QWidget *AControl) override;
    // Sheet, shadows and scroll ranges made anew.
    void InitDisplay();
    // Places the sheet and shadows, then the stripes.
    void PlacePaperAndArrange();
    // Places what lies on the sheet; runs only while updates are enabled.
    virtual void ArrangeDisplayedStripes() = 0;

    int GetPaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(int Value);
    int GetPaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(int Value);
    TClearance &GetPaperClearance() { return FPaperClearance; }
    const TClearance &GetPaperClearance() const { return FPaperClearance; }
    // Space between the sheet's edge and what lies on it.
    const TMargins &GetPadding() const { return FPadding; }
    void SetPadding(const TMargins &Value) { FPadding = Value; }
    int GetShadowDepth() const { return FShadowDepth; }
    int GetZoom() const { return FZoom; }
    // The ground colour, of which the shadows are darker shades.
    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);

    TNotifyEvent GetOnVScroll() const { return FOnVScroll; }
    void SetOnVScroll(const TNotifyEvent &Value) { FOnVScroll = Value; }
    TNotifyEvent GetOnHScroll() const { return FOnHScroll; }
    void SetOnHScroll(const TNotifyEvent &Value) { FOnHScroll = Value; }
    TNotifyEvent GetOnAutoScrollInView() const { return FOnAutoScrollInView; }
    void SetOnAutoScrollInView(const TNotifyEvent &Value) { FOnAutoScrollInView = Value; }

    int ClientWidth() const;
    int ClientHeight() const;
    int VertScrollPosition() const;
    int HorzScrollPosition() const;

    TShape *GetPaperShape() const { return FPaperShape; }
    const std::vector<TShape *> &GetShadowList() const { return FShadowList; }
    // The brush colour of shadow Index (0 lies right under the sheet) over Color.
    static TColor ShadowColor(TColor Color, int Index, int ShadowDepth);

protected:
    void resizeEvent(QResizeEvent *Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool focusNextPrevChild(bool Next) override;

    // A paper that places no stripes of its own has no fields to walk: Tab
    // goes along the window's chain.
    QAbstractScrollArea *WalkedPaper() override { return this; }
    int StripeCount() const override { return 0; }
    int StripeIndexOf(const QWidget *) const override { return -1; }
    QWidget *ReadyStripe(int, bool) override { return nullptr; }
    void ShowStripeOf(QWidget *, bool) override {}

    void SizePaper();
    void PlacePaperVertically();
    void PlacePaperHorizontally();
    void PlaceShadows();
    void OrderShadows();
    void UpdateScrollRanges();

    bool FDestroying = false;

private:
    // Sets a scroll position without the paper reacting as to a user's scroll.
    void SetScrollPosition(Qt::Orientation Orientation, int Value);

    TNotifyEvent FOnVScroll;
    TNotifyEvent FOnHScroll;
    int FZoom = 100;
    TNotifyEvent FOnAutoScrollInView;
    int FShadowDepth = 5;
    std::vector<TShape *> FShadowList;
    TShape *FPaperShape = nullptr;
    TClearance FPaperClearance;
    int FPaperHeight = 5;
    int FPaperWidth = 817;
    int FUpdateCount = 0;
    TMargins FPadding{0, 0, 0, 0};
    TColor FColor = 0xF0F0F0;
    bool FScrollingByCode = false;
};
