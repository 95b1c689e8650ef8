#include "Uvk4LO_Tagsag.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOEmbeddedFrame.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LORepeatStripeContainer.h"
#include "Uvk4LO_Common.Szemely.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"
#include "Uvk4LO_Felosztas.h"
#include "Uvk4LO_Gyules.h"
#include "Uvk4LO_Uzletresz.h"

#include "founding/model/Uvk4LOXML.Tagsag.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

using namespace Uvk4LOXML;

namespace {

// The caption line of a band and the space kept below each band.
constexpr int CLine = 24;
constexpr int CGap = 4;
constexpr int CInfoLeft = 624;

// Heights of the bands whose frame is not built yet.
constexpr int CContributionHeight = 160;
constexpr int CManagementHeight = 60;

const QString SKotelezoen = QStringLiteral("Kötelezően kitöltendő. ");
const QStringList SSzavazatHint = {QStringLiteral("Kötelezően kitöltendő. "),
                                   QStringLiteral("A szavazatszámot számmal, a szavazati "),
                                   QStringLiteral("arányt százalékos adattal kell megadni. ")};
const QStringList SReszesedesHint = {QStringLiteral("Ha az eredmény a tagok között nem a törzsbetétek "),
                                     QStringLiteral("arányában oszlik meg, kötelezően kitöltendő. ")};

QString Naming(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

template <class T>
T *Typed(IvkXMLHandlerComponent *Value)
{
    return Value ? dynamic_cast<T *>(Value->GetComponent()) : nullptr;
}

TvkMemo *GrowingMemo(QWidget *Parent, int X, int Y, int Width)
{
    auto *Memo = new TvkMemo(Parent);
    Memo->setGeometry(X, Y, Width, 27);
    Memo->SetAutoHeight(true);
    return Memo;
}

// The member's contribution frame: the rows name its non-cash entries as the
// member's (set again once the frame has its handler, in case it names them then).
TvkStripe *ContributionFrame(TLOMemberBands &Bands, QWidget *Parent, int Band, const QString &ClassName,
                             bool MemberNaming)
{
    TvkStripe *Frame = lokit::EmbeddedFrame(Parent, ClassName, 0, Bands.Bottom(), CContributionHeight);
    if (MemberNaming)
        lokit::SetContainerNaming(Frame, Naming(SLOTagNemPenzbeliNaming));
    Bands.SetFrame(Band, Frame);
    return Frame;
}

TvkLOCommonSzemely *PersonFrame(TLOMemberBands &Bands, QWidget *Parent, const QString &Caption)
{
    const int Band = Bands.AddCaption(Caption, {});
    auto *Frame = new TvkLOCommonSzemely(Parent);
    Bands.SetFrame(Band, Frame);
    return Frame;
}

} // namespace

// --- bands ---

int TLOMemberBands::AddCaption(const QString &Caption, const QStringList &Info)
{
    TBand Band;
    Band.Icon = new TvkStatusThumbnail(FOwner);
    Band.Icon->setGeometry(0, FY + 4, 16, 16);
    lokit::Label(FOwner, Caption, 20, FY + 2);
    if (!Info.isEmpty())
        lokit::Info(FOwner, Info, CInfoLeft, FY + 4);
    FY += CLine;
    FBands.push_back(Band);
    return static_cast<int>(FBands.size()) - 1;
}

void TLOMemberBands::SetFrame(int Band, TvkStripe *Frame)
{
    FBands.at(Band).Frame = Frame;
    Frame->move(0, FY);
    FY += Frame->height() + CGap;
}

void TLOMemberBands::SetControl(int Band, IvkXMLInputControl *Control)
{
    FBands.at(Band).Control = Control;
}

void TLOMemberBands::SetHandlers(int Band, IvkXMLHandlerComponent *StateOf, IvkXMLHandlerComponent *BoundTo)
{
    TBand &Item = FBands.at(Band);
    Item.StateOf = StateOf;
    Item.BoundTo = BoundTo;
    if (Item.Frame && BoundTo)
        Item.Frame->SetNodeHandler(BoundTo);
}

void TLOMemberBands::AssignControls()
{
    for (TBand &Band : FBands) {
        if (Band.StateOf && Band.Icon) {
            Band.StateOf->StateChangeNotification(Band.Icon);
            Band.Subscribed = true;
        }
        if (Band.Control)
            lokit::Bind(Band.BoundTo, Band.Control);
        else if (Band.Frame && Band.BoundTo)
            Band.Frame->AssignControls();
    }
}

void TLOMemberBands::UnassignControls()
{
    for (auto It = FBands.rbegin(); It != FBands.rend(); ++It) {
        TBand &Band = *It;
        if (Band.Control)
            lokit::Unbind(Band.BoundTo);
        else if (Band.Frame)
            Band.Frame->UnassignControls();
        if (Band.Subscribed && Band.StateOf)
            Band.StateOf->RemoveStateChangeNotification(Band.Icon);
        Band.Subscribed = false;
        if (Band.Icon)
            Band.Icon->SetVKStateAndHint(vksIrrelevant, QString());
        Band.StateOf = nullptr;
        Band.BoundTo = nullptr;
    }
}

// --- the executor's personal data ---

TvkLOTagsagVHISzemelyAdatok::TvkLOTagsagVHISzemelyAdatok(QWidget *Parent) : TvkStripe(Parent)
{
    vkLOCommonTermeszetesSzemely = new TvkLOCommonTermeszetesSzemely(this);
    vkLOCommonTermeszetesSzemely->move(0, 0);
    int Y = vkLOCommonTermeszetesSzemely->height() + CGap;
    lokit::Label(this, QStringLiteral("Szolgálati hely: "), 0, Y + 4);
    vkmemSzolgalatiHely = GrowingMemo(this, 200, Y, 420);
    lokit::Info(this,
                {QStringLiteral("Kitöltése kötelező. Annak a járásbíróságnak a "),
                 QStringLiteral("megnevezése, amelyre kinevezték.")},
                CInfoLeft, Y + 6);
    Y += 27 + CGap;
    lokit::Label(this, QStringLiteral("Hivatali helyiség címe "), 0, Y + 4);
    vkLOAIHivatalCime = new TvkLOAddressInput(this);
    vkLOAIHivatalCime->setGeometry(200, Y, 420, 27);
    lokit::Info(this, {QStringLiteral("Kitöltése kötelező. ")}, CInfoLeft, Y + 6);
    Y += 27 + CGap;
    lokit::Label(this, QStringLiteral("Illetékességi terület kiterjesztése és terjedelme "), 0, Y + 4);
    Y += CLine;
    vkmemKiterjesztes = GrowingMemo(this, 200, Y, 420);
    lokit::Info(this, {QStringLiteral("Szükség esetén kitöltendő ")}, CInfoLeft, Y + 6);
    Y += 27 + CGap;
    resize(lokit::CFrameWidth, Y);
}

void TvkLOTagsagVHISzemelyAdatok::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Data = Typed<TVHISzemélyAdatok>(Value);
    if (!Data)
        return;
    FVHISzemélyAdatok = Data;
    vkLOCommonTermeszetesSzemely->SetNodeHandler(Data->TermészetesSzemély);
    vkLOAIHivatalCime->SetNodeHandler(Data->HivatalCíme ? Data->HivatalCíme->TagoltCím : nullptr);
}

