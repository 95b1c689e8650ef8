/*
 * Builds a page row by row: each call places a control at FY, the top of the next free row, and
 * records it with the path of its element. Finish closes the rows and adds those for a change and
 * for a continuation. The first binding adapts the page to the document's kind, which may delete
 * controls, and then resolves the recorded paths and binds what is left. Widgets are therefore
 * kept in guarded pointers that turn null on deletion. MarkValuesNotOffered prepares an unbound
 * page in the same way to learn which values its choices offer, and marks document texts outside
 * them.
 */
#include "Uvk4RovatPage.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4EditorLayout.h"
#include "courtform/editor/Uvk4PartyBlock.h"
#include "courtform/model/Uvk4XMLCompanyFormEntries.h"
#include "courtform/model/Uvk4XMLGeneralEntries.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4Shape.h"
#include "framework/widgets/Uvk4TwoBoxes.h"
#include "framework/widgets/Uvk4XMLLabel.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Uvk4XMLGenerator;

namespace {

constexpr int CLeft = 8;
constexpr int CFullWidth = 640;
// With a caption the control starts here, otherwise at CLeft. In both cases the column ends at
// CLeft + CFullWidth, 648.
constexpr int CControlLeft = CLeft + CRovatPageLabelWidth + 8;
constexpr int CGap = 6;
constexpr int CTitleLeft = 100;

using editorlayout::BottomOf;
using editorlayout::CaptionHeight;
using editorlayout::TextHeight;

} // namespace

// --- TvkRovatPage

TvkRovatPage::TvkRovatPage(const QString &Rovat, const QString &Title, QWidget *Parent) : TvkBSection(Parent)
{
    vkLabel1->SetCaption(Rovat);
    if (!Title.isEmpty()) {
        lblTitle = new TvkLabel(Title, this);
        lblTitle->setWordWrap(true);
        const int H = TextHeight(lblTitle, Title, 520);
        lblTitle->setGeometry(CTitleLeft, 8, 520, H);
        // Rows start at 44 or lower: a title 60 high moves them to 8 + 60 + 6 = 74, a title 20
        // high leaves them at 44.
        FY = std::max(44, 8 + H + CGap);
    }
}

// Widget and Control are the same object seen through two base classes. Control is what gets
// bound; Widget is the guarded pointer that shows whether the object still exists.
void TvkRovatPage::Record(const QString &Path, QWidget *Widget, IvkXMLInputControl *Control)
{
    FBound.append({Path, Widget, Control, FInChangeOnly, {}});
    if (FInChangeOnly)
        FChangeOnlyWidgets.append(Widget);
}

// Rows added from here to EndChangeOnly have a use only in a change request, and Adapt deletes
// them for a registration. The flag does not count, so pairs cannot be nested.
void TvkRovatPage::BeginChangeOnly()
{
    FInChangeOnly = true;
}

void TvkRovatPage::EndChangeOnly()
{
    FInChangeOnly = false;
}

TvkLabel *TvkRovatPage::Label(const QString &Caption)
{
    auto *Result = new TvkLabel(Caption, this);
    Result->setWordWrap(true);
    const int H = TextHeight(Result, Caption, CFullWidth);
    Result->setGeometry(CLeft, FY, CFullWidth, H);
    FY += H + 2;
    if (FInChangeOnly)
        FChangeOnlyWidgets.append(Result);
    return Result;
}

TvkLabel *TvkRovatPage::BreakLabel(const QString &Caption)
{
    TvkLabel *Result = Label(Caption);
    Result->GetPrintSettings()->SetMightBreakBefore(true);
    return Result;
}

// FY moves on by the memo's starting height. If the page is told of growth before Finish,
// IncreaseHeightBy corrects FY.
TvkMemo *TvkRovatPage::Memo(const QString &Path, const QString &Caption, int MaxLength)
{
    if (!Caption.isEmpty())
        Label(Caption);
    auto *Result = new TvkMemo(this);
    Result->setGeometry(CLeft, FY, CFullWidth, TvkMemo::CDefaultHeight);
    Result->SetMaxLength(MaxLength);
    editorlayout::GrowWithText(Result);
    FY += TvkMemo::CDefaultHeight + CGap;
    Record(Path, Result, Result);
    return Result;
}

