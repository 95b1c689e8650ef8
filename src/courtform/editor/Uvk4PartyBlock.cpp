/*
 * Runs a party block's tie to its XML element, its tools menu and the agent sheets below its check
 * box. An element that does not exist yet is left unmade: a watcher listens to the entry controls,
 * and the first change leads to BindNow, which makes the element under the remembered owner and
 * binds the block without losing what was typed. Waiting and being bound exclude each other, so
 * the ways into either state pass through StopWaiting first. Ticking the agent box inserts the
 * sheets and sets which of them must be filled; unticking asks first and discards them, while
 * DropAgentSheets puts them by for the next showing.
 */
#include "Uvk4PartyBlock.h"

#include "courtform/editor/Uvk4Address.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/model/UShowingNodeText.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QStyle>
#include <QToolButton>


using namespace Uvk4XMLGenerator;

void BindControl(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    if (Handler && Control)
        Handler->SetXMLInputControl(Control);
}

void UnbindControl(IvkXMLHandlerComponent *Handler)
{
    if (Handler)
        Handler->SetXMLInputControl(nullptr);
}

// Each link of the chain may be missing; the answer is then an empty document pointer.
vk::xml::DocumentPtr DocumentOfHandler(IvkXMLHandlerComponent *Handler)
{
    TvkNodeHandler *handler = Handler ? Handler->NodeHandlerBehind() : nullptr;
    TvkDocument *document = handler ? handler->GetOwnerDocument() : nullptr;
    return document ? document->GetXMLDocument() : vk::xml::DocumentPtr();
}

void KeepDigits(TvkEdit *Edit, int MaxDigits)
{
    Edit->SetMaxLength(MaxDigits);
    Edit->SetInputFilter(ifNumbersOnly);
}

// Moves the direct children at or below FromY and grows the parent by the same amount; deeper
// widgets travel with their parents. With FromY 100 and By 24 a child at 100 goes to 124 and one
// at 99 stays. Child windows are left out, as their position is on the screen and not in the
// parent.
void OpenRow(QWidget *Parent, int FromY, int By)
{
    for (QWidget *child : Parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->y() >= FromY)
            child->move(child->x(), child->y() + By);
    }
    Parent->resize(Parent->width(), Parent->height() + By);
}

// --- TvkPartyBlock

// Stands in for the handlers of a block whose element is not made yet: it hears
// a control's change as a bound handler would (and, like one, ignores what a
// handler's showing of its node sets off) and has the block bind.
class TvkPartyBlock::TFirstEntryWatcher final : public TvkNodeHandler
{
public:
    explicit TFirstEntryWatcher(TvkPartyBlock &Block) : FBlock(Block) {}
    void SetXMLValueFromControl() override { FBlock.BindNow(); }

private:
    TvkPartyBlock &FBlock;
};

TvkPartyBlock::TvkPartyBlock(QWidget *Parent) : TvkStripe(Parent) {}

TvkPartyBlock::~TvkPartyBlock()
{
    // The controls are child widgets and are destroyed only by the base class, after the watcher,
    // which is a member here. They must drop their pointer to it before that.
    StopWaiting();
}

void TvkPartyBlock::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // The watcher has to leave before a real handler takes the controls, or the first change would
    // reach both. A nil Value leaves the waiting as it is.
    if (Value)
        StopWaiting();
    TvkStripe::SetNodeHandler(Value);
}

void TvkPartyBlock::UnassignControls()
{
    StopWaiting();
    TvkStripe::UnassignControls();
}

void TvkPartyBlock::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkStripe::notification(AComponent, AOperation);
    // When the owner is freed, BindNow finds none and returns.
    if (AOperation == Operation::Remove)
        FFirstEntryOwner.Forget(AComponent);
}

namespace {

// Collects depth first and also looks inside the controls it has found. Skip is left out together
// with all its children. An address is the one kind of stripe that is entered, since its fields
// belong to the party's own data.
void CollectEntryControls(QWidget *Parent, const QWidget *Skip, QList<IvkXMLInputControl *> &Controls)
{
    for (QObject *Child : Parent->children()) {
        if (Child == Skip)
            continue;
        if (auto *Control = dynamic_cast<IvkXMLInputControl *>(Child))
            Controls.append(Control);
        auto *Widget = qobject_cast<QWidget *>(Child);
        // An agent sheet is a block of its own, bound to its own element.
        if (!Widget || (qobject_cast<TvkStripe *>(Widget) && !dynamic_cast<TvkAddress *>(Widget)))
            continue;
        CollectEntryControls(Widget, Skip, Controls);
    }
}

} // namespace