void TvkLOTagsagVHISzemelyAdatok::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FVHISzemélyAdatok)
        return;
    vkLOCommonTermeszetesSzemely->AssignControls();
    lokit::Bind(FVHISzemélyAdatok->SzolgálatiHely, vkmemSzolgalatiHely);
    vkLOAIHivatalCime->AssignControls();
    lokit::Bind(FVHISzemélyAdatok->Kiterjesztés, vkmemKiterjesztes);
}

void TvkLOTagsagVHISzemelyAdatok::UnassignControls()
{
    if (FVHISzemélyAdatok) {
        lokit::Unbind(FVHISzemélyAdatok->Kiterjesztés);
        lokit::Unbind(FVHISzemélyAdatok->SzolgálatiHely);
    }
    vkLOAIHivatalCime->UnassignControls();
    vkLOCommonTermeszetesSzemely->UnassignControls();
    FVHISzemélyAdatok = nullptr;
    TvkStripe::UnassignControls();
}

// --- Bt and Kkt partners ---

TvkLORSTagsagPartner::TvkLORSTagsagPartner(QWidget *Parent, const QString &ManagementClass,
                                           const QString &ManagementHint)
    : TvkLORepeatStripe(Parent)
{
    resize(lokit::CFrameWidth, 34);
    FBands.Skip(2);
    vkLOCommonSzemely = PersonFrame(FBands, this, QStringLiteral("A tag adatai "));
    int Band = FBands.AddCaption(QStringLiteral("A tag törzsbetétje "), {SKotelezoen});
    vkLOHozzajarulas =
        ContributionFrame(FBands, this, Band, QStringLiteral("TvkLOHozzajarulasVagyoniHozzajarulas"), true);

    Band = FBands.AddCaption(QStringLiteral("A tag szavazata "), SSzavazatHint);
    TvkLabel *Inline = lokit::Label(this, QStringLiteral("Tagok gyűlésén a tag szavazatszáma: "), 20, FBands.Bottom() + 4);
    vkneSzavazatSzam = new TvkNumEdit(this);
    vkneSzavazatSzam->setAlignment(Qt::AlignCenter);
    vkneSzavazatSzam->setToolTip(QStringLiteral("Számmal megadva"));
    vkneSzavazatSzam->setGeometry(Inline->x() + Inline->width() + 4, FBands.Bottom(), 60, TvkEdit::CDefaultHeight);
    FBands.SetControl(Band, vkneSzavazatSzam);
    FBands.Skip(TvkEdit::CDefaultHeight + CGap);

    Band = FBands.AddCaption(QStringLiteral("A tag törzsbetét arányától eltérő részesedése "), SReszesedesHint);
    vkLOFelosztasNyeresegVeszteseg = new TvkLOFelosztasNyeresegVeszteseg(this);
    FBands.SetFrame(Band, vkLOFelosztasNyeresegVeszteseg);

    Band = FBands.AddCaption(QStringLiteral("Az ügyvezetés és képviselet "),
                             {ManagementHint, QStringLiteral("jogosult és a tag jogosult a társaság ügyvezetésére, "),
                              QStringLiteral("kötelezően kitöltendő. ")});
    vkLOVezetesUgyvezetes = lokit::EmbeddedFrame(this, ManagementClass, 0, FBands.Bottom(), CManagementHeight);
    FBands.SetFrame(Band, vkLOVezetesUgyvezetes);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLORSTagsagPartner::BindMember(IvkXMLHandlerComponent *SzemélyAdatok, IvkXMLHandlerComponent *TörzsBetét,
                                      IvkXMLHandlerComponent *SzavazatSzám,
                                      IvkXMLHandlerComponent *Részesedés, IvkXMLHandlerComponent *Ügyvezetés)
{
    FMemberBound = true;
    FBands.SetHandlers(0, SzemélyAdatok, SzemélyAdatok);
    FBands.SetHandlers(1, TörzsBetét, TörzsBetét);
    lokit::SetContainerNaming(vkLOHozzajarulas, Naming(SLOTagNemPenzbeliNaming));
    FBands.SetHandlers(2, SzavazatSzám, SzavazatSzám);
    FBands.SetHandlers(3, Részesedés, Részesedés);
    FBands.SetHandlers(4, Ügyvezetés, Ügyvezetés);
}

void TvkLORSTagsagPartner::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (FMemberBound)
        FBands.AssignControls();
}

