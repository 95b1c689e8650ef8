#pragma once

// The page control of the document windows: a tab widget under the
// framework's name. Ctrl+Tab and Ctrl+Shift+Tab go only through the pages
// whose tabs the user sees, so a page kept with a hidden tab (or behind a
// hidden tab bar) is never brought to the front by the keyboard.

#include <QTabWidget>

class TvkPageControl : public QTabWidget
{
public:
    explicit TvkPageControl(QWidget *Parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    // The next page in that direction whose tab is shown and enabled, round
    // the end; -1 when there is none but the current one.
    int NextShownTab(int Step) const;
};
