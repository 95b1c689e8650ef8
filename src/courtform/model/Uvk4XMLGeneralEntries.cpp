/*
 * Builds the numbered entries of a company court form as trees of XML node handlers and holds the
 * rules that go beyond a single value. Constructors pass static child tables to BuildChildren or
 * BuildAllChildren, which fill the member pointers the rules later dereference. When state is
 * computed, UpdateState overrides first adjust which children are mandatory, DoQueryState
 * overrides add errors or warnings about combinations of children, and DoCheckWarning overrides
 * add softer findings. Conflicts between entries are not worked out here: they are read as flags
 * from the document state that DocStateOf returns. Rules that look at GetState() rely on the base
 * class call before them.
 */
#include "courtform/model/Uvk4XMLGeneralEntries.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UValueChecks.h"
#include "framework/model/Uvk4TEAORList.h"

namespace Uvk4XMLGenerator {

namespace {

// A value of the entry's persons is needed unless the entry is marked deleted.
bool ValueNeeded(TAlrovat *Entry)
{
    // Rovat 13 to 15 use this for tax numbers and birth dates, and rovat 45 for its delivery
    // address, so a change here reaches all of them.
    return !IsMarkedDeleted(Entry);
}

// Makes Handler mandatory with Message, or optional without a message. The
// handler is invalidated only, not reported as changed: this runs inside the
// entry's own state computation, before its children are rolled up.
void SwitchMandatory(TvkParentedNodeHandler *Handler, bool Mandatory, const char16_t *Message)
{
    // The callers run in UpdateState, so this is reached on each computation. Without the early
    // return an unchanged child would be invalidated again every time. It also means the message
    // is left as it was when the flag does not change.
    if (Handler->GetMandatory() == Mandatory)
        return;
    Handler->SetMandatory(Mandatory);
    // Turning the requirement off empties the message too, so no text of an earlier requirement
    // stays behind on an optional child.
    Handler->SetMandatoryMessage(Mandatory ? Str(Message) : QString());
    Handler->InvalidateState();
}

// The warning of an entry whose rovat conflicts with its domestic or
// cross-border counterpart (both filled).
void WarnOnConflict(TAlrovat *Entry, bool Conflict, const char16_t *Message)
{
    // Any state other than vksOK wins: an error or warning found earlier keeps its own message.
    // Callers therefore run the base DoCheckWarning first.
    if (Conflict && Entry->GetState() == vksOK)
        SetWarning(Entry, Str(Message));
}

// A successor with a registration number has an EUID or the mark of having none.
void CheckSuccessorEUID(TAlrovat *Entry, TCégjegyzékszám2 *Cégjegyzékszám, TEUID *EUID,
                        TvkParentedNodeHandler *NincsEUID)
{
    // The rule starts from the registration number: while that is not filled, a missing EUID is no
    // error. The opposite direction, an EUID without a number, is covered by the UpdateState
    // overrides of rovat 22 and 64, which make the number mandatory.
    if (Entry->GetState() == vksOK && Cégjegyzékszám->Changed() && !IsExclusiveFill(true, {EUID, NincsEUID}))
        SetError(Entry, Str(SEUIDKötelező));
}

} // namespace

// ---------------------------------------------------------------------------
// TRovat_01

const TChildDef<TRovat_01> TRovat_01::Children[] = {
    {.Name = u"CégformaMegnevezés", .Make = Into<&TRovat_01::CégformaMegnevezés>, .MandatoryMessage = SMegnevezésKötelező},
};

TRovat_01::TRovat_01(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                     TAlrovatClass AlrovatClass, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
    : TRovat(ParentHandler, NodeName, Position, AlrovatClass, Rovatszám, Leírás, AMandatory)
{
    // This runs whatever AMandatory was handed to the base class, so the rovat ends up mandatory
    // for a caller that passes false as well.
    MakeMandatory(SRovatMandatory);
    // P runs over the children of this node. It is separate from Position, which belongs to the
    // level above and was already passed to the base class.
    int P = 0;
    BuildChildren(this, Children, P);
}

// ---------------------------------------------------------------------------
// Shared bases

const TChildDef<TAlrovat_NévVáltozásidőpontja> TAlrovat_NévVáltozásidőpontja::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_NévVáltozásidőpontja::Név>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_NévVáltozásidőpontja::VáltozásIdőpontja>},
};

TAlrovat_NévVáltozásidőpontja::TAlrovat_NévVáltozásidőpontja(IvkXMLHandlerComponent *ParentHandler,
                                                             const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    // The two mandatory settings come from the table: a row with a MandatoryMessage describes a
    // needed child, a row without one an optional child, here the date of change.
    BuildAllChildren(this, Children);
}

