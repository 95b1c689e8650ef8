/*
 * Builds the activities chapter of a contract template: one panel for the main activity and a
 * repeating list of rows for the others. Each row wraps the same kind of panel, and BindActivity
 * is the one place where a panel's code box and memo are tied to data nodes or let go. The chapter
 * passes the nodes down in SetNodeHandler and AssignControls, and rows find their owning
 * activities by walking up from their entry. On entry a panel may open a toolbar whose button
 * copies an activity from the open request. Whether codes print is one chapter setting, applied
 * again whenever the rows change.
 */
#include "Uvk4SZM_tevekenysegi_kor.h"

#include "USZMStripeKit.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4TEAORPicker.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/UDocumentHost.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4TEAOR.h"

#include "platform/widgets/ModalRunner.h"

#include <QToolButton>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

// One chapter class's texts. Point numbers stand in a column NumberWidth wide.
struct TSZMTevekenysegTexts
{
    // The chapter keeps a reference to this struct in FTexts, so an instance must outlive the
    // chapters built from it. The two constants below do, as they have static storage.
    int NumberWidth;
    const char16_t *Point1, *Caption1, *Point2, *Caption2;
    // Shown on screen only, while codes are not printed; null for none.
    const char16_t *Note;
    // The information icon's lines beside the second point; empty for none.
    QStringList InfoLines;
    // Codes never print (Kft forms); the rows are lettered.
    bool Numbered;
};

namespace {

constexpr int CWidth = 666;
constexpr int CPanelHeight = 31;
constexpr int CMemoGap = 6;

const TSZMTevekenysegTexts CPlain = {
    45, u"3.1.", u"Főtevékenység:", u"3.2.", u"Egyéb tevékenységi kör(ök):",
    u"Amennyiben szeretné, hogy a TEÁOR kódok szerepeljenek a nyomtatásban, kérjük, jelölje be az 'Egyéb' menü "
    u"'TEÁOR nyomtatása szerződésmintára' pontját!",
    {}, false};

const TSZMTevekenysegTexts CNumbered = {
    16, u"1. ", u"Főtevékenység ", u"2. ", u"További tevékenységi kör(ök) ", nullptr,
    {u"A TEÁOR számot nem kell feltüntetni "_s, u"(nyomtatásban nem jelenik meg), csak "_s,
     u"a könnyebb kitöltést segíti. "_s, u"A főtevékenység kitöltése kötelező. "_s},
    true};

// The template keeps no code for an activity without one: four empty boxes are "".
class TvkSZMTEAORBox final : public TvkTEAOR
{
public:
    using TvkTEAOR::TvkTEAOR;
    QString GetXMLValue() override
    {
        // The trimmed copy serves only for the test. A partly filled code goes back with its
        // blanks, so the position of the typed characters is kept.
        const QString Value = TvkTEAOR::GetXMLValue();
        return TrimSpacesAndControls(Value).isEmpty() ? QString() : Value;
    }
};

void Release(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    // Detaches only while the handler still points at this control. A handler that another control
    // has taken over in the meantime keeps its new control.
    if (Handler && Handler->GetXMLInputControl() == Control)
        Handler->SetXMLInputControl(nullptr);
}

} // namespace

// --- the activity panel

TvkSZM_Tevekenysegi_kor_panel::TvkSZM_Tevekenysegi_kor_panel(QWidget *Parent)
    : TvkSZM_Tevekenysegi_kor_panel(false, Parent)
{
}

// The unnamed flag only tells this constructor apart from the public one; its value is not read.
// PlaceMemo below runs the base MemoLeft even for the numbered panel, because virtual calls in a
// base constructor do not reach the derived class.
TvkSZM_Tevekenysegi_kor_panel::TvkSZM_Tevekenysegi_kor_panel(bool, QWidget *Parent) : TvkStripe(Parent)
{
    resize(CWidth - 45, CPanelHeight);
    vkTEAOR1 = new TvkSZMTEAORBox(this);
    vkTEAOR1->move(0, 2);
    // The width of 300 is provisional; PlaceMemo stretches the memo at the end of the constructor.
    vkMemo1 = Memo(this, vkTEAOR1->geometry().right() + 1 + CMemoGap, 2, 300);
    TEAORFiller1 = new TTEAORFiller(this);
    TEAORFiller1->SetTEAOR(vkTEAOR1);
    TEAORFiller1->SetTextControl(vkMemo1);
    PlaceMemo();
}

