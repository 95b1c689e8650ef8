#include "Uvk4SZM_Address.h"

#include "USZMMessages.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "framework/model/UNodeTexts.h"
#include "framework/model/UShowingNodeText.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UValueChecks.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/FieldPlacement.h"
#include "framework/widgets/KeyTyping.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4ZipNoHandler.h"
#include "framework/widgets/RectShape.h"
#include "framework/widgets/ToolWindowKeys.h"

#include "platform/WindowMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// Between the editor's frame and the address line.
constexpr int CEditorGap = 3;

const char16_t *const CPartNames[11] = {u"Ország", u"Irsz", u"Hely", u"Ker", u"Terület", u"Jelleg",
                                        u"Hsz", u"Épület", u"Lépcsőház", u"Szint", u"Ajtó"};

template <class T>
T *Input(QWidget *Parent, const QString &Hint, int X, int Y, int Width, int MaxLength,
         Qt::Alignment Alignment = Qt::AlignLeft)
{
    auto *Edit = new T(Parent);
    Edit->setToolTip(Hint);
    Edit->setGeometry(X, Y, Width, 21);
    if (MaxLength > 0)
        Edit->SetMaxLength(MaxLength);
    Edit->setAlignment(Alignment | Qt::AlignVCenter);
    return Edit;
}

// The captions of the printed address form, in Arial as the form has them:
// the row's heading large, the names of the boxes small.
constexpr int CHeadingPixels = 16;
constexpr int CCaptionPixels = 11;

// A caption of the form, one line or two ("\n" between them), in a label as
// large as its text (at least Width wide) at X, Y.
TvkLabel *Caption(QWidget *Parent, const QString &Text, int X, int Y, int Width = 0,
                  Qt::Alignment Alignment = Qt::AlignLeft, int PixelSize = CCaptionPixels, bool Italic = false)
{
    auto *Label = new TvkLabel(Text, Parent);
    QFont Font = DefaultControlFont();
    Font.setPixelSize(PixelSize);
    Font.setItalic(Italic);
    Label->setFont(Font);
    Label->setAlignment(Alignment | Qt::AlignTop);
    const QSize Needed = QFontMetrics(Font).boundingRect(QRect(), Qt::AlignLeft, Text).size();
    Label->setGeometry(X, Y, std::max(Width, Needed.width() + 2), Needed.height());
    return Label;
}

// A caption beside a box on its right, its lines centred on the box's height.
TvkLabel *CaptionRightOf(const QWidget *Box, const QString &Text)
{
    TvkLabel *Label = Caption(Box->parentWidget(), Text, Box->geometry().right() + 1 + 3, Box->y());
    Label->move(Label->x(), Box->y() + (Box->height() - Label->height() + 1) / 2);
    return Label;
}

// A caption under a box, centred on it.
TvkLabel *CaptionUnder(const QWidget *Box, const QString &Text)
{
    return Caption(Box->parentWidget(), Text, Box->x(), Box->geometry().bottom() + 1 + 1, Box->width(),
                   Qt::AlignHCenter);
}

QStringList PartTextsOfNode(const vk::xml::Node &Node)
{
    QStringList Texts;
    for (const char16_t *Name : CPartNames) {
        const vk::xml::Node Part = Node.findChild(QString::fromUtf16(Name));
        Texts.append(Part.isNull() ? QString() : Part.peekText());
    }
    return Texts;
}

void CollectAddresses(const vk::xml::Node &Node, QList<vk::xml::Node> &Found)
{
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        if (Child.localName() == u"TagoltCím")
            Found.append(Child);
        else
            CollectAddresses(Child, Found);
    }
}

} // namespace

// --- the editor

