/*
 * Shows and edits one postal address as a set of boxes, either in a Hungarian look with digit
 * boxes for the postal code or in one with a country code and a free code field. An address type
 * must be chosen before a handler is bound; binding then ties each address part to its box and
 * lets the postal-code filler watch the code. Whole addresses put in at once pass through CopyIn,
 * which keeps the filler from moving the focus. The picker dialogs gather the addresses of one or
 * two documents, preview the chosen one in a disabled address of their own, and the caller copies
 * from that preview after OK.
 */
#include "Uvk4Address.h"

#include "courtform/editor/Uvk4PartyBlock.h"
#include "courtform/model/Uvk4XMLElementTypes.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4SmallCaptions.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"

#include "platform/Exception.h"
#include "platform/widgets/ModalRunner.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <map>

using namespace Uvk4XMLGenerator;
using namespace Qt::StringLiterals;

namespace {

constexpr int CRowHeight = 26;
constexpr int CTitleWidth = 150;

// A flat button whose caption stands at its right edge, next to the boxes it
// fills. Drawn here rather than through a style sheet, which would give every
// address of a long request a style of its own.
class TRightAlignedButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button from an option whose text was emptied, so background, hover and
    // pressed states stay native. The saved caption is then drawn right-aligned inside the style's
    // own contents rectangle. With the text left in the option the caption would be drawn twice,
    // once in the style's place and once at the right.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter Painter(this);
        QStyleOptionButton Option;
        initStyleOption(&Option);
        const QString Caption = Option.text;
        Option.text.clear();
        Painter.drawControl(QStyle::CE_PushButton, Option);
        const QRect Contents = style()->subElementRect(QStyle::SE_PushButtonContents, &Option, this);
        Painter.drawItemText(Contents, Qt::AlignRight | Qt::AlignVCenter | Qt::TextShowMnemonic, Option.palette,
                             isEnabled(), Caption, QPalette::ButtonText);
    }
};

// One document shared by all addresses of the process, created empty on first use. It stays set
// until SetAddressPickerSecondDocument replaces it, and while it is set LaunchAddressPicker opens
// the dual picker instead of the plain one.
vk::xml::DocumentPtr &SecondDocument()
{
    static vk::xml::DocumentPtr Document;
    return Document;
}

TvkEdit *NewAddressEdit(QWidget *Parent, const QString &Hint, int MaxLength, bool Centred, const QRect &Geometry)
{
    auto *Edit = new TvkEdit(Parent);
    Edit->setToolTip(Hint);
    Edit->SetMaxLength(MaxLength);
    if (Centred)
        Edit->setAlignment(Qt::AlignCenter);
    Edit->setGeometry(Geometry);
    return Edit;
}

// A null handler is skipped, so an address part without a node leaves its box unbound instead of
// failing.
void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    if (Handler)
        Handler->SetXMLInputControl(Control);
}

void Unbind(IvkXMLHandlerComponent *Handler)
{
    if (Handler)
        Handler->SetXMLInputControl(nullptr);
}

QString ChildText(const vk::xml::Node &Node, const char16_t *Name)
{
    return ChildLeafText(Node, QString::fromUtf16(Name));
}

void SetChildText(vk::xml::Node &Node, const QString &Name, const QString &Text)
{
    Node.childOrCreate(Name).setText(Text);
}

// Walks the tree depth first in document order and adds to Found, keyed by the address as text. An
// address element is a leaf here: its own children are not searched for further addresses.
void CollectFrom(const vk::xml::Node &Node, TAddressTypeSet Accepted, std::map<QString, vk::xml::Node> &Found)
{
    for (vk::xml::Node Child = FirstChildOf(Node); !Child.isNull(); Child = NextSiblingOf(Child)) {
        if (!Child.isElement())
            continue;
        if (Child.localName() != QStringLiteral("TagoltCím")) {
            CollectFrom(Child, Accepted, Found);
            continue;
        }
        // This looks at the direct parent, so an address standing immediately under this element
        // is left out, while one nested deeper below it would still be collected.
        if (Node.localName() == QStringLiteral("JogiKépviselőAdatai"))
            continue;
        // Accepted is a bit set: with both types in it every address passes this test, with one
        // type the others drop out.
        if (!(AddressTypeOfNode(Child) & Accepted))
            continue;
        // An address without a town is taken as not filled in and is not offered.
        if (ChildText(Child, u"Hely").isEmpty())
            continue;
        // emplace keeps the entry already there, so of several addresses reading the same the
        // first in document order is offered. This also makes each offered text unique, which
        // ListChanged relies on when it finds an address by its text.
        Found.emplace(AddressToText(Child), Child);
    }
}

} // namespace

