/*
 * Edits a company's activities and duration of operation by binding controls to the nodes of the
 * founding document. Each frame follows the same cycle: SetNodeHandler casts and keeps the node,
 * AssignControls binds the controls, UnassignControls unbinds them and drops the pointer. The
 * chapter, the further-activity rows and the single main activity share one input widget, which
 * binds only the name and derives the code from it. While that input has the focus, it may offer a
 * toolbar that picks an activity from the open request. The duration frame keeps its checkbox and
 * end date exclusive through the model, with flags stopping the change events from feeding back.
 */
#include "Uvk4LO_TEAOR.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LORepeatStripeContainer.h"

#include "contract/editor/Uvk4TEAORPicker.h"

#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Ido.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "founding/model/Uvk4LOXML.TEAOR.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/UDocumentHost.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4TEAORList.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4TEAOR.h"

#include "platform/widgets/ModalRunner.h"

#include <QToolButton>

#include <algorithm>

using namespace Uvk4LOXML;

namespace {

const QStringList CActivityHint = {QStringLiteral("A TEÁOR szám értéke nem kerül "),
                                   QStringLiteral("mentésre a dokumentumba, csak "),
                                   QStringLiteral("a könnyebb kitöltést segíti. "),
                                   QStringLiteral("A főtevékenység kitöltése kötelező. ")};

const QString STovabbiTevekenyseg = QStringLiteral("További tevékenység");
const QString STovabbiTevekenysegek = QStringLiteral("További tevékenységek");

// The request's activities as the founding document can keep them: it stores
// an activity by its name alone, so a code without a name takes the name the
// activity-code list gives it, and one the list does not know is dropped. A
// record that the naming made equal to another is listed once.
TTevékenységiKörList KeepableActivities(const TTevékenységiKörList &Request)
{
    // Keeps the order of the request, with the first of two equal records winning. For example, a
    // record with only a code takes its listed name; a second record with that same code and name
    // is then found equal and skipped.
    TTevékenységiKörList Result;
    // Taken by value, so trimming and naming leave the caller's list as it was.
    for (TRTevékenységiKör Activity : Request) {
        // Trimmed before the lookup and the comparison, so a name of nothing but spaces counts as
        // missing and stray spaces do not make two records differ.
        Activity.TEÁOR = TrimSpacesAndControls(Activity.TEÁOR);
        Activity.Megnevezés = TrimSpacesAndControls(Activity.Megnevezés);
        if (Activity.Megnevezés.isEmpty())
            Activity.Megnevezés = TTEAORList::TextFromTEAOR(Activity.TEÁOR);
        if (Activity.Megnevezés.isEmpty())
            continue;
        // Code and name must both match: the same name under two codes stays as two entries.
        const bool Listed = std::any_of(Result.cbegin(), Result.cend(), [&Activity](const TRTevékenységiKör &Other) {
            return Other.TEÁOR == Activity.TEÁOR && Other.Megnevezés == Activity.Megnevezés;
        });
        if (!Listed)
            Result.append(Activity);
    }
    return Result;
}

// A resetting flag for the duration of a scope.
struct TFlagScope
{
    // The destructor sets the flag to false rather than to its earlier value, so scopes on one
    // flag must not be nested: the inner one would end the outer one's protection.
    explicit TFlagScope(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    bool &FFlag;
};

} // namespace

// --- one activity input ---

TvkLOTEAORTevekenysegiKor::TvkLOTEAORTevekenysegiKor(QWidget *Parent) : TvkStripe(Parent)
{
    vkTEAOR = new TvkTEAOR(this);
    vkTEAOR->move(0, 2);
    vkmemTevekenysegiKorMegnevezes = new TvkMemo(this);
    // The memo takes what the code boxes leave of the 480 pixel width, after a gap of 6.
    const int Left = vkTEAOR->width() + 6;
    vkmemTevekenysegiKorMegnevezes->setGeometry(Left, 0, 480 - Left, 27);
    vkmemTevekenysegiKorMegnevezes->SetAutoHeight(true);
    resize(480, 29);
    TEAORFiller = new TTEAORFiller(this);
    TEAORFiller->SetTEAOR(vkTEAOR);
    TEAORFiller->SetTextControl(vkmemTevekenysegiKorMegnevezes);
    vkmemTevekenysegiKorMegnevezes->SetOnChange(TNotifyEvent(this, &TvkLOTEAORTevekenysegiKor::MegnevezesChange));
}

// FToolbar is a QPointer, so if the document area has already destroyed the toolbar it reads null
// here and the delete does nothing.
TvkLOTEAORTevekenysegiKor::~TvkLOTEAORTevekenysegiKor()
{
    // The toolbar lives on the document area, not on the input.
    delete FToolbar.data();
}

TvkTEAORToolbar *TvkLOTEAORTevekenysegiKor::Toolbar() const
{
    return FToolbar.data();
}

void TvkLOTEAORTevekenysegiKor::FillTEAORFromText()
{
    vkTEAOR->SetXMLValue(TTEAORList::TEAORFromText(vkmemTevekenysegiKorMegnevezes->GetText()));
}

// The code is not part of the document, so it has to be looked up anew at each binding. The lookup
// reads the memo and therefore comes after the bind.
void TvkLOTEAORTevekenysegiKor::BindActivity(TTevékenység *Activity)
{
    FActivity = Activity;
    lokit::Bind(Activity, vkmemTevekenysegiKorMegnevezes);
    FillTEAORFromText();
}

void TvkLOTEAORTevekenysegiKor::UnbindActivity()
{
    lokit::Unbind(FActivity);
    FActivity = nullptr;
}

// The bound activity leads to its own document root; the document host is asked only when that
// gives none, for instance while nothing is bound. DoEnter and CopyActivity both take null as
// "copying is not offered here".
TTevékenységiKörök *TvkLOTEAORTevekenysegiKor::HeldActivities() const
{
    TLétesítőOkirat *Root = FActivity ? FindLétesítőOkirat(FActivity) : nullptr;
    if (!Root)
        if (IvkDocumentHost *Host = FindDocumentHost(this))
            if (TvkDocument *Document = Host->FoundingDocument())
                Root = LODocumentRoot(*Document);
    if (!Root)
        return nullptr;
    if (Root->ESzKftAlapítóOkirat)
        return Root->ESzKftAlapítóOkirat->TevékenységiKörök;
    if (Root->KftTársaságiSzerződés)
        return Root->KftTársaságiSzerződés->TevékenységiKörök;
    return nullptr;
}

// Entering again while a toolbar exists keeps that one. Otherwise all the conditions are checked
// before anything is created, so an input outside a document host, or in another company form,
// gets no toolbar.
void TvkLOTEAORTevekenysegiKor::DoEnter()
{
    TvkStripe::DoEnter();
    if (FToolbar)
        return;
    IvkDocumentHost *Host = FindDocumentHost(this);
    if (!Host || !Host->HasRequestActivities() || !HeldActivities())
        return;
    FToolbar = new TvkTEAORToolbar(Host->HostWidget());
    FToolbar->SetReferenceControl(this);
    FToolbar->show();
    FToolbar->raise();
    FToolbar->AlignToReferenceControl();
    // With this input as the context object, Qt drops the connection when the input is destroyed.
    QObject::connect(FToolbar->sbtnLaunchTEAORPicker, &QToolButton::clicked, this,
                     [this] { vk::guarded([this] { CopyActivity(); }); });
}

void TvkLOTEAORTevekenysegiKor::DoExit()
{
    ReleaseToolbar();
    TvkStripe::DoExit();
}

void TvkLOTEAORTevekenysegiKor::ReleaseToolbar()
{
    if (!FToolbar)
        return;
    // Hidden at once; freed once the event that left the input has returned.
    FToolbar->hide();
    // The pointer is reset at once, without waiting for the deferred deletion, so a quick return
    // of the focus builds a new toolbar instead of finding the dying one.
    FToolbar->deleteLater();
    FToolbar = nullptr;
}

// The host and the held activities are looked up again at the click, since they may have changed
// after the toolbar was shown. Cancelling the picker leaves both code and name untouched.
void TvkLOTEAORTevekenysegiKor::CopyActivity()
{
    IvkDocumentHost *Host = FindDocumentHost(this);
    TTevékenységiKörök *Held = HeldActivities();
    if (!Host || !Held)
        return;
    TTevékenységiKörList Request;
    Host->AddRequestActivities(Request);
    // Named first: an activity named from its code may be one held already.
    TTevékenységiKörList List = KeepableActivities(Request);
    Held->RemoveFromTevékenységiKörList(List);
    TvkTEAORPicker Picker(window());
    Picker.FillListFromTevékenységiKörList(List);
    // Without a name there is nothing the document could keep: the activity
    // stays as it was.
    if (vk::runModal(Picker) != QDialog::Accepted || Picker.Megnevezés().isEmpty())
        return;
    // The code goes in before the name. If the memo has the focus, its change event would
    // otherwise look the code up from the name, and a name the list does not know would empty the
    // code boxes just filled.
    vkTEAOR->SetXMLValue(Picker.TEÁOR());
    // The picked code stays: the name written next must not look it up again.
    FCopying = true;
    vk::guarded([this, &Picker] { vkmemTevekenysegiKorMegnevezes->SetText(Picker.Megnevezés()); });
    FCopying = false;
}

// Only a change made while the memo has the focus, such as typing, updates the code. Text arriving
// through a binding is handled by BindActivity, which does its own lookup.
void TvkLOTEAORTevekenysegiKor::MegnevezesChange(vk::Object *)
{
    if (vkmemTevekenysegiKorMegnevezes->hasFocus() && !FCopying)
        FillTEAORFromText();
}

// --- a further activity row ---

TvkLORSTEAORTevekenysegiKor::TvkLORSTEAORTevekenysegiKor(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    resize(lokit::CFrameWidth, 33);
    vkLOTevekenysegiKor = new TvkLOTEAORTevekenysegiKor(this);
    // The same offset as the main activity's input, so the rows line up under it and the left 140
    // pixels stay free for the chapter's label.
    vkLOTevekenysegiKor->move(140, 2);
}

// The base class runs first because the node is then read back through its ParentedNodeHandler. A
// node of another type gives null, and AssignControls binds nothing.
void TvkLORSTEAORTevekenysegiKor::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    FTevékenység = dynamic_cast<TTevékenység *>(ParentedNodeHandler());
}