QList<IvkXMLInputControl *> TvkPartyBlock::EntryControls() const
{
    QList<IvkXMLInputControl *> Controls;
    // The agent box is skipped because ticking it is handled by its own event, which calls BindNow
    // itself.
    CollectEntryControls(const_cast<TvkPartyBlock *>(this), vkKézbesítésiMegbízott, Controls);
    return Controls;
}

void TvkPartyBlock::BindOnFirstEntry(IvkXMLHandlerComponent *Owner, const QString &Path)
{
    StopWaiting();
    // Calls the base class explicitly, so the override of a derived block does not run while the
    // block is merely being unbound. With no owner or no path the block stays like this, neither
    // bound nor waiting.
    TvkStripe::SetNodeHandler(nullptr);
    if (!Owner || Path.isEmpty())
        return;
    ShowUnmade();
    // A frame back from the pool still shows its last party: the element not
    // made yet is empty. Nothing is bound, so nothing is written.
    const QList<IvkXMLInputControl *> Controls = EntryControls();
    // This must come before the watcher is attached, or emptying a control would count as an entry
    // and make the element.
    for (IvkXMLInputControl *Control : Controls)
        if (!Control->GetXMLValue().isEmpty())
            Control->SetXMLValue(QString());
    if (!FFirstEntryWatcher)
        FFirstEntryWatcher = std::make_unique<TFirstEntryWatcher>(*this);
    for (IvkXMLInputControl *Control : Controls) {
        Control->TextChangeNotification(FFirstEntryWatcher.get());
        // Kept as a QObject so that the QPointer turns nil if the control is destroyed while the
        // block waits.
        FWatchedControls.append(dynamic_cast<QObject *>(Control));
    }
    FFirstEntryOwner.Set(*this, Owner);
    FFirstEntryPath = Path;
}

// Can be called at any time: when nothing is waited for, the list is empty and only empty fields
// are cleared again.
void TvkPartyBlock::StopWaiting()
{
    for (const QPointer<QObject> &Object : std::as_const(FWatchedControls))
        if (auto *Control = dynamic_cast<IvkXMLInputControl *>(Object.data()))
            Control->RemoveTextChangeNotification(FFirstEntryWatcher.get());
    FWatchedControls.clear();
    FFirstEntryOwner.Set(*this, nullptr);
    FFirstEntryPath.clear();
}

// While the block waits, the answer is the owner under which the element will be made, not the
// element itself, so a caller must not take it for the party's data.
IvkXMLHandlerComponent *TvkPartyBlock::HandlerOrPlace() const
{
    if (IvkXMLHandlerComponent *Handler = GetNodeHandler())
        return Handler;
    return FFirstEntryOwner.Get();
}

