#pragma once

// The numbered court-form page: a section with the page's frame, the rovat
// label ("13/"), the entry's serial number and the entry's state icon. The
// serial number is a read-only label in a registration (the numbers are
// constants there) and an editable number field in a change request; a frame
// keeps only the control of the request kind it was first bound in, which
// holds because the pool of a paper serves one request.
//
// The state icon floats: while the page's top is scrolled above the paper,
// the icon sticks to the top of the visible part of the page, inside the frame
// line, and it never leaves the frame at the bottom.

#include "Uvk4Section.h"

#include <QPoint>
#include <QPointer>

class TvkLabel;
class TvkNumEdit;
class TvkStatusThumbnail;
class TvkXMLLabel;
class vkShape;

class TvkBSection : public TvkSection
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkBSection)
public:
    static constexpr int CPageWidth = 680;
    static constexpr int CDefaultHeight = 120;

    explicit TvkBSection(QWidget *Parent = nullptr);
    ~TvkBSection() override;

    // Keeps the state icon's designed top-left. The constructor does it for
    // this layout; a page that places the icon elsewhere calls it again at the
    // end of its own constructor.
    virtual void Loaded();

    // Binds the entry's number to the control of the request kind, subscribes
    // the state icon to the entry, makes the rovat the section node handler and,
    // at the first binding with a handler, removes the number control of the
    // other request kind.
    void AssignControls() override;
    void UnassignControls() override;

    // Places the state icon for the page's current place and size.
    void PositionThumbnail();

    bool GetDocumentTypeAdjusted() const { return FDocumentTypeAdjusted; }
    QPoint GetThumbnailPosition() const { return FThumbnailPosition; }

    // The layout. A control the request kind does not use is freed, and its
    // field reads nil from then on.
    vkShape *vkShape1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    QPointer<TvkXMLLabel> vkXMLLabel1;
    TvkStatusThumbnail *vkStatusThumbnail1 = nullptr;
    QPointer<TvkNumEdit> vkNumEdit1;

protected:
    void AdjustToDocumentType();
    void moveEvent(QMoveEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void PrintBandFrame(QPainter &Painter, int Height) override;
    void KeepFrameAndIconsOnTop();

private:
    bool FDocumentTypeAdjusted = false;
    QPoint FThumbnailPosition;
};