void TvkLORSTEAORTevekenysegiKor::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (!FTevékenység)
        return;
    vkLOTevekenysegiKor->BindActivity(FTevékenység);
    lokit::Touch(FTevékenység);
}

// Undoes AssignControls in reverse: the input lets go of the activity before the base class
// releases the row.
void TvkLORSTEAORTevekenysegiKor::UnassignControls()
{
    vkLOTevekenysegiKor->UnbindActivity();
    FTevékenység = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- the activities chapter ---

TvkLOTEAORTevekenysegiKorok::TvkLOTEAORTevekenysegiKorok(QWidget *Parent) : TvkStripe(Parent)
{
    lokit::Label(this, QStringLiteral("Főtevékenység "), 0, 4);
    vkLOTKFotevekenyseg = new TvkLOTEAORTevekenysegiKor(this);
    vkLOTKFotevekenyseg->move(140, 2);
    lokit::Info(this, CActivityHint, 626, 7);
    vklblTovabbiTevekenyseg = lokit::Label(this, STovabbiTevekenyseg, 0, 42, 138);
    vklblTovabbiTevekenyseg->setWordWrap(true);
    vkLORSCTovabbiTevekenyseg = new TvkLORepeatStripeContainer(this);
    vkLORSCTovabbiTevekenyseg->setGeometry(0, 38, lokit::CFrameWidth, 33);
    vkLORSTKTovabbiTevekenyseg = new TvkLORSTEAORTevekenysegiKor(vkLORSCTovabbiTevekenyseg);
    vkLORSCTovabbiTevekenyseg->SetRSWarningNaming(QStringLiteral("A további tevékenység"));
    vkLORSCTovabbiTevekenyseg->SetOnStripesChanged(
        TNotifyEvent(this, &TvkLOTEAORTevekenysegiKorok::StripesChanged));
    vkLORSCTovabbiTevekenyseg->SetFirstChild(vkLORSTKTovabbiTevekenyseg);
    vkLORSCTovabbiTevekenyseg->FitHeightToRows();
    // The container spans the full width from y 38 and was created after the label, so without
    // this it would lie over the label at y 42.
    vklblTovabbiTevekenyseg->raise();
    // The rows start at 38 and 4 pixels are left below them: a container 33 high gives a frame of
    // 75.
    resize(lokit::CFrameWidth, 38 + vkLORSCTovabbiTevekenyseg->height() + 4);
}

void TvkLOTEAORTevekenysegiKorok::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FTevékenységiKörök = Value ? dynamic_cast<TTevékenységiKörök *>(Value->GetComponent()) : nullptr;
    if (!FTevékenységiKörök)
        return;
    // The container is told which sequence its rows come from before it receives the node that
    // owns it.
    vkLORSCTovabbiTevekenyseg->SetNamedSequence(FTevékenységiKörök->TovábbiTevékenység.get());
    vkLORSCTovabbiTevekenyseg->SetNodeHandler(FTevékenységiKörök);
}

