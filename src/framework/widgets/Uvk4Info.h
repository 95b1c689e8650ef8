#pragma once

// The information icon: its own hint (the lines of FormattedHint) shows while
// the mouse moves over it, just below the cursor.

#include "Uvk4Common.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

class TvkInfo : public QWidget
{
public:
    static constexpr TColor CHintColor = 0xD5EFFF;

    explicit TvkInfo(QWidget *Parent = nullptr);
    ~TvkInfo() override;

    const QStringList &GetFormattedHint() const { return FFormattedHint; }
    void SetFormattedHint(const QStringList &Lines);
    // The lines as one text, without trailing blanks and line breaks.
    QString GetHint() const { return FHintText; }
    // The hint window while it shows, nil otherwise.
    QLabel *GetHintWindow() const { return FHintWindow; }

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    void RenderIcon();

    QImage FRenderBitmap;
    QStringList FFormattedHint;
    QString FHintText;
    QPointer<QLabel> FHintWindow;
};
