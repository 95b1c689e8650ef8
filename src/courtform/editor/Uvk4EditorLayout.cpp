/*
 * Places the controls of a page one below another and sizes captions by measuring their wrapped
 * text. The TCursor builders create a child of Page at the current Y and then call NextRow, which
 * moves Y on and gives up any room held for an icon. Info leaves Y where it is, so it has to be
 * called before the control that shares its row.
 */
#include "Uvk4EditorLayout.h"

#include "courtform/editor/Uvk4PagePattern.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include <QFontMetrics>

#include <algorithm>

namespace editorlayout {

int BottomOf(const QWidget *Control)
{
    return Control->y() + Control->height();
}

void GrowWithText(TvkMemo *Memo)
{
    // The height at this moment becomes the floor, so the memo needs its geometry before the call.
    // The handler below compares against the same floor to tell whether the memo has grown.
    Memo->setMinimumHeight(Memo->height());
    // A page grown past a sheet goes on to the next one below a grown memo;
    // one whose memos keep their height breaks where it always did.
    Memo->SetOnHeightChanged(THeightChangeEvent(Memo, [Memo](vk::Object *, int) {
        Memo->GetPrintSettings()->SetMightBreakAfter(Memo->height() > Memo->minimumHeight());
    }));
    // Switched on last, when the floor and the handler are already in place.
    Memo->SetAutoHeight(true);
}

int TextHeight(const QWidget *Control, const QString &Text, int Width)
{
    const QFontMetrics Metrics(Control->font());
    // The rectangle is far taller than a caption needs, so only Width decides where the lines
    // break.
    const QRect Bounds = Metrics.boundingRect(QRect(0, 0, Width, 10000), Qt::TextWordWrap, Text);
    return std::max(20, Bounds.height() + 4);
}

int CaptionHeight(const TCRBase *Box, int Width)
{
    // The box and the gap beside it come off the width first: a box of 16 at Width 664 leaves 664
    // - 28 - 3 = 633 for the caption.
    const int CaptionWidth = Width - Box->GetBoxSize() * 7 / 4 - 3;
    return std::max<int>(TCRBase::CDefaultHeight, TextHeight(Box, Box->GetCaption(), CaptionWidth) + 2);
}

int TCursor::TextHeight(const QString &Text) const
{
    // Labels and boxes show their captions in the controls' own font, not the page's.
    const QFontMetrics Metrics(DefaultControlFont());
    const QRect Bounds = Metrics.boundingRect(QRect(0, 0, RowWidth(), 10000), Qt::TextWordWrap, Text);
    return std::max(20, Bounds.height() + 4);
}

TvkLabel *TCursor::Label(const QString &Caption, int Height, bool WordWrap)
{
    auto *Result = new TvkLabel(Caption, Page);
    Result->setWordWrap(WordWrap);
    // For a wrapping label Height is only a lower limit; without wrapping it is the exact height.
    const int H = WordWrap ? std::max(Height, TextHeight(Caption)) : Height;
    Result->setGeometry(CLeft, Y, RowWidth(), H);
    NextRow(H);
    return Result;
}

TvkLabel *TCursor::Title(const QString &Caption)
{
    TvkLabel *Result = Label(Caption, 22);
    QFont Font = Result->font();
    Font.setBold(true);
    Result->setFont(Font);
    return Result;
}

TvkCheckBox *TCursor::Box(const QString &Caption, const QString &TxtChecked, const QString &TxtUnchecked)
{
    auto *Result = new TvkCheckBox(Page);
    Result->SetCaption(Caption);
    Result->SetTxtChecked(TxtChecked);
    Result->SetTxtUnchecked(TxtUnchecked);
    // Measured after SetCaption, since CaptionHeight reads the caption from the box.
    const int H = CaptionHeight(Result, RowWidth());
    Result->setGeometry(CLeft, Y, RowWidth(), H);
    NextRow(H);
    return Result;
}

TvkCheckBox *TCursor::YesNo(const QString &Caption)
{
    return Box(Caption, QString::fromUtf16(STxtIgen), QString::fromUtf16(STxtNem));
}

TvkMemo *TCursor::Memo()
{
    auto *Result = new TvkMemo(Page);
    // Its text wraps before an information icon at the row's end, never under it.
    Result->setGeometry(CLeft, Y, RowWidth(), TvkMemo::CDefaultHeight);
    GrowWithText(Result);
    NextRow(TvkMemo::CDefaultHeight);
    return Result;
}

TvkFirmRegNo *TCursor::FirmRegNo()
{
    auto *Result = new TvkFirmRegNo(Page);
    // Only moved, so it keeps its own size and an icon's room does not narrow it.
    Result->move(CLeft, Y);
    NextRow(Result->height());
    return Result;
}

TvkNumEdit *TCursor::Amount(const QString &Caption)
{
    auto *Caption_ = new TvkLabel(Caption, Page);
    Caption_->setGeometry(CLeft, Y + 3, 240, 20);
    auto *Result = new TvkNumEdit(Page);
    // Fixed columns that do not depend on RowWidth: the number edit spans 258 to 418 and the unit
    // label starts at 424.
    Result->setGeometry(CLeft + 250, Y, 160, TvkEdit::CDefaultHeight);
    auto *Ft = new TvkLabel(QStringLiteral("Ft"), Page);
    Ft->setGeometry(CLeft + 416, Y + 3, 40, 20);
    NextRow(TvkEdit::CDefaultHeight);
    return Result;
}

TvkEdit *TCursor::Edit(int MaxLength, int Width)
{
    auto *Result = new TvkEdit(Page);
    Result->SetMaxLength(MaxLength);
    Result->setGeometry(CLeft, Y, std::min(Width, RowWidth()), TvkEdit::CDefaultHeight);
    NextRow(TvkEdit::CDefaultHeight);
    return Result;
}

void TCursor::NextRow(int Height)
{
    IconRoom = 0;
    Y += Height + CGap;
}

TvkInfo *TCursor::Info(const QStringList &Lines)
{
    auto *Result = new TvkInfo(Page);
    Result->SetFormattedHint(Lines);
    Result->move(CLeft + CWidth - Result->width(), Y);
    // An icon 20 wide reserves 26 with the gap, which leaves 638 of 664 for the row's control.
    IconRoom = Result->width() + CGap;
    return Result;
}

} // namespace editorlayout