void TvkPartyBlock::BindNow()
{
    IvkXMLHandlerComponent *Owner = FFirstEntryOwner.Get();
    TvkNodeHandler *OwnerHandler = Owner ? Owner->NodeHandlerBehind() : nullptr;
    if (!OwnerHandler)
        return;
    // The path and the watched controls are read before StopWaiting, which clears both.
    QStringList Steps = FFirstEntryPath.split(u'/');
    // The text controls that hold what was entered so far keep it while the
    // new element is bound to them, with their caret and their undo steps: the
    // user goes on typing, and undo takes the entry back. Other controls (a
    // check box, the framed boxes) have no undo steps to lose: they show the
    // new element and are given their entry again, as typing gives it.
    QList<QPointer<QObject>> Kept;
    QList<IvkXMLInputControl *> Keep;
    QList<std::pair<QPointer<QObject>, QString>> Reentered;
    for (const QPointer<QObject> &Object : std::as_const(FWatchedControls)) {
        auto *Control = dynamic_cast<IvkXMLInputControl *>(Object.data());
        if (!Control || Control->GetXMLValue().isEmpty())
            continue;
        if (dynamic_cast<TvkXMLInputControlBase *>(Control)) {
            Kept.append(Object);
            Keep.append(Control);
        } else {
            Reentered.append({Object, Control->GetXMLValue()});
        }
    }
    // Ends the waiting before anything is made or bound, so changes set off by the binding cannot
    // lead back here.
    StopWaiting();
    // Only the first step is made; the others are looked up below it. For a path "A/B/C" the owner
    // makes A, then B is sought in A and C in B. If a step is not found, the block stays unbound
    // and the controls keep their text.
    IvkXMLHandlerComponent *Handler = OwnerHandler->MakeChildLeftForLater(Steps.takeFirst());
    for (const QString &Step : std::as_const(Steps)) {
        int Position = 0;
        Handler = Handler ? Handler->GetChild(Step, Position) : nullptr;
    }
    if (!Handler)
        return;
    {
        // Lives just for the binding, and has to end before the kept text is passed on below.
        // SetNodeHandler is the virtual one here, so a derived block binds its own controls.
        const TKeepingInput Keeping(Keep);
        SetNodeHandler(Handler);
    }
    // The new element takes the entry from its controls, as typing gives it.
    for (const QPointer<QObject> &Object : std::as_const(Kept))
        if (auto *Control = dynamic_cast<TvkXMLInputControlBase *>(Object.data())) {
            // The watcher is already off this list, so what is told of the change here are the
            // handlers that listen after the binding.
            const TTextChangeNotificationList &Handlers = Control->GetTextChangeNotificationList();
            for (int I = 0; I < Handlers.Count(); ++I)
                Handlers.Items(I)->XMLInputChanged();
        }
    // Runs after the binding, which may have replaced the shown value; a control that already
    // shows its old entry is left alone.
    for (const auto &[Object, Value] : std::as_const(Reentered))
        if (auto *Control = dynamic_cast<IvkXMLInputControl *>(Object.data()); Control && Control->GetXMLValue() != Value)
            Control->SetXMLValue(Value);
}

void TvkPartyBlock::MakeToolsButton(int X, int Y, bool WithSave)
{
    Button1 = new QToolButton(this);
    Button1->setToolTip(QString::fromUtf16(SEszközök));
    // The style reads its picture from a file each time it is asked. Kept
    // for the whole run: a picture must not outlive the application object.
    static const QIcon *ToolsIcon = new QIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Button1->setIcon(*ToolsIcon);
    Button1->setGeometry(X, Y, 23, 23);
    PopupMenu1 = new QMenu(this);
    Személykiválasztása1 = PopupMenu1->addAction(QString::fromUtf16(SSzemélyKiválasztása));
    connect(Személykiválasztása1, &QAction::triggered, this, [this] { vk::guarded([this] { LaunchPicker(); }); });
    // Without this entry the action pointer stays unset, which PopupMenu1Popup allows for.
    if (WithSave) {
        Szemlymentseadatbzisba1 = PopupMenu1->addAction(QString::fromUtf16(SSzemélyMentéseAdatbázisba));
        connect(Szemlymentseadatbzisba1, &QAction::triggered, this,
                [this] { vk::guarded([this] { Szemlymentseadatbzisba1Click(); }); });
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { vk::guarded([this] { PopupMenu1Popup(); }); });
    connect(Button1, &QToolButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

void TvkPartyBlock::Button1Click()
{
    // The menu opens at the button's lower left corner, given in screen coordinates as
    // QMenu::popup expects. Opening emits aboutToShow, so PopupMenu1Popup runs before the menu is
    // seen.
    PopupMenu1->popup(Button1->mapToGlobal(QPoint(0, Button1->height())));
}

void TvkPartyBlock::PopupMenu1Popup()
{
    // Decided at each opening, so the entry follows what the block holds at that moment.
    if (Szemlymentseadatbzisba1)
        Szemlymentseadatbzisba1->setEnabled(CanSaveToClientDatabase());
}

void TvkPartyBlock::Szemlymentseadatbzisba1Click()
{
    // A block still waiting for its first entry has no handler, so there is nothing to save.
    if (GetNodeHandler())
        SaveToClientDatabase();
}

void TvkPartyBlock::HideTools()
{
    if (Button1)
        Button1->hide();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *address = dynamic_cast<TvkAddress *>(child))
            address->SetPickerButtonVisible(false);
    }
    // isHidden() tells whether the box itself was hidden, not whether it is on screen, so this
    // also works before the block is shown, and a second call does not resize again. With the box
    // at 200 the block ends at 202.
    if (vkKézbesítésiMegbízott && !vkKézbesítésiMegbízott->isHidden()) {
        vkKézbesítésiMegbízott->hide();
        resize(width(), vkKézbesítésiMegbízott->y() + 2);
    }
}