void TvkLORSTagsagPartner::UnassignControls()
{
    FBands.UnassignControls();
    FMemberBound = false;
    ForgetMember();
    TvkLORepeatStripe::UnassignControls();
}

TvkLORSTagsagBTTag::TvkLORSTagsagBTTag(QWidget *Parent)
    : TvkLORSTagsagPartner(Parent, QStringLiteral("TvkLOVezetesBTUgyvezetes"),
                           QStringLiteral("Ha a társaság ügyvezetésére nem minden beltag  "))
{
}

void TvkLORSTagsagBTTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORSTagsagPartner::SetNodeHandler(Value);
    auto *Tag = dynamic_cast<TBTTag *>(ParentedNodeHandler());
    if (!Tag)
        return;
    FBTTag = Tag;
    BindMember(Tag->SzemélyAdatok, Tag->TörzsBetét, Tag->SzavazatSzám, Tag->Részesedés, Tag->Ügyvezetés);
}

TvkLORSTagsagKKTTag::TvkLORSTagsagKKTTag(QWidget *Parent)
    : TvkLORSTagsagPartner(Parent, QStringLiteral("TvkLOVezetesKKTUgyvezetes"),
                           QStringLiteral("Ha a társaság ügyvezetésére nem minden tag  "))
{
}

void TvkLORSTagsagKKTTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORSTagsagPartner::SetNodeHandler(Value);
    auto *Tag = dynamic_cast<TKKTTag *>(ParentedNodeHandler());
    if (!Tag)
        return;
    FKKTTag = Tag;
    BindMember(Tag->SzemélyAdatok, Tag->TörzsBetét, Tag->SzavazatSzám, Tag->Részesedés, Tag->Ügyvezetés);
}

// --- Kft members ---

TvkLORSTagsagKFTTag::TvkLORSTagsagKFTTag(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    FBands.Skip(2);
    vkLOCommonSzemely = PersonFrame(FBands, this, QStringLiteral("A tag adatai "));
    int Band = FBands.AddCaption(QStringLiteral("A tag törzsbetétje "), {SKotelezoen});
    vkLOHozzajarulas = ContributionFrame(FBands, this, Band, QStringLiteral("TvkLOHozzajarulasTorzsBetet"), true);
    Band = FBands.AddCaption(QStringLiteral("A tag önálló üzletrésze "),
                             {QStringLiteral("Önálló üzletrész esetén kötelezően kitöltendő. ")});
    vkLOUzletreszOnallo = new TvkLOUzletreszOnallo(this);
    FBands.SetFrame(Band, vkLOUzletreszOnallo);
    Band = FBands.AddCaption(QStringLiteral("A tag törzsbetét arányától eltérő részesedése "), SReszesedesHint);
    vkLOFelosztasReszesedes = new TvkLOFelosztasReszesedes(this);
    FBands.SetFrame(Band, vkLOFelosztasReszesedes);
    Band = FBands.AddCaption(QStringLiteral("A tag szavazata "), SSzavazatHint);
    vkLOGyulesSzavazat = new TvkLOGyulesSzavazat(this);
    FBands.SetFrame(Band, vkLOGyulesSzavazat);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLORSTagsagKFTTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    auto *Tag = dynamic_cast<TKFTTag *>(ParentedNodeHandler());
    if (!Tag)
        return;
    FKFTTag = Tag;
    FBands.SetHandlers(0, Tag, Tag->SzemélyAdatok);
    FBands.SetHandlers(1, Tag->TörzsBetét, Tag->TörzsBetét);
    lokit::SetContainerNaming(vkLOHozzajarulas, Naming(SLOTagNemPenzbeliNaming));
    FBands.SetHandlers(2, Tag->Üzletrész, Tag->Üzletrész);
    FBands.SetHandlers(3, Tag->Részesedés, Tag->Részesedés);
    FBands.SetHandlers(4, Tag->Szavazat, Tag->Szavazat);
}

void TvkLORSTagsagKFTTag::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (FKFTTag)
        FBands.AssignControls();
}

