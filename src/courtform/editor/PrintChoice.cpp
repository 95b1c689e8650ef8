/*
 * Turns the ticked lines of a list into one print job. The reference list and the items have to be
 * handed over first; from then on the ticks live in the list widget's own rows, and page lines are
 * addressed by an index that skips the group headings. DoPrintPages opens the job on the shared
 * printer, walks the data-sheet group and then, except for a reservation, the general and
 * company-form groups, changing the header before each. These walks end in PrintSectionRun, which
 * binds a pool frame to a reference, prints it and releases it before taking the next. The header
 * frame alone stays bound across pages.
 */
#include "PrintChoice.h"

#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4Fejlec.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/UStripeReferenceList.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Section.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Set to true on page lines only. A group heading lacks it and so reads as false, which is how the
// index functions tell the two kinds of row apart.
constexpr int CRoleIndex = Qt::UserRole + 10;

// Indexed by the item's group number, so the order here has to match the numbering of
// TPrintChoiceItem::Group.
const char16_t *const SGroupHeaders[4] = {u"Adatlap", u"Általános adatok", u"Cégformától függő adatok",
                                          u"Névfoglalási kérelem"};

// These pages reach the paper through SwitchHeader; the data-sheet walk uses this test to keep
// them out of the body.
bool IsHeaderClass(TvkStripeClass Class)
{
    return Class == TvkFejlec::StaticStripeClass() || Class == TvkFejlecAlt::StaticStripeClass() ||
           Class == TvkFejlecCegf::StaticStripeClass();
}

// Counts the sections that follow the given one, not the section itself, so callers add 1. A
// reference that is no section, or a null one, gives 0.
int ChainLength(TStripeReference *Reference)
{
    int Count = 0;
    auto *Section = dynamic_cast<TSectionReference *>(Reference);
    while (Section && Section->GetNextSection()) {
        ++Count;
        Section = Section->GetNextSection();
    }
    return Count;
}

} // namespace