TvkCheckBox *TvkPartyBlock::MakeAgentBox(int X, int Y, int Width)
{
    vkKézbesítésiMegbízott = new TvkCheckBox(this);
    vkKézbesítésiMegbízott->SetCaption(QString::fromUtf16(SKézbesítésiMegbízottAdatai));
    vkKézbesítésiMegbízott->setGeometry(X, Y, Width, TCRBase::CDefaultHeight);
    vkKézbesítésiMegbízott->SetOnCheckedTrue(TCheckEvent(this, [this](vk::Object *, bool &AllowChange) {
        if (!AllowChange)
            return;
        // The agent belongs to the block's element: ticking the box is an entry.
        if (WaitsForFirstEntry())
            BindNow();
        ShowAgentSheets();
    }));
    // The answer to the question decides: on a refusal AllowChange is false and the sheets stay as
    // they are.
    vkKézbesítésiMegbízott->SetOnCheckedFalse(TCheckEvent(this, [this](vk::Object *, bool &AllowChange) {
        AllowChange = AskAgentDataLoss();
        if (AllowChange)
            DiscardAgentSheets();
    }));
    return vkKézbesítésiMegbízott;
}

QPoint TvkPartyBlock::AgentSheetsAt() const
{
    // Inserting and removing both use this point, so the box must not move while its sheets are
    // shown.
    return QPoint(vkKézbesítésiMegbízott->x(), vkKézbesítésiMegbízott->y() + vkKézbesítésiMegbízott->height());
}

namespace {

// Set while the block shows the agent sheets because of what the opened file
// holds, not because the user asked for them.
bool g_ShowingWhatTheFileHolds = false;

} // namespace

void TvkPartyBlock::ShowAgentSheetsWhenNeeded()
{
    if (!vkKézbesítésiMegbízott)
        return;
    TKézbesítésiMegbízott *agent = AgentHandlerIfMade();
    TKiskorúKépviselője *minors = MinorsHandlerIfMade();
    // Either side is enough: an agent with data, or required without data, brings up the sheets,
    // and so do the minors' representatives.
    const bool needed = (agent && (agent->Changed() || agent->GetMandatory()))
        || (minors && (minors->Changed() || minors->GetMandatory()));
    if (!needed || vkKézbesítésiMegbízott->GetChecked())
        return;
    vkKézbesítésiMegbízott->SetCheckedNQ(true);
    // A guard object rather than two assignments, so the flag is lowered even if showing the
    // sheets throws.
    struct TShowing
    {
        TShowing() { g_ShowingWhatTheFileHolds = true; }
        ~TShowing() { g_ShowingWhatTheFileHolds = false; }
    } Showing;
    ShowAgentSheets();
}