TvkSZM_Tevekenysegi_kor_panel::~TvkSZM_Tevekenysegi_kor_panel()
{
    // The toolbar is a child of the host's widget, not of this panel, so it would stay on screen
    // if the panel did not remove it.
    ReleaseToolbar();
    // Only while the handlers live (a freed handler clears the stripe's reference).
    if (GetNodeHandler())
        BindActivity(nullptr, nullptr, nullptr);
}

int TvkSZM_Tevekenysegi_kor_panel::MemoLeft() const
{
    return vkTEAOR1->geometry().right() + 1 + CMemoGap;
}

void TvkSZM_Tevekenysegi_kor_panel::PlaceMemo()
{
    // The memo always reaches the panel's right edge.
    const int Left = MemoLeft();
    // In a panel 621 wide with the memo starting at 100, the memo gets 521 pixels. The floor of 40
    // keeps the width positive when the panel is narrower than what stands before the memo.
    vkMemo1->setGeometry(Left, vkMemo1->y(), std::max(40, width() - Left), vkMemo1->height());
    vkMemo1->update();
}

void TvkSZM_Tevekenysegi_kor_panel::resizeEvent(QResizeEvent *Event)
{
    TvkStripe::resizeEvent(Event);
    // A resize event may come before the constructor has created the memo.
    if (vkMemo1)
        PlaceMemo();
}

void TvkSZM_Tevekenysegi_kor_panel::BindActivity(IvkXMLHandlerComponent *Code, IvkXMLHandlerComponent *Name,
                                                 TCégTevékenységiKöre *Activities)
{
    // Must be tested before FCode and FName are used, since Release calls into them. Once they are
    // null, Release skips them and the new handlers are bound as if for the first time.
    if (!GetNodeHandler()) {
        // The former activity was freed with its document.
        FCode = nullptr;
        FName = nullptr;
    }
    // An unchanged handler is not bound again. For a changed one the old handler lets go of the
    // control first, so two nodes do not hold the same box.
    if (FCode != Code) {
        Release(FCode, vkTEAOR1);
        FCode = Code;
        Bind(Code, vkTEAOR1);
    }
    if (FName != Name) {
        Release(FName, vkMemo1);
        FName = Name;
        Bind(Name, vkMemo1);
    }
    SZMCégTevékenységiKöre = Activities;
    // Watched, so a freed activity is never touched.
    SetNodeHandler(Code);
}

void TvkSZM_Tevekenysegi_kor_panel::DoEnter()
{
    TvkStripe::DoEnter();
    // One toolbar at a time, and none for a panel that is not bound to a template's activities.
    if (FTEAORToolbar || !SZMCégTevékenységiKöre)
        return;
    // The toolbar only while a registration request with activities is open beside the template.
    IvkDocumentHost *Host = FindDocumentHost(this);
    if (!Host || !Host->HasRequestActivities() || !Host->HostWidget())
        return;
    FTEAORToolbar = new TvkTEAORToolbar(Host->HostWidget());
    FTEAORToolbar->setWindowTitle(QString::fromUtf16(SBemásolás));
    FTEAORToolbar->SetReferenceControl(this);
    FTEAORToolbar->show();
    FTEAORToolbar->raise();
    FTEAORToolbar->AlignToReferenceControl();
    // The panel is the context object of the connection, so Qt drops the connection when the panel
    // is destroyed, even if the toolbar is still waiting to be deleted.
    connect(FTEAORToolbar->sbtnLaunchTEAORPicker, &QToolButton::clicked, this,
            [this] { vk::guarded([this] { CopyFromRequest(); }); });
}

void TvkSZM_Tevekenysegi_kor_panel::DoExit()
{
    ReleaseToolbar();
    TvkStripe::DoExit();
}

void TvkSZM_Tevekenysegi_kor_panel::ReleaseToolbar()
{
    if (!FTEAORToolbar)
        return;
    // Never freed inside its own button's click.
    FTEAORToolbar->hide();
    FTEAORToolbar->deleteLater();
    // Cleared at once, because deleteLater acts only when control returns to the event loop.
    // DoEnter can then open a new toolbar while the old one is still pending.
    FTEAORToolbar = nullptr;
}

