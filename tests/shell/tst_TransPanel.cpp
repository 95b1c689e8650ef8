/*
 * Checks how a panel prints and paints over its parent. Child widgets record the painter-mapped
 * point of each print call, so printing the panel into a QPicture shows where it sent them, and a
 * second print follows once the panel is hidden. The other test grabs a coloured parent and
 * samples a pixel under the panel.
 */
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "shell/Uvk4TransPanel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

namespace {

// A child that prints itself by recording where the painter put it.
class PrintableChild : public QWidget
{
public:
    explicit PrintableChild(QWidget *parent) : QWidget(parent)
    {
        new TPrintable(this, TPrintMethod(this, &PrintableChild::DoPrintTo));
    }
    void DoPrintTo(QPainter &painter, int x, int y)
    {
        // Mapping through the transform gives the same point whether the caller shifts the painter
        // or passes the offset in x and y.
        const QPointF at = painter.transform().map(QPointF(x, y));
        printedAt << at.toPoint();
    }
    QList<QPoint> printedAt;
};

} // namespace

TEST(TransPanel, PrintsItsPrintableChildrenAtTheirPlaces)
{
    QWidget window;
    auto *panel = new TvkTransPanel(&window);
    panel->setGeometry(0, 0, 300, 40);
    auto *first = new PrintableChild(panel);
    first->setGeometry(10, 5, 50, 20);
    auto *label = new QLabel(QStringLiteral("not printable"), panel);
    label->setGeometry(70, 5, 80, 20);
    auto *second = new PrintableChild(panel);
    second->setGeometry(160, 8, 50, 20);

    QPicture picture;
    QPainter painter(&picture);
    IPrintable *printable = SupportsPrintable(panel);
    ASSERT_TRUE(printable);
    printable->PrintTo(painter, 100, 200);
    // The print origin plus the child's place in the panel: 100 + 10, 200 + 5.
    EXPECT_EQ(first->printedAt, QList<QPoint>{QPoint(110, 205)});
    EXPECT_EQ(second->printedAt, QList<QPoint>{QPoint(260, 208)});
    EXPECT_TRUE(painter.transform().isIdentity()) << "the painter's state is given back";

    panel->hide();
    printable->PrintTo(painter, 0, 0);
    // The list keeps growing across prints, so a size still at 1 means the second call added
    // nothing.
    EXPECT_EQ(first->printedAt.size(), 1) << "a hidden panel prints nothing";
}

TEST(TransPanel, WhatLiesBehindShowsThrough)
{
    QWidget back;
    back.resize(100, 40);
    back.setAutoFillBackground(true);
    QPalette palette = back.palette();
    palette.setColor(QPalette::Window, QColor(200, 10, 10));
    back.setPalette(palette);
    auto *panel = new TvkTransPanel(&back);
    panel->setGeometry(10, 10, 50, 20);
    const QImage image = back.grab().toImage();
    // The panel covers x 10 to 59 and y 10 to 29, so this pixel lies inside it.
    EXPECT_EQ(image.pixelColor(30, 20), QColor(200, 10, 10));
}
