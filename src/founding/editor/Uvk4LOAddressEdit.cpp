/*
 * Edits the eleven parts of one structured address in a tool window whose top line offers the
 * document's other addresses for copying. SetTCTagoltCím binds the boxes directly to the address's
 * node handlers, so typing changes the document at once. OK therefore just hides the window, while
 * Cancel writes back the texts ShowEditor took when the window opened. Boxes, node handlers, field
 * definitions and copied texts are matched by index, in the order country to door. FCopying,
 * FEmptyingList and FClearing mark changes the window makes itself, so that its change handlers do
 * not take them for typing.
 */
#include "Uvk4LOAddressEdit.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "framework/model/UNodeTexts.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/ToolWindowKeys.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <map>
#include <tuple>

using namespace Uvk4LOXML;

namespace {

struct TFieldDef
{
    const char16_t *Hint;
    int MaxLength;
    Qt::Alignment Align;
};

const TFieldDef CFields[11] = {
    {u"Országkód", 3, Qt::AlignCenter},
    {u"Irányítószám", 20, Qt::AlignRight},
    {u"Helységnév", 64, Qt::AlignLeft},
    {u"Kerület", 64, Qt::AlignCenter},
    {u"Közterület neve", 64, Qt::AlignLeft},
    {u"Közterület jellege", 32, Qt::AlignCenter},
    {u"Házszám vagy helyrajzi szám", 50, Qt::AlignCenter},
    {u"Épület", 16, Qt::AlignCenter},
    {u"Lépcsőház", 16, Qt::AlignCenter},
    {u"Emelet, szint", 16, Qt::AlignCenter},
    {u"Ajtó", 16, Qt::AlignCenter},
};

// In table order: country to door.
std::array<TvkNodeHandler *, 11> Parts(TTCTagoltCím *Address)
{
    return {Address->Ország, Address->Irsz,   Address->Hely,      Address->Kerület, Address->Terület, Address->Jelleg,
            Address->Hsz,    Address->Épület, Address->Lépcsőház, Address->Szint,   Address->Ajtó};
}

void Caption(QWidget *Parent, const QString &Text, int X, int Y)
{
    auto *Label = new TvkLabel(Text, Parent);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(8);
    Label->setFont(Font);
    // The size depends on the font, so it is adjusted after the font is set.
    Label->adjustSize();
    Label->move(X, Y);
}

} // namespace