void TvkSZM_Tevekenysegi_kor_panel::CopyFromRequest()
{
    // Looked up again on each click, as the request may have been closed since the toolbar was
    // shown.
    IvkDocumentHost *Host = FindDocumentHost(this);
    if (!Host || !Host->HasRequestActivities())
        return;
    TTevékenységiKörList List;
    Host->AddRequestActivities(List);
    // What the template holds already is not offered.
    if (SZMCégTevékenységiKöre)
        SZMCégTevékenységiKöre->RemoveFromTevékenységiKörList(List);
    TvkTEAORPicker Picker(window());
    Picker.FillListFromTevékenységiKörList(List);
    // Cancelling leaves the code and the name untouched.
    if (vk::runModal(Picker) != QDialog::Accepted)
        return;
    vkTEAOR1->SetXMLValue(Picker.TEÁOR());
    // Written after the code, so the picked name is the one that stays even if the filler reacts
    // to the new code.
    vkMemo1->SetText(Picker.Megnevezés());
}

TvkSZM_Tevekenysegi_kor_panel_numbered::TvkSZM_Tevekenysegi_kor_panel_numbered(QWidget *Parent)
    : TvkSZM_Tevekenysegi_kor_panel(true, Parent)
{
    cilblNumbering = Label(this, QString(), vkTEAOR1->geometry().right() + 1 + CMemoGap, 6, 0);
    cilblNumbering->hide();
    cilblNumbering->GetPrintSettings()->SetPrintable(false);
    // Placed again now that the object is of this class, so the override of MemoLeft is used.
    PlaceMemo();
}

int TvkSZM_Tevekenysegi_kor_panel_numbered::MemoLeft() const
{
    const int Base = TvkSZM_Tevekenysegi_kor_panel::MemoLeft();
    // isHidden asks for the label's own state. isVisible would also be false while a parent is not
    // yet shown, and the memo would then cover the label.
    if (!cilblNumbering || cilblNumbering->isHidden())
        return Base;
    // QRect::right() is the last pixel inside the label, so 1 is added before the gap of 3. A
    // label at 100 that is 20 wide ends at 119, and the memo starts at 123.
    return cilblNumbering->geometry().right() + 1 + 3;
}

void TvkSZM_Tevekenysegi_kor_panel_numbered::SetSorszám(const QString &Text)
{
    if (TrimSpacesAndControls(Text).isEmpty()) {
        cilblNumbering->SetCaption(QString());
        cilblNumbering->hide();
        cilblNumbering->GetPrintSettings()->SetPrintable(false);
    } else {
        cilblNumbering->SetCaption(Text);
        // Sized after the new caption is set, because the next call keeps this width and takes
        // only the position and the height from the panel and its memo.
        cilblNumbering->adjustSize();
        cilblNumbering->setGeometry(TvkSZM_Tevekenysegi_kor_panel::MemoLeft(), vkMemo1->y(), cilblNumbering->width(),
                                    vkMemo1->height());
        cilblNumbering->show();
        cilblNumbering->GetPrintSettings()->SetPrintable(true);
    }
    // Needed in both branches: the memo moves right to make room for the label, or back when the
    // label disappears.
    PlaceMemo();
}

// --- rows

TvkSZMRS_tevekenysegi_kor::TvkSZMRS_tevekenysegi_kor(QWidget *Parent)
    : TvkSZMRS_tevekenysegi_kor(new TvkSZM_Tevekenysegi_kor_panel(), Parent)
{
}

TvkSZMRS_tevekenysegi_kor::TvkSZMRS_tevekenysegi_kor(TvkSZM_Tevekenysegi_kor_panel *APanel, QWidget *Parent)
    : TvkRepeatStripe(Parent), Panel(APanel)
{
    // The embedded panel is the row's first child.
    Panel->setObjectName(QString());
    Panel->setParent(this);
    Panel->move(0, 0);
    // Needed because QWidget::setParent hides the widget. From here on the row owns the panel.
    Panel->show();
    resize(CWidth - 45, Panel->height() + 2);
    Panel->resize(ButtonsLeft() - 2, Panel->height());
}

