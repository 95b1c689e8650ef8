/*
 * Binds the frames for auditors and other experts, as natural persons or as firms, and the auditor
 * chapter with its two dates, to the XML model. SetNodeHandler casts the component to the expected
 * model class and keeps the pointer, AssignControls binds the fields, and UnassignControls unbinds
 * them and clears the pointer. The two firm frames share one base, which works on a set of parts
 * filled in by their Accept methods. The picker buttons write into the model through the same
 * parts, so they do nothing until a firm has been accepted.
 */
#include "Uvk4LO_Konyvvizsgalo.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LONTSzemelyPicker.h"
#include "Uvk4LOTSzemelyPicker.h"

#include "founding/model/Uvk4CGJSZCegjegyzekszam.h"
#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"

#include "framework/model/Uvk4SzemelyCollector.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QPushButton>

using namespace Uvk4LOXML;

namespace {

// The chamber number row below the common natural-person frame.
TvkEdit *ChamberNumberRow(TvkStripe *Frame)
{
    // The row goes below whatever the frame already holds, so the base constructor must have set
    // the height first. A frame 200 high gets the row at 202 and ends 4 pixels below the edit.
    const int Y = Frame->height() + 2;
    TvkLabel *Caption = lokit::Label(Frame, QStringLiteral("Kamarai nyilvántartási szám: "), 0, Y + 4);
    auto *Edit = new TvkEdit(Frame);
    Edit->setGeometry(Caption->width() + 4, Y, 200, TvkEdit::CDefaultHeight);
    Frame->resize(Frame->width(), Y + TvkEdit::CDefaultHeight + 4);
    return Edit;
}

// Passes a missing person on as a missing address, which BindAddress accepts.
TTagoltCím *AddressOf(TTermészetesSzemély *Person)
{
    return Person ? Person->Lakcím : nullptr;
}

void BindAddress(TvkLOAddressInput *Input, TTagoltCím *Address)
{
    if (Address)
        Input->SetNodeHandler(Address->TagoltCím);
    // Runs with or without an address; the unassigning side is just as unconditional.
    Input->AssignControls();
}

} // namespace

// --- natural persons

TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely::TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *Parent)
    : TvkLOCommonTermeszetesSzemely(Parent)
{
    vkedtKamaraiNyilvantartasiSzam = ChamberNumberRow(this);
}

void TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOCommonTermeszetesSzemely::SetNodeHandler(Value);
    // The base class gets the same Value; this second pointer exists only to reach the chamber
    // number.
    FSzakértő = Value ? dynamic_cast<TSzakértőTermészetesSzemély *>(Value->GetComponent()) : nullptr;
}

void TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely::AssignControls()
{
    TvkLOCommonTermeszetesSzemely::AssignControls();
    if (FSzakértő)
        lokit::Bind(FSzakértő->KamaraiNyilvántartásiSzám, vkedtKamaraiNyilvantartasiSzam);
}

void TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely::UnassignControls()
{
    // The number is unbound while the pointer is still set, and before the base releases its own
    // fields.
    if (FSzakértő)
        lokit::Unbind(FSzakértő->KamaraiNyilvántartásiSzám);
    FSzakértő = nullptr;
    TvkLOCommonTermeszetesSzemely::UnassignControls();
}

TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely(
    QWidget *Parent)
    : TvkLOCommonTermeszetesSzemely(Parent)
{
    vkedtKamaraiNyilvantartasiSzam = ChamberNumberRow(this);
}

void TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOCommonTermeszetesSzemely::SetNodeHandler(Value);
    // Twin of the expert frame above for the auditor's model class; a change to the binding steps
    // of one belongs in the other too.
    FKönyvvizsgáló = Value ? dynamic_cast<TKönyvvizsgálóTermészetesSzemély *>(Value->GetComponent()) : nullptr;
}

void TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::AssignControls()
{
    TvkLOCommonTermeszetesSzemely::AssignControls();
    if (FKönyvvizsgáló)
        lokit::Bind(FKönyvvizsgáló->KamaraiNyilvántartásiSzám, vkedtKamaraiNyilvantartasiSzam);
}

void TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely::UnassignControls()
{
    if (FKönyvvizsgáló)
        lokit::Unbind(FKönyvvizsgáló->KamaraiNyilvántartásiSzám);
    FKönyvvizsgáló = nullptr;
    TvkLOCommonTermeszetesSzemely::UnassignControls();
}

// --- firms

TvkLOKonyvvizsgaloCegmutatoBase::TvkLOKonyvvizsgaloCegmutatoBase(QWidget *Parent) : TvkStripe(Parent)
{
    // Provisional height, replaced by 224 after the last row is placed.
    resize(lokit::CFrameWidth, 10);
    vklblDescription = lokit::Label(this, QStringLiteral("A nem természetes személy adatai: "), 0, 2);
    lokit::Info(this, {QStringLiteral("A nem természetes személy összes adata kötelező. ")},
                vklblDescription->width() + 4, 4);
    btnNev = new QPushButton(QStringLiteral("Elnevezés:"), this);
    btnNev->setGeometry(0, 26, 80, 25);
    vkmemElnevezes = new TvkMemo(this);
    vkmemElnevezes->setGeometry(86, 26, 556, 27);
    lokit::Label(this, QStringLiteral("Cégjegyzékszám: "), 0, 64);
    vkfrnCegjegyzekszam = new TvkFirmRegNo(this);
    vkfrnCegjegyzekszam->move(170, 60);
    lokit::Label(this, QStringLiteral("Székhely: "), 0, 96);
    vkLOAISzekhely = new TvkLOAddressInput(this);
    vkLOAISzekhely->setGeometry(86, 92, 556, 27);
    btnFelelosSzemelyNeve = new QPushButton(QStringLiteral("Felelős személy neve:"), this);
    btnFelelosSzemelyNeve->setGeometry(0, 126, 150, 25);
    vkmemFelelosSzemelyNev = new TvkMemo(this);
    vkmemFelelosSzemelyNev->setGeometry(156, 126, 486, 27);
    TvkLabel *Chamber = lokit::Label(this, QStringLiteral("Felelős személy kamarai nyilvántartási száma: "), 0, 164);
    vkedtFelelosSzemelyKamaraiSzam = new TvkEdit(this);
    vkedtFelelosSzemelyKamaraiSzam->setGeometry(Chamber->width() + 4, 160, 200, TvkEdit::CDefaultHeight);
    TvkLabel *Address = lokit::Label(this, QStringLiteral("Felelős személy címe: "), 0, 196);
    vkLOAIFelelosSzemelyLakcim = new TvkLOAddressInput(this);
    // The width is chosen so that the right edge stays at 642 like the other wide fields (86 +
    // 556, 156 + 486). A caption 140 wide gives x 144 and width 498.
    vkLOAIFelelosSzemelyLakcim->setGeometry(Address->width() + 4, 192, 642 - Address->width() - 4, 27);
    resize(lokit::CFrameWidth, 224);
    vkmemElnevezes->SetAutoHeight(true);
    vkmemFelelosSzemelyNev->SetAutoHeight(true);
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnNevClick(); }); });
    QObject::connect(btnFelelosSzemelyNeve, &QPushButton::clicked, this,
                     [this] { vk::guarded([this] { btnFelelosSzemelyNeveClick(); }); });
}

void TvkLOKonyvvizsgaloCegmutatoBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    TParts Parts;
    // A null or rejected Value leaves an empty set, so no pointers from an earlier firm survive,
    // nor any that Accept had begun to fill.
    if (!Value || !Accept(Value, Parts))
        Parts = TParts();
    FParts = Parts;
}