void TvkLOTEAORTevekenysegiKorok::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FTevékenységiKörök)
        return;
    vkLOTKFotevekenyseg->BindActivity(FTevékenységiKörök->Főtevékenység);
    vkLORSCTovabbiTevekenyseg->AssignControls();
}

// Without a node the inner controls are left alone, so a repeated call does not unbind them twice.
void TvkLOTEAORTevekenysegiKorok::UnassignControls()
{
    if (FTevékenységiKörök) {
        vkLORSCTovabbiTevekenyseg->UnassignControls();
        vkLOTKFotevekenyseg->UnbindActivity();
    }
    FTevékenységiKörök = nullptr;
    TvkStripe::UnassignControls();
}

// None or one further activity shows the singular caption, two or more the plural.
void TvkLOTEAORTevekenysegiKorok::StripesChanged(vk::Object *)
{
    vklblTovabbiTevekenyseg->SetCaption(vkLORSCTovabbiTevekenyseg->RepeatStripes.size() > 1 ? STovabbiTevekenysegek
                                                                                              : STovabbiTevekenyseg);
}

// --- the executor's office's main activity ---

TvkLOTEAORFotevekenyseg::TvkLOTEAORFotevekenyseg(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 33);
    lokit::Label(this, QStringLiteral("Főtevékenység "), 0, 4);
    vkLOTKFotevekenyseg = new TvkLOTEAORTevekenysegiKor(this);
    vkLOTKFotevekenyseg->move(140, 2);
    lokit::Info(this, CActivityHint, 626, 7);
}