void TvkSZMRS_tevekenysegi_kor::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_CégTevékenységiKöre *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_tevekenysegi_kor::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    // The chapter may have resized the row since it was built, so the panel is fitted again to end
    // 2 pixels before the row's buttons.
    Panel->resize(ButtonsLeft() - 2, Panel->height());
    if (!FEntry)
        return;
    // The template's activities are the list's owner.
    TCégTevékenységiKöre *Activities = nullptr;
    // Climbs two levels, from the entry to its list and from there to the list's owner. If the
    // owner is of another kind, Activities stays null; the row is still bound, but its panel
    // offers no toolbar.
    if (IvkXMLHandlerComponent *List = FEntry->ParentNode())
        if (IvkXMLHandlerComponent *Owner = List->ParentNode())
            Activities = dynamic_cast<TCégTevékenységiKöre *>(Owner->GetComponent());
    Panel->BindActivity(FEntry->TEÁOR_08, FEntry->TevékenységiKörMegnevezés, Activities);
    UpdateSorszám();
}

void TvkSZMRS_tevekenysegi_kor::UnassignControls()
{
    Panel->BindActivity(nullptr, nullptr, nullptr);
    TvkRepeatStripe::UnassignControls();
}

TvkSZMRS_tevekenysegi_kor_numbered::TvkSZMRS_tevekenysegi_kor_numbered(QWidget *Parent)
    : TvkSZMRS_tevekenysegi_kor(new TvkSZM_Tevekenysegi_kor_panel_numbered(), Parent)
{
}

void TvkSZMRS_tevekenysegi_kor_numbered::UpdateSorszám()
{
    TvkSZMRS_tevekenysegi_kor::UpdateSorszám();
    // Valid because this class's only constructor passes a numbered panel.
    auto *Numbered = static_cast<TvkSZM_Tevekenysegi_kor_panel_numbered *>(Panel);
    QString Text;
    IvkXMLHandlerComponent *Parent = FEntry ? FEntry->ParentNode() : nullptr;
    const auto *List = Parent ? dynamic_cast<TFelsorolásBase *>(Parent->GetComponent()) : nullptr;
    // With a single row, or without a number node, Text stays empty and SetSorszám hides the
    // label. Otherwise a stored 2 becomes its letter followed by a closing bracket. The count
    // comes from the list, so rows have to be updated again when the list grows or shrinks.
    if (FEntry && FEntry->Sorszám && List && List->AlrovatCount() >= 2)
        Text = IntToItemLetters(FEntry->Sorszám->GetXMLNode().peekText().trimmed().toInt()) + u')';
    Numbered->SetSorszám(Text);
}

// --- the chapters

TvkSZMTevekenysegChapterBase::TvkSZMTevekenysegChapterBase(const TSZMTevekenysegTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    const int NW = Texts.NumberWidth;
    int Y = 0;
    // The numbered form has no note. lblNote then stays null, and ApplyPrintTEAOR tests for that.
    if (Texts.Note) {
        lblNote = Label(this, S(Texts.Note), 0, Y, CWidth - 10, false, true);
        lblNote->GetPrintSettings()->SetPrintable(false);
        QPalette Palette = lblNote->palette();
        Palette.setColor(QPalette::WindowText, Qt::darkRed);
        lblNote->setPalette(Palette);
        Y = lblNote->geometry().bottom() + 1 + 6;
    }
    lblPoint1 = Label(this, S(Texts.Point1), 0, Y, NW);
    Label(this, S(Texts.Caption1), NW, Y);
    Y += 22;
    vkFotevekenyseg = new TvkSZM_Tevekenysegi_kor_panel(this);
    // The panel ends 50 pixels before the chapter's right edge: 666 - 45 - 50 = 571 wide in the
    // plain form, 666 - 16 - 50 = 600 in the numbered one.
    vkFotevekenyseg->setGeometry(NW, Y, CWidth - NW - 50, CPanelHeight);
    Y += CPanelHeight + 4;
    lblPoint2 = Label(this, S(Texts.Point2), 0, Y, NW);
    TvkLabel *L = Label(this, S(Texts.Caption2), NW, Y);
    if (!Texts.InfoLines.isEmpty())
        vkInfo1 = Info(this, Texts.InfoLines, L->geometry().right() + 4, Y + 2);
    // Y runs down the chapter. Without a note the second point stands at 0 + 22 + 31 + 4 = 57 and
    // the rows start at 79.
    Y += 22;
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    TvkRepeatStripe *First = Texts.Numbered ? static_cast<TvkRepeatStripe *>(new TvkSZMRS_tevekenysegi_kor_numbered())
                                            : static_cast<TvkRepeatStripe *>(new TvkSZMRS_tevekenysegi_kor());
    vkRepeatStripeContainer1->setGeometry(NW, Y, CWidth - NW, First->height());
    First->resize(CWidth - NW, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    // Rows added later follow the code-printing setting.
    vkRepeatStripeContainer1->OnStripesChanged = TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { ApplyPrintTEAOR(); }));
    Y += First->height() + 6;
    resize(CWidth, Y);
    // Comes last, since it reaches into both the main panel and the container's rows.
    ApplyPrintTEAOR();
}

void TvkSZMTevekenysegChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Activities = Value ? dynamic_cast<TCégTevékenységiKöre *>(Value->GetComponent()) : nullptr;
    if (!Activities) {
        // The unnumbered chapters hand the list on whatever it is; the numbered one only its own kind.
        if (!FTexts.Numbered && Value)
            vkRepeatStripeContainer1->SetNodeHandler(Value);
        return;
    }
    FCégTevékenységiKöre = Activities;
    if (Activities->Felsorolás)
        vkRepeatStripeContainer1->SetFelsorolás(Activities->Felsorolás);
}

void TvkSZMTevekenysegChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (FCégTevékenységiKöre && FCégTevékenységiKöre->Főtevékenység)
        vkFotevekenyseg->BindActivity(FCégTevékenységiKöre->Főtevékenység->TEÁOR_08,
                                      FCégTevékenységiKöre->Főtevékenység->TevékenységiKörMegnevezés,
                                      FCégTevékenységiKöre);
    vkRepeatStripeContainer1->AssignControls();
    // Renumbers the rows once they are all bound; this leads to the letters only in the numbered
    // form.
    if (FTexts.Numbered)
        vkRepeatStripeContainer1->SorszámFrissítés();
    // Applied again because assigning may have brought in rows that do not carry the setting yet.
    ApplyPrintTEAOR();
}

void TvkSZMTevekenysegChapterBase::UnassignControls()
{
    vkFotevekenyseg->BindActivity(nullptr, nullptr, nullptr);
    TvkStripe::UnassignControls();
}

void TvkSZMTevekenysegChapterBase::SetFejezet(const QString &Value)
{
    // Only the plain forms follow the chapter number: "4" gives "4.1." and "4.2.". Until a value
    // arrives, the texts of CPlain stand; an empty first value equals the initial FFejezet and
    // changes nothing.
    if (FTexts.Numbered || Value == FFejezet)
        return;
    FFejezet = Value;
    lblPoint1->SetCaption(Value + u".1."_s);
    lblPoint2->SetCaption(Value + u".2."_s);
}

void TvkSZMTevekenysegChapterBase::SetPrintTEAOR(bool Value)
{
    FPrintTEAOR = Value;
    ApplyPrintTEAOR();
}

void TvkSZMTevekenysegChapterBase::ApplyPrintTEAOR()
{
    // The Kft forms never print codes.
    const bool Print = FPrintTEAOR && !FTexts.Numbered;
    // The note depends on the setting alone, as it tells the user how to switch printing on; once
    // codes print, it disappears.
    if (lblNote)
        lblNote->setVisible(!FPrintTEAOR);
    vkFotevekenyseg->vkTEAOR1->GetPrintSettings()->SetPrintable(Print);
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
        if (auto *R = dynamic_cast<TvkSZMRS_tevekenysegi_kor *>(Row))
            R->Panel->vkTEAOR1->GetPrintSettings()->SetPrintable(Print);
}

TvkSZM_tevekenysegi_kor::TvkSZM_tevekenysegi_kor(QWidget *Parent) : TvkSZMTevekenysegChapterBase(CPlain, Parent) {}

// Shares CPlain with the class above; the two stay apart because each declares a stripe class of
// its own.
TvkSZM_tevekenysegi_kor_ec::TvkSZM_tevekenysegi_kor_ec(QWidget *Parent) : TvkSZMTevekenysegChapterBase(CPlain, Parent)
{
}

TvkSZM_tevekenysegi_kor_numbered::TvkSZM_tevekenysegi_kor_numbered(QWidget *Parent)
    : TvkSZMTevekenysegChapterBase(CNumbered, Parent)
{
}