void TvkLOKonyvvizsgaloCegmutatoBase::AssignControls()
{
    TvkStripe::AssignControls();
    // Firm stands for the whole set: when it is null, nothing was accepted.
    if (!FParts.Firm)
        return;
    lokit::Bind(FParts.Elnevezés, vkmemElnevezes);
    lokit::Bind(FParts.Cégjegyzékszám, vkfrnCegjegyzekszam);
    BindAddress(vkLOAISzekhely, FParts.Székhely);
    // The responsible person may be absent from the model, so the name is reached only after a
    // check; the chamber number was already resolved in Accept.
    if (FParts.FelelősSzemély)
        lokit::Bind(FParts.FelelősSzemély->Név, vkmemFelelosSzemelyNev);
    lokit::Bind(FParts.FelelősSzemélyKamaraiSzám, vkedtFelelosSzemelyKamaraiSzam);
    BindAddress(vkLOAIFelelosSzemelyLakcim, AddressOf(FParts.FelelősSzemély));
}

void TvkLOKonyvvizsgaloCegmutatoBase::UnassignControls()
{
    // Goes through the fields in the reverse order of AssignControls. The address inputs are
    // released without a check on Firm, while the other fields need the parts and are skipped when
    // there is no firm.
    vkLOAIFelelosSzemelyLakcim->UnassignControls();
    if (FParts.Firm) {
        lokit::Unbind(FParts.FelelősSzemélyKamaraiSzám);
        if (FParts.FelelősSzemély)
            lokit::Unbind(FParts.FelelősSzemély->Név);
    }
    vkLOAISzekhely->UnassignControls();
    if (FParts.Firm) {
        lokit::Unbind(FParts.Cégjegyzékszám);
        lokit::Unbind(FParts.Elnevezés);
    }
    // Cleared only after the last Unbind, which still reads the parts. From here on the picker
    // buttons return at once.
    FParts = TParts();
    TvkStripe::UnassignControls();
}

void TvkLOKonyvvizsgaloCegmutatoBase::btnNevClick()
{
    if (!FParts.Firm || !FParts.AsFirm)
        return;
    TNTSzemély Record;
    // When the picker returns false, the model stays as it was.
    if (!PickNTSzemély(FParts.Firm, Record))
        return;
    FParts.AsFirm->SetNTSzemély(Record);
    // The address inputs are refreshed by an explicit call once the model has changed; the name
    // and number fields get none here.
    vkLOAISzekhely->UpdateMemo();
    vkLOAIFelelosSzemelyLakcim->UpdateMemo();
}

void TvkLOKonyvvizsgaloCegmutatoBase::btnFelelosSzemelyNeveClick()
{
    if (!FParts.Firm || !FParts.AsPerson)
        return;
    TTSzemély Record;
    // Picks a natural person, with the firm's node as the starting point, and changes nothing when
    // the picker returns false.
    if (!PickTSzemély(FParts.Firm, Record))
        return;
    FParts.AsPerson->SetTSzemély(Record);
    // Only the responsible person's address is refreshed; the seat is not part of a natural
    // person's record.
    vkLOAIFelelosSzemelyLakcim->UpdateMemo();
}

// Value is used without a check, since SetNodeHandler calls this only for a non-null one.
bool TvkLOKonyvvizsgaloSzakertoCegmutato::Accept(IvkXMLHandlerComponent *Value, TParts &Parts) const
{
    auto *Firm = dynamic_cast<TSzakértőCégmutató *>(Value->GetComponent());
    if (!Firm)
        return false;
    // One object is stored under three types: as the node for the pickers, and as the targets of
    // SetNTSzemély and SetTSzemély. This lets the base class handle clicks without knowing the
    // concrete model class.
    Parts.Firm = Firm;
    Parts.AsFirm = Firm;
    Parts.AsPerson = Firm;
    Parts.Elnevezés = Firm->Elnevezés;
    Parts.Cégjegyzékszám = Firm->Cégjegyzékszám;
    Parts.Székhely = Firm->Székhely;
    Parts.FelelősSzemély = Firm->FelelősSzemély;
    // Without a responsible person there is no chamber number to read, so the part becomes null.
    Parts.FelelősSzemélyKamaraiSzám = Firm->FelelősSzemély ? Firm->FelelősSzemély->KamaraiNyilvántartásiSzám : nullptr;
    return true;
}