TvkLabel *NewSmallLabel(QWidget *Parent, const QString &Caption, const QRect &Geometry)
{
    auto *Label = new TvkLabel(Caption, Parent);
    QFont Font = Label->font();
    // Two points smaller than the usual font but not below 6: a 9 point font gives 7, a 7 point
    // font gives 6. A font sized in pixels reports -1 and so gets 6 as well.
    Font.setPointSize(std::max(6, Font.pointSize() - 2));
    Label->setFont(Font);
    Label->setGeometry(Geometry);
    return Label;
}

// A missing or empty country counts as Hungarian, and letter case does not matter: "" and "hu"
// give atHungarian, "AT" gives atForeign.
TAddressTypes AddressTypeOfNode(const vk::xml::Node &Node)
{
    const QString Country = ChildText(Node, u"Ország").toUpper();
    return !Country.isEmpty() && Country != QStringLiteral("HU") ? atForeign : atHungarian;
}

void SetAddressPickerSecondDocument(const vk::xml::DocumentPtr &Document)
{
    SecondDocument() = Document;
}

vk::xml::DocumentPtr AddressPickerSecondDocument()
{
    return SecondDocument();
}

// Gives an empty list for a null document or one without a root element. The nodes in the result
// belong to XML, so use them together with the document they came from.
QList<TPickableAddress> CollectPickableAddresses(const vk::xml::Document *XML, TAddressTypeSet Accepted)
{
    QList<TPickableAddress> Result;
    if (!XML)
        return Result;
    const vk::xml::Node Root = XML->documentElement();
    if (Root.isNull())
        return Result;
    // The map removes duplicates and later finds the node for a text; its own order is by
    // character code, which would put accented initials after z. The texts are therefore sorted
    // separately and the nodes looked up again in that order.
    std::map<QString, vk::xml::Node> Found;
    CollectFrom(Root, Accepted, Found);
    QStringList Texts;
    for (const auto &[Text, Node] : Found)
        Texts << Text;
    // Sorted as the user reads them, not by code points.
    std::sort(Texts.begin(), Texts.end(), [](const QString &A, const QString &B) {
        return QString::localeAwareCompare(A, B) < 0;
    });
    for (const QString &Text : Texts)
        Result.append({Text, Found.at(Text)});
    return Result;
}

// --- TvkAddress

