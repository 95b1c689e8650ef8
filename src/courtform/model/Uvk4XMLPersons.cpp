/*
 * Builds and checks the persons and organisations named in entries, together with their agents for
 * service of process. A TTermészetesSzemély wraps the person proper and makes its agent and a
 * minor's representatives only on demand; it passes tax flags on to agents that exist and replays
 * them on those made later. Organisations go through TCégazonosító, which enforces the choices
 * among registration and tax data. Entries use the functions at the end in two steps, first
 * setting what is needed and then having the persons validated again.
 */
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/model/UDocUtils.h"

namespace Uvk4XMLGenerator {

namespace {

// Whether the parent element already holds an element Name at or after
// Position: the element then came from a loaded file.
bool WasInFileAt(IvkXMLHandlerComponent *ParentHandler, const QString &Name, int Position)
{
    const vk::xml::Node parent = ParentHandler ? ParentHandler->GetXMLNode() : vk::xml::Node();
    for (int i = 0; i < parent.childCount(); ++i) {
        const vk::xml::Node child = parent.child(i);
        if (child.isElement() && child.localName() == Name)
            return i >= Position;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// TCégazonosító

const TChildDef<TCégazonosító> TCégazonosító::Children[] = {
    {.Name = u"Cégjegyzékszám", .Make = Into<&TCégazonosító::Cégjegyzékszám>},
    {.Name = u"NyilvántartásiSzám", .Make = Into<&TCégazonosító::NyilvántartásiSzám>},
    {.Name = u"KülföldiNyilvántartásiSzám", .Make = Into<&TCégazonosító::KülföldiNyilvántartásiSzám>},
    {.Name = u"KülföldiNyilvántartóHatóságNeve", .Make = Into<&TCégazonosító::KülföldiNyilvántartóHatóságNeve>},
    {.Name = u"EUID", .Make = Into<&TCégazonosító::EUID>},
    {.Name = u"NincsEUID", .Make = Into<&TCégazonosító::NincsEUID>},
    {.Name = u"Név", .Make = Into<&TCégazonosító::Név>, .MandatoryMessage = SCégNeveKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TCégazonosító::TagoltCím>, .MandatoryMessage = SCégCímeKötelező},
    {.Name = u"Adószám", .Make = Into<&TCégazonosító::Adószám>},
    {.Name = u"KülföldiAdószám", .Make = Into<&TCégazonosító::KülföldiAdószám>},
    {.Name = u"Ország", .Make = Into<&TCégazonosító::Ország>},
    {.Name = u"NincsAdószám", .Make = Into<&TCégazonosító::NincsAdószám>, .Flags = cfOneToTrue},
};

TCégazonosító::TCégazonosító(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    // P counts places inside this element, while Position belongs to the parent. BuildChildren
    // leaves the final check to the constructor, so the children can be adjusted first and
    // CheckNoUnexpectedNode then gets the place reached.
    BuildChildren(this, Children, P);
    TagoltCím->SetHUAllowed(true);
    // The country of a foreign tax number.
    Ország->SetHUAllowed(false);
    CheckNoUnexpectedNode(GetXMLNode(), P);
    // Comes last because the list hands this object to code that may call GetNTSzemély or
    // SetNTSzemély, and both use the children without testing for null.
    RegisterNonNaturalPerson(this);
}

// The rules run in sequence, each only while the state is still usable, so the first error keeps
// its message and later rules do not overwrite it.
void TCégazonosító::DoQueryState()
{
    if (IsUsable(this)) {
        // The foreign number and the foreign authority count as one way of registration. If only
        // the number is filled, the choice below is still valid, and the comparison after it
        // reports the missing half.
        const bool foreign = AnyFilled({KülföldiNyilvántartásiSzám, KülföldiNyilvántartóHatóságNeve});
        // The false allows none of the three ways to be filled; only two or more at once are an
        // error.
        if (!IsExclusiveChoice(false, {Cégjegyzékszám->Changed(), NyilvántartásiSzám->Changed(), foreign}))
            SetError(this, Str(SNyilvántartásiKitöltésiMódok));
        else if (KülföldiNyilvántartásiSzám->Changed() != KülföldiNyilvántartóHatóságNeve->Changed())
            SetError(this, Str(SKülföldiNyilvántartásEgyütt));
    }
    // Stricter than the rule above: exactly one is required, so both filled is as wrong as
    // neither.
    if (IsUsable(this) && !IsExclusiveFill(true, {EUID, NincsEUID}))
        SetError(this, Str(SEUIDKötelező));
    if (IsUsable(this)) {
        // Foreign tax number and country again count as one way. A country without a number passes
        // as a choice and then fails the comparison of the two.
        if (!IsExclusiveChoice(false, {Adószám->Changed(), AnyFilled({KülföldiAdószám, Ország}),
                                       NincsAdószám->Changed()}))
            SetError(this, Str(SAdószámEgyféle));
        else if (KülföldiAdószám->Changed() != Ország->Changed())
            SetError(this, Str(SKülföldiKözteherviselés));
    }
    // Neither flag is enough by itself: a missing tax number is an error only when it is both
    // verified and needed. DoCheckWarning covers the case of verified but not needed.
    if (IsUsable(this) && FVerifyTaxID && FTaxIDNeeded && !AnyFilled({Adószám, KülföldiAdószám, NincsAdószám}))
        SetError(this, Str(SAdószámKötelező));
    TvkParentedNodeHandler::DoQueryState();
}

void TCégazonosító::DoCheckWarning()
{
    // Complements the error in DoQueryState. Verified and needed gives the error in any document;
    // verified but not needed gives this warning, and only in a change request for an organisation
    // that has data; not verified gives neither.
    if (Changed() && DocumentType() == dtChange && FVerifyTaxID && !FTaxIDNeeded
        && !AnyFilled({Adószám, KülföldiAdószám, NincsAdószám}))
        SetWarning(this, Str(SAdószámHiányábanElutasíthatják));
    TvkParentedNodeHandler::DoCheckWarning();
}

void TCégazonosító::GetNTSzemély(TNTSzemély &Record)
{
    // Empties the record first, so a field this handler does not fill cannot keep a value from an
    // earlier use.
    Record.Clear();
    Record.Elnevezés = TrimSpacesAndControls(TextOf(Név));
    Record.NyilvántartásiSzám = TrimSpacesAndControls(TextOf(NyilvántartásiSzám));
    Record.Cégjegyzékszám = TrimSpacesAndControls(TextOf(Cégjegyzékszám));
    TagoltCím->GetCím(Record.Székhely);
}

void TCégazonosító::SetNTSzemély(const TNTSzemély &Record)
{
    Cégjegyzékszám->SetXMLNodeText(Record.Cégjegyzékszám);
    NyilvántartásiSzám->SetXMLNodeText(Record.NyilvántartásiSzám);
    // The record has no values for these, and what they hold belongs to the organisation being
    // replaced. With EUID and NincsEUID both cleared, the EUID rule asks for one of them again.
    // The cast is needed because the elements of the list must share one type.
    for (TvkParentedNodeHandler *handler : {KülföldiNyilvántartásiSzám, KülföldiNyilvántartóHatóságNeve,
                                            static_cast<TvkParentedNodeHandler *>(EUID), NincsEUID})
        handler->Clear();
    Név->SetXMLNodeText(Record.Elnevezés);
    TagoltCím->SetCím(Record.Székhely);
    // Tax data are not in the record either, so they are dropped rather than left to describe the
    // wrong organisation.
    for (TvkParentedNodeHandler *handler : {static_cast<TvkParentedNodeHandler *>(Adószám),
                                            static_cast<TvkParentedNodeHandler *>(KülföldiAdószám),
                                            static_cast<TvkParentedNodeHandler *>(Ország), NincsAdószám})
        handler->Clear();
}

// ---------------------------------------------------------------------------
// TKézbesítésiMegbízott

const TChildDef<TKézbesítésiMegbízott> TKézbesítésiMegbízott::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TKézbesítésiMegbízott::Személymutató>},
    {.Name = u"CégAzonosító", .Make = Into<&TKézbesítésiMegbízott::CégAzonosító>},
};

// Delegates so that WasInFileAt runs before the base constructor. Afterwards the element of this
// handler could exist in any case, and Position may have moved, so the question could no longer be
// answered.
TKézbesítésiMegbízott::TKézbesítésiMegbízott(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position)
    : TKézbesítésiMegbízott(ParentHandler, NodeName, Position, WasInFileAt(ParentHandler, NodeName, Position))
{
}

TKézbesítésiMegbízott::TKézbesítésiMegbízott(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position, bool WasInFile)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    // Agents who are natural persons start with the tax identifier needed and verified. A
    // surrounding TTermészetesSzemély may change both later through its flags.
    Személymutató->SetTaxIDNeeded(true);
    Személymutató->SetVerifyTaxID(true);
    CheckNoUnexpectedNode(GetXMLNode(), P);
    // An agent element found in the loaded document must have content. One created only to offer
    // the fields stays optional, so leaving it empty is no error.
    if (WasInFile)
        MakeMandatory(Str(SMegbízottNincsKitöltve));
}

void TKézbesítésiMegbízott::DoQueryState()
{
    CheckPersonOrFirm(this, Személymutató, CégAzonosító);
    TvkParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------
// TKépviselőAdatai

const TChildDef<TKépviselőAdatai> TKépviselőAdatai::Children[] = {
    {.Name = u"Név", .Make = Into<&TKépviselőAdatai::Név>, .MandatoryMessage = SKépviselőNeveKötelező},
    {.Name = u"AnyjaNeve", .Make = Into<&TKépviselőAdatai::AnyjaNeve>, .MandatoryMessage = SKépviselőAnyjaNeveKötelező},
    {.Name = u"AdóazonosítóJel", .Make = Into<&TKépviselőAdatai::AdóAzonosítóJel>},
    {.Name = u"NincsAdóazonosítóJel", .Make = Into<&TKépviselőAdatai::NincsAdóazonosítóJel>, .Flags = cfOneToTrue},
    {.Name = u"Lakóhely", .Make = Into<&TKépviselőAdatai::Lakóhely>},
    {.Name = u"KülföldiLakóhely", .Make = Into<&TKépviselőAdatai::KülföldiLakóhely>},
    {.Name = u"KézbesítésiMegbízott", .Make = Into<&TKépviselőAdatai::KézbesítésiMegbízott>},
};

TKépviselőAdatai::TKépviselőAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    // The two settings go together: the address may not be in Hungary, so the checks made for
    // Hungarian addresses are switched off as well. Both need the child built above.
    KülföldiLakóhely->TagoltCím->SetHUAllowed(false);
    KülföldiLakóhely->TagoltCím->SetHungarianAddressChecksAllowed(false);
    CheckNoUnexpectedNode(GetXMLNode(), P);
    RegisterNaturalPerson(this);
}

void TKépviselőAdatai::DoQueryState()
{
    if (IsUsable(this) && !AnyFilled({AdóAzonosítóJel, NincsAdóazonosítóJel}))
        SetError(this, Str(SAdóazonosítóJelKötelező));
    // Requires exactly one residence; a domestic and a foreign one together are refused just like
    // none.
    if (IsUsable(this) && !IsExclusiveFill(true, {Lakóhely, KülföldiLakóhely}))
        SetError(this, Str(SKépviselőLakóhely));
    TvkParentedNodeHandler::DoQueryState();
}

void TKépviselőAdatai::GetTSzemély(TTSzemély &Record)
{
    // Only the name and the two residences take part in the exchange; the mother's name and the
    // tax identifier are not passed on.
    GetTSzemélyOf(Név, Lakóhely, KülföldiLakóhely, Record);
}

void TKépviselőAdatai::SetTSzemély(const TTSzemély &Record)
{
    SetTSzemélyOf(Név, Lakóhely, KülföldiLakóhely, Record);
}

// ---------------------------------------------------------------------------
// TKiskorúKépviselője

// Two elements of the same name, one after the other.
const TChildDef<TKiskorúKépviselője> TKiskorúKépviselője::Children[] = {
    {.Name = u"KépviselőAdatai",
     .Make = Into<&TKiskorúKépviselője::KépviselőAdatai1>,
     .MandatoryMessage = SKépviselőAdataiKötelező},
    {.Name = u"KépviselőAdatai",
     .Make = Into<&TKiskorúKépviselője::KépviselőAdatai2>,
     .MandatoryMessage = SKépviselőAdataiKötelező},
};

// Looks for the element before the base constructor runs, for the same reason as in
// TKézbesítésiMegbízott.
TKiskorúKépviselője::TKiskorúKépviselője(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position)
    : TKiskorúKépviselője(ParentHandler, NodeName, Position, WasInFileAt(ParentHandler, NodeName, Position))
{
}

TKiskorúKépviselője::TKiskorúKépviselője(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position, bool WasInFile)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Always builds both representatives, whatever the document holds, so TTermészetesSzemély can
    // use KépviselőAdatai1 and KépviselőAdatai2 without testing them.
    BuildAllChildren(this, Children);
    if (WasInFile)
        MakeMandatory(Str(SMegbízottNincsKitöltve));
}

