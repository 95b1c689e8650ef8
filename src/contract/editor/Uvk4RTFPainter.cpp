/*
 * Lays a text out in one reusable QTextDocument, marks the search hits in it, then measures or
 * paints it. HeightNeeded and DrawTextToCanvasRect both go through Load, which replaces the
 * document's content and the hit list, so Highlighted reflects the latest call of either.
 */
#include "Uvk4RTFPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>

TvkRTFPainter::TvkRTFPainter()
    : FoundTextColor(Qt::white), FoundTextBackgroundColor(QColor(0, 120, 215))
{
    // Qt's default document margin would otherwise be counted in the measured height.
    FDocument.setDocumentMargin(0);
}

void TvkRTFPainter::SetFont(const QFont &Font)
{
    FFont = Font;
    FDocument.setDefaultFont(Font);
}

void TvkRTFPainter::Load(const QString &Text, const QString &Search, int Width)
{
    FDocument.setPlainText(Text);
    FDocument.setTextWidth(std::max(1, Width));
    FHighlighted.clear();
    if (Search.isEmpty())
        return;
    QTextCharFormat Found;
    Found.setFontWeight(QFont::Bold);
    Found.setForeground(FoundTextColor);
    Found.setBackground(FoundTextBackgroundColor);
    QTextCursor Cursor(&FDocument);
    for (;;) {
        // The search resumes at the end of the previous selection, so hits do not overlap: "aa" is
        // found once in "aaa". Without flags, find ignores case.
        Cursor = FDocument.find(Search, Cursor);
        if (Cursor.isNull())
            break;
        Cursor.mergeCharFormat(Found);
        FHighlighted.append({Cursor.selectionStart(), Cursor.selectionEnd() - Cursor.selectionStart()});
    }
}

int TvkRTFPainter::HeightNeeded(int Width, const QString &Text, const QString &Highlight)
{
    Load(Text, Highlight, Width - 6);
    return static_cast<int>(std::ceil(FDocument.size().height())) + 4;
}

void TvkRTFPainter::DrawTextToCanvasRect(QPainter &Canvas, const QString &Text, const QRect &Rect,
                                         const QString &Search)
{
    Load(Text, Search, Rect.width() - 12);
    Canvas.fillRect(Rect, BackgroundColor);
    const int Content = static_cast<int>(std::ceil(FDocument.size().height()));
    // Text taller than the rectangle starts at its top edge; otherwise the spare height is halved,
    // so 17 in 40 starts 11 down.
    const int Top = Rect.top() + std::max(0, (Rect.height() - Content) / 2);
    Canvas.save();
    Canvas.translate(Rect.left() + 6, Top);
    QAbstractTextDocumentLayout::PaintContext Context;
    // Text outside the hits takes the painter's pen colour, so the caller sets the pen first.
    Context.palette.setColor(QPalette::Text, Canvas.pen().color());
    FDocument.documentLayout()->draw(&Canvas, Context);
    Canvas.restore();
}
