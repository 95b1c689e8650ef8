/*
 * Builds two sample pages over form entries and provides the probes that tests run on pages and on
 * the paper holding them. A page's constructor stacks its controls from top to bottom,
 * AssignControls ties them to the nodes of the current entry and adapts them to the request kind,
 * and on the pooled page UnassignControls releases them before the next entry. The remaining
 * functions work on a window or a widget tree: they open a request, scroll its pages into view,
 * and describe misplaced pages or new overlaps in text lines, an empty list meaning that none was
 * found.
 */
#include "PageTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4PotlapKezbesitesi.h"
#include "courtform/editor/Uvk4PotlapKiskoru.h"
#include "support/FrameworkTextBoxes.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

#include <QApplication>
#include <QEvent>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace pagetest {

namespace {

TvkLabel *NewLabel(QWidget *Parent, const QString &Caption, const QRect &Geometry)
{
    auto *Label = new TvkLabel(Caption, Parent);
    Label->setGeometry(Geometry);
    return Label;
}

TvkEdit *NewEdit(QWidget *Parent, int MaxLength, const QRect &Geometry)
{
    auto *Edit = new TvkEdit(Parent);
    Edit->SetMaxLength(MaxLength);
    Edit->setGeometry(Geometry);
    return Edit;
}

TvkDate *NewDate(QWidget *Parent, int X, int Y)
{
    auto *Date = new TvkDate(Parent);
    Date->move(X, Y);
    return Date;
}

// The first pixel row below the control: y 100 and height 24 give 124, one more than
// QRect::bottom() would. A control placed at Bottom() + 8 therefore leaves 8 free rows.
int Bottom(const QWidget *Control)
{
    return Control->y() + Control->height();
}

} // namespace

// --- the company-name page

TExampleNamePage::TExampleNamePage(QWidget *Parent) : TvkBSection(Parent)
{
    vkLabel1->SetCaption(u"2/"_s);
    lblTitle = NewLabel(this, u"A cég elnevezése:"_s, QRect(100, 8, 400, 20));
    vkMemoNév = new TvkMemo(this);
    vkMemoNév->setGeometry(8, 44, 620, TvkMemo::CDefaultHeight);
    lblKormányhatározat = NewLabel(this, u"Kormányhatározat száma:"_s, QRect(8, 103, 190, 20));
    vkEditKormányhatározat = NewEdit(this, 50, QRect(200, 100, 200, TvkEdit::CDefaultHeight));
    // Each block takes its place from the one above, so ChangeOnly has to exist before its
    // Bottom() places the Folytatás box, and the page's height can only be set last.
    ChangeOnly.Create(this, Bottom(vkEditKormányhatározat) + 8);
    Folytatás = NewContinueBox(this, QRect(8, ChangeOnly.Bottom() + 6, 130, TCRBase::CDefaultHeight));
    resize(width(), Bottom(Folytatás) + 8);
}

// Finds the nodes by element name under the entry's handler. A page without a handler keeps its
// controls unbound and unadapted.
void TExampleNamePage::AssignControls()
{
    TvkBSection::AssignControls();
    IvkXMLHandlerComponent *Entry = GetNodeHandler();
    if (!Entry)
        return;
    // One Position goes through the three lookups in turn, so keep them in this order.
    int Position = 0;
    FBindings.Bind(Entry->GetChild(u"Név"_s, Position), vkMemoNév);
    FBindings.Bind(Entry->GetChild(u"KormányhatározatSzáma"_s, Position), vkEditKormányhatározat);
    IvkXMLHandlerComponent *VáltozásIdőpontja =
        Entry->GetChild(QString::fromUtf16(SVáltozásIdőpontjaElement), Position);
    switch (Entry->DocumentType()) {
    case dtRegistration:
        // A rovat of one entry: no continuation either.
        ChangeOnly.Destroy();
        // Folytatás is a QPointer and turns null with the deletion, so when the page is bound
        // again this deletes null, which does nothing.
        delete Folytatás.data();
        // With the two lower blocks gone the page ends just under the edit: an edit from 100 to
        // 124 makes the page 130 high.
        resize(width(), Bottom(vkEditKormányhatározat) + 6);
        break;
    case dtChange:
        BindChangeOnly(FBindings, VáltozásIdőpontja, GetTörölve(), ChangeOnly);
        SetContinueCheckbox(Folytatás);
        break;
    // For other kinds the change-only block and the Folytatás box stay as the constructor made
    // them, and nothing is bound to them.
    default:
        break;
    }
}