void TvkPartyBlock::ShowAgentSheets()
{
    // One existing sheet is enough to return, so repeated calls do not insert the sheets twice.
    if (!vkKézbesítésiMegbízott || FKézbesítési || FKiskorú1 || FKiskorú2)
        return;
    if (TPrintable *print = vkKézbesítésiMegbízott->GetPrintSettings())
        print->SetMightBreakBefore(true);
    TvkStripe *agentSheet = nullptr;
    TvkStripe *first = nullptr;
    TvkStripe *second = nullptr;
    // The mask lets through only what is both wanted and offered: a block whose OfferedSheets is
    // cmtKézbesítési gets no sheets for minors, whatever FMegbízottak says. A sheet that is not
    // inserted stays nil, and the code below checks for that.
    InsertAgentSheets(this, AgentSheetsAt(), FMegbízottak & OfferedSheets(), agentSheet, first, second, &FSpareSheets);
    FKézbesítési = agentSheet;
    FKiskorú1 = first;
    FKiskorú2 = second;
    // Chains the tab order from the box through the sheets that exist, in the order agent, first,
    // second.
    QWidget *previous = vkKézbesítésiMegbízott;
    for (QWidget *sheet : {static_cast<QWidget *>(agentSheet), static_cast<QWidget *>(first),
                           static_cast<QWidget *>(second)}) {
        if (!sheet)
            continue;
        QWidget::setTabOrder(previous, sheet);
        previous = sheet;
    }
    const QString message = QString::fromUtf16(SMegbízottNincsKitöltve);
    if (TKézbesítésiMegbízott *agent = AgentHandler(); agent && agentSheet) {
        // Sheets shown for the minors a file holds leave an agent the file does
        // not hold as it was: binding never adds an element to fill.
        if (!g_ShowingWhatTheFileHolds || agent->Changed() || agent->GetMandatory()) {
            // An agent sheet alone makes the agent mandatory. With the minors' sheets beside it
            // the agent is mandatory only if AgentAlwaysMandatory says so.
            agent->SetMandatory(AgentAlwaysMandatory() || !first);
            if (IvkXMLHandlerComponent *parent = agent->ParentNode())
                parent->ChildNodeChanged();
        }
        agent->SetMandatoryMessage(message);
        // Bound last, so the sheet meets the handler with its requirement and message already set.
        agentSheet->SetNodeHandler(agent);
    }
    TKiskorúKépviselője *minors = MinorsHandler();
    const std::pair<TvkStripe *, TKépviselőAdatai *> representatives[] = {
        {first, minors ? minors->KépviselőAdatai1 : nullptr}, {second, minors ? minors->KépviselőAdatai2 : nullptr}};
    for (const auto &[sheet, representative] : representatives) {
        if (!sheet || !representative)
            continue;
        // The counterpart of the agent's rule: the representatives are mandatory only when no
        // agent sheet stands beside them. With both kinds shown, neither is required by default.
        representative->SetMandatory(!agentSheet);
        representative->SetMandatoryMessage(message);
        if (IvkXMLHandlerComponent *parent = representative->ParentNode())
            parent->ChildNodeChanged();
        sheet->SetNodeHandler(representative);
    }
}

void TvkPartyBlock::DiscardAgentSheets()
{
    if (TPrintable *print = vkKézbesítésiMegbízott ? vkKézbesítésiMegbízott->GetPrintSettings() : nullptr)
        print->SetMightBreakBefore(false);
    // The requirements set by ShowAgentSheets are lifted first; otherwise data would still be
    // demanded with no sheet to enter it on.
    if (TKézbesítésiMegbízott *agent = AgentHandler())
        agent->SetMandatory(false);
    if (TKiskorúKépviselője *minors = MinorsHandler())
        minors->SetMandatory(false);
    TvkStripe *agentSheet = FKézbesítési;
    TvkStripe *first = FKiskorú1;
    TvkStripe *second = FKiskorú2;
    RemoveAgentSheets(this, AgentSheetsAt(), agentSheet, first, second, true);
    // RemoveAgentSheets gets the locals, and their state afterwards is written back, because
    // ShowAgentSheets decides by these members whether sheets already stand.
    FKézbesítési = agentSheet;
    FKiskorú1 = first;
    FKiskorú2 = second;
}

void TvkPartyBlock::DropAgentSheets()
{
    if (!vkKézbesítésiMegbízott)
        return;
    if (vkKézbesítésiMegbízott->GetChecked())
        vkKézbesítésiMegbízott->SetCheckedNQ(false);
    if (TPrintable *print = vkKézbesítésiMegbízott->GetPrintSettings())
        print->SetMightBreakBefore(false);
    TvkStripe *agentSheet = FKézbesítési;
    TvkStripe *first = FKiskorú1;
    TvkStripe *second = FKiskorú2;
    // Unlike DiscardAgentSheets this passes false and hands over FSpareSheets, the list that
    // ShowAgentSheets gives to InsertAgentSheets. The mandatory flags of the agent and the minors
    // are not touched here.
    RemoveAgentSheets(this, AgentSheetsAt(), agentSheet, first, second, false, &FSpareSheets);
    FKézbesítési = agentSheet;
    FKiskorú1 = first;
    FKiskorú2 = second;
}
