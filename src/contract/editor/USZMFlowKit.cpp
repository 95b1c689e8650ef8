/*
 * Lays out labels, edits and options like running text, with a cursor that moves right and wraps
 * at the right edge. An inline item is measured, passed to Fit, which may start a new line, placed
 * at the cursor and then entered with Take, which moves the cursor and records the line's height
 * and lowest point. NewLine and Bottom work from those records, so the calls must come in reading
 * order. Long texts, paragraphs, options that are not inline and blocks end their line themselves.
 * PickMemberName stands apart and fills a memo from a modal name picker.
 */
#include "USZMFlowKit.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4NamePickerBase.h"
#include "Uvk4SZM_NamePickerCommon.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Shape.h"

#include "framework/model/Uvk4Intf.h"

#include "platform/widgets/ModalRunner.h"

#include <QFontMetrics>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace szmflow {

namespace {

// Text sits a little lower than the edits beside it, on their base line.
constexpr int CTextDrop = 4;
// Smallest line advance in pixels, so a line with only a low label is still as far from the next
// as this.
constexpr int CMinLine = 24;

// Used for measuring as well as for the controls; it has to agree with the font of the kit's
// labels, or computed widths no longer match the drawn text.
QFont ChapterFont(bool Bold = false)
{
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(szmkit::CPixelSize);
    Font.setBold(Bold);
    return Font;
}

} // namespace

// Only a null Value falls back to the caption; an empty but non-null string stays an empty value.
QString ValueOf(const TOption &Option)
{
    return QString::fromUtf16(Option.Value ? Option.Value : Option.Caption);
}

TFlow::TFlow(QWidget *Parent, int Left, int Right, int Indent, int Top)
    : FParent(Parent), FLeft(Left), FRight(Right), FIndent(Indent), FX(Indent), FY(Top), FBottom(Top)
{
}

// After a finished line this includes the gap NewLine added, since FY has already moved past it.
int TFlow::Bottom() const
{
    return std::max(FBottom, FY + FLineHeight);
}

void TFlow::NewLine(int Gap)
{
    // An untouched line is not ended again, so gaps do not add up: a point following an option
    // keeps the option's gap of 1 instead of adding its own 6.
    if (FLineHeight == 0 && FX == FIndent)
        return;
    // FBottom guards against controls reaching below the line's noted height: at FY 0 with line
    // height 26, lowest point 40 and gap 6, the next line starts at 46.
    FY = std::max(FY + std::max(FLineHeight, CMinLine), FBottom) + Gap;
    FX = FIndent;
    FLineHeight = 0;
}

void TFlow::Fit(int Width)
{
    // An item already at the indent stays there even if it is too wide, as another line would give
    // it no more room.
    if (FX > FIndent && FX + Width > FRight)
        NewLine();
}

void TFlow::Take(QWidget *W, int Width, int Height)
{
    FX += Width;
    FLineHeight = std::max(FLineHeight, Height);
    FBottom = std::max(FBottom, W->geometry().bottom() + 1);
}

// The cursor is left at the indent with no line height, so whatever is added next stands beside
// the number instead of below it.
TvkLabel *TFlow::Point(const QString &Number)
{
    NewLine(6);
    TvkLabel *L = szmkit::Label(FParent, Number, FLeft, FY + CTextDrop, FIndent - FLeft);
    FBottom = std::max(FBottom, L->geometry().bottom() + 1);
    return L;
}

TvkLabel *TFlow::Text(const QString &Text, bool Bold)
{
    // With indent 45, right edge 600 and cursor 500, a width of 120 moves to a new line and fits
    // there; a width of 600 fits on no line and is wrapped below.
    const int Width = QFontMetrics(ChapterFont(Bold)).horizontalAdvance(Text) + 2;
    Fit(Width);
    if (FX + Width <= FRight) {
        TvkLabel *L = szmkit::Label(FParent, Text, FX, FY + CTextDrop, Width, Bold);
        // A word space to what follows.
        Take(L, Width + 4, L->height() + CTextDrop);
        return L;
    }
    // Longer than a line: wrapped from the indent, the cursor below it.
    TvkLabel *L = szmkit::Label(FParent, Text, FX, FY + CTextDrop, FRight - FX, Bold, true);
    FBottom = std::max(FBottom, L->geometry().bottom() + 1);
    // Must be set before NewLine: the cursor is still at the indent, and with a line height of 0
    // the call would return without moving down.
    FLineHeight = L->height() + CTextDrop;
    NewLine();
    return L;
}

TvkLabel *TFlow::Paragraph(const QString &Text)
{
    if (FX > FIndent)
        NewLine();
    TvkLabel *L = szmkit::Label(FParent, Text, FIndent, FY + CTextDrop, FRight - FIndent, false, true);
    FBottom = std::max(FBottom, L->geometry().bottom() + 1);
    FLineHeight = L->height() + CTextDrop;
    NewLine();
    return L;
}