TvkLOAddressEdit::TvkLOAddressEdit(QWidget *Parent) : QWidget(Parent, Qt::Tool | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Címszerkesztés..."));
    setAutoFillBackground(true);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(8);
    setFont(Font);
    resize(601, 173);

    vkedtwlCimek = new TvkEditWithList(this);
    // The line cannot be typed into; its text comes from the list or from the code.
    vkedtwlCimek->SetReadOnly(true);
    vkedtwlCimek->setCursor(Qt::ArrowCursor);
    vkedtwlCimek->setGeometry(8, 8, 601 - 16, 22);
    // Two events are needed: the change event handles a text that changes outside a running
    // choice, and the choose event below handles the finished choice.
    vkedtwlCimek->SetOnChange(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
                                              vk::guarded([this] { CimekChange(); });
                                          })));
    vkedtwlCimek->SetOnChoose(TNotifyEvent(this, std::function<void(vk::Object *)>([this](vk::Object *) {
                                              vk::guarded([this] { CimekChosen(); });
                                          })));

    Caption(this, QStringLiteral("Cím:"), 8, 38);
    vkedtwlOrszagkod = new TvkEditWithList(this);
    vkedtIrsz = new TvkEdit(this);
    vkedtwlHelysegnev = new TvkEditWithList(this);
    vkedtKerulet = new TvkEdit(this);
    vkedtKozterulet = new TvkEdit(this);
    vkedtJelleg = new TvkEdit(this);
    vkedtHsz = new TvkEdit(this);
    vkedtEp = new TvkEdit(this);
    vkedtLph = new TvkEdit(this);
    vkedtEm = new TvkEdit(this);
    vkedtAj = new TvkEdit(this);
    const std::array<TvkEdit *, 11> All = Fields();
    for (size_t I = 0; I < All.size(); ++I) {
        All[I]->setToolTip(QString::fromUtf16(CFields[I].Hint));
        // The limit applies to the box, not to the node: an address copied in may hold a longer
        // part, which is why copying bypasses the boxes.
        All[I]->setMaxLength(CFields[I].MaxLength);
        All[I]->setAlignment(CFields[I].Align | Qt::AlignVCenter);
    }
    // Row one: country, postal code, city, district.
    vkedtwlOrszagkod->setGeometry(40, 36, 50, 22);
    vkedtwlOrszagkod->SetDropDownWidth(400);
    vkedtIrsz->setGeometry(96, 36, 60, 22);
    Caption(this, QStringLiteral("–"), 158, 38);
    vkedtwlHelysegnev->setGeometry(166, 36, 200, 22);
    Caption(this, QStringLiteral("város,"), 370, 31);
    Caption(this, QStringLiteral("község"), 370, 44);
    vkedtKerulet->setGeometry(420, 36, 60, 22);
    Caption(this, QStringLiteral("kerület"), 484, 38);
    // Row two: public space.
    vkedtKozterulet->setGeometry(40, 66, 270, 22);
    Caption(this, QStringLiteral("közterület"), 314, 61);
    Caption(this, QStringLiteral("neve"), 314, 74);
    vkedtJelleg->setGeometry(372, 66, 90, 22);
    Caption(this, QStringLiteral("közterület jellege"), 466, 61);
    Caption(this, QStringLiteral("(út, utca, tér, stb.)"), 466, 74);
    // Row three: number, building, staircase, floor, door, each box wide
    // enough for a real value ("1234/56 hrsz.", "Minta 0", "földszint"), its
    // caption under it.
    int X = 40;
    // Each box starts 6 pixels after the previous one ends, so X runs 40, 176, 280, 384, 488 and
    // the last box ends at 586, inside the window's 601.
    for (const auto &[Edit, Width, Lines] :
         {std::tuple<TvkEdit *, int, QStringList>{vkedtHsz, 130, {QStringLiteral("házszám,"), QStringLiteral("helyrajzi szám")}},
          {vkedtEp, 98, {QStringLiteral("épület")}},
          {vkedtLph, 98, {QStringLiteral("lépcsőház")}},
          {vkedtEm, 98, {QStringLiteral("emelet")}},
          {vkedtAj, 98, {QStringLiteral("ajtó")}}}) {
        Edit->setGeometry(X, 96, Width, 22);
        Caption(this, Lines.join(u' '), X, 120);
        X += Width + 6;
    }
    vkedtwlOrszagkod->SetInputFilter(ifUpperCase);
    FillCountryCodeList(vkedtwlOrszagkod);
    // textChanged also fires when the code sets a text, so PartChanged has to tell copying from
    // typing by FCopying.
    for (TvkEdit *Field : Fields())
        QObject::connect(Field, &QLineEdit::textChanged, this, [this] { vk::guarded([this] { PartChanged(); }); });

    btnClear = new QPushButton(QStringLiteral("Törlés"), this);
    btnClear->setGeometry(8, 140, 75, 25);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    // OK covers 435 to 510 and Cancel 518 to 593, which leaves 8 pixels between them and 8 to the
    // window's edge.
    btnOK->setGeometry(601 - 166, 140, 75, 25);
    btnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    btnCancel->setGeometry(601 - 83, 140, 75, 25);
    QObject::connect(btnOK, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnOKClick(); }); });
    QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnCancelClick(); }); });
    QObject::connect(btnClear, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnClearClick(); }); });

    // The filler gets the boxes once, here, because they stay the same. The nodes change with each
    // address and are set in SetTCTagoltCím.
    vkZipNoFiller1 = new TvkZipNoFiller(this);
    vkZipNoFiller1->SetZipNoControl(vkedtIrsz);
    vkZipNoFiller1->SetCity(vkedtwlHelysegnev);
    vkZipNoFiller1->SetDistrict(vkedtKerulet);
    vkZipNoFiller1->SetControlAfterAutofill(vkedtKozterulet);
}

TvkLOAddressEdit::~TvkLOAddressEdit()
{
    // Unbinds the boxes and the filler, since the handlers may live on and would otherwise point
    // at deleted objects. The bound address must still exist at this moment, because its parts are
    // visited.
    SetTCTagoltCím(nullptr);
}

std::array<TvkEdit *, 11> TvkLOAddressEdit::Fields() const
{
    return {vkedtwlOrszagkod, vkedtIrsz, vkedtwlHelysegnev, vkedtKerulet, vkedtKozterulet, vkedtJelleg,
            vkedtHsz,         vkedtEp,   vkedtLph,          vkedtEm,      vkedtAj};
}