// Rows use designated initialisers, so Name, Make, MandatoryMessage, DefaultValue and Flags must
// keep the order in which TChildDef declares them, though any may be left out. Into names the
// member that receives the handler made for the row.
const TChildDef<TAlrovat_NévNyelvVáltozásidőpontja> TAlrovat_NévNyelvVáltozásidőpontja::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_NévNyelvVáltozásidőpontja::Név>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"Nyelv", .Make = Into<&TAlrovat_NévNyelvVáltozásidőpontja::Nyelv>, .MandatoryMessage = SNyelvKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_NévNyelvVáltozásidőpontja::VáltozásIdőpontja>},
};

TAlrovat_NévNyelvVáltozásidőpontja::TAlrovat_NévNyelvVáltozásidőpontja(IvkXMLHandlerComponent *ParentHandler,
                                                                       const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// The Name string and the member need not agree: the node TagoltCím is stored in the member Cím.
// Renaming the member leaves the XML name untouched, while changing the string changes the
// document format.
const TChildDef<TAlrovat_CímVáltozásIdőpontja> TAlrovat_CímVáltozásIdőpontja::Children[] = {
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_CímVáltozásIdőpontja::Cím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_CímVáltozásIdőpontja::VáltozásIdőpontja>},
};

TAlrovat_CímVáltozásIdőpontja::TAlrovat_CímVáltozásIdőpontja(IvkXMLHandlerComponent *ParentHandler,
                                                             const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// The message speaks of the data of the organisation as a whole; finer checks of its parts belong
// to the Cégmutató handler itself.
const TChildDef<TAlrovat_CégmutatóVáltozásIdőpontja> TAlrovat_CégmutatóVáltozásIdőpontja::Children[] = {
    {.Name = u"Cégmutató",
     .Make = Into<&TAlrovat_CégmutatóVáltozásIdőpontja::Cégmutató>,
     .MandatoryMessage = SNemTermészetesSzemélyAdataiKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_CégmutatóVáltozásIdőpontja::VáltozásIdőpontja>},
};

TAlrovat_CégmutatóVáltozásIdőpontja::TAlrovat_CégmutatóVáltozásIdőpontja(IvkXMLHandlerComponent *ParentHandler,
                                                                         const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// ---------------------------------------------------------------------------
// Rovat 2 to 11

const TChildDef<TAlrovat_02> TAlrovat_02::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_02::Név>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"KormányhatározatSzáma", .Make = Into<&TAlrovat_02::KormányhatározatSzáma>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_02::VáltozásIdőpontja>},
};

TAlrovat_02::TAlrovat_02(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    // This message belongs to the entry as a whole, for when the company name entry is missing.
    // The row of Név has its own message for an entry whose name is empty.
    SetMandatoryMessage(Str(SCégnévKötelező));
    BuildAllChildren(this, Children);
}

// Warns when a company name contains one of two reserved words but no government decision number
// is given. It is a warning only, so the form can still be completed.
void TAlrovat_02::DoQueryState()
{
    if (IsUsable(this)) {
        // The name is lowered before the search, so SÁllami and SNemzeti can match only if they
        // are lower case themselves. The search finds them inside longer words as well.
        const QString name = TextOf(Név).toLower();
        if ((name.contains(Str(SÁllami)) || name.contains(Str(SNemzeti)))
            && TrimSpacesAndControls(TextOf(KormányhatározatSzáma)).isEmpty())
            SetWarning(this, Str(SÁllamiNemzeti));
    }
    // In this entry the own finding is set before the base computation, in contrast to rovat 16,
    // 22, 45, 63 and 64, whose rules read the state the base has produced.
    TAlrovat::DoQueryState();
}