TvkSZM_Address::TvkSZM_Address(QWidget *Parent) : QWidget(Parent, Qt::Tool)
{
    setWindowTitle(u"Címszerkesztés..."_s);
    setFixedSize(601, 173);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    setAutoFillBackground(true);
    QFont Font(u"Tahoma"_s);
    Font.setPixelSize(11);
    setFont(Font);

    vkEditWithList3 = Input<TvkEditWithList>(this, QString(), 8, 8, 585, 0);
    vkEditWithList3->SetReadOnly(true);
    // The three rows of the printed address form: town, street, house.
    lblCím = Caption(this, u"Cím:"_s, 8, 42, 0, Qt::AlignLeft, CHeadingPixels, true);
    vkEditWithList1 = Input<TvkEditWithList>(this, u"Országkód"_s, 46, 40, 50, 3, Qt::AlignHCenter);
    vkEditWithList1->SetDropDownWidth(400);
    vkEditWithList1->SetInputFilter(ifUpperCase);
    lblKötőjel = Caption(this, u"–"_s, 96, 42, 14, Qt::AlignHCenter, CHeadingPixels);
    vkEdit1 = Input<TvkEdit>(this, u"Irányítószám"_s, 110, 40, 60, 20, Qt::AlignRight);
    vkEditWithList2 = Input<TvkEditWithList>(this, u"Helységnév"_s, 174, 40, 295, 64);
    lblHely = CaptionRightOf(vkEditWithList2, u"város,\nközség"_s);
    vkEdit2 = Input<TvkEdit>(this, u"Kerület"_s, 512, 40, 42, 64, Qt::AlignHCenter);
    lblKerület = CaptionRightOf(vkEdit2, u"kerület"_s);
    vkEdit3 = Input<TvkEdit>(this, u"Közterület neve"_s, 8, 72, 337, 64);
    lblTerület = CaptionRightOf(vkEdit3, u"közterület\nneve"_s);
    vkEdit4 = Input<TvkEdit>(this, u"Közterület jellege"_s, 402, 72, 86, 32, Qt::AlignHCenter);
    lblJelleg = CaptionRightOf(vkEdit4, u"közterület jellege\n(út, utca, tér, stb.)"_s);
    vkEdit5 = Input<TvkEdit>(this, u"Házszám vagy helyrajzi szám"_s, 8, 104, 100, 50, Qt::AlignHCenter);
    lblHsz = CaptionUnder(vkEdit5, u"házszám,\nhelyrajzi szám"_s);
    vkEdit6 = Input<TvkEdit>(this, u"Épület"_s, 138, 104, 60, 16, Qt::AlignHCenter);
    lblÉpület = CaptionUnder(vkEdit6, u"épület"_s);
    vkEdit7 = Input<TvkEdit>(this, u"Lépcsőház"_s, 228, 104, 60, 16, Qt::AlignHCenter);
    lblLépcsőház = CaptionUnder(vkEdit7, u"lépcsőház"_s);
    vkEdit8 = Input<TvkEdit>(this, u"Emelet, szint"_s, 318, 104, 60, 16, Qt::AlignHCenter);
    lblSzint = CaptionUnder(vkEdit8, u"emelet"_s);
    vkEdit9 = Input<TvkEdit>(this, u"Ajtó"_s, 408, 104, 60, 16, Qt::AlignHCenter);
    lblAjtó = CaptionUnder(vkEdit9, u"ajtó"_s);
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setGeometry(359, 140, 75, 25);
    Button1->setDefault(true);
    Button3 = new QPushButton(u"Törlés"_s, this);
    Button3->setGeometry(438, 140, 75, 25);
    QPalette Red = Button3->palette();
    Red.setColor(QPalette::ButtonText, Qt::red);
    Button3->setPalette(Red);
    Button2 = new QPushButton(u"Mégse"_s, this);
    Button2->setGeometry(517, 140, 75, 25);
    QWidget::setTabOrder(vkEditWithList3, vkEditWithList1);
    QWidget *Previous = vkEditWithList1;
    for (QWidget *Next : {static_cast<QWidget *>(vkEdit1), static_cast<QWidget *>(vkEditWithList2),
                          static_cast<QWidget *>(vkEdit2), static_cast<QWidget *>(vkEdit3),
                          static_cast<QWidget *>(vkEdit4), static_cast<QWidget *>(vkEdit5),
                          static_cast<QWidget *>(vkEdit6), static_cast<QWidget *>(vkEdit7),
                          static_cast<QWidget *>(vkEdit8), static_cast<QWidget *>(vkEdit9),
                          static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button3),
                          static_cast<QWidget *>(Button2)}) {
        QWidget::setTabOrder(Previous, Next);
        Previous = Next;
    }

    // The red frame blinks around the public-space type and its caption; the
    // warning's icon stands below it, clear of every caption.
    shpFormatError = new TShape(this);
    shpFormatError->setGeometry(vkEdit4->x() - 2, vkEdit4->y() - 1, 184, 30);
    shpFormatError->SetBrushClear(true);
    shpFormatError->SetPenColor(0x5277FF); // red 255, green 119, blue 82
    shpFormatError->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpFormatError->hide();
    vkStatusThumbnail1 = new TvkStatusThumbnail(this);
    vkStatusThumbnail1->setGeometry(lblJelleg->x(), shpFormatError->geometry().bottom() + 1 + 2, 18, 18);
    vkStatusThumbnail1->SetVKState(vksWarning);
    vkStatusThumbnail1->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { shpFormatError->setVisible(!shpFormatError->isVisible()); });

    vkZipNoFiller1 = new TvkZipNoFiller(this);
    vkZipNoFiller1->SetZipNoControl(vkEdit1);
    vkZipNoFiller1->SetCity(vkEditWithList2);
    vkZipNoFiller1->SetDistrict(vkEdit2);
    vkZipNoFiller1->SetControlAfterAutofill(vkEdit3);

    FillCountryCodeList(vkEditWithList1);
    vkEditWithList3->SetOnChange(TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { vk::guarded([this] { KnownAddressChanged(); }); })));
    vkEditWithList3->SetOnChoose(TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { vk::guarded([this] { KnownAddressChosen(); }); })));
    for (TvkEdit *Edit : Inputs())
        connect(Edit, &QLineEdit::textChanged, this, [this] { vk::guarded([this] { PartChanged(); }); });
    vkEdit4->SetOnChange(TNotifyEvent(
        nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { vk::guarded([this] { vkEdit4Change(); }); })));
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { OKClick(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { vk::guarded([this] { CancelClick(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { vk::guarded([this] { ClearClick(); }); });
}

TvkSZM_Address::~TvkSZM_Address()
{
    UnsibscribeZipNoFiller();
    Bind(false);
}

std::array<TvkEdit *, 11> TvkSZM_Address::Inputs() const
{
    return {vkEditWithList1, vkEdit1, vkEditWithList2, vkEdit2, vkEdit3, vkEdit4,
            vkEdit5,         vkEdit6, vkEdit7,         vkEdit8, vkEdit9};
}

std::array<TvkParentedInputNH *, 11> TvkSZM_Address::Parts() const
{
    if (!FTagoltCím)
        return {};
    const TSZM_TagoltCím *C = FTagoltCím;
    return {C->Ország, C->Irsz, C->Hely, C->Kerület, C->Terület, C->Jelleg, C->Hsz, C->Épület, C->Lépcsőház,
            C->Szint,  C->Ajtó};
}

void TvkSZM_Address::Bind(bool On)
{
    const auto P = Parts();
    const auto I = Inputs();
    for (size_t K = 0; K < P.size(); ++K)
        if (P[K])
            P[K]->SetXMLInputControl(On ? I[K] : nullptr);
}

void TvkSZM_Address::UnsibscribeZipNoFiller()
{
    if (FTagoltCím && FTagoltCím->Irsz)
        FTagoltCím->Irsz->UnsubscribeFromOnChange(vkZipNoFiller1->ZipOrCountryChangedEvent());
    vkZipNoFiller1->SetZipNoNode(nullptr);
    vkZipNoFiller1->SetCountryNode(nullptr);
}

void TvkSZM_Address::SetTagoltCím(TSZM_TagoltCím *Value)
{
    if (Value == FTagoltCím)
        return;
    UnsibscribeZipNoFiller();
    Bind(false);
    FTagoltCím = Value;
    RebuildKnownAddresses();
    if (!FTagoltCím)
        return;
    Bind(true);
    // The line above offers the highlight of the whole address; a second
    // offer on the town's input would only let the two disagree.
    vkEditWithList2->SetExtendedPopup(false);
    vkZipNoFiller1->SetCountryNode(FTagoltCím->Ország);
    vkZipNoFiller1->SetZipNoNode(FTagoltCím->Irsz);
    if (FTagoltCím->Irsz)
        FTagoltCím->Irsz->SubscribeToOnChange(vkZipNoFiller1->ZipOrCountryChangedEvent());
    // The editor serves one address after another, its code box possibly
    // keeping the keyboard: the bound address is where a change begins.
    vkZipNoFiller1->AddressCopiedIn();
}

void TvkSZM_Address::RebuildKnownAddresses()
{
    FKnownTexts.clear();
    FKnownParts.clear();
    if (FTagoltCím && FTagoltCím->GetXMLNode().ownerDocument()) {
        QList<vk::xml::Node> Found;
        CollectAddresses(FTagoltCím->GetXMLNode().ownerDocument()->documentElement(), Found);
        QList<std::pair<QString, vk::xml::Node>> Lines;
        for (const vk::xml::Node &Node : Found) {
            const QString Text = AddressToText(Node);
            if (Text.isEmpty() || std::any_of(Lines.cbegin(), Lines.cend(), [&](const auto &L) { return L.first == Text; }))
                continue;
            Lines.append({Text, Node});
        }
        std::stable_sort(Lines.begin(), Lines.end(),
                         [](const auto &A, const auto &B) { return QString::localeAwareCompare(A.first, B.first) < 0; });
        for (const auto &Line : Lines) {
            FKnownTexts.append(Line.first);
            FKnownParts.append(PartTextsOfNode(Line.second));
        }
    }
    FFilling = true;
    vkEditWithList3->SetLines(FKnownTexts);
    vkEditWithList3->SetButtonVisible(true);
    FFilling = false;
}

void TvkSZM_Address::KnownAddressChanged()
{
    // A row chosen from the list is copied once, when the choice is complete.
    if (FFilling || vkEditWithList3->IsChoosing())
        return;
    CopyKnownAddress(FKnownTexts.indexOf(vkEditWithList3->GetText()));
}

void TvkSZM_Address::KnownAddressChosen()
{
    CopyKnownAddress(FKnownTexts.indexOf(vkEditWithList3->GetText()));
}

void TvkSZM_Address::CopyKnownAddress(qsizetype Index)
{
    if (Index < 0 || Index >= FKnownParts.size())
        return;
    Button1->setEnabled(true);
    const QScopedValueRollback<bool> Copying(FCopying, true);
    PutPartTexts(FKnownParts.at(Index));
}

void TvkSZM_Address::PartChanged()
{
    if (FCopying || vkEditWithList3->GetText().isEmpty())
        return;
    const QScopedValueRollback<bool> Filling(FFilling, true);
    vkEditWithList3->SetText(QString());
}

void TvkSZM_Address::FillFieldsFromXMLNode(const vk::xml::Node &Node)
{
    // Read all parts first: the node may be this very address.
    PutPartTexts(PartTextsOfNode(Node));
}

std::array<TvkNodeHandler *, 11> TvkSZM_Address::PartHandlers() const
{
    const auto P = Parts();
    std::array<TvkNodeHandler *, 11> Handlers{};
    std::copy(P.begin(), P.end(), Handlers.begin());
    return Handlers;
}

QStringList TvkSZM_Address::PartTexts() const
{
    if (FTagoltCím)
        return NodeTextsOf(PartHandlers());
    // Unbound, the boxes hold all there is.
    QStringList Texts;
    for (const TvkEdit *Edit : Inputs())
        Texts.append(Edit->GetText());
    return Texts;
}

void TvkSZM_Address::PutPartTexts(const QStringList &Texts)
{
    if (!FTagoltCím) {
        const auto I = Inputs();
        for (size_t K = 0; K < I.size() && K < static_cast<size_t>(Texts.size()); ++K)
            I[K]->SetText(Texts.at(static_cast<qsizetype>(K)));
        return;
    }
    PutNodeTexts(PartHandlers(), Texts);
    // The line above keeps the highlight of the whole address.
    vkEditWithList2->SetExtendedPopup(false);
    // Showing tells no one: the field's line hears of the new address here.
    if (vkEdit4OnChangeEvent)
        vkEdit4OnChangeEvent(vkEdit4);
}

void TvkSZM_Address::DistributeOnChange(const TNotifyEvent &Event)
{
    for (TvkEdit *Edit : Inputs())
        if (Edit != vkEdit4)
            Edit->SetOnChange(Event);
    vkEdit4OnChangeEvent = Event;
}

void TvkSZM_Address::vkEdit4Change()
{
    if (vkEdit4OnChangeEvent)
        vkEdit4OnChangeEvent(vkEdit4);
    if (!CheckJelleg)
        return;
    const QString Text = TrimSpacesAndControls(vkEdit4->GetText());
    if (Text.isEmpty()) {
        StopWarning();
        return;
    }
    bool Accepted = false;
    QString Message;
    CheckPublicSpaceType(Text, Accepted, Message);
    if (Accepted)
        StopWarning();
    else
        StartWarning(Message);
}

void TvkSZM_Address::StartWarning(const QString &Message)
{
    Timer1->start();
    vkStatusThumbnail1->setToolTip(Message);
    vkStatusThumbnail1->SetVKStateAndHint(vksWarning, Message);
    vkStatusThumbnail1->show();
}

void TvkSZM_Address::StopWarning()
{
    Timer1->stop();
    shpFormatError->hide();
    vkStatusThumbnail1->hide();
    vkStatusThumbnail1->setToolTip(QString());
    vkStatusThumbnail1->SetVKStateAndHint(vksWarning, QString());
}

bool TvkSZM_Address::WarningActive() const
{
    return Timer1->isActive();
}

QString TvkSZM_Address::WarningHint() const
{
    return vkStatusThumbnail1->toolTip();
}

void TvkSZM_Address::showEvent(QShowEvent *Event)
{
    QWidget::showEvent(Event);
    // What the nodes hold, not what the boxes show of it.
    FRemembered = PartTexts();
    // Nothing is chosen yet: the line at the top shows no other address.
    const QScopedValueRollback<bool> Filling(FFilling, true);
    vkEditWithList3->SetText(QString());
}

void TvkSZM_Address::OKClick()
{
    HideToolWindow(this);
}

void TvkSZM_Address::CancelClick()
{
    PutPartTexts(FRemembered);
    HideToolWindow(this);
}

void TvkSZM_Address::ClearClick()
{
    if (OnClear)
        OnClear(nullptr);
    HideToolWindow(this);
}

void TvkSZM_Address::closeEvent(QCloseEvent *Event)
{
    // Closing only hides the window; the field releases it.
    Event->ignore();
    HideToolWindow(this);
}

void TvkSZM_Address::keyPressEvent(QKeyEvent *Event)
{
    // Esc is "Mégse", Enter "OK".
    if (HandleToolWindowKey(this, Event, Button1, Button2))
        return;
    QWidget::keyPressEvent(Event);
}

// --- the field

TvkSZM_Address_field::TvkSZM_Address_field(QWidget *Parent) : TvkStripe(Parent)
{
    resize(600, 27);
    vkMemo1 = new TvkMemo(this);
    vkMemo1->setGeometry(0, 0, 600, 27);
    vkMemo1->setReadOnly(true);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(16);
    vkMemo1->setFont(Font);
    vkMemo1->SetAutoHeight(true);
    // Only the two marking items: the line itself is edited in the editor window.
    vkMemo1->SetExtendedPopup(true);
    vkMemo1->SetShortHighlighterMenu(true);
    vkMemo1->SetAfterVáltozott(
        TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { StoreVáltozott(); })));
    vkMemo1->installEventFilter(this);
    vkMemo1->viewport()->installEventFilter(this);
}

TvkSZM_Address_field::~TvkSZM_Address_field()
{
    ReleaseEditor();
}

void TvkSZM_Address_field::resizeEvent(QResizeEvent *Event)
{
    TvkStripe::resizeEvent(Event);
    FitMemo();
}

void TvkSZM_Address_field::FitMemo()
{
    // The line fills the field: a field made narrower than the line's design
    // wraps the address inside it and grows by the lines it needs. Also done
    // when the line is filled, as a field laid out while hidden hears of its
    // size only when it is shown (a printed one never).
    if (vkMemo1->width() == width())
        return;
    vkMemo1->resize(width(), vkMemo1->height());
    vkMemo1->AdjustHeight();
}

void TvkSZM_Address_field::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FTagoltCím = Value ? dynamic_cast<TSZM_TagoltCím *>(Value->GetComponent()) : nullptr;
    if (TvkParentedNodeHandler *Mark = VáltozottHandler()) {
        // Showing the mark is no edit: nothing is written back while binding.
        FBinding = true;
        vkMemo1->SetVáltozott(!Mark->GetXMLNode().peekText().isEmpty());
        FBinding = false;
    }
    UpdateMemo();
}

TvkParentedNodeHandler *TvkSZM_Address_field::VáltozottHandler() const
{
    return FTagoltCím && FTagoltCím->Hely ? FTagoltCím->Hely->Változott : nullptr;
}

void TvkSZM_Address_field::StoreVáltozott()
{
    TvkParentedNodeHandler *Mark = VáltozottHandler();
    if (FBinding || !Mark || Mark->GetXMLNode().isNull())
        return;
    // The highlight of the whole address is kept on its town.
    Mark->GetXMLNode().setText(vkMemo1->GetVáltozott() ? u"1"_s : QString());
    // The open editor's town input writes the mark it carries with every
    // change of the town: it carries the line's from now on. Only shown there.
    if (FvkSZM_Address && FvkSZM_Address->TagoltCím()) {
        const TShowingNodeText Showing;
        FvkSZM_Address->vkEditWithList2->SetVáltozott(vkMemo1->GetVáltozott());
    }
}

void TvkSZM_Address_field::UpdateMemo()
{
    FitMemo();
    if (FTagoltCím)
        vkMemo1->SetText(AddressToText(FTagoltCím->GetXMLNode()));
}

void TvkSZM_Address_field::UpdateSZM_Address()
{
    if (!FTagoltCím)
        return;
    for (TvkParentedInputNH *Part : {FTagoltCím->Ország, FTagoltCím->Irsz, FTagoltCím->Hely, FTagoltCím->Kerület,
                                     FTagoltCím->Terület, FTagoltCím->Jelleg, FTagoltCím->Hsz, FTagoltCím->Épület,
                                     FTagoltCím->Lépcsőház, FTagoltCím->Szint, FTagoltCím->Ajtó})
        if (Part)
            Part->SetControlValueFromXML();
    // Shown again, the town's input offers the highlight again: the line keeps it.
    if (FvkSZM_Address)
        FvkSZM_Address->vkEditWithList2->SetExtendedPopup(false);
}

void TvkSZM_Address_field::Clear()
{
    vkMemo1->SetText(QString());
    if (!FTagoltCím)
        return;
    for (TvkParentedInputNH *Part : {FTagoltCím->Ország, FTagoltCím->Irsz, FTagoltCím->Hely, FTagoltCím->Kerület,
                                     FTagoltCím->Terület, FTagoltCím->Jelleg, FTagoltCím->Hsz, FTagoltCím->Épület,
                                     FTagoltCím->Lépcsőház, FTagoltCím->Szint, FTagoltCím->Ajtó})
        if (Part && !Part->GetXMLNode().isNull()) {
            Part->GetXMLNode().setText(QString());
            Part->ChildNodeChanged();
        }
    UpdateSZM_Address();
}

void TvkSZM_Address_field::DoEnter()
{
    TvkStripe::DoEnter();
    // The keyboard given back to the line (its document brought to the front)
    // is no request for the editor: a key or a double-click opens it then.
    if (EnteredByTheUser())
        vk::postWindowMessage(this, CM_SZM_OPEN_ADDRESS_EDITOR);
}

void TvkSZM_Address_field::DoExit()
{
    // The focus moving into the field's own editor does not leave the field.
    QWidget *Focused = QApplication::focusWidget();
    if (FvkSZM_Address && Focused && FvkSZM_Address->isAncestorOf(Focused))
        return;
    TvkStripe::DoExit();
    ReleaseEditor();
}

void TvkSZM_Address_field::ReleaseEditor()
{
    if (!FvkSZM_Address)
        return;
    // Unbound now: the editor is freed on a later turn of the event loop, by
    // when the document it edited may be gone.
    FvkSZM_Address->SetTagoltCím(nullptr);
    TvkSZM_Address *Editor = FvkSZM_Address;
    FvkSZM_Address = nullptr;
    HideToolWindow(Editor);
    Editor->deleteLater();
}

void TvkSZM_Address_field::ShowEditor()
{
    if (!FvkSZM_Address)
        return;
    // Beside the line where it stands now: the paper may have moved since.
    PlaceBesideField(FvkSZM_Address, this, CEditorGap);
    ShowToolWindow(FvkSZM_Address);
}

void TvkSZM_Address_field::OpenEditor()
{
    if (FvkSZM_Address) {
        ShowEditor();
        return;
    }
    auto *Editor = new TvkSZM_Address();
    FvkSZM_Address = Editor;
    KeepAboveWindowOf(Editor, this);
    ReleaseWhenFocusWentOn(Editor, this, [this, Editor] {
        if (FvkSZM_Address == Editor)
            ReleaseEditor();
    });
    Editor->CheckJelleg = FCheckJelleg;
    PlaceBesideField(Editor, this, CEditorGap);
    Editor->SetTagoltCím(FTagoltCím);
    ShowToolWindow(Editor);
    Editor->DistributeOnChange(
        TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { UpdateMemo(); })));
    Editor->OnClear = TNotifyEvent(nullptr, std::function<void(vk::Object *)>([this](vk::Object *) { Clear(); }));
    UpdateMemo();
}