void TFlow::Put(QWidget *Control, int Width)
{
    // Two pixels are kept free on each side: a control 100 wide at cursor 45 is placed at 47 and
    // leaves the cursor at 149. Its height is read here, so callers size it first.
    Fit(Width + 4);
    Control->setGeometry(FX + 2, FY, Width, Control->height());
    Take(Control, Width + 4, Control->height());
}

TvkEdit *TFlow::Edit(int Width, const QString &Hint)
{
    auto *E = new TvkEdit(FParent);
    E->setFont(ChapterFont());
    E->resize(Width, TvkEdit::CDefaultHeight);
    E->setToolTip(Hint);
    Put(E, Width);
    return E;
}

TvkNumEdit *TFlow::NumEdit(int Width, const QString &Hint)
{
    auto *E = new TvkNumEdit(FParent);
    E->setFont(ChapterFont());
    E->resize(Width, TvkEdit::CDefaultHeight);
    E->setToolTip(Hint);
    Put(E, Width);
    return E;
}

TvkMemo *TFlow::Memo(int Width)
{
    // A width of 0 or one too wide for the line takes what is left, but at least 120. If only 96
    // remain, Put moves the memo to the next line at 120.
    if (Width <= 0 || FX + Width + 4 > FRight)
        Width = std::max(FRight - FX - 4, 120);
    TvkMemo *M = szmkit::Memo(FParent, FX, FY, Width);
    Put(M, Width);
    return M;
}

QPushButton *TFlow::CaptionButton(const QString &Caption, TvkLabel **Label)
{
    // The label measures the caption and takes the space in the flow; the button is laid over it
    // and does not move the cursor again.
    TvkLabel *L = Text(Caption);
    auto *B = new QPushButton(Caption.trimmed(), FParent);
    B->setGeometry(L->x(), FY + 1, L->width(), 25);
    if (Label)
        *Label = L;
    return B;
}

TvkCheckText *TFlow::Option(TvkCheckTextGroup *Group, const TOption &Option, bool Numbered, bool Inline)
{
    auto *C = new TvkCheckText(FParent);
    C->setFont(ChapterFont());
    C->SetCaption(QString::fromUtf16(Option.Caption));
    C->SetTxtChecked(ValueOf(Option));
    C->SetNumbered(Numbered);
    if (Inline) {
        // As wide as the caption in bold: highlighted, it still reads on its
        // line, before what follows it there.
        const int Width = QFontMetrics(ChapterFont(true)).horizontalAdvance(C->Caption()) + 4 + (Numbered ? 24 : 0);
        Fit(Width);
        C->setGeometry(FX, FY + 2, std::min(Width, FRight - FX), 22);
        C->SetCheckTextGroup(Group);
        Take(C, C->width(), 24);
        return C;
    }
    // An option that is not inline takes the full width from the indent, on a line of its own.
    if (FX > FIndent)
        NewLine();
    C->setGeometry(FX, FY + 2, FRight - FX, 22);
    C->SetAutoHeight(true);
    C->SetCheckTextGroup(Group);
    C->SetAutoHeight(true);
    // Read after the automatic height is on, so that a caption running over several lines pushes
    // the next item down.
    FBottom = std::max(FBottom, C->geometry().bottom() + 1);
    FLineHeight = C->height() + 2;
    NewLine(1);
    return C;
}

// The line is placed once from the widget's current geometry and takes no space in the flow. It
// stays hidden until the caller shows it, and it does not follow if the widget is moved later.
vkShape *TFlow::Underline(QWidget *Below)
{
    auto *S = new vkShape(FParent);
    S->SetPenColor(0);
    S->setGeometry(Below->x(), Below->geometry().bottom() - 2, Below->width(), 1);
    S->GetPrintSettings()->SetPrintable(true);
    S->hide();
    return S;
}

// Left and Width apply as given, without regard to the indent or the right edge; the height must
// already be set.
void TFlow::Block(QWidget *Widget, int Left, int Width)
{
    NewLine();
    Widget->setGeometry(Left, FY, Width, Widget->height());
    FBottom = std::max(FBottom, Widget->geometry().bottom() + 1);
    FLineHeight = Widget->height();
    NewLine(4);
}

void PickMemberName(QWidget *Row, IvkXMLHandlerComponent *Entry, TvkMemo *Memo)
{
    if (!Entry || !Memo)
        return;
    const vk::xml::Document *Document = Entry->GetXMLNode().ownerDocument();
    TvkSimpleNamePicker Picker(Row ? Row->window() : nullptr);
    Picker.fmeMixedNameSelector->AllItems().FillFromMembers(Document, CPersonsAndFirms);
    // The memo keeps its text when the dialog is cancelled. On acceptance the selected name
    // replaces it entirely.
    if (vk::runModal(Picker) == QDialog::Accepted)
        Memo->SetText(Picker.fmeMixedNameSelector->GetSelectedName());
}

} // namespace szmflow
