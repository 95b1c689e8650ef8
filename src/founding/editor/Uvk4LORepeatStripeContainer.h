#pragma once

// The rows of a repeated element: one row per item of the sequence, in its
// order, stacked without gaps; the container fits its height to its rows,
// adds an item and its row right after the clicked row, and deletes a row
// through a posted message so that the row owning the clicked button is
// freed only after the click has returned. The add and delete buttons show
// only while the sequence allows another item or the removal of one.
//
// On the paper of an opened document a row far from the view is only a
// place: its item and a height, no frame. It gets its frame, bound to its
// item, when it comes within the band around the screen in which the paper
// shows its stripes, and keeps it from then on. Everything that reaches a
// row's controls goes through Row(), which builds it first.

#include "Uvk4LORepeatStripe.h"

#include "founding/model/Uvk4LONamedSequence.h"

#include <QList>
#include <QMetaObject>
#include <QString>

class TOiletPaper;

// Posted to the container with the row to delete.
inline constexpr int WM_LO_DELETE_ROW = 0x82B6;

class TvkLORepeatStripeContainer : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLORepeatStripeContainer)
public:
    explicit TvkLORepeatStripeContainer(QWidget *Parent = nullptr);
    ~TvkLORepeatStripeContainer() override;

    // The row laid out in the section frame, adopted as row 0; its class is
    // the class of new rows.
    TvkLORepeatStripe *GetFirstChild() const { return FFirstChild; }
    void SetFirstChild(TvkLORepeatStripe *Value);
    TvkLORepeatStripe *LastChild() { return RepeatStripes.isEmpty() ? nullptr : Row(RowCount() - 1); }

    // Rows, built or not, in display order.
    int RowCount() const { return static_cast<int>(RepeatStripes.size()); }
    bool RowBuilt(int Index) const { return RepeatStripes.value(Index) != nullptr; }
    // The row at Index with its frame, built and bound first when it had none.
    TvkLORepeatStripe *Row(int Index);
    void BuildAllRows();
    // Builds the rows within the paper's band around the view; the number built.
    int BuildRowsNearView();
    // Takes the frames of rows far from the view back to a height alone (not
    // the first row's, nor the one holding the focus); the number taken.
    int ReleaseFarRows();

    // Only stores the sequence (not owned).
    void SetNamedSequence(Uvk4LOXML::TLOSequence *Value) { FNamedSequence = Value; }
    Uvk4LOXML::TLOSequence *GetNamedSequence() const { return FNamedSequence; }

    // Value is the handler of the element that holds the items.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void IncreaseHeightBy(int IncreaseBy) override;
    bool Unassignable() const override { return true; }

    // A new row bound to StripeNodeHandler, right after Row.
    TvkLORepeatStripe *ContinueStripe(TvkLORepeatStripe *Row, IvkXMLHandlerComponent *StripeNodeHandler);
    void AddSubStripe(TvkLORepeatStripe *SubStripe);
    void InsertSubStripe(int Position, TvkLORepeatStripe *SubStripe);
    void RemoveSubStripe(TvkLORepeatStripe *SubStripe);

    virtual void ArrangeSubStripes();
    virtual void UpdateButtons();
    virtual void AddButtonClick(TvkLORepeatStripe *Row);
    virtual void DeleteButtonClick(TvkLORepeatStripe *Row);
    void FitHeightToRows();

    bool GetButtonsVisible() const { return FButtonsVisible; }
    void SetButtonsVisible(bool Value);
    bool GetDeleteRequested() const { return FDeleteRequested; }
    QString GetRSWarningNaming() const { return FRSWarningNaming; }
    void SetRSWarningNaming(const QString &Value) { FRSWarningNaming = Value; }
    TNotifyEvent GetOnStripesChanged() const { return FOnStripesChanged; }
    void SetOnStripesChanged(const TNotifyEvent &Value) { FOnStripesChanged = Value; }

    // The rows in display order; the container frees them. Null: a row
    // without a frame yet (see Row()).
    QList<TvkLORepeatStripe *> RepeatStripes;
    TvkStripeClass ChildStripeClass = nullptr;

protected:
    bool event(QEvent *Event) override;

private:
    void HookButtons(TvkLORepeatStripe *Row);
    // The add and delete buttons as the sequence allows them.
    void ShowButtonsOf(TvkLORepeatStripe *Row) const;
    void DeleteMessage(QObject *Row);
    void StripesChanged();
    // Whether rows may stay without a frame: on a paper, outside any other
    // list's row, and not in a new document (whose rows write their starting
    // values when bound).
    bool DecideLazy() const;
    void WatchPaper();
    TvkLORepeatStripe *MakeRow(IvkXMLHandlerComponent *Item);
    int RowHeight(int Index) const;
    // The paper the lazy list lies on and the list's logical top on it; nil
    // when rows are all built or the list has no place on a paper yet.
    TOiletPaper *PlacedOn(int &Top) const;

    TvkLORepeatStripe *FFirstChild = nullptr;
    Uvk4LOXML::TLOSequence *FNamedSequence = nullptr;
    bool FDeleteRequested = false;
    bool FButtonsVisible = true;
    bool FAddingRows = false;
    bool FLazy = false;
    bool FBuildingRows = false;
    bool FReleaseScheduled = false;
    // The item of every row and the height a row without a frame stands for.
    QList<IvkXMLHandlerComponent *> FRowItems;
    QList<int> FRowHeights;
    QMetaObject::Connection FPaperConnection;
    TNotifyEvent FOnStripesChanged;
    QString FRSWarningNaming;
};