TvkAddress::TvkAddress(QWidget *Parent) : TvkStripe(Parent)
{
    resize(664, 3 * CRowHeight + 40);
    lblTitle = new TvkLabel(QString::fromUtf16(SKülföldiLakóhely), this);
    lblTitle->setGeometry(0, 3, CTitleWidth, 20);
    btnPicker = new TRightAlignedButton(this);
    btnPicker->setToolTip(QString::fromUtf16(SCímBemásolása));
    btnPicker->setFlat(true);
    // The title only reads as a button: like a flat tool button it takes no
    // focus, so Tab goes from field to field past it; a click opens the picker.
    btnPicker->setFocusPolicy(Qt::NoFocus);
    // On paper the button is the title: its caption prints where it stands.
    PrintButtonAsCaption(btnPicker, lblTitle->font(), Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(btnPicker, &QPushButton::clicked, this, [this] { vk::guarded([this] { LaunchAddressPicker(); }); });

    auto *Captions = new TvkSmallCaptions(this);
    vkOrszág = new TvkEditWithList(this);
    vkOrszág->setToolTip(QStringLiteral("Országkód"));
    vkOrszág->SetMaxLength(2);
    vkOrszág->SetInputFilter(ifUpperCase);
    vkOrszág->setAlignment(Qt::AlignCenter);
    vkOrszág->resize(44, CRowHeight);
    FillCountryCodeList(vkOrszág);
    vkIrszBoxes = new TvkZipNoHandler(this);
    vkIrszBoxes->setToolTip(QStringLiteral("Irányítószám"));
    lblDash = new TvkLabel(QStringLiteral("–"), this);
    lblDash->resize(10, 20);
    vkIrszEdit = NewAddressEdit(this, QStringLiteral("Irányítószám"), 20, false, QRect(0, 0, 90, CRowHeight));
    vkIrszEdit->setAlignment(Qt::AlignRight);
    vkHely = new TvkEditWithList(this);
    vkHely->setToolTip(QStringLiteral("Helységnév"));
    vkHely->SetMaxLength(64);
    Captions->Add(QStringLiteral("város,"), QRect(300, CRowHeight + 1, 100, 12));
    Captions->Add(QStringLiteral("község"), QRect(300, CRowHeight + 11, 100, 12));
    vkKerület = NewAddressEdit(this, QStringLiteral("Kerület"), 64, true, QRect(560, 0, 100, CRowHeight));
    Captions->Add(QStringLiteral("kerület"), QRect(560, CRowHeight + 1, 100, 12));

    // Each row takes 52 pixels: a box of 26 and 26 below it for up to two caption lines. So the
    // second row starts at 52, the third at 104, and the final height is 156, which replaces the
    // provisional one set at the top.
    const int Y2 = CRowHeight + 26;
    vkTerület = NewAddressEdit(this, QStringLiteral("Közterület neve"), 64, false, QRect(0, Y2, 300, CRowHeight));
    Captions->Add(QStringLiteral("közterület"), QRect(0, Y2 + CRowHeight + 1, 150, 12));
    Captions->Add(QStringLiteral("neve"), QRect(0, Y2 + CRowHeight + 11, 150, 12));
    vkJelleg = NewAddressEdit(this, QStringLiteral("Közterület jellege"), 32, true, QRect(306, Y2, 150, CRowHeight));
    Captions->Add(QStringLiteral("közterület jellege"), QRect(306, Y2 + CRowHeight + 1, 150, 12));
    Captions->Add(QStringLiteral("(út, utca, tér, stb.)"), QRect(306, Y2 + CRowHeight + 11, 150, 12));
    vkHsz = NewAddressEdit(this, QStringLiteral("Házszám vagy helyrajzi szám"), 50, true,
                           QRect(462, Y2, 198, CRowHeight));
    Captions->Add(QStringLiteral("házszám,"), QRect(462, Y2 + CRowHeight + 1, 150, 12));
    Captions->Add(QStringLiteral("helyrajzi szám"), QRect(462, Y2 + CRowHeight + 11, 150, 12));

    const int Y3 = Y2 + CRowHeight + 26;
    vkÉpület = NewAddressEdit(this, QStringLiteral("Épület"), 16, true, QRect(0, Y3, 100, CRowHeight));
    Captions->Add(QStringLiteral("épület"), QRect(0, Y3 + CRowHeight + 1, 100, 12));
    vkLépcsőház = NewAddressEdit(this, QStringLiteral("Lépcsőház"), 16, true, QRect(106, Y3, 100, CRowHeight));
    Captions->Add(QStringLiteral("lépcsőház"), QRect(106, Y3 + CRowHeight + 1, 100, 12));
    vkSzint = NewAddressEdit(this, QStringLiteral("Emelet, szint"), 16, true, QRect(212, Y3, 100, CRowHeight));
    Captions->Add(QStringLiteral("emelet,"), QRect(212, Y3 + CRowHeight + 1, 100, 12));
    Captions->Add(QStringLiteral("szint"), QRect(212, Y3 + CRowHeight + 11, 100, 12));
    vkAjtó = NewAddressEdit(this, QStringLiteral("Ajtó"), 16, true, QRect(318, Y3, 100, CRowHeight));
    Captions->Add(QStringLiteral("ajtó"), QRect(318, Y3 + CRowHeight + 1, 100, 12));
    resize(width(), Y3 + CRowHeight + 26);

    // Trimming waits until editing ends, so a space typed between two words is not taken away
    // under the user's hands. The text is set again just when trimming changed it, which spares a
    // needless change.
    QObject::connect(vkJelleg, &QLineEdit::editingFinished, this, [this] {
        const QString Trimmed = TrimSpacesAndControls(vkJelleg->GetText());
        if (Trimmed != vkJelleg->GetText())
            vkJelleg->SetText(Trimmed);
    });

    FFiller = new TvkZipNoFiller(this);
    FFiller->SetCity(vkHely);
    FFiller->SetDistrict(vkKerület);
    FFiller->SetControlAfterAutofill(vkTerület);
    // Bound, the postal-code node tells the filler of a change; a Hungarian
    // frame bound to no document (a dialog's) tells it what its boxes hold
    // when that changed, as the node does. A key that leaves the code as it
    // was fills nothing: it would move the focus on and send the next digits
    // into the district or the street.
    vkIrszBoxes->SetOnChange(TNotifyEvent(this, [this](vk::Object *) {
        const QString ZipNo = vkIrszBoxes->GetXMLValue();
        const bool Changed = ZipNo != FZipNoShown;
        // Remembered before the checks below, so the last shown code stays current while a
        // document is bound or the other look is on. A later change is then compared with what the
        // boxes really held.
        FZipNoShown = ZipNo;
        if (!Changed || FTagoltCím || !HungarianLook())
            return;
        FFiller->SetZipNoControl(vkIrszBoxes);
        FFiller->FillFromZipNo(ZipNo);
    }));
    ShowLook();
    SetPickerButtonVisible(true);
    // ShowLook marks the type as set, but the look drawn here is just a starting one. Clearing the
    // mark makes SetNodeHandler refuse to bind until somebody has chosen a type.
    FTypeIsSet = false;
}

// The handlers hold pointers to the boxes, which are children of this widget and still exist while
// this body runs. They are detached here, before the base destructor deletes the boxes.
TvkAddress::~TvkAddress()
{
    if (FTagoltCím)
        vk::guarded([this] { UnassignControls(); });
}

// The order is a contract: FillFromXMLNode and SaveTo pair these boxes by index with their lists
// of nine element names, and the copying methods pair them with the same list of another address.
// A box added or moved here needs the same change in those name lists and in ListChanged.
QList<TvkEdit *> TvkAddress::RestEdits() const
{
    return {vkHely, vkKerület, vkTerület, vkJelleg, vkHsz, vkÉpület, vkLépcsőház, vkSzint, vkAjtó};
}

// Label and button both get the text, since either may be the one showing. The room for it is
// measured in ShowLook, so a longer title takes its width when that next runs, for example through
// SetAddressType.
void TvkAddress::SetTitle(const QString &Caption)
{
    lblTitle->SetCaption(Caption);
    btnPicker->setText(Caption);
}

QString TvkAddress::GetTitle() const
{
    return lblTitle->text();
}

void TvkAddress::SetPickerButtonVisible(bool Value)
{
    // The button takes the title's place; the two never show together.
    btnPicker->setVisible(Value);
    lblTitle->setVisible(!Value);
}

// Font and alignment are captured now, while caption, size and visibility are read at printing
// time. A later title is therefore printed as it then stands, and a hidden button prints nothing,
// leaving the place to the title label.
void PrintButtonAsCaption(QPushButton *Button, const QFont &Font, Qt::Alignment Alignment)
{
    new TPrintable(Button, TPrintMethod(Button, [Button, Font, Alignment](QPainter &Painter, int X, int Y) {
        if (!IsControlVisible(Button))
            return;
        TPainterStateSaver Saver(Painter);
        Painter.translate(X, Y);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        Painter.drawText(QRect(0, 0, Button->width(), Button->height()), int(Alignment) | Qt::TextSingleLine,
                         Button->text());
    }));
}

// An empty set is ignored and leaves look, type and the type-is-set mark as they were. On a bound
// address the new rule also goes to the handler; the boxes bound earlier are not bound anew here.
void TvkAddress::SetAddressType(TAddressTypeSet Value)
{
    if (Value == 0)
        return;
    FAddressType = Value;
    ShowLook();
    if (FTagoltCím)
        PassFormToHandler();
}

// Places the first row from left to right, each box starting where the previous one ends. With a
// title that fits into 150 pixels the country box starts at 152, the dash at 198 and the free code
// field at 210; the city then starts at 304 and is 560 - 6 - 304 = 250 wide. A long title shrinks
// the city down to 120 at least.
void TvkAddress::ShowLook()
{
    const bool Hungarian = HungarianLook();
    vkOrszág->setVisible(!Hungarian);
    lblDash->setVisible(!Hungarian);
    vkIrszEdit->setVisible(!Hungarian);
    vkIrszBoxes->setVisible(Hungarian);
    // A page's title longer than the usual box widens it; the city field gives up the room.
    const int TitleWidth = QFontMetrics(lblTitle->font()).horizontalAdvance(lblTitle->text()) + 4;
    lblTitle->resize(std::max(CTitleWidth, TitleWidth), lblTitle->height());
    const int Left = lblTitle->x() + lblTitle->width() + 2;
    vkOrszág->move(Left, 0);
    vkIrszBoxes->move(Left, 0);
    lblDash->move(vkOrszág->x() + vkOrszág->width() + 2, 3);
    vkIrszEdit->move(lblDash->x() + lblDash->width() + 2, 0);
    QWidget *Zip = Hungarian ? static_cast<QWidget *>(vkIrszBoxes) : static_cast<QWidget *>(vkIrszEdit);
    const int CityLeft = Zip->x() + Zip->width() + 4;
    vkHely->setGeometry(CityLeft, 0, std::max(120, vkKerület->x() - 6 - CityLeft), CRowHeight);
    btnPicker->setText(lblTitle->text());
    btnPicker->setGeometry(lblTitle->x(), 0, lblTitle->width(), CRowHeight);
    FTypeIsSet = true;
}

// Only a single type sets a rule on the handler: a Hungarian address may lack its country code, a
// foreign one may not have HU. With both types accepted the handler's settings are left as they
// are.
void TvkAddress::PassFormToHandler()
{
    switch (FAddressType) {
    case atHungarian:
        FTagoltCím->SetNoCountryCodeAllowed(true);
        break;
    case atForeign:
        FTagoltCím->SetHUAllowed(false);
        break;
    default:
        break;
    }
}

void TvkAddress::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // A null handler goes to the base class alone and skips the type check, so clearing works even
    // when no type was chosen.
    if (!Value) {
        TvkStripe::SetNodeHandler(nullptr);
        return;
    }
    // Checked before the base class learns of the handler, so a refusal leaves the earlier binding
    // untouched. UnassignControls clears the mark, hence the type has to be set again before each
    // new binding that follows it.
    if (!FTypeIsSet)
        throw vk::Exception(QString::fromUtf16(SNincsCímTípus));
    TvkStripe::SetNodeHandler(Value);
    // Kept to tell a new address from a repeated binding of the same one; the comparison further
    // down depends on it being read before FTagoltCím is overwritten.
    const TTagoltCím *const Served = FTagoltCím;
    FTagoltCím = Value ? dynamic_cast<TTagoltCím *>(Value->GetComponent()) : nullptr;
    if (!FTagoltCím)
        return;
    const bool Hungarian = HungarianLook();
    if (Hungarian) {
        Bind(FTagoltCím->Irsz, vkIrszBoxes);
        FFiller->SetZipNoControl(vkIrszBoxes);
    } else {
        Bind(FTagoltCím->Ország, vkOrszág);
        Bind(FTagoltCím->Irsz, vkIrszEdit);
        // With both types accepted the user may switch between a Hungarian and a foreign country,
        // so the filler watches the country as well as the code. A purely foreign address gets
        // neither subscription. The flag records the country subscription for UnassignControls,
        // which must undo exactly what was done here.
        if (FAddressType & atHungarian) {
            FTagoltCím->Ország->SubscribeToOnChange(FFiller->ZipOrCountryChangedEvent());
            FFillerWatchesCountry = true;
            FFiller->SetCountryNode(FTagoltCím->Ország);
            FFiller->SetZipNoControl(vkIrszEdit);
        }
    }
    if (FAddressType & atHungarian) {
        FFiller->SetZipNoNode(FTagoltCím->Irsz);
        FTagoltCím->Irsz->SubscribeToOnChange(FFiller->ZipOrCountryChangedEvent());
    }
    Bind(FTagoltCím->Hely, vkHely);
    Bind(FTagoltCím->Kerület, vkKerület);
    Bind(FTagoltCím->Terület, vkTerület);
    Bind(FTagoltCím->Jelleg, vkJelleg);
    Bind(FTagoltCím->Hsz, vkHsz);
    Bind(FTagoltCím->Épület, vkÉpület);
    Bind(FTagoltCím->Lépcsőház, vkLépcsőház);
    Bind(FTagoltCím->Szint, vkSzint);
    Bind(FTagoltCím->Ajtó, vkAjtó);
    // A pooled stripe serves one address after another: the bound address is
    // where the user's next change of its code begins. Bound again to the
    // address it serves, the change the user is making goes on.
    if (FTagoltCím != Served)
        FFiller->AddressCopiedIn();
    PassFormToHandler();
}

