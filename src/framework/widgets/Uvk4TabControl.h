#pragma once

// The page control of the document windows: a plain tab widget under the
// framework's name.

#include <QTabWidget>

class TvkPageControl : public QTabWidget
{
public:
    explicit TvkPageControl(QWidget *Parent = nullptr);
};