// Moves the editor from one address to another; null just lets the old one go. The old parts are
// released before the new ones are bound, as both use the same boxes.
void TvkLOAddressEdit::SetTCTagoltCím(TTCTagoltCím *Value)
{
    if (Value == FTCTagoltCím)
        return;
    // This has to run while FTCTagoltCím is still the old address, because the subscription to be
    // ended is on that address's postal code.
    UnsubscribeZipNoFiller();
    if (FTCTagoltCím)
        for (TvkNodeHandler *Handler : Parts(FTCTagoltCím))
            if (Handler)
                Handler->SetXMLInputControl(nullptr);
    FTCTagoltCím = Value;
    if (!Value)
        return;
    const std::array<TvkEdit *, 11> All = Fields();
    const std::array<TvkNodeHandler *, 11> P = Parts(Value);
    for (size_t I = 0; I < P.size(); ++I)
        if (P[I])
            P[I]->SetXMLInputControl(All[I]);
    vkZipNoFiller1->SetCountryNode(Value->Ország);
    vkZipNoFiller1->SetZipNoNode(Value->Irsz);
    // The filler subscribes after the boxes are bound and its nodes are set, so it already knows
    // the new address when the first change arrives.
    Value->Irsz->SubscribeToOnChange(vkZipNoFiller1->ZipOrCountryChangedEvent());
    // The editor serves one address after another, its code box possibly
    // keeping the keyboard: the bound address is where a change begins.
    vkZipNoFiller1->AddressCopiedIn();
}

void TvkLOAddressEdit::UnsubscribeZipNoFiller()
{
    // A postal-code node set in the filler is the sign that a subscription exists.
    if (FTCTagoltCím && FTCTagoltCím->Irsz && vkZipNoFiller1->GetZipNoNode())
        FTCTagoltCím->Irsz->UnsubscribeFromOnChange(vkZipNoFiller1->ZipOrCountryChangedEvent());
    vkZipNoFiller1->SetZipNoNode(nullptr);
    vkZipNoFiller1->SetCountryNode(nullptr);
}

// Gives all boxes the same change event and keeps the handler in FOnChange as well, for
// PutPartTexts to call directly. While FClearing is set the boxes' events are dropped.
void TvkLOAddressEdit::DistributeOnChange(const std::function<void()> &Handler)
{
    FOnChange = Handler;
    const TNotifyEvent Event(this, std::function<void(vk::Object *)>([this, Handler](vk::Object *) {
                                 if (Handler && !FClearing)
                                     Handler();
                             }));
    for (TvkEdit *Field : Fields())
        Field->SetOnChange(Event);
}

// Builds the list of addresses to offer. Without a bound address or a document around it, the list
// ends up empty.
void TvkLOAddressEdit::FillEditList()
{
    FOffered.clear();
    std::map<QString, QStringList> Sorted;
    TLétesítőOkirat *Root = FindLétesítőOkirat(FTCTagoltCím);
    TvkDocument *Document = Root ? Root->GetDocument() : nullptr;
    if (Document) {
        // Every structured address below the root, in document order; the
        // first of equal texts keeps the entry.
        std::function<void(const vk::xml::Node &)> Walk = [&](const vk::xml::Node &Node) {
            for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
                if (!Child.isElement())
                    continue;
                // A node that has no handler, or whose handler has an XML input, is passed over
                // together with everything below it.
                TvkNodeHandler *Handler = Document->GetHandler(Child);
                if (!Handler || Handler->GetXMLInput())
                    continue;
                // An address is taken as a whole and not searched further; any other element is
                // walked into.
                if (auto *Address = dynamic_cast<TTCTagoltCím *>(Handler)) {
                    TCím Record;
                    Address->GetCím(Record);
                    const QString Text = Record.AsString();
                    if (!Text.isEmpty())
                        Sorted.emplace(Text, QStringList{Record.Ország, Record.Irsz, Record.Hely, Record.Kerület,
                                                         Record.Terület, Record.Jelleg, Record.Hsz, Record.Épület,
                                                         Record.Lépcsőház, Record.Szint, Record.Ajtó});
                } else {
                    Walk(Child);
                }
            }
        };
        Walk(Root->GetXMLNode());
    }
    QStringList Lines;
    QList<std::pair<QString, QStringList>> Ordered(Sorted.begin(), Sorted.end());
    // The map orders by character codes, which puts accented letters after "z". Sorting again by
    // locale gives the order a reader expects.
    std::sort(Ordered.begin(), Ordered.end(),
              [](const auto &A, const auto &B) { return QString::localeAwareCompare(A.first, B.first) < 0; });
    // Lines and FOffered are filled side by side, so the row of a text in the list is also the
    // index of its parts.
    for (const auto &[Text, Parts] : Ordered) {
        Lines.append(Text);
        FOffered.append(Parts);
    }
    vkedtwlCimek->SetLines(Lines);
    vkedtwlCimek->SetButtonVisible(!Lines.isEmpty());
}

QStringList TvkLOAddressEdit::OfferedAddresses() const
{
    return vkedtwlCimek->GetLines();
}

void TvkLOAddressEdit::CimekChange()
{
    // A row chosen from the list is copied once, when the choice is complete.
    if (FEmptyingList || vkedtwlCimek->IsChoosing())
        return;
    // A text not in the list, such as the emptied line, gives -1, which CopyOffered turns down.
    // The texts are unique because they were map keys, so the row found is the right one.
    CopyOffered(vkedtwlCimek->GetLines().indexOf(vkedtwlCimek->text()));
}