// Undoes SetNodeHandler and may be called on an unbound address, where just the base class and the
// type mark are dealt with.
void TvkAddress::UnassignControls()
{
    if (TTagoltCím *Cím = FTagoltCím) {
        for (IvkXMLHandlerComponent *Handler : {static_cast<IvkXMLHandlerComponent *>(Cím->Ajtó), static_cast<IvkXMLHandlerComponent *>(Cím->Szint),
                                                static_cast<IvkXMLHandlerComponent *>(Cím->Lépcsőház), static_cast<IvkXMLHandlerComponent *>(Cím->Épület),
                                                static_cast<IvkXMLHandlerComponent *>(Cím->Hsz), static_cast<IvkXMLHandlerComponent *>(Cím->Jelleg),
                                                static_cast<IvkXMLHandlerComponent *>(Cím->Terület), static_cast<IvkXMLHandlerComponent *>(Cím->Kerület),
                                                static_cast<IvkXMLHandlerComponent *>(Cím->Hely)})
            Unbind(Handler);
        // The filler's postal-code node doubles as the sign that its change event was subscribed.
        // It must therefore be tested before the next step clears it, or the subscription would
        // stay behind on the handler.
        if (FFiller->GetZipNoNode() && Cím->Irsz)
            Cím->Irsz->UnsubscribeFromOnChange(FFiller->ZipOrCountryChangedEvent());
        FFiller->SetZipNoNode(nullptr);
        Unbind(Cím->Irsz);
        FFiller->SetZipNoControl(nullptr);
        if (FFillerWatchesCountry && Cím->Ország)
            Cím->Ország->UnsubscribeFromOnChange(FFiller->ZipOrCountryChangedEvent());
        FFillerWatchesCountry = false;
        FFiller->SetCountryNode(nullptr);
        // The country box was bound in the non-Hungarian look alone, so the same test decides
        // here. In the Hungarian look the country handler has no box from this address to let go.
        if (!HungarianLook())
            Unbind(Cím->Ország);
    }
    FTagoltCím = nullptr;
    TvkStripe::UnassignControls();
    FTypeIsSet = false;
}

