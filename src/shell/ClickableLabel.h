#pragma once

// A label (text or picture) that acts on a mouse click: the "pictures" and
// address labels of the small start-up windows.

#include <QLabel>

#include <functional>

class TClickableLabel : public QLabel
{
public:
    explicit TClickableLabel(const QString &Text, QWidget *Parent = nullptr);

    std::function<void()> OnClick;
    std::function<void()> OnDoubleClick;

    // What a click does, callable without a mouse (tests, keyboard).
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
};