TfrmPrintPageChoice::TfrmPrintPageChoice(TvkDocument *Document, QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint), FvkDocument(Document)
{
    setWindowTitle(QString::fromUtf16(SPrintChoiceCaption));
    setMinimumSize(400, 300);
    setMaximumWidth(400);
    resize(400, 566);
    auto *Layout = new QVBoxLayout(this);
    ListView1 = new QListWidget(this);
    ListView1->setStyleSheet(u"QListWidget { background: rgb(255, 239, 213); }"_s);
    QFont Font(u"Arial"_s);
    Font.setPixelSize(15);
    ListView1->setFont(Font);
    Layout->addWidget(ListView1, 1);
    ProgressBar1 = new QProgressBar(this);
    Layout->addWidget(ProgressBar1);
    auto *Buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(u"+"_s, this);
    BitBtn1->setToolTip(u"Az összeset kijelöli"_s);
    BitBtn2 = new QPushButton(u"−"_s, this);
    BitBtn2->setToolTip(u"Összes kijelölés megszüntetése"_s);
    BitBtn3 = new QPushButton(u"NAV"_s, this);
    BitBtn3->setToolTip(u"Csak a NAV nyilatkozat rovat kiválasztása"_s);
    Button3 = new QPushButton(u"&Nyomtatás..."_s, this);
    Button3->setDefault(true);
    Button1 = new QPushButton(u"&Mégse"_s, this);
    for (QPushButton *Button : {BitBtn1, BitBtn2, BitBtn3})
        Buttons->addWidget(Button);
    Buttons->addStretch();
    Buttons->addWidget(Button3);
    Buttons->addWidget(Button1);
    Layout->addLayout(Buttons);
    setTabOrder(Button3, Button1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { vk::guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { vk::guarded([this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { vk::guarded([this] { BitBtn3Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button3Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
    // Ticks changed by the user and by SetChecked both arrive here, so the print button follows
    // either.
    connect(ListView1, &QListWidget::itemChanged, this, [this](QListWidgetItem *) {
        vk::guarded([this] { ListView1ItemChecked(); });
    });
    // Nothing is listed yet; AddItem enables the button once a ticked line has something to print.
    Button3->setEnabled(false);
}

// The body runs before the QWidget base deletes its remaining children, so the frames parented to
// the dialog are handed back to the pool and cleared while both still exist.
TfrmPrintPageChoice::~TfrmPrintPageChoice()
{
    if (FHeaderFrame)
        ReleasePrintFrame(FHeaderFrame);
    FStripePool.Clear();
}

// Keeps the lines of a group together whatever order they arrive in, while the groups themselves
// stand in the order in which their first item came. A group number outside 0 to 3 is moved to the
// nearer end.
void TfrmPrintPageChoice::AddItem(const TPrintChoiceItem &Item)
{
    const int Group = std::clamp(Item.Group, 0, 3);
    bool GroupShown = false;
    int Row = ListView1->count();
    for (int I = 0; I < ListView1->count(); ++I) {
        const QListWidgetItem *Existing = ListView1->item(I);
        if (Existing->data(Qt::UserRole + 1).toInt() == Group) {
            GroupShown = true;
            // Ends up just past the last row of the group. With rows heading 0, A, heading 1, B, a
            // new item of group 0 gets row 2, between A and heading 1. A group not yet shown keeps
            // the end of the list.
            Row = I + 1;
        }
    }
    if (!GroupShown) {
        auto *Header = new QListWidgetItem(QString::fromUtf16(SGroupHeaders[Group]));
        QFont Font = ListView1->font();
        Font.setBold(true);
        Header->setFont(Font);
        // Enabled only: a heading can be neither ticked nor selected.
        Header->setFlags(Qt::ItemIsEnabled);
        Header->setData(Qt::UserRole + 1, Group);
        ListView1->insertItem(Row, Header);
        ++Row;
    }
    auto *Line = new QListWidgetItem(Item.Caption);
    Line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // The pointer travels as an integer and Item casts it back. The row does not own the
    // reference, which has to outlive the dialog's use of it.
    Line->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(Item.Reference)));
    Line->setData(Qt::UserRole + 1, Group);
    Line->setData(Qt::UserRole + 2, Item.ImageIndex);
    Line->setData(CRoleIndex, true);
    Line->setCheckState(Item.ImageIndex >= 0 ? Qt::Checked : Qt::Unchecked);
    ListView1->insertItem(Row, Line);
    // The row's data was set before it joined the list, so no itemChanged was sent for it; the
    // button and the progress range are refreshed by hand.
    ListView1ItemChecked();
}

// Keeps the pointer, not a copy, so the list has to stay alive as long as the dialog prints from
// it. Without a list the print walks find nothing to print.
void TfrmPrintPageChoice::AssignSRList(TStripeReferenceList *SourceStripeReferenceList)
{
    FStripeReferenceList = SourceStripeReferenceList;
}

// Finds the page line by its place among page lines. With rows heading, A, B, heading, C, index 2
// is C in row 4. A negative or too large index gives null.
QListWidgetItem *TfrmPrintPageChoice::ListItem(int Index) const
{
    int Seen = 0;
    for (int I = 0; I < ListView1->count(); ++I) {
        QListWidgetItem *Item = ListView1->item(I);
        if (!Item->data(CRoleIndex).toBool())
            continue;
        if (Seen++ == Index)
            return Item;
    }
    return nullptr;
}

int TfrmPrintPageChoice::ItemCount() const
{
    int Count = 0;
    for (int I = 0; I < ListView1->count(); ++I)
        Count += ListView1->item(I)->data(CRoleIndex).toBool() ? 1 : 0;
    return Count;
}

// An index out of range gives a default item: empty caption, group 0, no image and a null
// reference. Callers therefore test the reference before using it.
TPrintChoiceItem TfrmPrintPageChoice::Item(int Index) const
{
    TPrintChoiceItem Result;
    if (const QListWidgetItem *Line = ListItem(Index)) {
        Result.Caption = Line->text();
        Result.Group = Line->data(Qt::UserRole + 1).toInt();
        Result.ImageIndex = Line->data(Qt::UserRole + 2).toInt();
        Result.Reference = reinterpret_cast<TStripeReference *>(Line->data(Qt::UserRole).value<quintptr>());
    }
    return Result;
}

bool TfrmPrintPageChoice::IsChecked(int Index) const
{
    const QListWidgetItem *Line = ListItem(Index);
    return Line && Line->checkState() == Qt::Checked;
}

void TfrmPrintPageChoice::SetChecked(int Index, bool Value)
{
    if (QListWidgetItem *Line = ListItem(Index))
        Line->setCheckState(Value ? Qt::Checked : Qt::Unchecked);
}

// Takes the earliest match in the request's order, which is where a run of that class begins. Null
// when no list is assigned or the class does not occur.
TStripeReference *TfrmPrintPageChoice::FirstReferenceOf(TvkStripeClass Class) const
{
    if (!FStripeReferenceList)
        return nullptr;
    for (int I = 0; I < FStripeReferenceList->Count(); ++I)
        if (FStripeReferenceList->Items(I)->GetStripeClass() == Class)
            return FStripeReferenceList->Items(I);
    return nullptr;
}

// Also sets the range of the progress bar, so DoPrintPages calls it for that effect alone. Ticked
// items without a reference count as nothing.
int TfrmPrintPageChoice::CountPagesToPrint() const
{
    int Count = 0;
    for (int I = 0; I < ItemCount(); ++I) {
        if (!IsChecked(I))
            continue;
        TStripeReference *Reference = Item(I).Reference;
        if (!Reference)
            continue;
        // The item's own page plus its continuation sections: a section with two more behind it
        // counts 3.
        Count += 1 + ChainLength(Reference);
        // This page brings the TvkAlt9 run along without a tick of its own, so that run is added
        // here.
        if (Reference->GetStripeClass() == TvkAlt9Fixed::StaticStripeClass()) {
            if (TStripeReference *First9 = FirstReferenceOf(TvkAlt9::StaticStripeClass()))
                Count += 1 + ChainLength(First9);
        }
    }
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // animation instead of progress.
    ProgressBar1->setMaximum(std::max(Count, 1));
    return Count;
}

void TfrmPrintPageChoice::ListView1ItemChecked()
{
    Button3->setEnabled(CountPagesToPrint() > 0);
}

void TfrmPrintPageChoice::BitBtn1Click()
{
    for (int I = 0; I < ItemCount(); ++I)
        SetChecked(I, true);
}

void TfrmPrintPageChoice::BitBtn2Click()
{
    for (int I = 0; I < ItemCount(); ++I)
        SetChecked(I, false);
}

// Sets every line one way or the other, so earlier ticks do not survive and no clearing is needed
// beforehand.
void TfrmPrintPageChoice::BitBtn3Click()
{
    for (int I = 0; I < ItemCount(); ++I) {
        TStripeReference *Reference = Item(I).Reference;
        SetChecked(I, Reference && Reference->GetStripeClass() == TvkAdatlap8::StaticStripeClass());
    }
}

void TfrmPrintPageChoice::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow on those would start the direct print again.
    if (!Event->spontaneous())
        vk::guarded([this] { FormShow(); });
}

void TfrmPrintPageChoice::FormShow()
{
    BitBtn3->setVisible(FvkDocument && FvkDocument->GetDocumentType() == dtRegistration);
    // Direct printing: the page is chosen and the print dialog opened without waiting for a click.
    // If the user cancels there, this dialog stays open with that choice ticked.
    if (FPrintingApeh) {
        BitBtn2Click();
        BitBtn3Click();
        Button3Click();
    }
}

void TfrmPrintPageChoice::Button3Click()
{
    TvkPrinter &Printer = SharedPrinter();
    vk::PrintDialogRequest Request;
    // With a print target set, the request carries no printer.
    Request.printer = Printer.GetPrintTarget() ? nullptr : Printer.DefaultPrinter();
    Request.parent = this;
    // Cancelling leaves the dialog open and the ticks as they were.
    if (!vk::execPrintDialog(Request))
        return;
    if (FvkDocument)
        FvkDocument->SetInPrintingMode(true);
    // Switches printing mode off when the function is left, also when DoPrintPages throws. In that
    // case accept is not reached and the dialog stays open.
    struct TPrintingOff
    {
        TvkDocument *Document;
        ~TPrintingOff()
        {
            if (Document)
                Document->SetInPrintingMode(false);
        }
    } Off{FvkDocument};
    DoPrintPages();
    accept();
}

void TfrmPrintPageChoice::Button1Click()
{
    // A running job ends with the dialog; nothing is left half printed.
    reject();
}

// --- print frames

TvkStripe *TfrmPrintPageChoice::MaterializePrintFrame(TStripeReference *Reference)
{
    Reference->BackupStripe();
    TvkStripe *Frame = FStripePool.GetStripe(Reference->GetStripeClass());
    Reference->RestoreStripeTo(Frame);
    Frame->AssignControls();
    Frame->setParent(this);
    // Parks the frame just above the dialog's top edge: a height of 800 gives y = -801. It has to
    // be shown again afterwards because setParent hides a widget, yet it stays out of the user's
    // sight.
    Frame->move(0, -Frame->height() - 1);
    Frame->setVisible(true);
    return Frame;
}

// A frame that can be unbound goes back to the pool for the next page of its class; any other is
// freed. Either way the pointer is dead for the caller, which has to clear its own copy.
void TfrmPrintPageChoice::ReleasePrintFrame(TvkStripe *Frame)
{
    if (!Frame)
        return;
    if (Frame->Unassignable()) {
        Frame->UnassignControls();
        FStripePool.ReturnStripe(Frame);
    } else {
        FStripePool.FreeStripe(Frame);
    }
}

// Prints the given reference and those directly behind it of the same class. In a list A, B1, B2,
// C, starting at B1 prints B1 and B2 and stops at C. A null reference, or one not in the list,
// prints nothing.
void TfrmPrintPageChoice::PrintSectionRun(TStripeReference *Reference, bool NewPageFirst)
{
    if (!Reference || !FStripeReferenceList)
        return;
    const int Start = FStripeReferenceList->IndexOf(Reference);
    if (Start < 0)
        return;
    TvkPrinter &Printer = SharedPrinter();
    bool First = true;
    for (int I = Start; I < FStripeReferenceList->Count(); ++I) {
        TStripeReference *Current = FStripeReferenceList->Items(I);
        if (Current->GetStripeClass() != Reference->GetStripeClass())
            break;
        TvkStripe *Frame = MaterializePrintFrame(Current);
        // A counter still below 1 is logged as page 1.
        const int Before = std::max(1, Printer.GetVirtualPagesCounter());
        try {
            // Only the first frame of the run is forced onto a new page; the rest follow on.
            if (First && NewPageFirst)
                Printer.PrintStripeOnNewPage(Frame);
            else
                Printer.PrintStripe(Frame);
            // Logged before the callback, which receives this very entry.
            FPrintLog.append({Current->GetStripeClass()->Name, Before, Printer.GetVirtualPagesCounter()});
            if (FOnFramePrinted)
                FOnFramePrinted(*Frame, FPrintLog.last());
        } catch (...) {
            // The frame belongs to this loop until released, so it is given back before the error
            // travels on.
            ReleasePrintFrame(Frame);
            throw;
        }
        First = false;
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        ReleasePrintFrame(Frame);
    }
}

// Replaces the header for the pages that follow. If the request has no page of the class, the old
// header is still removed and the next pages go without one.
void TfrmPrintPageChoice::SwitchHeader(TvkStripeClass HeaderClass)
{
    TvkPrinter &Printer = SharedPrinter();
    if (FHeaderFrame) {
        // The printer has to let go of the frame before it returns to the pool, or it would keep
        // pointing at a released one.
        Printer.SetFejléc(nullptr);
        ReleasePrintFrame(FHeaderFrame);
        FHeaderFrame = nullptr;
    }
    TStripeReference *Reference = FirstReferenceOf(HeaderClass);
    if (!Reference)
        return;
    FHeaderFrame = MaterializePrintFrame(Reference);
    if (auto *Header = dynamic_cast<TvkFejlec *>(FHeaderFrame))
        Header->SetDocumentType(FvkDocument ? FvkDocument->GetDocumentType() : dtNone);
    if (auto *Cegf = dynamic_cast<TvkFejlecCegf *>(FHeaderFrame))
        Cegf->vkLblSubTitle->SetCaption(FCompanyFormTitle);
    Printer.SetFejléc(FHeaderFrame);
    // The first header of a job goes onto the page already open; a later one starts a new page, so
    // each part begins on its own sheet. The header has to be set before either call.
    if (FHeaderPrinted)
        Printer.NewPage();
    else
        Printer.PrintHeader();
    // A header is logged with the same page before and after: the one it stands on.
    FPrintLog.append({HeaderClass->Name, Printer.GetVirtualPagesCounter(), Printer.GetVirtualPagesCounter()});
    FHeaderPrinted = true;
}

void TfrmPrintPageChoice::PrintItemRun(int Index, bool NewPageFirst)
{
    if (!IsChecked(Index))
        return;
    PrintSectionRun(Item(Index).Reference, NewPageFirst);
}

// Looks at no tick, so a caller printing a companion page has to check the main item first.
void TfrmPrintPageChoice::PrintFirstOfClass(TvkStripeClass Class, bool NewPageFirst)
{
    PrintSectionRun(FirstReferenceOf(Class), NewPageFirst);
}

bool TfrmPrintPageChoice::AnyChecked(int Group) const
{
    for (int I = 0; I < ItemCount(); ++I)
        if (IsChecked(I) && Item(I).Group == Group)
            return true;
    return false;
}

// Relies on the data-sheet items being added first and in fixed order, because a place in the list
// decides the treatment. The walk ends at the first item of another group.
void TfrmPrintPageChoice::PrintDataSheetByPosition()
{
    // The registration's seven data-sheet items, by their places in the list.
    for (int Position = 0; Position < std::min(7, ItemCount()); ++Position) {
        if (Item(Position).Group != 0)
            break;
        switch (Position) {
        case 4:
        case 6:
            PrintItemRun(Position, true);
            break;
        case 5:
            // Needed although PrintItemRun tests the tick itself: the companion pages below would
            // otherwise print for an unticked item. This break leaves the switch, not the loop.
            if (!IsChecked(Position))
                break;
            PrintItemRun(Position, true);
            {
                TDocumentInformation Info;
                if (FvkDocument)
                    GetDocumentInformation(*FvkDocument->GetXMLDocument(), Info);
                // The first companion page depends on the firm type read from the document; the
                // second prints whatever the type. Both follow on without a forced new page.
                if (TvkAdatlap8C::FillableFor(Info.FirmTypeID))
                    PrintFirstOfClass(TvkAdatlap8C::StaticStripeClass(), false);
                PrintFirstOfClass(TvkAdatlap8T::StaticStripeClass(), false);
            }
            break;
        default:
            PrintItemRun(Position, false);
            break;
        }
    }
}

void TfrmPrintPageChoice::PrintDataSheetByClass()
{
    // Every data-sheet page once, in paper order; the pages without an item
    // that follow an item's page (the procedure sub-pages) print with it;
    // attachments and the legal representative start a sheet of their own.
    const int Group = FvkDocument && FvkDocument->GetDocumentType() == dtReservation ? 3 : 0;
    // Holds unticked items too, so that a page the user left out ends the run of sub-pages instead
    // of printing as one of them.
    QList<TStripeReference *> Itemed;
    for (int I = 0; I < ItemCount(); ++I)
        if (Item(I).Reference)
            Itemed.append(Item(I).Reference);
    for (int I = 0; I < ItemCount(); ++I) {
        const TPrintChoiceItem Line = Item(I);
        if (Line.Group != Group || !IsChecked(I) || !Line.Reference)
            continue;
        const TvkStripeClass Class = Line.Reference->GetStripeClass();
        if (IsHeaderClass(Class))
            continue;
        const bool NewSheet =
            Class == TvkAdatlap6::StaticStripeClass() || Class == TvkAdatlap9::StaticStripeClass();
        PrintSectionRun(Line.Reference, NewSheet);
        if (!FStripeReferenceList)
            continue;
        // Starts behind the item's reference. If that is not in the list, IndexOf gives -1, R
        // starts at 0 and the loop does not run.
        for (int R = FStripeReferenceList->IndexOf(Line.Reference) + 1; R > 0 && R < FStripeReferenceList->Count(); ++R) {
            TStripeReference *Next = FStripeReferenceList->Items(R);
            // Further sections of the item's own class were already printed by the run above.
            if (Next->GetStripeClass() == Class)
                continue;
            if (Itemed.contains(Next) || IsHeaderClass(Next->GetStripeClass()))
                break;
            PrintSectionRun(Next, false);
        }
    }
}

// Prints the group's ticked items in list order, none on a forced new page. In a registration,
// TvkAlt9Fixed is followed by the TvkAlt9 run, which CountPagesToPrint adds as well.
void TfrmPrintPageChoice::PrintGroup(int Group)
{
    for (int I = 0; I < ItemCount(); ++I) {
        const TPrintChoiceItem Line = Item(I);
        if (Line.Group != Group || !IsChecked(I))
            continue;
        PrintSectionRun(Line.Reference, false);
        if (Group == 1 && Line.Reference && Line.Reference->GetStripeClass() == TvkAlt9Fixed::StaticStripeClass() &&
            FvkDocument && FvkDocument->GetDocumentType() == dtRegistration)
            PrintFirstOfClass(TvkAlt9::StaticStripeClass(), false);
    }
}

// Can be called without the dialog being shown. The progress, the log and the header flag are
// reset first, so a second print starts afresh.
void TfrmPrintPageChoice::DoPrintPages()
{
    TvkPrinter &Printer = SharedPrinter();
    ProgressBar1->setValue(0);
    CountPagesToPrint();
    FHeaderPrinted = false;
    FPrintLog.clear();
    // Outside the try block: FinishPrinting is to answer only a start that succeeded.
    Printer.StartPrinting();
    try {
        const TDocumentType Kind = FvkDocument ? FvkDocument->GetDocumentType() : dtNone;
        // A header is set only when its group has a tick, so an unused part leaves no page with a
        // header alone.
        if (AnyChecked(Kind == dtReservation ? 3 : 0))
            SwitchHeader(TvkFejlec::StaticStripeClass());
        if (Kind == dtRegistration)
            PrintDataSheetByPosition();
        else
            PrintDataSheetByClass();
        // A name reservation consists of group 3 only, already printed above.
        if (Kind != dtReservation) {
            if (AnyChecked(1)) {
                SwitchHeader(TvkFejlecAlt::StaticStripeClass());
                PrintGroup(1);
            }
            if (AnyChecked(2)) {
                SwitchHeader(TvkFejlecCegf::StaticStripeClass());
                PrintGroup(2);
            }
        }
        if (FHeaderFrame) {
            Printer.SetFejléc(nullptr);
            ReleasePrintFrame(FHeaderFrame);
            FHeaderFrame = nullptr;
        }
    } catch (...) {
        Printer.FinishPrinting();
        if (FHeaderFrame) {
            ReleasePrintFrame(FHeaderFrame);
            FHeaderFrame = nullptr;
        }
        throw;
    }
    Printer.FinishPrinting();
}