namespace {

// A caption left of a control; returns the label.
TvkLabel *RowLabel(QWidget *Page, const QString &Caption, int Y, QList<QPointer<QWidget>> *ChangeOnly)
{
    // Without a caption there is no label, and the null result tells the caller to start the
    // control at the left edge.
    if (Caption.isEmpty())
        return nullptr;
    auto *Result = new TvkLabel(Caption, Page);
    Result->setWordWrap(true);
    const int H = TextHeight(Result, Caption, CRovatPageLabelWidth);
    Result->setGeometry(CLeft, Y + 3, CRovatPageLabelWidth, H);
    if (ChangeOnly)
        ChangeOnly->append(Result);
    return Result;
}

} // namespace

TvkEdit *TvkRovatPage::Edit(const QString &Path, const QString &Caption, int MaxLength, int Width)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkEdit(this);
    if (MaxLength > 0)
        Result->SetMaxLength(MaxLength);
    const int Left = L ? CControlLeft : CLeft;
    // The width is cut so that the field does not pass the right end of the column, whatever the
    // caller asks for.
    Result->setGeometry(Left, FY, std::min(Width, CLeft + CFullWidth - Left), TvkEdit::CDefaultHeight);
    // A wrapped caption can be taller than its field, so the next row starts below the lower of
    // the two.
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkEdit *TvkRovatPage::UpperEdit(const QString &Path, const QString &Caption, int MaxLength, int Width)
{
    TvkEdit *Result = Edit(Path, Caption, MaxLength, Width);
    Result->SetInputFilter(ifUpperCase);
    return Result;
}

TvkEdit *TvkRovatPage::DigitsEdit(const QString &Path, const QString &Caption, int MaxLength, int Width)
{
    TvkEdit *Result = Edit(Path, Caption, MaxLength, Width);
    Result->SetInputFilter(ifNumbersOnly);
    return Result;
}