void TvkLOAddressEdit::CimekChosen()
{
    CopyOffered(vkedtwlCimek->GetLines().indexOf(vkedtwlCimek->text()));
}

void TvkLOAddressEdit::CopyOffered(qsizetype Index)
{
    if (Index < 0 || Index >= FOffered.size() || !FTCTagoltCím)
        return;
    // Copied whole: a part longer than its box would reach the address cut
    // if it went through the box.
    const QScopedValueRollback<bool> Copying(FCopying, true);
    // The boxes report their new texts to PartChanged meanwhile; FCopying keeps it from emptying
    // the line that was just chosen.
    PutPartTexts(FOffered.at(Index));
}

// Once a part is edited, the address no longer matches the one chosen at the top, so that line is
// emptied.
void TvkLOAddressEdit::PartChanged()
{
    if (FCopying || vkedtwlCimek->text().isEmpty())
        return;
    // Emptying the line raises its change event, which CimekChange ignores while this flag is set.
    const QScopedValueRollback<bool> Emptying(FEmptyingList, true);
    vkedtwlCimek->setText(QString());
}

QStringList TvkLOAddressEdit::PartTexts() const
{
    // Without an address there are still eleven texts, all empty, so the indexes stay valid.
    return FTCTagoltCím ? NodeTextsOf(Parts(FTCTagoltCím)) : QStringList(11, QString());
}

// Writes the texts straight into the nodes. They have to come in the order of Parts(), as
// PartTexts and FillEditList deliver them.
void TvkLOAddressEdit::PutPartTexts(const QStringList &Texts)
{
    if (!FTCTagoltCím)
        return;
    // The postal-code filler, told of the new parts, must not move the focus
    // around meanwhile.
    vkZipNoFiller1->SetChangesFocus(false);
    PutNodeTexts(Parts(FTCTagoltCím), Texts);
    vkZipNoFiller1->SetChangesFocus(true);
    vkZipNoFiller1->AddressCopiedIn();
    // A box that shows a part cut reports no change when only the part
    // beyond its length differs: the input hears of the address here.
    if (FOnChange)
        FOnChange();
}

void TvkLOAddressEdit::ShowEditor()
{
    // What the address holds, not what the boxes show of it.
    if (!isVisible()) {
        // Taken only when the window was hidden. A second call while it is open must not replace
        // the copy, or Cancel would bring back the half-edited address.
        FCancelCopy = PartTexts();
        // The companions are nodes outside the address that Cancel has to restore together with
        // it.
        FCompanionCopy = NodeTextsOf(FCompanions);
        // Nothing is chosen yet: the line at the top shows no other address.
        const QScopedValueRollback<bool> Emptying(FEmptyingList, true);
        vkedtwlCimek->setText(QString());
    }
    ShowToolWindow(this);
}

// OK, Cancel, Clear and closing the window all end here. FOnClose runs last, so the address
// already has its final content when the input hears of it.
void TvkLOAddressEdit::HideEditor()
{
    HideToolWindow(this);
    if (FOnClose)
        FOnClose();
}

void TvkLOAddressEdit::btnOKClick()
{
    HideEditor();
}

void TvkLOAddressEdit::btnCancelClick()
{
    // The address filled again is no new entry: the frame leaves alone the
    // flag that comes back with it.
    const QScopedValueRollback<bool> Cancelling(FCancelling, true);
    PutPartTexts(FCancelCopy);
    // The companions follow the address because PutPartTexts calls FOnChange; whatever that
    // changes in them is overwritten with the stored texts.
    PutNodeTexts(FCompanions, FCompanionCopy);
    HideEditor();
}

void TvkLOAddressEdit::btnClearClick()
{
    vkedtwlCimek->setText(QString());
    // The memo follows once, after the last part is gone: a half-emptied
    // address must not count as a filled one.
    FClearing = true;
    if (FTCTagoltCím)
        FTCTagoltCím->Clear();
    FClearing = false;
    // The dropped change events are not repeated, so the input learns of the emptied address
    // through FOnClose. Clearing cannot be cancelled afterwards: the next ShowEditor copies the
    // empty parts.
    HideEditor();
}

void TvkLOAddressEdit::keyPressEvent(QKeyEvent *Event)
{
    // Esc is "Mégse", Enter "OK".
    if (HandleToolWindowKey(this, Event, btnOK, btnCancel))
        return;
    QWidget::keyPressEvent(Event);
}

void TvkLOAddressEdit::closeEvent(QCloseEvent *Event)
{
    // Closing only hides: the input releases the editor.
    Event->ignore();
    // The window's close button keeps the edits, as OK does; the stored copy is not written back.
    vk::guarded([this] { HideEditor(); });
}