void TvkLORSTagsagKFTTag::UnassignControls()
{
    FBands.UnassignControls();
    FKFTTag = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- executor's-office members ---

TvkLORSTagsagVHITag::TvkLORSTagsagVHITag(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    FBands.Skip(2);
    int Band = FBands.AddCaption(QStringLiteral("A tag adatai "), {});
    vkLOTagsagVHISzemelyAdatok = new TvkLOTagsagVHISzemelyAdatok(this);
    FBands.SetFrame(Band, vkLOTagsagVHISzemelyAdatok);
    Band = FBands.AddCaption(QStringLiteral("A tag törzsbetétje "), {SKotelezoen});
    vkLOHozzajarulas = ContributionFrame(FBands, this, Band, QStringLiteral("TvkLOHozzajarulasTorzsBetet"), true);
    Band = FBands.AddCaption(QStringLiteral("A tag szavazata "), SSzavazatHint);
    vkLOGyulesSzavazat = new TvkLOGyulesSzavazat(this);
    FBands.SetFrame(Band, vkLOGyulesSzavazat);
    Band = FBands.AddCaption(QStringLiteral("A tag önálló üzletrésze "),
                             {QStringLiteral("Önálló üzletrész esetén kötelezően kitöltendő. ")});
    vkLOUzletreszOnallo = new TvkLOUzletreszOnallo(this);
    FBands.SetFrame(Band, vkLOUzletreszOnallo);
    Band = FBands.AddCaption(QStringLiteral("A tag törzsbetét arányától eltérő részesedése "), SReszesedesHint);
    vkLOFelosztasReszesedes = new TvkLOFelosztasReszesedes(this);
    FBands.SetFrame(Band, vkLOFelosztasReszesedes);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLORSTagsagVHITag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    auto *Tag = dynamic_cast<TVHITag *>(ParentedNodeHandler());
    if (!Tag)
        return;
    FVHITag = Tag;
    FBands.SetHandlers(0, Tag, Tag->SzemélyAdatok);
    FBands.SetHandlers(1, Tag->TörzsBetét, Tag->TörzsBetét);
    lokit::SetContainerNaming(vkLOHozzajarulas, Naming(SLOTagNemPenzbeliNaming));
    FBands.SetHandlers(2, Tag->Szavazat, Tag->Szavazat);
    FBands.SetHandlers(3, Tag->Üzletrész, Tag->Üzletrész);
    FBands.SetHandlers(4, Tag->Részesedés, Tag->Részesedés);
}

void TvkLORSTagsagVHITag::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (FVHITag)
        FBands.AssignControls();
}

void TvkLORSTagsagVHITag::UnassignControls()
{
    FBands.UnassignControls();
    FVHITag = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- Zrt shareholders ---

TvkLORSTagsagZrtTag::TvkLORSTagsagZrtTag(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    FBands.Skip(2);
    vkLOCommonSzemely = PersonFrame(FBands, this, QStringLiteral("A részvényes adatai "));
    int Band = FBands.AddCaption(QStringLiteral("A részvényes vagyoni hozzájárulása "), {SKotelezoen});
    vkLOHozzajarulas =
        ContributionFrame(FBands, this, Band, QStringLiteral("TvkLOHozzajarulasZrtVagyoniHozzajarulas"), false);
    Band = FBands.AddCaption(QStringLiteral("Részesedés"), {});
    vkLOFelosztasReszesedes = new TvkLOFelosztasReszesedes(this);
    // The shareholder's words for the share; the inputs after it make room when it is longer.
    TvkLabel *Caption = vkLOFelosztasReszesedes->vklblArany;
    Caption->SetCaption(QStringLiteral("A részvényes részesedésének mértéke: "));
    Caption->adjustSize();
    const int InputsLeft = vkLOFelosztasReszesedes->vkneArany->x();
    if (const int Overlap = Caption->x() + Caption->width() + 4 - InputsLeft; Overlap > 0)
        for (QWidget *Child : vkLOFelosztasReszesedes->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (Child->x() >= InputsLeft)
                Child->move(Child->x() + Overlap, Child->y());
    FBands.SetFrame(Band, vkLOFelosztasReszesedes);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLORSTagsagZrtTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    auto *Tag = dynamic_cast<TZRTTag *>(ParentedNodeHandler());
    if (!Tag)
        return;
    FZRTTag = Tag;
    FBands.SetHandlers(0, Tag, Tag->SzemélyAdatok);
    FBands.SetHandlers(1, Tag->TörzsBetét, Tag->TörzsBetét);
    FBands.SetHandlers(2, Tag->Részesedés, Tag->Részesedés);
}

void TvkLORSTagsagZrtTag::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (FZRTTag)
        FBands.AssignControls();
}

void TvkLORSTagsagZrtTag::UnassignControls()
{
    FBands.UnassignControls();
    FZRTTag = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- member lists ---

TvkLOTagsagListBase::TvkLOTagsagListBase(QWidget *Parent, TvkLORepeatStripe *FirstRow, const QString &Naming)
    : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, FirstRow->height());
    vkLORSCTagok = new TvkLORepeatStripeContainer(this);
    vkLORSCTagok->setGeometry(0, 0, lokit::CFrameWidth, FirstRow->height());
    FirstRow->setParent(vkLORSCTagok);
    vkLORSCTagok->SetRSWarningNaming(Naming);
    vkLORSCTagok->SetFirstChild(FirstRow);
    vkLORSCTagok->FitHeightToRows();
}

