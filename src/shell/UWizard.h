#pragma once

// The start page: a picture with ten clickable regions that start the most
// common commands, shown while no document is open.

#include "platform/Event.h"

#include <QWidget>

#include <array>

class QLabel;

inline constexpr int WizardRegionCount = 10;

// One clickable region: a rectangle with a clear brush and a dotted pen.
class TWizardShape : public QWidget
{
public:
    TWizardShape(int Index, QWidget *Parent);

    int Index() const { return FIndex; }
    QColor PenColor() const { return FPenColor; }
    void SetPenColor(const QColor &Value);

    // Raised on mouse-up with any button.
    vk::Delegate<int> OnMouseUp;
    vk::Delegate<TWizardShape *> OnMouseEnter;
    vk::Delegate<TWizardShape *> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    int FIndex;
    QColor FPenColor = Qt::white;
};

class TfmeWizard : public QWidget
{
public:
    explicit TfmeWizard(QWidget *Parent = nullptr);

    QLabel *Label1 = nullptr; // the main window sets title and version here
    std::array<TWizardShape *, WizardRegionCount> Shapes{};

    // (region index from 0) on mouse-up over a region.
    vk::Delegate<int> OnShapeMouseUp;

    void ShapeMouseEnter(TWizardShape *Shape);
    void ShapeMouseLeave(TWizardShape *Shape);

protected:
    void paintEvent(QPaintEvent *Event) override; // the start-page picture

private:
    void ShapeMouseUp(int Index);
};