void TvkLOTEAORFotevekenyseg::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Here the node is the activity itself, not a chapter holding a main and further ones.
    FTevékenység = Value ? dynamic_cast<TTevékenység *>(Value->GetComponent()) : nullptr;
}

void TvkLOTEAORFotevekenyseg::AssignControls()
{
    TvkStripe::AssignControls();
    if (FTevékenység)
        vkLOTKFotevekenyseg->BindActivity(FTevékenység);
}

void TvkLOTEAORFotevekenyseg::UnassignControls()
{
    vkLOTKFotevekenyseg->UnbindActivity();
    FTevékenység = nullptr;
    TvkStripe::UnassignControls();
}

// --- duration of operation ---

TvkLOIdoMukodesIdotartama::TvkLOIdoMukodesIdotartama(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 27);
    vkcbHatarozatlan = new TvkCheckBox(this);
    vkcbHatarozatlan->SetCaption(QStringLiteral("határozatlan"));
    vkcbHatarozatlan->SetTxtChecked(QStringLiteral("true"));
    vkcbHatarozatlan->setGeometry(0, 2, 130, 21);
    TvkLabel *Fixed = lokit::Label(this, QStringLiteral("határozott, "), 140, 4);
    vkdsVegDatum = new TvkDateSimple(this);
    // Each position is computed from the width of the control before it, so the line stays
    // together when the label texts or the font change.
    vkdsVegDatum->move(Fixed->x() + Fixed->width() + 2, 1);
    TvkLabel *Till = lokit::Label(this, QStringLiteral("-ig "), vkdsVegDatum->x() + vkdsVegDatum->width() + 2, 4);
    lokit::Info(this, {QStringLiteral("Vagy a 'határozatlan' jelölendő, vagy a végdátum kitöltendő. ")},
                Till->x() + Till->width() + 4, 6);
    vkcbHatarozatlan->SetOnCheckedTrue(TCheckEvent(this, &TvkLOIdoMukodesIdotartama::HatarozatlanCheckedTrue));
    vkdsVegDatum->SetOnChange(TNotifyEvent(this, &TvkLOIdoMukodesIdotartama::VegDatumChange));
}

