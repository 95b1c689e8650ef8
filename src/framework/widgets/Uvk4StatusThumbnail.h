#pragma once

// The validation-state icon of a node: nothing for an irrelevant node, a
// green tick, an amber warning sign or a red cross, with the state's hint shown
// at once while the mouse rests on it. Node handlers tell it every new state.

#include "Uvk4Common.h"

#include <QImage>
#include <QWidget>

#include <array>

// The shared pictures, 128 x 128 on a transparent ground: the state symbols
// (none for vksIrrelevant) and the information symbol.
const QImage &StateImage(TvkState State);
const QImage &InfoImage();
// A picture scaled smoothly to Size x Size.
QImage RenderedIcon(const QImage &Source, QSize Size);

class TvkStatusThumbnail : public QWidget, public vk::Component, public IStateHandler
{
public:
    explicit TvkStatusThumbnail(QWidget *Parent = nullptr);
    ~TvkStatusThumbnail() override;

    vk::Component *GetComponent() override { return this; }
    // A different state repaints; a different hint replaces the hint; either
    // fires OnAfterStatusChange.
    void SetVKStateAndHint(TvkState Value, const QString &Hint) override;

    TvkState GetVKState() const { return FVKState; }
    void SetVKState(TvkState Value);
    TNotifyEvent GetOnAfterStatusChange() const { return FOnAfterStatusChange; }
    void SetOnAfterStatusChange(const TNotifyEvent &Value) { FOnAfterStatusChange = Value; }
    // The size the images were last rendered for.
    QSize GetRenderedSize() const { return FRenderedSize; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    QSize FRenderedSize;
    std::array<QImage, 4> FRenderedBitmaps;
    TvkState FVKState = vksIrrelevant;
    TNotifyEvent FOnAfterStatusChange;
};