TvkNumEdit *TvkRovatPage::NumEdit(const QString &Path, const QString &Caption, bool Decimal, int Width,
                                  const QString &After)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkNumEdit(this);
    Result->SetDecimalPointAllowed(Decimal);
    const int Left = L ? CControlLeft : CLeft;
    Result->setGeometry(Left, FY, Width, TvkEdit::CDefaultHeight);
    if (!After.isEmpty()) {
        auto *Unit = new TvkLabel(After, this);
        Unit->setGeometry(Left + Width + 4, FY + 3, 40, 20);
    }
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkDate *TvkRovatPage::Date(const QString &Path, const QString &Caption)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkDate(this);
    Result->move(L ? CControlLeft : CLeft, FY);
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkCheckBox *TvkRovatPage::Box(const QString &Path, const QString &Caption, const QString &TxtChecked,
                               const QString &TxtUnchecked)
{
    auto *Result = new TvkCheckBox(this);
    Result->SetCaption(Caption);
    Result->SetTxtChecked(TxtChecked);
    Result->SetTxtUnchecked(TxtUnchecked);
    const int H = CaptionHeight(Result, CFullWidth);
    Result->setGeometry(CLeft, FY, CFullWidth, H);
    FY += H + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkCheckBox *TvkRovatPage::YesNo(const QString &Path, const QString &Caption)
{
    return Box(Path, Caption, QString::fromUtf16(STxtIgen), QString::fromUtf16(STxtNem));
}

// The group is bound, not the single buttons: one element holds the text of the chosen button. A
// button with an empty value stores its caption.
TvkRadioButtonGroup *TvkRovatPage::Radio(const QString &Path, const QString &Caption,
                                         const QList<std::pair<QString, QString>> &Buttons)
{
    if (!Caption.isEmpty())
        Label(Caption);
    auto *Group = new TvkRadioButtonGroup(this);
    for (const auto &[ButtonCaption, Value] : Buttons) {
        auto *Button = new TvkRadioButton(this);
        Button->SetCaption(ButtonCaption);
        Button->SetTxtChecked(Value.isEmpty() ? ButtonCaption : Value);
        Button->SetRadioButtonGroup(Group);
        const int H = CaptionHeight(Button, CFullWidth - 16);
        Button->setGeometry(CLeft + 16, FY, CFullWidth - 16, H);
        FY += H + 2;
        if (FInChangeOnly)
            FChangeOnlyWidgets.append(Button);
    }
    FY += CGap;
    // A group has no widget to record, so it fills the Group member instead. AssignControls and
    // ChoicesOf look at both pointers before they treat an entry as gone.
    FBound.append({Path, nullptr, Group, FInChangeOnly, Group});
    return Group;
}

TvkEditWithList *TvkRovatPage::ReadOnlyList(const QString &Path, const QString &Caption, const QStringList &Lines,
                                            int Width)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkEditWithList(this);
    // An empty first line lets the user return to no choice.
    QStringList All{QString()};
    All += Lines;
    Result->SetLines(All);
    Result->SetReadOnly(true);
    const int Left = L ? CControlLeft : CLeft;
    Result->setGeometry(Left, FY, std::min(Width, CLeft + CFullWidth - Left), TvkEdit::CDefaultHeight);
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

// Works like Radio with check boxes: they share one group and one element, and the caption is also
// the stored value.
TvkRadioButtonGroup *TvkRovatPage::CheckGroup(const QString &Path, const QStringList &Captions)
{
    auto *Group = new TvkRadioButtonGroup(this);
    for (const QString &Caption : Captions) {
        auto *Box = new TvkCheckBox(this);
        Box->SetCaption(Caption);
        Box->SetTxtChecked(Caption);
        Box->SetRadioButtonGroup(Group);
        const int H = CaptionHeight(Box, CFullWidth);
        Box->setGeometry(CLeft, FY, CFullWidth, H);
        FY += H + 2;
    }
    FY += CGap;
    FBound.append({Path, nullptr, Group, FInChangeOnly, Group});
    return Group;
}

TvkEditWithList *TvkRovatPage::CountryList(const QString &Path, const QString &Caption)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkEditWithList(this);
    FillCountryCodeList(Result);
    Result->SetMaxLength(2);
    Result->SetInputFilter(ifUpperCase);
    Result->setToolTip(QStringLiteral("Országkód"));
    Result->setGeometry(L ? CControlLeft : CLeft, FY, 80, TvkEdit::CDefaultHeight);
    // The list opens wider than the field, which only has to hold the two-letter code.
    Result->SetDropDownWidth(300);
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkZipNoHandler *TvkRovatPage::ZipNo(const QString &Path, const QString &Caption)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkZipNoHandler(this);
    Result->move(L ? CControlLeft : CLeft, FY);
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkFirmRegNo *TvkRovatPage::FirmRegNo(const QString &Path, const QString &Caption)
{
    TvkLabel *L = RowLabel(this, Caption, FY, FInChangeOnly ? &FChangeOnlyWidgets : nullptr);
    auto *Result = new TvkFirmRegNo(this);
    Result->move(L ? CControlLeft : CLeft, FY);
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

TvkAddress *TvkRovatPage::Address(const QString &Path, const QString &Caption, bool Hungarian)
{
    auto *Result = new TvkAddress(this);
    if (Hungarian)
        Result->SetHungarian();
    else
        Result->SetMixedForeignHungarian();
    Result->SetTitle(Caption);
    Result->move(CLeft, FY);
    FY += Result->height() + CGap;
    // An address is bound through a node of its own and not as a single input control, so it goes
    // to the stripes. Its form is chosen before its height is read for FY.
    FStripes.append({Path, Result});
    return Result;
}

TvkXMLLabel *TvkRovatPage::XMLLabel(const QString &Path, const QString &Caption)
{
    TvkLabel *L = RowLabel(this, Caption, FY, nullptr);
    auto *Result = new TvkXMLLabel(this);
    const int Left = L ? CControlLeft : CLeft;
    // The value comes from the document: room for it to wrap onto a second line.
    Result->setWordWrap(true);
    Result->setGeometry(Left, FY + 3, CLeft + CFullWidth - Left, 2 * QFontMetrics(Result->font()).lineSpacing() + 2);
    FY = std::max(BottomOf(Result), L ? BottomOf(L) : 0) + CGap;
    Record(Path, Result, Result);
    return Result;
}

// Does not move FY, so boxes can stand side by side at different Left values. The page has to move
// FY on itself before it adds a row below them.
TvkTwoBoxes *TvkRovatPage::TwoBoxes(const QString &Path, const QString &Caption, int Left)
{
    auto *Result = new TvkTwoBoxes(this);
    Result->move(Left, FY);
    auto *L = new TvkLabel(Caption, this);
    L->setGeometry(Left + Result->width() + 4, FY + 3, 40, 20);
    Record(Path, Result, Result);
    return Result;
}

TvkInfo *TvkRovatPage::Info(const QStringList &Lines)
{
    auto *Result = new TvkInfo(this);
    Result->SetFormattedHint(Lines);
    // Stands to the right of the column, its bottom level with the row just added. With FY at 100
    // and an icon 16 high the top is 100 - 16 - 6 = 78, and the row above ended at 94. The top
    // does not go above 8.
    Result->move(CLeft + CFullWidth + 4, std::max(8, FY - Result->height() - CGap));
    return Result;
}

QList<TvkInfo *> TvkRovatPage::InfoIcons() const
{
    QList<TvkInfo *> Result;
    for (QWidget *Child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (auto *Info = dynamic_cast<TvkInfo *>(Child))
            Result.append(Info);
    return Result;
}

// The stripe's present height decides where the next row starts, so it has to be laid out before
// it is placed.
void TvkRovatPage::PlaceStripe(const QString &Path, TvkStripe *Stripe)
{
    Stripe->move(CLeft, FY);
    FY += Stripe->height() + CGap;
    FStripes.append({Path, Stripe});
}

namespace {

// The height a wrapped label or a check box needs for its caption at its width.
int NeededHeight(const QWidget *Control)
{
    // A result of 0 means no demand: the caller's difference is then not positive, and the control
    // keeps its size.
    if (const auto *Box = dynamic_cast<const TCRBase *>(Control))
        return Box->GetWordWrap() && !Box->GetCaption().isEmpty() ? CaptionHeight(Box, Box->width()) : 0;
    if (const auto *Label = dynamic_cast<const TvkLabel *>(Control))
        return Label->wordWrap() && !Label->text().isEmpty() ? TextHeight(Label, Label->text(), Label->width()) - 4
                                                            : 0;
    return 0;
}

// Captions that a block's page renamed may need more rows than the block gave
// them: such a row grows and everything below it in the block moves down.
void GrowRowsForCaptions(TvkStripe *Block)
{
    for (QWidget *Child : Block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *Nested = qobject_cast<TvkStripe *>(Child)) {
            // A nested block sees to its own rows, so its children are not measured against this
            // block.
            GrowRowsForCaptions(Nested);
            continue;
        }
        if (!IsControlVisible(Child))
            continue;
        const int Delta = NeededHeight(Child) - Child->height();
        if (Delta <= 0)
            continue;
        // The controls below move while BottomOf(Child) is still the old bottom; after the resize
        // the boundary would be wrong. A caption that needs 38 in a row of 20 pushes them down by
        // 18, and the block grows by the same 18.
        MoveControlsBelow(Block, BottomOf(Child), Delta, Child);
        Child->resize(Child->width(), Child->height() + Delta);
        Block->IncreaseHeightBy(Delta);
    }
}

} // namespace

// Call once, after the last row. The blocks' captions are settled first, because growth reported
// to the page moves FY only until FFinished is set. The change row and the continuation box then
// follow below the rows.
void TvkRovatPage::Finish(const TRovatPageShape &Shape)
{
    for (const auto &[Path, Stripe] : FStripes)
        if (Stripe)
            GrowRowsForCaptions(Stripe);
    FShape = Shape;
    FFinished = true;
    // The height of the rows alone, used by Adapt when a registration keeps no other control.
    FMinimumHeight = FY;
    const int ContinueTop = FY;
    if (Shape.ChangeDate || Shape.Deleted) {
        // Create makes the date and the "Törölve:" box together; the part the shape does not want
        // is deleted afterwards. The guarded pointers turn null then, and the later tests rely on
        // that.
        ChangeOnly.Create(this, FY);
        if (!Shape.ChangeDate) {
            // A "Törölve:" box without a change date: the box takes the row.
            const int Top = ChangeOnly.ChangeDate->y();
            delete ChangeOnly.ChangeDate.data();
            delete ChangeOnly.ChangeDateLabel.data();
            ChangeOnly.Törölve->move(ChangeOnly.Törölve->x(), Top);
        }
        if (!Shape.Deleted)
            delete ChangeOnly.Törölve.data();
        FY = ChangeOnly.Bottom() + CGap;
    }
    if (Shape.Continue) {
        // The box does not go above the end of the rows, whatever bottom the change row reports
        // once parts of it are deleted.
        Folytatás = NewContinueBox(this, QRect(CLeft, std::max(FY, ContinueTop), 130, TCRBase::CDefaultHeight));
        FY = BottomOf(Folytatás) + CGap;
    }
    resize(CPageWidth, FY + 2);
    // A change of the deletion box reaches event() as a message, which then adjusts the persons'
    // required data again.
    if (ChangeOnly.Törölve && (Shape.AdjustTaxId || Shape.AdjustBirthdate))
        PostDeletedChangesTo(ChangeOnly.Törölve, this);
    // Only the handing that does not depend on the request's kind is done here; the one for
    // changes waits until AssignControls knows the kind.
    if (Shape.Continue && Shape.Handing == TContinueHanding::Always)
        SetContinueCheckbox(Folytatás);
}

// While rows are still being added, growth also has to push down the place of the next one. After
// Finish FY no longer places rows.
void TvkRovatPage::IncreaseHeightBy(int IncreaseBy)
{
    TvkBSection::IncreaseHeightBy(IncreaseBy);
    if (!FFinished)
        FY += IncreaseBy;
}

namespace {


// Control and its descendants that Tab reaches, in their tab order.
QList<QWidget *> TabChainOf(QWidget *Control)
{
    QList<QWidget *> Result;
    // The focus chain is a ring through the whole window, so one round from Control back to
    // Control meets all its descendants. Widgets outside it, and those that Tab does not reach,
    // are left out.
    QWidget *Widget = Control;
    do {
        if ((Widget == Control || Control->isAncestorOf(Widget)) && (Widget->focusPolicy() & Qt::TabFocus))
            Result.append(Widget);
        Widget = Widget->nextInFocusChain();
    } while (Widget && Widget != Control);
    return Result;
}

} // namespace

// Moves controls of the page into Block, above its first visible check box or at its end if it has
// none, and closes the rows they leave. For one control from 300 to 340 and a check box at 120,
// the page closes up by 40 + 6 = 46 and the block opens a band of 40 + 4 = 44. Positions between
// the controls are kept, and the tab order follows the new place.
void TvkRovatPage::IncludeInBlock(TvkStripe *Block, const QList<QWidget *> &Controls)
{
    if (!Block || Controls.isEmpty())
        return;
    int Top = std::numeric_limits<int>::max();
    int Bottom = 0;
    int Left = std::numeric_limits<int>::max();
    for (const QWidget *Control : Controls) {
        Top = std::min(Top, Control->y());
        Bottom = std::max(Bottom, BottomOf(Control));
        Left = std::min(Left, Control->x());
    }
    QWidget *FirstBox = nullptr;
    // First means first among the block's children, not the highest on the screen.
    for (QWidget *Child : Block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<TvkCheckBox *>(Child) && IsControlVisible(Child)) {
            FirstBox = Child;
            break;
        }
    const int At = FirstBox ? FirstBox->y() : Block->height();
    const int Indent = FirstBox ? FirstBox->x() : 0;
    // Where each control stands in the block, as wide as the block lets it.
    QList<QRect> Places;
    int BandBottom = At;
    for (const QWidget *Control : Controls) {
        const int X = Control->x() - Left + Indent;
        // Keeps 4 pixels free at the block's right edge.
        const int W = std::min(Control->width(), Block->width() - X - 4);
        int H = Control->height();
        // A narrower check box may wrap its caption onto more lines, so its height is measured
        // again at the new width.
        if (const auto *Box = dynamic_cast<const TCRBase *>(Control))
            H = std::max(H, CaptionHeight(Box, W));
        Places.append(QRect(X, At + Control->y() - Top, W, H));
        // QRect::bottom() is the last row inside the rectangle, hence the 1.
        BandBottom = std::max(BandBottom, Places.last().bottom() + 1);
    }
    // The page closes the rows the controls leave.
    const int Vacated = Bottom - Top + CGap;
    // Done before the block grows, while Bottom still says where the controls below really lie.
    MoveControlsBelow(this, Bottom, -Vacated);
    resize(width(), height() - Vacated);
    // The block opens a band for them above its first check box and grows.
    const int Band = BandBottom - At + 4;
    Block->MoveControlsVerticallyFromPos(At, Band);
    Block->IncreaseHeightBy(Band);
    for (qsizetype I = 0; I < Controls.size(); ++I) {
        QWidget *Control = Controls.at(I);
        // Places are relative to the block, but the controls still belong to the page, so they are
        // shifted by the block's position before the block takes them over.
        Control->setGeometry(Places.at(I).translated(Block->pos()));
        Block->IncludeParentsControl(Control);
    }
    if (!FirstBox)
        return;
    // Each control (an embedded block with its own controls in their order)
    // goes before the first check box.
    QList<QWidget *> Moved;
    // An embedded block contributes all its inner controls, in their present order.
    for (QWidget *Control : Controls)
        Moved += TabChainOf(Control);
    if (Moved.isEmpty())
        return;
    // Tab order only links widgets that take focus: the chain starts at the
    // last such widget before the box.
    QWidget *Previous = FirstBox->previousInFocusChain();
    // The moved controls are skipped as well, since linking one of them to itself would not give a
    // start. Coming round to the check box means there is no earlier widget.
    while (Previous && Previous != FirstBox && (Previous->focusPolicy() == Qt::NoFocus || Moved.contains(Previous)))
        Previous = Previous->previousInFocusChain();
    if (Previous && Previous != FirstBox) {
        for (QWidget *Focusable : Moved) {
            QWidget::setTabOrder(Previous, Focusable);
            Previous = Focusable;
        }
    }
    // Closes the chain: Tab leaves the last moved control for the check box.
    QWidget::setTabOrder(Moved.last(), FirstBox);
}

// The child with the lowest bottom edge, apart from the change row, the continuation box and the
// section's own shape and thumbnail. Null when nothing else is left.
QWidget *TvkRovatPage::LastKept() const
{
    QWidget *Result = nullptr;
    const QList<QWidget *> Children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *Child : Children) {
        if (Child == Folytatás.data() || Child == ChangeOnly.Törölve.data() || Child == ChangeOnly.ChangeDate.data() ||
            Child == ChangeOnly.ChangeDateLabel.data() || Child == static_cast<QWidget *>(vkShape1) || Child == vkStatusThumbnail1)
            continue;
        if (!Result || BottomOf(Child) > BottomOf(Result))
            Result = Child;
    }
    return Result;
}

// Reshapes the page for a registration; for other kinds it stays as built. It deletes widgets for
// good, so PrepareFor lets it run once.
void TvkRovatPage::Adapt(TDocumentType Kind)
{
    if (Kind != dtRegistration)
        return;
    // A widget that went with its parent is null here, and deleting null does nothing. The
    // recorded controls turn null as well, so binding passes over them.
    for (const QPointer<QWidget> &Widget : FChangeOnlyWidgets)
        delete Widget.data();
    FChangeOnlyWidgets.clear();
    // Runs after the deletions and before the page is closed up, so what a page changes here
    // counts for its final height.
    AdaptRegistration();
    switch (FShape.Registration) {
    case TRegistrationForm::None:
        return;
    case TRegistrationForm::MoveContinue:
        // Moving the box needs both the box and a change row. Without either one, only the rest of
        // the change row is removed.
        if (Folytatás && ChangeOnly.RowTop() >= 0) {
            AdaptRegistrationMovingContinue(this, ChangeOnly, Folytatás);
            resize(width(), height() + 2);
        } else {
            ChangeOnly.Destroy();
        }
        return;
    case TRegistrationForm::Cut: {
        int Top = ChangeOnly.RowTop();
        // The cut goes where the first of these stands: the change row, the deletion box, the
        // continuation box, or else the page's end. Top has to be read before they are destroyed
        // below.
        if (Top < 0)
            Top = ChangeOnly.Törölve ? ChangeOnly.Törölve->y() : (Folytatás ? Folytatás->y() : height());
        ChangeOnly.Destroy();
        delete Folytatás.data();
        resize(width(), Top);
        return;
    }
    case TRegistrationForm::BelowLast: {
        ChangeOnly.Destroy();
        delete Folytatás.data();
        QWidget *Last = LastKept();
        // The page ends a set gap below the lowest control left, or at the height Finish noted
        // when there is none.
        resize(width(), Last ? BottomOf(Last) + FShape.BelowLastGap : FMinimumHeight);
        return;
    }
    }
}

// Follows the path one child at a time: "A/B" asks Parent for A and then A for B. An empty path is
// Parent itself, and a missing step gives null.
IvkXMLHandlerComponent *TvkRovatPage::HandlerAt(IvkXMLHandlerComponent *Parent, const QString &Path)
{
    if (Path.isEmpty())
        return Parent;
    IvkXMLHandlerComponent *Handler = Parent;
    for (const QString &Step : Path.split(u'/')) {
        if (!Handler)
            return nullptr;
        Handler = ChildOf(Handler, Step);
    }
    return Handler;
}

namespace {

// A party block whose element the model leaves until first asked for, and the
// file lacks (a member's or a representative's organisation): the block waits
// for the user's first entry, which makes it. True when that is the case.
bool WaitForFirstEntry(TvkStripe *Stripe, IvkXMLHandlerComponent *Entry, const QString &Path)
{
    auto *Block = dynamic_cast<TvkPartyBlock *>(Stripe);
    if (!Block || Path.isEmpty())
        return false;
    const QStringList Steps = Path.split(u'/');
    IvkXMLHandlerComponent *Handler = Entry;
    // Walks down to the first step that is missing. For "A/B/C" with A present and B left for
    // later, the block gets A's handler and the remaining path "B/C". A step that is missing for
    // another reason gives false, and so does a path that exists in full; the caller then binds as
    // usual.
    for (qsizetype I = 0; I < Steps.size() && Handler; ++I) {
        if (IvkXMLHandlerComponent *Child = ChildOf(Handler, Steps.at(I))) {
            Handler = Child;
            continue;
        }
        const TvkNodeHandler *Owner = Handler->NodeHandlerBehind();
        if (!Owner || !Owner->LeavesChildForLater(Steps.at(I)))
            return false;
        Block->BindOnFirstEntry(Handler, Steps.mid(I).join(u'/'));
        return true;
    }
    return false;
}

} // namespace

// Finds only controls recorded with a widget; for the path of a radio or check group the result is
// null.
QWidget *TvkRovatPage::ControlOf(const QString &Path) const
{
    for (const TBoundControl &Bound : FBound)
        if (Bound.Path == Path && Bound.Widget)
            return Bound.Widget.data();
    return nullptr;
}

// Prepares the page before it binds, because the adaptation may delete controls. Single controls
// come first, then the stripes, the change row and the continuation box. AfterBinding and the
// adjustment of the persons run last, when the values are in place.
void TvkRovatPage::AssignControls()
{
    TvkBSection::AssignControls();
    IvkXMLHandlerComponent *Entry = GetNodeHandler();
    if (!Entry)
        return;
    const TDocumentType Kind = Entry->DocumentType();
    PrepareFor(Kind);
    for (const TBoundControl &Bound : FBound) {
        // Skips controls that have no element of their own and those that the adaptation has
        // deleted.
        if (Bound.Path.isEmpty() || (Bound.Widget.isNull() && Bound.Group.isNull()))
            continue;
        FBindings.Bind(HandlerAt(Entry, Bound.Path), Bound.Control);
    }
    for (const auto &[Path, Stripe] : FStripes) {
        if (!Stripe)
            continue;
        // Unbinding clears an address's form: every binding chooses it again.
        if (auto *Address = dynamic_cast<TvkAddress *>(Stripe.data()); Address && !Address->TypeIsSet())
            Address->SetAddressType(Address->GetAddressType());
        IvkXMLHandlerComponent *Handler = HandlerAt(Entry, Path);
        if (!Handler && WaitForFirstEntry(Stripe, Entry, Path))
            continue;
        Stripe->SetNodeHandler(Handler);
    }
    // A registration binds the change row only where the shape leaves the page as built; the Cut
    // and BelowLast shapes have destroyed it by then.
    if (Kind == dtChange || FShape.Registration == TRegistrationForm::None)
        BindChangeOnly(FBindings, ChildOf(Entry, QString::fromUtf16(SVáltozásIdőpontjaElement)), GetTörölve(),
                       ChangeOnly);
    if (Folytatás && FShape.Handing == TContinueHanding::ChangeOnly && Kind == dtChange)
        SetContinueCheckbox(Folytatás);
    AfterBinding(Entry, Kind);
    AdjustPersons(false);
}

void TvkRovatPage::PrepareFor(TDocumentType Kind)
{
    // The first kind settles the page for its whole life, since deleted controls do not come back.
    // BeforeBinding, in contrast, runs for each binding.
    if (!FAdapted) {
        FAdapted = true;
        Adapt(Kind);
    }
    BeforeBinding(Kind);
}

void TvkRovatPage::AfterBinding(IvkXMLHandlerComponent *, TDocumentType) {}

// Asks the model to decide again which persons need a tax identifier or a birthdate, as far as the
// page's shape wants it. The entry types are tried one after another, and other types are left
// alone. Binding passes false, and a change of the deletion box passes true.
void TvkRovatPage::AdjustPersons(bool CallChildNodeChanged)
{
    IvkXMLHandlerComponent *Entry = GetNodeHandler();
    vk::Component *Component = Entry ? Entry->GetComponent() : nullptr;
    if (!Component)
        return;
    if (auto *E = dynamic_cast<TCégformaAlrovat *>(Component)) {
        if (FShape.AdjustTaxId)
            E->AdjustTaxIdNeeded(CallChildNodeChanged);
        if (FShape.AdjustBirthdate)
            E->AdjustBirthdateNeeded(CallChildNodeChanged);
    } else if (auto *E13 = dynamic_cast<TAlrovat_13 *>(Component)) {
        if (FShape.AdjustTaxId)
            E13->AdjustTaxIdNeeded(CallChildNodeChanged);
        if (FShape.AdjustBirthdate)
            E13->AdjustBirthdateNeeded(CallChildNodeChanged);
    } else if (auto *E14 = dynamic_cast<TAlrovat_14 *>(Component)) {
        if (FShape.AdjustTaxId)
            E14->AdjustTaxIdNeeded(CallChildNodeChanged);
    } else if (auto *E15 = dynamic_cast<TAlrovat_15 *>(Component)) {
        if (FShape.AdjustTaxId)
            E15->AdjustTaxIdNeeded(CallChildNodeChanged);
    }
}

// Runs against the order of binding: the stripes from last to first, then the single controls,
// then the base class. A stripe lets go of its controls before it loses its node.
void TvkRovatPage::UnassignControls()
{
    for (auto It = FStripes.rbegin(); It != FStripes.rend(); ++It)
        if (It->second) {
            It->second->UnassignControls();
            It->second->SetNodeHandler(nullptr);
        }
    FBindings.UnbindAll();
    TvkBSection::UnassignControls();
}

// Takes the message that Finish has the deletion box post to this page, and passes all other
// events to the base class.
bool TvkRovatPage::event(QEvent *Event)
{
    if (!IsDeletedChangedMessage(Event))
        return TvkBSection::event(Event);
    vk::guarded([this] { AdjustPersons(true); });
    return true;
}

namespace {

// A choice of a page: its element's path and the values it shows.
struct TChoiceAt
{
    QString Path;
    bool ChangeOnly = false;
    QStringList Offered;
};

QList<TChoiceAt> ChoicesOf(const TvkRovatPage &Page)
{
    QList<TChoiceAt> Choices;
    for (const TvkRovatPage::TBoundControl &Bound : Page.BoundControls()) {
        // A control the request's kind has no use for is gone with its row.
        if (Bound.Widget.isNull() && Bound.Group.isNull())
            continue;
        // The empty text counts as offered, so an element without a value is not marked.
        QStringList Offered{QString()};
        if (auto *Group = dynamic_cast<TvkRadioButtonGroup *>(Bound.Control)) {
            Offered << Group->GetTxtUnchecked();
            for (const TCRBase *Member : Group->Members())
                Offered << Member->GetTxtChecked();
        } else if (auto *Box = dynamic_cast<TvkCheckBox *>(Bound.Control)) {
            Offered << Box->GetTxtChecked() << Box->GetTxtUnchecked();
            // The grayed text is a possible value only when the box can be grayed.
            if (Box->GetAllowGrayed())
                Offered << Box->GetTxtGrayed();
        } else {
            // Other controls are not choices with a fixed set of values, so there is nothing to
            // compare.
            continue;
        }
        Choices.append({Bound.Path, Bound.ChangeOnly, Offered});
    }
    return Choices;
}

} // namespace

// Marks the texts in Entry that the page's choices could not show, without binding a page to it.
// The values come from a prepared page, which is built once and then remembered; after that only
// the document's nodes are read.
void MarkValuesNotOffered(TvkStripeClass Class, IvkXMLHandlerComponent *Entry)
{
    if (!Class || !Entry)
        return;
    // What a page offers is settled for the request's kind before its controls
    // are bound (its adaptation, and the values a page gives its choices by the
    // kind): learnt once per class and kind from a frame prepared so.
    const TDocumentType Kind = Entry->DocumentType();
    // The table lives as long as the program and has no lock. Building a page makes widgets, which
    // Qt allows only in the GUI thread, so calls belong there.
    static QHash<std::pair<TvkStripeClass, int>, QList<TChoiceAt>> Known;
    const std::pair<TvkStripeClass, int> Key{Class, int(Kind)};
    auto It = Known.find(Key);
    if (It == Known.end()) {
        // The frame serves only to read its choices and is destroyed at the end of this block; the
        // table keeps copies of the texts.
        const std::unique_ptr<TvkStripe> Frame(Class->Create());
        auto *Page = dynamic_cast<TvkRovatPage *>(Frame.get());
        if (Page)
            Page->PrepareFor(Kind);
        // A class that is no such page gets an empty list, so it is not built again on the next
        // call.
        It = Known.insert(Key, Page ? ChoicesOf(*Page) : QList<TChoiceAt>());
    }
    const bool Registration = Kind == dtRegistration;
    for (const TChoiceAt &Choice : std::as_const(*It)) {
        // Deleting a group's buttons leaves the group itself alive, so a change-only group is
        // still in the list for a registration and has to be skipped here.
        if (Choice.ChangeOnly && Registration)
            continue;
        IvkXMLHandlerComponent *Handler = TvkRovatPage::HandlerAt(Entry, Choice.Path);
        TvkNodeHandler *Node = Handler ? Handler->NodeHandlerBehind() : nullptr;
        // Elements the document lacks, or that hold no text, have no value to judge.
        if (!Node || Node->GetXMLNode().isNull() || !Node->GetXMLNode().holdsTextValue())
            continue;
        const QString Text = Node->GetXMLNode().peekText();
        // The comparison is exact: a text that differs only in case or in a space counts as not
        // offered.
        if (!Choice.Offered.contains(Text))
            Node->SetValueNotOffered(Text);
    }
}