void TvkLOIdoMukodesIdotartama::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FMűködésIdőtartama = Value ? dynamic_cast<TMűködésIdőtartama *>(Value->GetComponent()) : nullptr;
}

void TvkLOIdoMukodesIdotartama::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FMűködésIdőtartama)
        return;
    lokit::Bind(FMűködésIdőtartama->Határozatlan, vkcbHatarozatlan);
    lokit::Bind(FMűködésIdőtartama->VégDátum, vkdsVegDatum);
    // Set only after both bindings, so values loaded into the controls do not count as user
    // changes. A document that holds both the mark and an end date is shown as it is, with neither
    // cleared.
    FControlsAssigned = true;
}

void TvkLOIdoMukodesIdotartama::UnassignControls()
{
    // Lowered before unbinding, so a change event raised while the controls are released cannot
    // clear the other value in the document.
    FControlsAssigned = false;
    if (FMűködésIdőtartama) {
        lokit::Unbind(FMűködésIdőtartama->VégDátum);
        lokit::Unbind(FMűködésIdőtartama->Határozatlan);
    }
    FMűködésIdőtartama = nullptr;
    TvkStripe::UnassignControls();
}

// Checking the box clears the end date in the model, not in the control. Unchecking does not come
// here and leaves the date as it is. The second argument is ignored, so the check is never
// refused.
void TvkLOIdoMukodesIdotartama::HatarozatlanCheckedTrue(vk::Object *, bool &)
{
    if (!FControlsAssigned || !FMűködésIdőtartama->VégDátum)
        return;
    // The boxes follow through the binding; their change must not clear the
    // box being checked.
    TFlagScope Scope(FExcluding);
    FMűködésIdőtartama->VégDátum->Clear();
}

// A date entered while the box is checked clears the mark. When the date changes because the box
// was just checked, FExcluding is true and the handler returns, otherwise the new check would be
// undone at once. The opposite direction needs no such flag, because the box's handler is attached
// to checking only.
void TvkLOIdoMukodesIdotartama::VegDatumChange(vk::Object *)
{
    if (FExcluding || !FControlsAssigned || !FMűködésIdőtartama->Határozatlan)
        return;
    FMűködésIdőtartama->Határozatlan->Clear();
}