bool TvkSZM_Address_field::event(QEvent *Event)
{
    if (vk::WindowMessage *Message = vk::asWindowMessage(Event))
        if (Message->msg() == CM_SZM_OPEN_ADDRESS_EDITOR) {
            // Left before the message came (a click elsewhere at once): no editor.
            if (!FocusWentOnFrom(this))
                vk::guarded([this] { OpenEditor(); });
            return true;
        }
    return TvkStripe::event(Event);
}

bool TvkSZM_Address_field::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == vkMemo1 || Watched == vkMemo1->viewport()) {
        if (Event->type() == QEvent::MouseButtonDblClick && vkMemo1->hasFocus()) {
            vk::guarded([this] { OpenEditor(); });
        } else if (Event->type() == QEvent::MouseButtonPress && FvkSZM_Address && FvkSZM_Address->isVisible()
                   && vkMemo1->hasFocus() && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
            // The editor shows behind after a click into the document: a
            // click on its line gives it the keyboard again.
            ShowToolWindow(FvkSZM_Address);
        } else if (Event->type() == QEvent::KeyPress && Watched == vkMemo1) {
            const auto *Key = static_cast<QKeyEvent *>(Event);
            if (Key->key() == Qt::Key_Escape) {
                if (FvkSZM_Address)
                    HideToolWindow(FvkSZM_Address);
            } else if (KeyTypesText(*Key)) {
                // Shown again, or made anew when none is left for the line.
                vk::guarded([this] { OpenEditor(); });
            }
        }
    }
    return TvkStripe::eventFilter(Watched, Event);
}
