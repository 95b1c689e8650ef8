#pragma once

// Draws a name into a list row with every occurrence of the searched text in
// bold and in the highlight colours, and measures the height the name needs.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextDocument>

class QPainter;

class TvkRTFPainter
{
public:
    TvkRTFPainter();

    void SetFont(const QFont &Font);
    QColor FoundTextColor;
    QColor FoundTextBackgroundColor;
    QColor BackgroundColor{Qt::white};

    // Fills the rectangle and draws the text centred vertically, 6 pixels in from the sides.
    void DrawTextToCanvasRect(QPainter &Canvas, const QString &Text, const QRect &Rect, const QString &Search);
    // The height the text needs in a row of the given width.
    int HeightNeeded(int Width, const QString &Text, const QString &Highlight);
    // The occurrences of Search in the text last laid out, as (start, length).
    QList<std::pair<int, int>> Highlighted() const { return FHighlighted; }

private:
    void Load(const QString &Text, const QString &Search, int Width);

    QTextDocument FDocument;
    QFont FFont;
    QList<std::pair<int, int>> FHighlighted;
};