// The base class runs first; if a node handler is still set afterwards, the removed component was
// another one and nothing changes. Otherwise the pointers into the removed address are dropped
// without touching the handlers. The type mark stays set here, unlike after UnassignControls.
void TvkAddress::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkStripe::notification(AComponent, AOperation);
    if (AOperation != Operation::Remove || !FTagoltCím || GetNodeHandler())
        return;
    // The handlers are gone with their document: nothing is left to unbind.
    FTagoltCím = nullptr;
    FFiller->SetZipNoNode(nullptr);
    FFiller->SetCountryNode(nullptr);
    FFillerWatchesCountry = false;
}

// Runs Copy with the filler's focus moves switched off, since setting a postal code by program
// would otherwise act like the user typing it. The scope guard puts the former setting back even
// when Copy throws. The filler is told of the copied address last, once all boxes hold their new
// values.
void TvkAddress::CopyIn(const std::function<void()> &Copy)
{
    const bool ChangesFocus = FFiller->GetChangesFocus();
    FFiller->SetChangesFocus(false);
    const auto Restore = qScopeGuard([this, ChangesFocus] { FFiller->SetChangesFocus(ChangesFocus); });
    Copy();
    FFiller->AddressCopiedIn();
}

// Fills the country and both forms of the postal code whichever look is on, so the values are
// there if the look changes later. Missing elements empty their boxes.
void TvkAddress::FillFromXMLNode(const vk::xml::Node &Node)
{
    CopyIn([&] {
        vkOrszág->SetText(ChildText(Node, u"Ország"));
        const QString Irsz = ChildText(Node, u"Irsz");
        vkIrszEdit->SetText(Irsz);
        vkIrszBoxes->SetXMLValue(Irsz);
        const QStringList Names{u"Hely"_s, u"Ker"_s, u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,
                                u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s};
        const QList<TvkEdit *> Edits = RestEdits();
        for (int I = 0; I < Names.size(); ++I)
            Edits[I]->SetText(ChildLeafText(Node, Names[I]));
    });
}