void TvkLOTagsagListBase::BindList(TLOSequence *Sequence, IvkXMLHandlerComponent *List)
{
    if (!Sequence || !List)
        return;
    vkLORSCTagok->SetNamedSequence(Sequence);
    vkLORSCTagok->SetNodeHandler(List);
}

void TvkLOTagsagListBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (vkLORSCTagok->GetNodeHandler())
        vkLORSCTagok->AssignControls();
}

void TvkLOTagsagListBase::UnassignControls()
{
    vkLORSCTagok->UnassignControls();
    TvkStripe::UnassignControls();
}

TvkLOTagsagBTTagok::TvkLOTagsagBTTagok(QWidget *Parent)
    : TvkLOTagsagTypedList(Parent, new TvkLORSTagsagBTTag(), Naming(SLOTagNaming))
{
}

TvkLOTagsagKFTTagok::TvkLOTagsagKFTTagok(QWidget *Parent)
    : TvkLOTagsagTypedList(Parent, new TvkLORSTagsagKFTTag(), Naming(SLOTagNaming))
{
}

TvkLOTagsagZRTTagok::TvkLOTagsagZRTTagok(QWidget *Parent)
    : TvkLOTagsagTypedList(Parent, new TvkLORSTagsagZrtTag(), Naming(SLOReszvenyesNaming))
{
}

TvkLOTagsagKKTTagok::TvkLOTagsagKKTTagok(QWidget *Parent)
    : TvkLOTagsagTypedList(Parent, new TvkLORSTagsagKKTTag(), Naming(SLOTagNaming))
{
}

TvkLOTagsagVHITagok::TvkLOTagsagVHITagok(QWidget *Parent)
    : TvkLOTagsagTypedList(Parent, new TvkLORSTagsagVHITag(), Naming(SLOTagNaming))
{
}

// --- single members ---

TvkLOTagsagEKFTTag::TvkLOTagsagEKFTTag(QWidget *Parent) : TvkStripe(Parent)
{
    vkLOCommonSzemely = PersonFrame(FBands, this, QStringLiteral("A tag adatai "));
    const int Band = FBands.AddCaption(QStringLiteral("A tag törzsbetétje "), {SKotelezoen});
    vkLOHozzajarulas = ContributionFrame(FBands, this, Band, QStringLiteral("TvkLOHozzajarulasETorzsBetet"), false);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLOTagsagEKFTTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Tag = Typed<TEKFTTag>(Value);
    if (!Tag)
        return;
    FEKFTTag = Tag;
    FBands.SetHandlers(0, Tag, Tag->SzemélyAdatok);
    FBands.SetHandlers(1, Tag->TörzsBetét, Tag->TörzsBetét);
}

void TvkLOTagsagEKFTTag::AssignControls()
{
    TvkStripe::AssignControls();
    if (FEKFTTag)
        FBands.AssignControls();
}

void TvkLOTagsagEKFTTag::UnassignControls()
{
    FBands.UnassignControls();
    FEKFTTag = nullptr;
    TvkStripe::UnassignControls();
}