// The base constructor has already built the address and the date of change, so this class adds
// nothing but the message for a missing seat.
TAlrovat_05::TAlrovat_05(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat_CímVáltozásIdőpontja(ParentHandler, NodeName, Position)
{
    SetMandatoryMessage(Str(SSzékhelyKötelező));
}

const TChildDef<TAlrovat_08> TAlrovat_08::Children[] = {
    {.Name = u"OkiratDátuma", .Make = Into<&TAlrovat_08::OkiratDátuma>, .MandatoryMessage = SAlapítóOkiratKelteKötelező},
};

TAlrovat_08::TAlrovat_08(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    // The entry and its one child share the same message, so the user reads the same text whether
    // the whole entry or just the date is missing.
    SetMandatoryMessage(Str(SAlapítóOkiratKelteKötelező));
    BuildAllChildren(this, Children);
}

// The code row has both a message and a default value: the node starts with SÜresTEÁOR and is
// still required.
const TChildDef<TAlrovat_09> TAlrovat_09::Children[] = {
    {.Name = u"TEÁOR25",
     .Make = Into<&TAlrovat_09::TEÁOR25>,
     .MandatoryMessage = STEÁORKötelező,
     .DefaultValue = SÜresTEÁOR},
    {.Name = u"TevékenységiKörMegnevezés",
     .Make = Into<&TAlrovat_09::TevékenységiKörMegnevezés>,
     .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"Főtevékenység", .Make = Into<&TAlrovat_09::Főtevékenység>},
};

TAlrovat_09::TAlrovat_09(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    SetMandatoryMessage(Str(STevékenységKötelező));
    BuildAllChildren(this, Children);
}

// Compares the activity with the TEÁOR list. An unknown code is an error, while a known code with
// a description that is not in the list gives only a warning.
void TAlrovat_09::DoQueryState()
{
    if (IsUsable(this)) {
        // Both texts are read once and tested in a chain of else branches, so one computation sets
        // at most one of the three findings. TextExists receives the description alone and does
        // not tie it to the code.
        const QString code = TextOf(TEÁOR25);
        const QString description = TextOf(TevékenységiKörMegnevezés);
        if (description != TrimSpacesAndControls(description))
            SetWarning(this, Str(STevékenységSzóköz));
        else if (TTEAORList::TEAORExists(code) && !TTEAORList::TextExists(description))
            SetWarning(this, Str(STevékenységIsmeretlen));
        else if (!TTEAORList::TEAORExists(code))
            SetError(this, Str(SHibásTEÁOR));
    }
    TAlrovat::DoQueryState();
}

const TChildDef<TAlrovat_10> TAlrovat_10::Children[] = {
    {.Name = u"BefejezésIdeje", .Make = Into<&TAlrovat_10::BefejezésIdeje>, .MandatoryMessage = SBefejezésKötelező},
};

TAlrovat_10::TAlrovat_10(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Amount and currency are each required, so an amount without its currency is reported on the
// currency child and needs no rule in the entry.
const TChildDef<TAlrovat_11> TAlrovat_11::Children[] = {
    {.Name = u"Összeg", .Make = Into<&TAlrovat_11::Összeg>, .MandatoryMessage = SÖsszegKötelező},
    {.Name = u"Pénznem", .Make = Into<&TAlrovat_11::Pénznem>, .MandatoryMessage = SPénznemKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_11::VáltozásIdőpontja>},
};

TAlrovat_11::TAlrovat_11(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Looks at the date of change when the document records a capital decrease. Outside that case the
// date raises no warning here.
void TAlrovat_11::DoCheckWarning()
{
    // The base goes first because the condition below accepts only vksOK; a finding the base has
    // made is thus not replaced by this warning.
    TAlrovat::DoCheckWarning();
    if (DocStateOf(this).CapitalDecrease && GetState() == vksOK && VáltozásIdőpontja->Changed())
        SetWarning(this, Str(STőkeleszállításIdőpont));
}

// ---------------------------------------------------------------------------
// Rovat 13 to 15: persons with tax and birth-date switches

const TChildDef<TAlrovat_13> TAlrovat_13::Children[] = {
    {.Name = u"KépviseletMódja", .Make = Into<&TAlrovat_13::KépviseletMódja>, .MandatoryMessage = SKépviseletMódjaKötelező},
    {.Name = u"MeghatározóAláíró", .Make = Into<&TAlrovat_13::MeghatározóAláíró>, .DefaultValue = SNem},
    {.Name = u"MásikAláíróNeve", .Make = Into<&TAlrovat_13::MásikAláíróNeve>},
    {.Name = u"Tisztség", .Make = Into<&TAlrovat_13::Tisztség>, .MandatoryMessage = STisztségKötelező},
    {.Name = u"TermészetesSzemély",
     .Make = Into<&TAlrovat_13::TermészetesSzemély>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"Cégmutató", .Make = OnDemand<&TAlrovat_13::Cégmutató, &TAlrovat_13::FirmMade>},
    {.Name = u"CímpéldányCsatolva", .Make = Into<&TAlrovat_13::CímpéldányCsatolva>, .DefaultValue = SNem, .Flags = cfMustKeep},
    {.Name = u"Jogviszony", .Make = Into<&TAlrovat_13::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_13::VáltozásIdőpontja>},
};

// Builds a representative entry, whose organisation is made on demand while the natural person
// exists from the start. Settings for the person can therefore be made directly, but those for the
// organisation must wait for FirmMade if it is still pending.
TAlrovat_13::TAlrovat_13(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    SetMandatoryMessage(Str(SKépviseletreJogosultakKötelező));
    int P = 0;
    BuildChildren(this, Children, P);
    // Only a registration makes the birth date mandatory at construction. For other document types
    // it stays as built until AdjustBirthdateNeeded is called.
    if (DocumentType() == dtRegistration)
        TermészetesSzemély->Személymutató->SzületésiIdő->MakeMandatory(Str(SSzületésiIdőKötelező));
    // P now stands after the last child the table consumed, so the check can report nodes the
    // table does not know. BuildChildren is used in place of BuildAllChildren to leave room for
    // the settings in between.
    CheckNoUnexpectedNode(GetXMLNode(), P);
    TermészetesSzemély->Személymutató->SetVerifyTaxID(true);
    // IfMade gives null while the organisation is pending, and asking this way does not create it.
    // FirmMade then applies the same setting later.
    if (TCégmutató *firm = Cégmutató.IfMade())
        firm->CégAzonosító->SetVerifyTaxID(true);
}

// Brings an organisation made late to the state it would have had if built with the entry. The
// OnDemand row of the table names this method as its callback.
void TAlrovat_13::FirmMade(TCégmutató *Made)
{
    Made->CégAzonosító->SetVerifyTaxID(true);
    // The stored value is applied only once AdjustTaxIdNeeded has run; before that FFirmTaxNeeded
    // means nothing. The person is passed as null because its requirement was already set. For
    // example, if the entry was marked deleted while the organisation was pending, false was
    // stored and is applied here.
    if (FFirmTaxSet)
        SetTaxNeeded(nullptr, Made, FFirmTaxNeeded);
}

// Brings the tax number requirement in line with the deletion mark. Pass true to also notify the
// tree, or false to change the settings silently.
void TAlrovat_13::AdjustTaxIdNeeded(bool CallChildNodeChanged)
{
    SetTaxNeeded(TermészetesSzemély, Cégmutató.IfMade(), ValueNeeded(this));
    // Stored on each call, even if the organisation exists, so that one made afterwards gets the
    // latest requirement and not the one from construction time.
    FFirmTaxSet = true;
    FFirmTaxNeeded = ValueNeeded(this);
    if (CallChildNodeChanged) {
        // The notification follows the new settings, so whoever recomputes on it already sees
        // them.
        TaxNeededChanged(TermészetesSzemély, Cégmutató.IfMade());
        // The notification the organisation not made yet would have passed up.
        if (Cégmutató.Pending())
            ChildNodeChanged();
    }
}

// The birth date belongs to the natural person alone, so there is nothing to store for the
// organisation. The notification is left to SetBirthDateNeeded, which receives the flag.
void TAlrovat_13::AdjustBirthdateNeeded(bool CallChildNodeChanged)
{
    SetBirthDateNeeded(TermészetesSzemély->Személymutató, ValueNeeded(this), CallChildNodeChanged);
}

const TChildDef<TAlrovat_14> TAlrovat_14::Children[] = {
    {.Name = u"TermészetesSzemély",
     .Make = Into<&TAlrovat_14::TermészetesSzemély>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"Cégmutató", .Make = Into<&TAlrovat_14::Cégmutató>},
    {.Name = u"Jogviszony", .Make = Into<&TAlrovat_14::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_14::VáltozásIdőpontja>},
};

// Here the organisation is an ordinary child, not made on demand, so its address can be reached
// right after BuildChildren without an IfMade test.
TAlrovat_14::TAlrovat_14(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    // A starting value only: AdjustTaxIdNeeded later replaces it according to the deletion mark.
    TermészetesSzemély->Személymutató->SetTaxIDNeeded(true);
    Cégmutató->CégAzonosító->TagoltCím->SetHUAllowed(false);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// The organisation is passed as null in both calls, so its tax number requirement is not touched
// in this entry, unlike in rovat 13.
void TAlrovat_14::AdjustTaxIdNeeded(bool CallChildNodeChanged)
{
    SetTaxNeeded(TermészetesSzemély, nullptr, ValueNeeded(this));
    if (CallChildNodeChanged)
        TaxNeededChanged(TermészetesSzemély, nullptr);
}

// The node is named MunkavállalóKüldött but the member MunkavállalóiKüldött. The string decides
// the XML name, so the two spellings must not be unified by changing the string.
const TChildDef<TAlrovat_15> TAlrovat_15::Children[] = {
    {.Name = u"Cégmutató", .Make = Into<&TAlrovat_15::Cégmutató>},
    {.Name = u"TermészetesSzemély",
     .Make = Into<&TAlrovat_15::TermészetesSzemély>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"MunkavállalóKüldött", .Make = Into<&TAlrovat_15::MunkavállalóiKüldött>, .DefaultValue = SNem},
    {.Name = u"Jogviszony", .Make = Into<&TAlrovat_15::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_15::VáltozásIdőpontja>},
};

TAlrovat_15::TAlrovat_15(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    int P = 0;
    // The children must exist before the next two lines, which reach through Cégmutató and
    // TermészetesSzemély to set options deep inside them.
    BuildChildren(this, Children, P);
    Cégmutató->CégAzonosító->TagoltCím->SetHUAllowed(false);
    TermészetesSzemély->Személymutató->SetVerifyTaxID(true);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// Works as in rovat 14: the requirement follows the deletion mark and applies to the natural
// person alone, with the notification sent only on request.
void TAlrovat_15::AdjustTaxIdNeeded(bool CallChildNodeChanged)
{
    SetTaxNeeded(TermészetesSzemély, nullptr, ValueNeeded(this));
    if (CallChildNodeChanged)
        TaxNeededChanged(TermészetesSzemély, nullptr);
}

// ---------------------------------------------------------------------------
// Rovat 16, 18, 22: predecessors, chambers, successors

const TChildDef<TAlrovat_16> TAlrovat_16::Children[] = {
    {.Name = u"JogutódlásTípus", .Make = Into<&TAlrovat_16::JogutódlásTípus>, .MandatoryMessage = SJogutódlásTípusKötelező},
    {.Name = u"Cégjegyzékszám", .Make = Into<&TAlrovat_16::Cégjegyzékszám>, .MandatoryMessage = SCégjegyzékszámKötelező},
    {.Name = u"EUID", .Make = Into<&TAlrovat_16::EUID>},
    {.Name = u"NincsEUID", .Make = Into<&TAlrovat_16::NincsEUID>},
    {.Name = u"JogelődElnevezése",
     .Make = Into<&TAlrovat_16::JogelődElnevezése>,
     .MandatoryMessage = SJogelődElnevezéseKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_16::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"ÁtalakulásDátuma", .Make = Into<&TAlrovat_16::ÁtalakulásDátuma>},
};

TAlrovat_16::TAlrovat_16(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Demands an EUID or the mark of having none from each predecessor. Unlike for successors, the
// rule does not depend on the registration number, which the table makes mandatory here.
void TAlrovat_16::DoQueryState()
{
    // The base has to run before GetState() is read. If a child is already in error, that finding
    // stays and the EUID is not examined yet.
    TAlrovat::DoQueryState();
    if (GetState() == vksOK && !IsExclusiveFill(true, {EUID, NincsEUID}))
        SetError(this, Str(SEUIDKötelező));
}

void TAlrovat_16::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    // The conflict flag concerns rovat 16 and its cross-border counterpart 63; each entry reads
    // its own flag but shows the same message.
    WarnOnConflict(this, DocStateOf(this).PredecessorConflict16, SJogelődÜtközés);
}

const TChildDef<TAlrovat_18> TAlrovat_18::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_18::Név>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"Számjel", .Make = Into<&TAlrovat_18::Számjel>, .MandatoryMessage = SKamaraiSzámjelKötelező},
};

TAlrovat_18::TAlrovat_18(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// The registration number has no message in its row because UpdateState decides on each
// computation whether it is needed.
const TChildDef<TAlrovat_22> TAlrovat_22::Children[] = {
    {.Name = u"JogutódlásTípus", .Make = Into<&TAlrovat_22::JogutódlásTípus>, .MandatoryMessage = SJogutódlásTípusKötelező},
    {.Name = u"Cégjegyzékszám", .Make = Into<&TAlrovat_22::Cégjegyzékszám>},
    {.Name = u"EUID", .Make = Into<&TAlrovat_22::EUID>},
    {.Name = u"NincsEUID", .Make = Into<&TAlrovat_22::NincsEUID>},
    {.Name = u"JogutódElnevezése",
     .Make = Into<&TAlrovat_22::JogutódElnevezése>,
     .MandatoryMessage = SJogutódElnevezéseKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_22::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"ÁtalakulásDátuma", .Make = Into<&TAlrovat_22::ÁtalakulásDátuma>},
};

TAlrovat_22::TAlrovat_22(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// The switch comes before the children are rolled up, so this very
// computation already sees the registration number's new requirement.
void TAlrovat_22::UpdateState()
{
    // Worked case: with EUID filled and the number empty, the number becomes mandatory and the
    // roll-up below reports it. Once EUID and NincsEUID are both empty again, it turns optional
    // and its message is cleared.
    SwitchMandatory(Cégjegyzékszám, AnyFilled({EUID, NincsEUID}), SCégjegyzékszámKötelező);
    TAlrovat::UpdateState();
}

void TAlrovat_22::DoQueryState()
{
    TAlrovat::DoQueryState();
    // Together with UpdateState this ties the two together: a number calls for an EUID or the
    // mark, and either of these calls for a number. With none of them filled the entry passes both
    // rules.
    CheckSuccessorEUID(this, Cégjegyzékszám, EUID, NincsEUID);
}

void TAlrovat_22::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    // The flag pairs this entry with the cross-border successors of rovat 64, which show the same
    // message from their own flag.
    WarnOnConflict(this, DocStateOf(this).SuccessorConflict22, SJogutódÜtközés);
}

// ---------------------------------------------------------------------------
// Rovat 25, 26: dissolution and liquidation

const TChildDef<TAlrovat_25> TAlrovat_25::Children[] = {
    {.Name = u"ElhatározásDátuma", .Make = Into<&TAlrovat_25::ElhatározásDátuma>, .MandatoryMessage = SMegszűnésKötelező},
};

TAlrovat_25::TAlrovat_25(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Only the start of the liquidation is required. The end may stay open, and the two yes/no values
// start as SNem, so they need no mandatory message.
const TChildDef<TAlrovat_26> TAlrovat_26::Children[] = {
    {.Name = u"VégelszámolásKezdete",
     .Make = Into<&TAlrovat_26::VégelszámolásKezdete>,
     .MandatoryMessage = SVégelszámolásKezdeteKötelező},
    {.Name = u"VégelszámolásVége", .Make = Into<&TAlrovat_26::VégelszámolásVége>},
    {.Name = u"TovábbiakbanNemEgyszerűsített", .Make = Into<&TAlrovat_26::TovábbiakbanNemEgyszerűsített>, .DefaultValue = SNem},
    {.Name = u"Fennmarad", .Make = Into<&TAlrovat_26::Fennmarad>, .DefaultValue = SNem},
};

TAlrovat_26::TAlrovat_26(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// ---------------------------------------------------------------------------
// Rovat 45: electronic contacts

const TChildDef<TAlrovat_45> TAlrovat_45::Children[] = {
    {.Name = u"Honlap", .Make = Into<&TAlrovat_45::Honlap>},
    {.Name = u"KözvetlenKözleményAHonlapon", .Make = Into<&TAlrovat_45::KözvetlenKözleményAHonlapon>, .DefaultValue = SNem},
    {.Name = u"ElektronikusKézbesítésiCím", .Make = Into<&TAlrovat_45::ElektronikusKézbesítésiCím>},
    {.Name = u"E-mail", .Make = Into<&TAlrovat_45::EMail>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_45::VáltozásIdőpontja>},
};

// Builds the electronic contacts. No row of the table is mandatory, because the need for the
// delivery address depends on the document type and is set after the children exist.
TAlrovat_45::TAlrovat_45(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    int P = 0;
    BuildChildren(this, Children, P);
    // A change request checks the delivery address in the entry's own rule.
    ElektronikusKézbesítésiCím->SetMandatoryMessage(Str(SElektronikusCímKötelező));
    // In a registration the child itself is mandatory, even in an otherwise empty entry. In other
    // documents it is optional here, and the message set above stays ready.
    ElektronikusKézbesítésiCím->SetMandatory(DocumentType() == dtRegistration);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// Receives changes of a yes/no handler outside this entry and keeps its value, since DoQueryState
// has no pointer to that handler. The sender must be the handler whose text is to be read.
void TAlrovat_45::OnSimplifiedChange(vk::Object *Sender)
{
    auto *handler = dynamic_cast<TvkParentedNodeHandler *>(Sender);
    // A null sender or one of another type is ignored, and the stored value stays as it was.
    if (!handler)
        return;
    FSimplifiedChange = TextOf(handler) == Str(SIgen);
    // The stored flag is not a node of this entry, so its change would go unnoticed without this
    // call, and the e-mail rule would keep its old result.
    ChildNodeChanged();
}

// Three rules follow the base computation, each skipped once an error stands, so the first error
// keeps its message. They test for vksError and not for vksOK, so a mere warning does not switch
// them off.
void TAlrovat_45::DoQueryState()
{
    TAlrovat::DoQueryState();
    const TDocumentType type = DocumentType();
    if (type == dtRegistration && GetState() != vksError && FSimplifiedChange && EMail->Changed())
        SetError(this, Str(SEmailEgyszerűsített));
    // Example: a change request fills only the website, so the entry has changed while the
    // delivery address has not, and the error is set. An untouched entry or one marked deleted is
    // let through.
    if (type == dtChange && Changed() && GetState() != vksError && ValueNeeded(this)
        && !ElektronikusKézbesítésiCím->Changed())
        SetError(this, Str(SElektronikusCímKötelező));
    if (GetState() != vksError && Honlap->Changed() && !IsValidWebAddress(TextOf(Honlap)))
        SetError(this, Str(SHonlapFormátum));
}

void TAlrovat_45::DoCheckWarning()
{
    // The looser counterpart of the website test in DoQueryState: an address of unusual form gets
    // a warning where a malformed one gets an error. An empty website is not tested in either
    // place.
    if (Honlap->Changed() && !IsValidWebAddressPattern(TextOf(Honlap)))
        SetWarning(this, Str(SHonlapSzokatlan));
    TAlrovat::DoCheckWarning();
}

// ---------------------------------------------------------------------------
// Rovat 46 to 56

const TChildDef<TAlrovat_46> TAlrovat_46::Children[] = {
    {.Name = u"Minőség", .Make = Into<&TAlrovat_46::Minőség>, .MandatoryMessage = SMinőségKötelező, .DefaultValue = SNemUralkodóTag},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_46::VáltozásIdőpontja>},
};

// The capacity is required but has SNemUralkodóTag as its default, so a fresh entry starts with a
// usable value and the message matters only if it is emptied.
TAlrovat_46::TAlrovat_46(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Neither date is mandatory by itself, so an entry may have just one of them.
const TChildDef<TAlrovat_48> TAlrovat_48::Children[] = {
    {.Name = u"MegszerzésDátuma", .Make = Into<&TAlrovat_48::MegszerzésDátuma>},
    {.Name = u"TörlésDátuma", .Make = Into<&TAlrovat_48::TörlésDátuma>},
};

TAlrovat_48::TAlrovat_48(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

const TChildDef<TAlrovat_51> TAlrovat_51::Children[] = {
    {.Name = u"Anyavállalat", .Make = Into<&TAlrovat_51::Anyavállalat>},
    {.Name = u"Leányvállalat", .Make = Into<&TAlrovat_51::Leányvállalat>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_51::VáltozásIdőpontja>},
};

TAlrovat_51::TAlrovat_51(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Month and day are separate nodes, so each can be checked as a number on its own, but only
// DoQueryState can tell whether the pair exists in the calendar.
const TChildDef<TAlrovat_53> TAlrovat_53::Children[] = {
    {.Name = u"MérlegfordulónapHónap", .Make = Into<&TAlrovat_53::MérlegfordulónapHónap>, .MandatoryMessage = SMérlegHónapKötelező},
    {.Name = u"MérlegfordulónapNap", .Make = Into<&TAlrovat_53::MérlegfordulónapNap>, .MandatoryMessage = SMérlegNapKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_53::VáltozásIdőpontja>},
};

TAlrovat_53::TAlrovat_53(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Checks month, day and then the pair, so the user gets the most exact message. 31 April passes
// both number tests and fails only as a date.
void TAlrovat_53::DoQueryState()
{
    if (IsUsable(this)) {
        const QString month = TextOf(MérlegfordulónapHónap);
        const QString day = TextOf(MérlegfordulónapNap);
        // Both values must be known to be numbers before they are put into the date text below. A
        // failure here returns at once, and the base computation is not run in that pass.
        if (!IsIntInRange(month, 0, 12)) {
            SetError(this, Str(SHónapHibás));
            return;
        }
        if (!IsIntInRange(day, 0, 31)) {
            SetError(this, Str(SNapHibás));
            return;
        }
        // A year that is not a leap year: 29 February is no balance-sheet date.
        QDate date;
        // With month 02 and day 29 the text is 1999-02-29, which is no date, so the error is set;
        // 02 and 28 pass. The parsed date itself is not used.
        if (!TryParseDateYMD(QStringLiteral("1999-%1-%2").arg(month, day), date))
            SetError(this, Str(SHónapNapHibás));
    }
    TAlrovat::DoQueryState();
}

const TChildDef<TAlrovat_54> TAlrovat_54::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_54::Név>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_54::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_54::VáltozásIdőpontja>},
};

// Registers the entry as a non-natural person after its children are built, because GetNTSzemély
// and SetNTSzemély use Név and TagoltCím without testing for null.
TAlrovat_54::TAlrovat_54(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
    RegisterNonNaturalPerson(this);
}

void TAlrovat_54::GetNTSzemély(TNTSzemély &Record)
{
    // Cleared first because only name and seat are filled here; without it, other fields would
    // keep the data of the person last held in Record.
    Record.Clear();
    Record.Elnevezés = TextOf(Név);
    TagoltCím->GetCím(Record.Székhely);
}

// The reverse of GetNTSzemély, for the same two values. Other fields of Record have no node in
// this entry and are not written.
void TAlrovat_54::SetNTSzemély(const TNTSzemély &Record)
{
    Név->SetXMLNodeText(Record.Elnevezés);
    TagoltCím->SetCím(Record.Székhely);
}

const TChildDef<TAlrovat_56> TAlrovat_56::Children[] = {
    {.Name = u"CégiratNyelve", .Make = Into<&TAlrovat_56::CégiratNyelve>, .MandatoryMessage = SNyelvKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&TAlrovat_56::VáltozásIdőpontja>},
};

TAlrovat_56::TAlrovat_56(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// ---------------------------------------------------------------------------
// Rovat 63, 64: cross-border predecessors and successors

const TChildDef<TAlrovat_63> TAlrovat_63::Children[] = {
    {.Name = u"TőkeegyesítőJogutódlásTípus",
     .Make = Into<&TAlrovat_63::TőkeegyesítőJogutódlásTípus>,
     .MandatoryMessage = STőkeegyesítőJogutódlásKötelező},
    {.Name = u"Cégjegyzékszám", .Make = Into<&TAlrovat_63::Cégjegyzékszám>},
    {.Name = u"EUID", .Make = Into<&TAlrovat_63::EUID>},
    {.Name = u"NincsEUID", .Make = Into<&TAlrovat_63::NincsEUID>},
    {.Name = u"KülföldiNyilvántartásiSzám", .Make = Into<&TAlrovat_63::KülföldiNyilvántartásiSzám>},
    {.Name = u"KülföldiNyilvántartóHatóságNeve", .Make = Into<&TAlrovat_63::KülföldiNyilvántartóHatóságNeve>},
    {.Name = u"TársaságElnevezése",
     .Make = Into<&TAlrovat_63::TársaságElnevezése>,
     .MandatoryMessage = STársaságElnevezéseKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_63::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"TársaságiForma", .Make = Into<&TAlrovat_63::TársaságiForma>, .MandatoryMessage = STársaságiFormaKötelező},
    {.Name = u"ÁtalakulásDátuma", .Make = Into<&TAlrovat_63::ÁtalakulásDátuma>},
};

// The registration number and the foreign register data are optional in this table and stay so;
// the rules on them are in DoQueryState, not in an UpdateState switch as in rovat 64.
TAlrovat_63::TAlrovat_63(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// Applies two rules in turn: first the EUID or the mark of having none, then the foreign register
// data. The second is tested only when the first holds, so one message appears at a time.
void TAlrovat_63::DoQueryState()
{
    TAlrovat::DoQueryState();
    if (GetState() != vksOK)
        return;
    if (IsExclusiveFill(true, {EUID, NincsEUID})) {
        // The comparison is true when exactly one of the two is filled. A foreign number without
        // its authority gives true against false and so an error; both filled or both empty pass.
        if (KülföldiNyilvántartásiSzám->Changed() != KülföldiNyilvántartóHatóságNeve->Changed())
            SetError(this, Str(SKülföldiNyilvántartásEgyütt));
    } else {
        SetError(this, Str(SEUIDKötelező));
    }
}

void TAlrovat_63::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    WarnOnConflict(this, DocStateOf(this).PredecessorConflict63, SJogelődÜtközés);
}

// The foreign register data stand before EUID here but after NincsEUID in rovat 63. The tables
// cannot be merged or copied without regard to this order.
const TChildDef<TAlrovat_64> TAlrovat_64::Children[] = {
    {.Name = u"TőkeegyesítőJogutódlásTípus",
     .Make = Into<&TAlrovat_64::TőkeegyesítőJogutódlásTípus>,
     .MandatoryMessage = STőkeegyesítőJogutódlásKötelező},
    {.Name = u"Cégjegyzékszám", .Make = Into<&TAlrovat_64::Cégjegyzékszám>},
    {.Name = u"KülföldiNyilvántartásiSzám", .Make = Into<&TAlrovat_64::KülföldiNyilvántartásiSzám>},
    {.Name = u"KülföldiNyilvántartóHatóságNeve", .Make = Into<&TAlrovat_64::KülföldiNyilvántartóHatóságNeve>},
    {.Name = u"EUID", .Make = Into<&TAlrovat_64::EUID>},
    {.Name = u"NincsEUID", .Make = Into<&TAlrovat_64::NincsEUID>},
    {.Name = u"TársaságElnevezése",
     .Make = Into<&TAlrovat_64::TársaságElnevezése>,
     .MandatoryMessage = STársaságElnevezéseKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_64::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"TársaságiForma", .Make = Into<&TAlrovat_64::TársaságiForma>, .MandatoryMessage = STársaságiFormaKötelező},
    {.Name = u"ÁtalakulásDátuma", .Make = Into<&TAlrovat_64::ÁtalakulásDátuma>},
};

TAlrovat_64::TAlrovat_64(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// As for rovat 22: switched before the roll-up, so this computation sees it.
void TAlrovat_64::UpdateState()
{
    // Any one of these four makes all three values below mandatory. The registration number is
    // left out of the list: filled alone it requires nothing here, but CheckSuccessorEUID then
    // asks for an EUID or the mark, and filling that turns the switch on.
    const bool registered =
        AnyFilled({KülföldiNyilvántartásiSzám, KülföldiNyilvántartóHatóságNeve, EUID, NincsEUID});
    SwitchMandatory(Cégjegyzékszám, registered, SCégjegyzékszámKötelező);
    // This child is also one of the four triggers. Filled on its own, it makes itself, the
    // authority and the registration number mandatory, so the last two are then reported as
    // missing.
    SwitchMandatory(KülföldiNyilvántartásiSzám, registered, SKülföldiNyilvántartásiSzámKötelező);
    SwitchMandatory(KülföldiNyilvántartóHatóságNeve, registered, SKülföldiHatóságKötelező);
    TAlrovat::UpdateState();
}

void TAlrovat_64::DoQueryState()
{
    // Rolls up the children with the requirements UpdateState has just set. A missing mandatory
    // value is thus found first, and the EUID rule waits until the state is vksOK.
    TAlrovat::DoQueryState();
    CheckSuccessorEUID(this, Cégjegyzékszám, EUID, NincsEUID);
}

void TAlrovat_64::DoCheckWarning()
{
    TAlrovat::DoCheckWarning();
    // Reads the flag of the cross-border side; rovat 22 reads the domestic one, so both entries of
    // a conflicting pair can carry the warning.
    WarnOnConflict(this, DocStateOf(this).SuccessorConflict64, SJogutódÜtközés);
}

} // namespace Uvk4XMLGenerator