// --- the representatives page

int TExampleRepresentativePage::Made = 0;

TExampleRepresentativePage::TExampleRepresentativePage(QWidget *Parent) : TvkBSection(Parent)
{
    // Goes up with every construction, so a count that stays the same while another entry is shown
    // means that an existing frame was reused.
    ++Made;
    vkLabel1->SetCaption(u"13/"_s);
    NewLabel(this, u"A képviseletre jogosult(ak) adatai:"_s, QRect(100, 8, 400, 20));
    vkMeghatározóAláíró = NewYesNoBox(this, u"Együttes képviselet esetén ez a személy mindig az egyik aláíró"_s,
                                      QRect(8, 44, 620, TCRBase::CDefaultHeight));
    NewLabel(this, u"Együttes képviselet esetén a másik (többi) aláíró neve (elnevezése), ha az meghatározott személy:"_s,
             QRect(8, 76, 620, 20));
    vkEditMásikAláíró = NewEdit(this, 512, QRect(8, 98, 620, TvkEdit::CDefaultHeight));
    NewLabel(this, u"Adóazonosító jel:"_s, QRect(8, 133, 190, 20));
    vkEditAdóazonosító = NewEdit(this, 10, QRect(200, 130, 140, TvkEdit::CDefaultHeight));
    NewLabel(this, u"Jogviszony kezdete:"_s, QRect(8, 166, 190, 20));
    vkDateKezdete = NewDate(this, 200, 163);
    NewLabel(this, u"Jogviszony vége:"_s, QRect(8, Bottom(vkDateKezdete) + 9, 190, 20));
    vkDateVége = NewDate(this, 200, Bottom(vkDateKezdete) + 6);
    ChangeOnly.Create(this, Bottom(vkDateVége) + 8);
    Folytatás = NewContinueBox(this, QRect(8, ChangeOnly.Bottom() + 6, 130, TCRBase::CDefaultHeight));
    resize(width(), Bottom(Folytatás) + 8);

    FDocumentTypeAdjusted = false;
    // Done here, once per instance, because a pooled page runs through AssignControls again for
    // each entry it serves.
    SetContinueCheckbox(Folytatás);
    // Changes of the Törölve box come back to this page as an event, which event() picks out and
    // handles.
    PostDeletedChangesTo(ChangeOnly.Törölve, this);
}

// Keeps the typed entry behind the handler. A null Value or a component of another type leaves the
// link empty, and AssignControls then binds nothing.
void TExampleRepresentativePage::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkBSection::SetNodeHandler(Value);
    FAlrovat13.Set(Value ? dynamic_cast<TAlrovat_13 *>(Value->GetComponent()) : nullptr);
}

void TExampleRepresentativePage::AssignControls()
{
    TvkBSection::AssignControls();
    TAlrovat_13 *Entry = FAlrovat13.Get();
    if (!Entry)
        return;
    FBindings.Bind(Entry->MeghatározóAláíró, vkMeghatározóAláíró);
    FBindings.Bind(Entry->MásikAláíróNeve, vkEditMásikAláíró);
    FBindings.Bind(Entry->TermészetesSzemély->Személymutató->AdóazonosítóJel, vkEditAdóazonosító);
    FBindings.Bind(Entry->Jogviszony->Kezdete, vkDateKezdete);
    FBindings.Bind(Entry->Jogviszony->Vége, vkDateVége);
    const TDocumentType Kind = Entry->DocumentType();
    // Adapting changes the controls of the instance for good, so it must not run again on the next
    // binding. The flag is set by the first entry of whatever kind, so one instance has to stay
    // with entries of a single request kind.
    if (!FDocumentTypeAdjusted) {
        FDocumentTypeAdjusted = true;
        if (Kind == dtRegistration)
            AdaptRegistrationMovingContinue(this, ChangeOnly, Folytatás);
    }
    // Repeated on every binding, unlike the adapting above, because UnassignControls drops these
    // bindings together with the others.
    if (Kind == dtChange)
        BindChangeOnly(FBindings, Entry->VáltozásIdőpontja, GetTörölve(), ChangeOnly);
    // Both requirements are decided on binding too, with false here, whereas event() passes true
    // after a change of the Törölve box.
    Entry->AdjustTaxIdNeeded(false);
    Entry->AdjustBirthdateNeeded(false);
}