// Writes the boxes of the current look; in the Hungarian look the country element is left as it
// was. isVisibleTo asks whether a box is shown within this address, so saving also works while the
// address itself is hidden or its dialog is closed.
void TvkAddress::SaveTo(vk::xml::Node Node)
{
    if (vkOrszág->isVisibleTo(this))
        SetChildText(Node, u"Ország"_s, vkOrszág->GetText());
    if (vkIrszEdit->isVisibleTo(this))
        SetChildText(Node, u"Irsz"_s, vkIrszEdit->GetText());
    if (vkIrszBoxes->isVisibleTo(this))
        SetChildText(Node, u"Irsz"_s, vkIrszBoxes->GetXMLValue());
    const QStringList Names{u"Hely"_s, u"Ker"_s, u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,
                            u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s};
    const QList<TvkEdit *> Edits = RestEdits();
    for (int I = 0; I < Names.size(); ++I)
        SetChildText(Node, Names[I], Edits[I]->GetText());
}

// The two addresses may have different looks. From digit boxes to a free field the code is carried
// over and the country stays as it was; from a free field to digit boxes the code is not copied,
// as it may be foreign. The remaining nine boxes are copied in either case.
void TvkAddress::CopyFrom(const TvkAddress &Other)
{
    CopyIn([&] {
        if (vkOrszág->isVisibleTo(this) && Other.vkOrszág->isVisibleTo(&Other))
            vkOrszág->SetText(Other.vkOrszág->GetText());
        if (vkIrszEdit->isVisibleTo(this)) {
            if (Other.vkIrszEdit->isVisibleTo(&Other))
                vkIrszEdit->SetText(Other.vkIrszEdit->GetText());
            else if (Other.vkIrszBoxes->isVisibleTo(&Other))
                vkIrszEdit->SetText(Other.vkIrszBoxes->GetXMLValue());
        }
        if (vkIrszBoxes->isVisibleTo(this) && Other.vkIrszBoxes->isVisibleTo(&Other))
            vkIrszBoxes->SpreadValue(Other.vkIrszBoxes->GetXMLValue());
        const QList<TvkEdit *> Mine = RestEdits();
        const QList<TvkEdit *> Theirs = Other.RestEdits();
        for (int I = 0; I < Mine.size(); ++I)
            Mine[I]->SetText(Theirs[I]->GetText());
    });
}

void TvkAddress::Clear()
{
    CopyIn([&] {
        vkOrszág->SetText(QString());
        vkIrszEdit->SetText(QString());
        vkIrszBoxes->SpreadValue(QString());
        for (TvkEdit *Edit : RestEdits())
            Edit->SetText(QString());
    });
}

