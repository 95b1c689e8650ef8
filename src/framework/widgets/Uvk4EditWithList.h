#pragma once

// An edit with a drop-down list of offered texts. Choosing a text writes the
// value of the same index (or the text itself when there is no such value).
// The button shows while more than one text is offered; a read-only field opens
// its list on any click. The list opens with no row chosen: Return takes the
// row the user moved to (an arrow key, typed letters), a click takes its row;
// Return with no row chosen, Esc, a press outside the list and its button
// close it and leave the text as it was.

#include "Uvk4Edit.h"

#include <QListWidget>
#include <QPointer>
#include <QStringList>

class TvkEditWithList : public TvkEdit
{
public:
    explicit TvkEditWithList(QWidget *Parent = nullptr);
    ~TvkEditWithList() override;

    const QStringList &GetLines() const { return FLines; }
    void SetLines(const QStringList &Value);
    void AddLine(const QString &Line);
    void ClearLines();
    const QStringList &GetValueLines() const { return FValueLines; }
    void SetValueLines(const QStringList &Value) { FValueLines = Value; }

    bool GetButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool Value);
    int GetButtonWidth() const { return FButtonWidth; }
    // The rightmost ButtonWidth pixels inside the border.
    QRect ButtonRect() const;

    // Follows the width while the two are equal; once set apart it stays. The
    // open list is at least this wide, wider when a line needs it.
    int GetDropDownWidth() const;
    void SetDropDownWidth(int Value);

    void SetReadOnly(bool Value);

    // Fired before the list opens; it may fill the lines.
    TNotifyEvent GetBeforeDropDown() const { return FBeforeDropDown; }
    void SetBeforeDropDown(const TNotifyEvent &Value) { FBeforeDropDown = Value; }

    // Opens the list: a popup at the edit's place whose parent is the edit.
    void DropListDown();
    // The open list, nil when closed.
    QListWidget *GetDropList() const { return FComboBox; }
    bool IsListOpen() const { return FCBButtonDown; }
    // Closes the open list; Index is the chosen line, -1 when none was chosen.
    void CloseList(int Index);

    // Fired for every row chosen from the open list once its text is in the
    // field, also when the field showed that text already (no change fires
    // then). While the chosen text is being put in, IsChoosing() is true.
    TNotifyEvent GetOnChoose() const { return FOnChoose; }
    void SetOnChoose(const TNotifyEvent &Value) { FOnChoose = Value; }
    bool IsChoosing() const { return FChoosing; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    // Sizes and places the opened list: rows whole, lines whole where the
    // screen allows, on the screen.
    void PlaceDropList(QListWidget *List) const;
    void LinesChanged();
    void UpdateMargins();
    void ListClosed();

    QPointer<QListWidget> FComboBox;
    QStringList FLines;
    QStringList FValueLines;
    bool FInCBButton = false;
    bool FCBButtonDown = false;
    int FDropDownWidth = 0;
    bool FDropDownFollowsWidth = true;
    TNotifyEvent FBeforeDropDown;
    TNotifyEvent FOnChoose;
    bool FChoosing = false;
    bool FButtonVisible = false;
    int FButtonWidth = 0;
};

// Fills a country field's list: "HU - Magyarország" offered, "HU" written, in
// the order of the embedded country list.
void FillCountryCodeList(TvkEditWithList *Edit);