// Undoes AssignControls in reverse: the page's own bindings go first, then those of the base
// class.
void TExampleRepresentativePage::UnassignControls()
{
    FBindings.UnbindAll();
    TvkBSection::UnassignControls();
}

bool TExampleRepresentativePage::event(QEvent *Event)
{
    if (!IsDeletedChangedMessage(Event))
        return TvkBSection::event(Event);
    // Counted before the entry is looked up, so a message that finds no entry still shows in the
    // count.
    ++DeletedMessages;
    vk::guarded([this] {
        // The link is read when the message arrives, not when the box changed, so the requirements
        // are decided for the entry the page holds now.
        if (TAlrovat_13 *Entry = FAlrovat13.Get()) {
            Entry->AdjustTaxIdNeeded(true);
            Entry->AdjustBirthdateNeeded(true);
        }
    });
    return true;
}

namespace {

// An information icon is a picture the size of the control: no text may run
// under it, nor an input box whose typed text would.
std::vector<vktest::TextBox> ReadInfoIcon(const QWidget *Widget)
{
    if (dynamic_cast<const TvkInfo *>(Widget))
        return {vktest::TextBox{.Area = Widget->rect(), .Picture = true}};
    return {};
}

} // namespace

// The caller owns the window. Pages, frames and controls taken from it are valid only while the
// returned pointer lives.
std::unique_ptr<TvkVisualFirmDoc> ShownNewRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 900);
    if (Kind == dtRegistration)
        Window->OpenEmptyRegDocument(FirmTypeID);
    else if (Kind == dtChange)
        Window->OpenEmptyChangeDocument(FirmTypeID);
    else
        Window->OpenEmptyNameResDocument();
    Window->show();
    return Window;
}

// Adds up the wrapped lines of the paragraphs: one that wraps to three lines and one that fits on
// a single line give 4. A block without a layout adds nothing.
int LaidOutLines(TvkMemo &Memo)
{
    Memo.RequiredHeight(); // lays the text out at the memo's width
    int Lines = 0;
    for (QTextBlock Block = Memo.document()->begin(); Block.isValid(); Block = Block.next())
        Lines += Block.layout() ? Block.layout()->lineCount() : 0;
    return Lines;
}

vktest::TextBoxReaders PageTextBoxReaders()
{
    // The icon reader comes first, followed by the framework's readers in their own order.
    vktest::TextBoxReaders Readers{&ReadInfoIcon};
    for (const vktest::TextBoxReader &Reader : vktest::FrameworkTextBoxReaders())
        Readers.push_back(Reader);
    return Readers;
}

void VisitPages(TvkVisualFirmDoc &Window, const QStringList &Classes,
                const std::function<void(int Index, TvkStripe &Page)> &Visit)
{
    TvkPaper *Paper = Window.GetPaper();
    // The count is read again on every turn, so pages that Visit appends to the paper are reached
    // as well.
    for (int I = 0; I < Paper->GetStripeReferenceList().Count(); ++I) {
        TStripeReference *Reference = Paper->GetStripeReferenceList().Items(I);
        if (!Classes.isEmpty() && !Classes.contains(Reference->GetStripeClass()->Name))
            continue;
        // VertScrollBy takes a distance, not a target: for a page at 1500 with the paper scrolled
        // to 400 it is 1100, and it is negative for a page further up.
        Paper->VertScrollBy(Reference->GetPosition().y() - Paper->VertScrollPosition());
        // The events caused by scrolling have to run before the frame is asked for, since a page
        // out of view may have no frame yet.
        QApplication::processEvents();
        if (TvkStripe *Page = Reference->GetStripe(); Page && Page->isVisible())
            Visit(I, *Page);
    }
}

// Searches at any depth. Visibility is judged relative to Page, so a sheet counts even while the
// page itself or its window is hidden.
QList<TvkStripe *> AgentSheetsOf(TvkStripe &Page)
{
    QList<TvkStripe *> Sheets;
    for (TvkStripe *Sheet : Page.findChildren<TvkStripe *>())
        if ((dynamic_cast<TvkPotlapKezbesitesi *>(Sheet) || dynamic_cast<TvkPotlapKiskoru *>(Sheet))
            && Sheet->isVisibleTo(&Page))
            Sheets << Sheet;
    return Sheets;
}