// ---------------------------------------------------------------------------
// TTermészetesSzemély

const TChildDef<TTermészetesSzemély> TTermészetesSzemély::Children[] = {
    {.Name = u"Személymutató",
     .Make = Into<&TTermészetesSzemély::Személymutató>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"AláíróTanúsítvány", .Make = Into<&TTermészetesSzemély::AláíróTanúsítvány>},
    {.Name = u"KézbesítésiMegbízott",
     .Make = OnDemand<&TTermészetesSzemély::KézbesítésiMegbízott, &TTermészetesSzemély::AgentMade>},
    {.Name = u"KiskorúKépviselője",
     .Make = OnDemand<&TTermészetesSzemély::KiskorúKépviselője, &TTermészetesSzemély::RepresentativesMade>},
};

TTermészetesSzemély::TTermészetesSzemély(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    // Names the agent as the child that comes before the representatives, as in the table. Both
    // are made on demand, so either may be asked for first.
    KiskorúKépviselője.SetPrevious(&KézbesítésiMegbízott);
    // Can be attached only now, since Személymutató is made by BuildChildren. From here on,
    // changes to its tax flags are relayed to the agents.
    Személymutató->SetAfterTaxIDNeededChanged(
        TNotifyEvent(this, &TTermészetesSzemély::SzemélymutatóTaxIDNeededChanged));
    Személymutató->SetAfterVerifyTaxIDChanged(
        TNotifyEvent(this, &TTermészetesSzemély::SzemélymutatóVerifyTaxIDChanged));
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

void TTermészetesSzemély::MakeDeferredChildren()
{
    (void)KézbesítésiMegbízott.get();
    (void)KiskorúKépviselője.get();
}

TvkNodeHandler *TTermészetesSzemély::MakeChildLeftForLater(const QString &Name)
{
    // A null result means that the agent has another name or is already made, so the
    // representatives are tried next. The final result may be null too.
    if (TvkNodeHandler *agent = KézbesítésiMegbízott.MakeIfPendingAs(Name))
        return agent;
    return KiskorúKépviselője.MakeIfPendingAs(Name);
}

bool TTermészetesSzemély::LeavesChildForLater(const QString &Name) const
{
    // Must name the same children as MakeChildLeftForLater, and must not build them.
    return KézbesítésiMegbízott.PendingAs(Name) || KiskorúKépviselője.PendingAs(Name);
}

void TTermészetesSzemély::FollowTaxFlags(TSzemélymutató *Agent) const
{
    // Copies a flag only if it has been set on the person since construction. Otherwise the agent
    // keeps its own start values, which for a TKézbesítésiMegbízott are needed and verified;
    // copying regardless would overwrite them with the person's defaults.
    if (FAgentsFollowTaxIDNeeded)
        Agent->SetTaxIDNeeded(Személymutató->GetTaxIDNeeded());
    if (FAgentsFollowVerifyTaxID)
        Agent->SetVerifyTaxID(Személymutató->GetVerifyTaxID());
}

void TTermészetesSzemély::AgentMade(TKézbesítésiMegbízott *Made)
{
    FollowTaxFlags(Made->Személymutató);
}

void TTermészetesSzemély::RepresentativesMade(TKiskorúKépviselője *Made)
{
    // The flags go to the agents of the two representatives, not to the representatives, who have
    // no such switches and check their tax identifier by a rule of their own.
    FollowTaxFlags(Made->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató);
    FollowTaxFlags(Made->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató);
}

QList<TSzemélymutató *> TTermészetesSzemély::AgentPersons() const
{
    QList<TSzemélymutató *> persons;
    // IfMade returns null for a child still pending and does not build it, so a change of flags
    // never creates elements. The list thus holds none, one, two or three persons: one for the
    // agent and two for the representatives.
    if (TKézbesítésiMegbízott *agent = KézbesítésiMegbízott.IfMade())
        persons << agent->Személymutató;
    if (TKiskorúKépviselője *representatives = KiskorúKépviselője.IfMade())
        persons << representatives->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató
                << representatives->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató;
    return persons;
}

void TTermészetesSzemély::SzemélymutatóTaxIDNeededChanged(vk::Object *)
{
    // Stays true from the first change on. Agents that exist get the value in the loop, and those
    // made later get it through FollowTaxFlags, so the order of the two events does not matter.
    FAgentsFollowTaxIDNeeded = true;
    for (TSzemélymutató *person : AgentPersons())
        person->SetTaxIDNeeded(Személymutató->GetTaxIDNeeded());
}

void TTermészetesSzemély::SzemélymutatóVerifyTaxIDChanged(vk::Object *)
{
    // Kept apart from the flag above because each setting follows the person only once it has
    // itself been changed.
    FAgentsFollowVerifyTaxID = true;
    for (TSzemélymutató *person : AgentPersons())
        person->SetVerifyTaxID(Személymutató->GetVerifyTaxID());
}

void TTermészetesSzemély::TaxIdCheckBehaviourChanged()
{
    // Has the person checked again under the new flags, then the agents. Setting the flags is a
    // separate step that must come first.
    Személymutató->ChildNodeChanged();
    // An agent not made yet: the notification it would have passed up through
    // this person.
    if (TKézbesítésiMegbízott *agent = KézbesítésiMegbízott.IfMade())
        agent->Személymutató->ChildNodeChanged();
    else
        ChildNodeChanged();
    if (TKiskorúKépviselője *representatives = KiskorúKépviselője.IfMade()) {
        representatives->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató->ChildNodeChanged();
        representatives->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató->ChildNodeChanged();
    } else {
        // Twice, once for each of the two representatives' agents. Together with the agent above,
        // three notifications thus pass up whether or not the children have been made.
        ChildNodeChanged();
        ChildNodeChanged();
    }
}

// ---------------------------------------------------------------------------
// TCégmutató, TJogviszony

const TChildDef<TCégmutató> TCégmutató::Children[] = {
    {.Name = u"CégAzonosító",
     .Make = Into<&TCégmutató::CégAzonosító>,
     .MandatoryMessage = SNemTermészetesSzemélyAdataiKötelező},
    {.Name = u"KézbesítésiMegbízott", .Make = Into<&TCégmutató::KézbesítésiMegbízott>},
};

TCégmutató::TCégmutató(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Nothing has to be adjusted on the children, so the one call does the work that other
    // constructors split into BuildChildren and CheckNoUnexpectedNode.
    BuildAllChildren(this, Children);
}

// Neither row has a mandatory message, so the table does not require a start or an end.
const TChildDef<TJogviszony> TJogviszony::Children[] = {
    {.Name = u"Kezdete", .Make = Into<&TJogviszony::Kezdete>},
    {.Name = u"Vége", .Make = Into<&TJogviszony::Vége>},
};

TJogviszony::TJogviszony(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// ---------------------------------------------------------------------------
// Pledge parties

const TChildDef<TZálogkötelezett> TZálogkötelezett::Children[] = {
    {.Name = u"CégjegyzékAlrovatszám", .Make = Into<&TZálogkötelezett::CégjegyzékAlrovatszám>},
    {.Name = u"TermészetesSzemély", .Make = Into<&TZálogkötelezett::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = Into<&TZálogkötelezett::Cégmutató>},
};

TZálogkötelezett::TZálogkötelezett(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    // Works only after BuildChildren and relies on Személymutató being built with the person; the
    // on-demand children of the person could not be reached by a plain pointer like this.
    TermészetesSzemély->Személymutató->Lakóhely->TagoltCím->SetHUAllowed(true);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

void TZálogkötelezett::DoQueryState()
{
    // CégjegyzékAlrovatszám is not part of the choice, so filling it alone does not replace the
    // person or the organisation.
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TvkParentedNodeHandler::DoQueryState();
}

// The first row carries a rule of its own, which runs for that child and not for the whole party,
// so a missing choice is reported at its control.
const TChildDef<TZálogjogosult> TZálogjogosult::Children[] = {
    {.Name = u"ZálogjogosultVagyBizományos",
     .Make = Into<&TZálogjogosult::ZálogjogosultVagyBizományos>,
     .QueryState = &TZálogjogosult::CheckZálogjogosult},
    {.Name = u"TermészetesSzemély", .Make = Into<&TZálogjogosult::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = Into<&TZálogjogosult::Cégmutató>},
};

TZálogjogosult::TZálogjogosult(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    TermészetesSzemély->Személymutató->Lakóhely->TagoltCím->SetHUAllowed(true);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

void TZálogjogosult::CheckZálogjogosult(IvkXMLHandlerComponent *Sender)
{
    // Trimmed before the test, so a text of blanks counts as no choice.
    if (TrimSpacesAndControls(TextOf(ZálogjogosultVagyBizományos)).isEmpty())
        SetOwnError(Sender, Str(SZálogjogosultKiválasztásaKötelező));
}

void TZálogjogosult::DoQueryState()
{
    CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató);
    TvkParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------
// Rules and switches of the holders of persons

void CheckPersonOrFirm(IvkXMLHandlerComponent *Handler, IvkXMLHandlerComponent *Person,
                       IvkXMLHandlerComponent *Firm)
{
    // A state that is already an error is left alone, so its message survives. Both filled fails
    // just as neither does.
    if (IsUsable(Handler) && !IsExclusiveFill(true, {Person, Firm}))
        SetError(Handler, Str(STermészetesVagyNemTermészetes));
}

void SetTaxNeeded(TTermészetesSzemély *Person, TCégmutató *Firm, bool Needed)
{
    // Either holder may be null and is then skipped, which lets a caller pass an organisation that
    // has not been made.
    if (Person) {
        // Verification is turned on even when Needed is false: the warning about a missing number
        // in a change request depends on it. On a person, changes to these two flags also reach
        // the agents through the handlers attached in TTermészetesSzemély.
        Person->Személymutató->SetVerifyTaxID(true);
        Person->Személymutató->SetTaxIDNeeded(Needed);
    }
    if (Firm) {
        Firm->CégAzonosító->SetVerifyTaxID(true);
        Firm->CégAzonosító->SetTaxIDNeeded(Needed);
    }
}

void TaxNeededChanged(TTermészetesSzemély *Person, TCégmutató *Firm)
{
    // Goes through the person so that its agents are notified as well; an organisation has just
    // its own identifier to check.
    if (Person)
        Person->TaxIdCheckBehaviourChanged();
    if (Firm)
        Firm->CégAzonosító->ChildNodeChanged();
}

void SetBirthDateNeeded(TSzemélymutató *Person, bool Needed, bool CallChildNodeChanged)
{
    // The need is set before the notification, so the check it starts sees the new value. Without
    // the notification, the person keeps its present state until something else has it checked.
    Person->SetVerifyBirthDate(true);
    Person->SetBirthDateNeeded(Needed);
    if (CallChildNodeChanged)
        Person->ChildNodeChanged();
}

} // namespace Uvk4XMLGenerator