// Works on an address bound or not: the bound document comes first, then the nearest enclosing
// party block that can name one. If none is found XML stays null and the first list is simply
// empty.
void TvkAddress::LaunchAddressPicker()
{
    vk::xml::DocumentPtr XML;
    if (FTagoltCím) {
        if (TvkDocument *Document = FTagoltCím->GetOwnerDocument())
            XML = Document->GetXMLDocument();
    }
    // Not bound yet: a party block waiting for its first entry still belongs
    // to its request, whose addresses are offered as to a bound one.
    for (QWidget *Up = parentWidget(); !XML && Up; Up = Up->parentWidget())
        if (auto *Block = dynamic_cast<TvkPartyBlock *>(Up))
            XML = DocumentOfHandler(Block->HandlerOrPlace());
    std::unique_ptr<TvkAddressPicker> Picker;
    if (AddressPickerSecondDocument())
        Picker = std::make_unique<TvkAddressDualPicker>(window());
    else
        Picker = std::make_unique<TvkAddressPicker>(window());
    Picker->move(btnPicker->mapToGlobal(QPoint(btnPicker->width(), 0)));
    FFiller->SetChangesFocus(false);
    // The focus moves stay off for the whole run of the dialog and come back on at every exit,
    // including Cancel and an exception. The CopyIn below saves and restores the off state, so
    // this destructor is what finally switches them on.
    struct TRestore
    {
        TvkZipNoFiller *Filler;
        ~TRestore() { Filler->SetChangesFocus(true); }
    } Restore{FFiller};
    // Types and document must be set before the dialog runs, because its lists are filled from
    // both when it is shown.
    Picker->SetAcceptedAddressTypes(FAddressType);
    Picker->SetXML(XML);
    if (vk::runModal(*Picker) != QDialog::Accepted)
        return;
    // The values are read from the preview's boxes after the dialog has closed; Picker owns them
    // and lives until this method ends.
    const TvkAddress &From = *Picker->vkAddress;
    CopyIn([&] {
        if (vkOrszág->isVisibleTo(this))
            vkOrszág->SetText(From.vkOrszág->GetText());
        if (vkIrszEdit->isVisibleTo(this))
            vkIrszEdit->SetText(From.vkIrszEdit->GetText());
        else
            vkIrszBoxes->SpreadValue(From.vkIrszBoxes->GetXMLValue());
        const QList<TvkEdit *> Mine = RestEdits();
        const QList<TvkEdit *> Theirs = From.RestEdits();
        for (int I = 0; I < Mine.size(); ++I)
            Mine[I]->SetText(Theirs[I]->GetText());
    });
}

// --- TvkAddressPicker

TvkAddressPicker::TvkAddressPicker(QWidget *Parent) : QDialog(Parent, Qt::Tool)
{
    setWindowTitle(QString::fromUtf16(SCímKiválasztása));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    vkAddress = new TvkAddress(this);
    vkAddress->move(8, 8);
    vkAddress->SetTitle(QStringLiteral("Cím: "));
    vkAddress->SetPickerButtonVisible(false);
    // The address here is a preview: disabled, so the user chooses it from the list and cannot
    // edit it. OK stays disabled until ListChanged has put a first address into it.
    vkAddress->setEnabled(false);
    vkList = new TvkEditWithList(this);
    vkList->SetReadOnly(true);
    vkList->SetButtonVisible(true);
    vkList->setGeometry(8, vkAddress->y() + vkAddress->height() + 8, vkAddress->width(), 26);
    vkList->SetOnChange(TNotifyEvent(this, [this](vk::Object *) { ListChanged(vkList, FOffered); }));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Mégse"), this);
    const int Y = vkList->y() + vkList->height() + 12;
    btnOK->setGeometry(vkAddress->width() - 170, Y, 80, 26);
    btnCancel->setGeometry(vkAddress->width() - 82, Y, 80, 26);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(vkAddress->width() + 16, Y + 38);
}

TvkAddressPicker::~TvkAddressPicker() = default;

// Gives the preview the same look as the address that opened the picker. Anything but exactly one
// type leads to the mixed look; an unchanged value returns early and leaves the look alone.
void TvkAddressPicker::SetAcceptedAddressTypes(TAddressTypeSet Value)
{
    if (Value == FAcceptedAddressTypes)
        return;
    FAcceptedAddressTypes = Value;
    if (Value == atHungarian)
        vkAddress->SetHungarian();
    else if (Value == atForeign)
        vkAddress->SetForeign();
    else
        vkAddress->SetMixedForeignHungarian();
}

void TvkAddressPicker::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous show comes from the window system, as when a minimized window is restored.
    // Filling the lists again then could lose the user's choice, so it is done just when the
    // program shows the dialog.
    if (!Event->spontaneous())
        vk::guarded([this] { FillLists(); });
}