// Same mapping for the auditor's firm class. A part added to TParts has to be filled in both
// Accept methods, or it stays at its default in one of the frames.
bool TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato::Accept(IvkXMLHandlerComponent *Value, TParts &Parts) const
{
    auto *Firm = dynamic_cast<TKönyvvizsgálóCégmutató *>(Value->GetComponent());
    if (!Firm)
        return false;
    Parts.Firm = Firm;
    Parts.AsFirm = Firm;
    Parts.AsPerson = Firm;
    Parts.Elnevezés = Firm->Elnevezés;
    Parts.Cégjegyzékszám = Firm->Cégjegyzékszám;
    Parts.Székhely = Firm->Székhely;
    Parts.FelelősSzemély = Firm->FelelősSzemély;
    Parts.FelelősSzemélyKamaraiSzám = Firm->FelelősSzemély ? Firm->FelelősSzemély->KamaraiNyilvántartásiSzám : nullptr;
    return true;
}

// --- the auditor chapter

TvkLOKonyvvizsgaloKonyvvizsgalo::TvkLOKonyvvizsgaloKonyvvizsgalo(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    vkLOSzemelyTipus = new TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(this);
    vkLOSzemelyTipus->move(0, 0);
    int Y = vkLOSzemelyTipus->height() + 6;
    // The pairs carry the addresses of the member pointers, so the loop can create each date field
    // and store it in its member. With a person-type frame 100 high and date fields 27 high, the
    // rows start at 106 and 139 and the frame ends at 172.
    for (auto [Caption, Date] : {std::pair{QStringLiteral("Megbízatás kezdete: "), &vkdsMegbizatasKezdete},
                                 std::pair{QStringLiteral("Megbízatás vége: "), &vkdsMegbizatasVege}}) {
        lokit::Label(this, Caption, 0, Y + 2);
        *Date = new TvkDateSimple(this);
        (*Date)->move(150, Y);
        lokit::Info(this, {QStringLiteral("Kitöltése kötelező ")}, 150 + (*Date)->width() + 6, Y + 4);
        Y += (*Date)->height() + 6;
    }
    resize(lokit::CFrameWidth, Y);
}

void TvkLOKonyvvizsgaloKonyvvizsgalo::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FKönyvvizsgáló = Value ? dynamic_cast<TKönyvvizsgáló *>(Value->GetComponent()) : nullptr;
    // The person-type frame works on the same auditor element as this chapter, not on a child of
    // it.
    if (FKönyvvizsgáló)
        vkLOSzemelyTipus->SetNodeHandler(FKönyvvizsgáló);
}

void TvkLOKonyvvizsgaloKonyvvizsgalo::AssignControls()
{
    TvkStripe::AssignControls();
    // Without an auditor element neither the embedded frame nor the dates are attached.
    if (!FKönyvvizsgáló)
        return;
    vkLOSzemelyTipus->AssignControls();
    lokit::Bind(FKönyvvizsgáló->MegbízatásKezdete, vkdsMegbizatasKezdete);
    lokit::Bind(FKönyvvizsgáló->MegbízatásVége, vkdsMegbizatasVege);
}

void TvkLOKonyvvizsgaloKonyvvizsgalo::UnassignControls()
{
    if (FKönyvvizsgáló) {
        lokit::Unbind(FKönyvvizsgáló->MegbízatásVége);
        lokit::Unbind(FKönyvvizsgáló->MegbízatásKezdete);
    }
    // Outside the check on purpose of symmetry with the containers' release elsewhere: it runs
    // even when no auditor was accepted, and before the pointer is cleared.
    vkLOSzemelyTipus->UnassignControls();
    FKönyvvizsgáló = nullptr;
    TvkStripe::UnassignControls();
}