QStringList PaperProblems(TvkPaper &Paper)
{
    QStringList Problems;
    const TStripeReferenceList &List = Paper.GetStripeReferenceList();
    for (int I = 0; I < List.Count(); ++I) {
        const TStripeReference *Reference = List.Items(I);
        const QString Name = u"page %1 (%2)"_s.arg(I).arg(Reference->GetStripeClass()->Name);
        if (I > 0) {
            const TStripeReference *Above = List.Items(I - 1);
            // Pages must join without gap or overlap: one at 200 with a height of 300 requires the
            // next to start at 500. The first page has none above it and is not checked here.
            const int Top = Above->GetPosition().y() + Above->GetSize().height();
            if (Reference->GetPosition().y() != Top)
                Problems << Name + u" starts at %1, the page above it ends at %2"_s.arg(Reference->GetPosition().y()).arg(Top);
        }
        const TvkStripe *Frame = Reference->GetStripe();
        // A page without a visible frame is checked for its place in the list only.
        if (Frame && Frame->isVisible()) {
            // A frame aligned with margins sits lower than its page's place by the top margin: 120
            // with a margin of 8 gives 128.
            const int At = Paper.DisplayedTopPositionOf(Reference)
                + (Frame->GetAlignWithMargins() ? Frame->GetMargins().Top : 0);
            if (Frame->y() != At)
                Problems << Name + u" shown at %1, its place is %2"_s.arg(Frame->y()).arg(At);
        }
    }
    const int Tall = Paper.TotalStripeHeight() + Paper.GetPadding().Top + Paper.GetPadding().Bottom;
    if (Paper.GetPaperHeight() != Tall)
        Problems << u"the paper is %1 high, its pages with the padding %2"_s.arg(Paper.GetPaperHeight()).arg(Tall);
    return Problems;
}

namespace {

// Walks down from Holder while Root stays the same through the recursion, so that visibility and
// positions are always taken relative to Root.
void CollectControls(QWidget *Root, QWidget *Holder, QList<QPair<const QWidget *, QRect>> &Controls)
{
    for (QObject *Child : Holder->children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        // A section's state icon floats over the controls as its page scrolls.
        if (!Control || Control->isWindow() || !Control->isVisibleTo(Root) || dynamic_cast<TvkStatusThumbnail *>(Control))
            continue;
        // Rectangles are mapped to Root's coordinates, as controls in different holders could not
        // be compared by their own positions.
        Controls.append({Control, QRect(Control->mapTo(Root, QPoint(0, 0)), Control->size())});
        // Blocks and plain holders hold controls; a control's own parts are its own.
        if (qobject_cast<TvkStripe *>(Control) || Control->metaObject() == &QWidget::staticMetaObject)
            CollectControls(Root, Control, Controls);
    }
}

} // namespace

TOverlaps ControlOverlaps(QWidget *Root)
{
    QList<QPair<const QWidget *, QRect>> Controls;
    CollectControls(Root, Root, Controls);
    TOverlaps Result;
    for (qsizetype I = 0; I < Controls.size(); ++I) {
        const auto &[A, InA] = Controls[I];
        Result.Controls.insert(A);
        for (qsizetype J = I + 1; J < Controls.size(); ++J) {
            const auto &[B, InB] = Controls[J];
            // Rectangles that only touch do not intersect: one 10 wide at x 0 covers columns 0 to
            // 9 and leaves column 10 to its neighbour. The ancestor tests drop a block paired with
            // its own contents.
            if (InA.intersects(InB) && !A->isAncestorOf(B) && !B->isAncestorOf(A))
                Result.Pairs.insert(A < B ? qMakePair(A, B) : qMakePair(B, A));
        }
    }
    return Result;
}

// Controls are recognised by address, so both snapshots must come from the same living widgets.
// Those in Now are also read here for their description.
QStringList NewOverlaps(const TOverlaps &Before, const TOverlaps &Now, const QWidget *Root)
{
    QStringList Lines;
    for (const auto &Pair : Now.Pairs)
        if (!Before.Pairs.contains(Pair) && Before.Controls.contains(Pair.first) && Before.Controls.contains(Pair.second))
            Lines << vktest::DescribeControl(Pair.first, Root) + u" lies over "_s
                    + vktest::DescribeControl(Pair.second, Root);
    // A QSet has no fixed order; sorting keeps the report the same from run to run.
    Lines.sort();
    return Lines;
}

} // namespace pagetest