TvkLOTagsagEZRTTag::TvkLOTagsagEZRTTag(QWidget *Parent) : TvkStripe(Parent)
{
    vkLOCommonSzemely = PersonFrame(FBands, this, QStringLiteral("A részvényes adatai "));
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLOTagsagEZRTTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Tag = Typed<TEZRTTag>(Value);
    if (!Tag)
        return;
    FEZRTTag = Tag;
    FBands.SetHandlers(0, Tag, Tag->SzemélyAdatok);
}

void TvkLOTagsagEZRTTag::AssignControls()
{
    TvkStripe::AssignControls();
    if (FEZRTTag)
        FBands.AssignControls();
}

void TvkLOTagsagEZRTTag::UnassignControls()
{
    FBands.UnassignControls();
    FEZRTTag = nullptr;
    TvkStripe::UnassignControls();
}

TvkLOTagsagECTag::TvkLOTagsagECTag(QWidget *Parent) : TvkStripe(Parent)
{
    int Band = FBands.AddCaption(QStringLiteral("A tag adatai "), {});
    vkLOCommonTermeszetesSzemely = new TvkLOCommonTermeszetesSzemely(this);
    FBands.SetFrame(Band, vkLOCommonTermeszetesSzemely);
    Band = FBands.AddCaption(QStringLiteral("Anyja neve: "), {});
    vkmemAnyjaNeve = GrowingMemo(this, 200, FBands.Bottom() - CLine, 420);
    FBands.SetControl(Band, vkmemAnyjaNeve);
    FBands.Skip(27 + CGap - CLine);
    Band = FBands.AddCaption(QStringLiteral("Nyilvántartási szám: "), {});
    vkedtNyilvantartasiSzam = new TvkEdit(this);
    vkedtNyilvantartasiSzam->setGeometry(200, FBands.Bottom() - CLine, 200, TvkEdit::CDefaultHeight);
    FBands.SetControl(Band, vkedtNyilvantartasiSzam);
    FBands.Skip(TvkEdit::CDefaultHeight + CGap - CLine);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkLOTagsagECTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Tag = Typed<TECTag>(Value);
    if (!Tag || !Tag->SzemélyAdatok)
        return;
    FECTag = Tag;
    TSzemélyAdatok *Data = Tag->SzemélyAdatok;
    FBands.SetHandlers(0, Tag, Data->TermészetesSzemély);
    FBands.SetHandlers(1, nullptr, Data->AnyjaNeve);
    FBands.SetHandlers(2, nullptr, Data->NyilvántartásiSzám);
}

void TvkLOTagsagECTag::AssignControls()
{
    TvkStripe::AssignControls();
    if (FECTag)
        FBands.AssignControls();
}

void TvkLOTagsagECTag::UnassignControls()
{
    FBands.UnassignControls();
    FECTag = nullptr;
    TvkStripe::UnassignControls();
}

TvkloTagsagEVHITag::TvkloTagsagEVHITag(QWidget *Parent) : TvkStripe(Parent)
{
    int Band = FBands.AddCaption(QStringLiteral("A tag adatai "), {});
    vkLOTagsagVHISzemelyAdatok = new TvkLOTagsagVHISzemelyAdatok(this);
    FBands.SetFrame(Band, vkLOTagsagVHISzemelyAdatok);
    Band = FBands.AddCaption(QStringLiteral("A tag törzsbetétje "), {SKotelezoen});
    vkLOHozzajarulas = ContributionFrame(FBands, this, Band, QStringLiteral("TvkLOHozzajarulasETorzsBetet"), false);
    resize(lokit::CFrameWidth, FBands.Bottom());
}

void TvkloTagsagEVHITag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Tag = Typed<TEVHITag>(Value);
    if (!Tag)
        return;
    FEVHITag = Tag;
    FBands.SetHandlers(0, Tag, Tag->SzemélyAdatok);
    FBands.SetHandlers(1, Tag->TörzsBetét, Tag->TörzsBetét);
}

void TvkloTagsagEVHITag::AssignControls()
{
    TvkStripe::AssignControls();
    if (FEVHITag)
        FBands.AssignControls();
}

void TvkloTagsagEVHITag::UnassignControls()
{
    FBands.UnassignControls();
    FEVHITag = nullptr;
    TvkStripe::UnassignControls();
}