void TvkAddressPicker::FillLists()
{
    FOffered = CollectPickableAddresses(FXML.get(), FAcceptedAddressTypes);
    QStringList Lines;
    for (const TPickableAddress &Address : FOffered)
        Lines << Address.Text;
    vkList->SetLines(Lines);
    vkList->SetButtonVisible(true);
}

// Chooses by program as the user would from the list. For the main list ListChanged is called here
// directly, so preview and OK are up to date on return.
void TvkAddressPicker::ChooseFrom(TvkEditWithList *List, const QString &Text)
{
    List->SetText(Text);
    if (List == vkList)
        ListChanged(vkList, FOffered);
}

// Finds the offered address whose text equals the list's and spreads its node over the preview. A
// text that matches no offer leaves preview and OK as they were. FFilling is on while a list is
// being cleared by program, and such a change is not a choice.
void TvkAddressPicker::ListChanged(TvkEditWithList *List, const QList<TPickableAddress> &Offered)
{
    if (FFilling)
        return;
    const QString Text = List->GetText();
    for (const TPickableAddress &Address : Offered) {
        if (Address.Text != Text)
            continue;
        btnOK->setEnabled(true);
        const vk::xml::Node &Node = Address.Node;
        if (vkAddress->vkOrszág->isVisibleTo(vkAddress))
            vkAddress->vkOrszág->SetText(ChildText(Node, u"Ország"));
        // One of the two code fields shows at a time, so the visible one decides where the code
        // goes, as in LaunchAddressPicker when it reads the preview back.
        if (vkAddress->vkIrszEdit->isVisibleTo(vkAddress))
            vkAddress->vkIrszEdit->SetText(ChildText(Node, u"Irsz"));
        else
            vkAddress->vkIrszBoxes->SetXMLValue(ChildText(Node, u"Irsz"));
        const QStringList Names{u"Hely"_s, u"Ker"_s, u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,
                                u"Épület"_s, u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s};
        const QList<TvkEdit *> Edits{vkAddress->vkHely, vkAddress->vkKerület, vkAddress->vkTerület,
                                     vkAddress->vkJelleg, vkAddress->vkHsz, vkAddress->vkÉpület,
                                     vkAddress->vkLépcsőház, vkAddress->vkSzint, vkAddress->vkAjtó};
        for (int I = 0; I < Names.size(); ++I)
            Edits[I]->SetText(ChildLeafText(Node, Names[I]));
        return;
    }
}

// --- TvkAddressDualPicker

TvkAddressDualPicker::TvkAddressDualPicker(QWidget *Parent) : TvkAddressPicker(Parent)
{
    // The first label takes the list's place and everything below moves down. The list goes from
    // 172 to 194, the second label stands at 226, the second list at 248 and the buttons at 286.
    auto *Label1 = new TvkLabel(QString::fromUtf16(SKérelemCímei), this);
    Label1->setGeometry(vkList->x(), vkList->y(), 200, 20);
    vkList->move(vkList->x(), vkList->y() + 22);
    auto *Label2 = new TvkLabel(QString::fromUtf16(SSzerződésmintaCímei), this);
    Label2->setGeometry(vkList->x(), vkList->y() + vkList->height() + 6, 200, 20);
    vkList2 = new TvkEditWithList(this);
    vkList2->SetReadOnly(true);
    vkList2->setGeometry(vkList->x(), Label2->y() + 22, vkList->width(), vkList->height());
    const int Y = vkList2->y() + vkList2->height() + 12;
    btnOK->move(btnOK->x(), Y);
    btnCancel->move(btnCancel->x(), Y);
    resize(width(), Y + 38);
    // Replaces the change handler set by the base constructor. Choosing in one list empties the
    // other, so at most one shows a choice; FFilling is on meanwhile, or the emptied list's own
    // change would come back and clear the list just chosen from.
    vkList->SetOnChange(TNotifyEvent(this, [this](vk::Object *) {
        if (FFilling)
            return;
        FFilling = true;
        vkList2->SetText(QString());
        FFilling = false;
        ListChanged(vkList, FOffered);
    }));
    vkList2->SetOnChange(TNotifyEvent(this, [this](vk::Object *) {
        if (FFilling)
            return;
        FFilling = true;
        vkList->SetText(QString());
        FFilling = false;
        ListChanged(vkList2, FOffered2);
    }));
}

// The base class fills the first list from the request's document, then the second is filled from
// the shared second document with the same accepted types. Each list keeps its own offers, so the
// same address may stand in both.
void TvkAddressDualPicker::FillLists()
{
    TvkAddressPicker::FillLists();
    FOffered2 = CollectPickableAddresses(AddressPickerSecondDocument().get(), FAcceptedAddressTypes);
    QStringList Lines;
    for (const TPickableAddress &Address : FOffered2)
        Lines << Address.Text;
    vkList2->SetLines(Lines);
    vkList2->SetButtonVisible(true);
}
