/*
 * Builds the capital nodes and checks that they say what the capital consists of. Each
 * CreateChildNodes runs the inherited version first and then passes a constant table to
 * BuildChildren; a row names the node, the member that receives it and, where needed, the message
 * for a missing value. DoQueryState lets the base settle the state and then adds a rule that spans
 * several children, which no single row can express. The rules read the members that the tables
 * fill, so a new child needs a member, a row and perhaps a change to the rule.
 */
#include "founding/model/Uvk4LOXML.Toke.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

std::span<const char16_t *const> TRészvényElőállítása::Values() const
{
    // Static storage is what keeps the returned span valid after the call; a plain local array
    // would leave it dangling.
    static constexpr const char16_t *CValues[] = {SVNyomdai, SVDematerializált};
    return CValues;
}

namespace {
const TChildDef<Toke::TNemPénzbeliVagyoniHozzájárulás> CToke_TNemPénzbeliVagyoniHozzájárulás[] = {
    {.Name = SÖsszege, .Make = Into<&Toke::TNemPénzbeliVagyoniHozzájárulás::Összege>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás összegének megadása kötelező."},
    {.Name = SAránya, .Make = Into<&Toke::TNemPénzbeliVagyoniHozzájárulás::Aránya>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás arányának megadása kötelező."},
};
} // namespace

// Also runs as the first half of TZrtNemPénzbeliVagyoniHozzájárulás::CreateChildNodes, so a row
// added to the table above appears in that class too.
void Toke::TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CToke_TNemPénzbeliVagyoniHozzájárulás, FChildIndex);
}

namespace {
// The two rows are alternatives although both have a message, hence cfMessageOnly on each.
// DoQueryState enforces that one of them is filled.
const TChildDef<TNemPénzbeliVagyoniHozzájárulásÉrtékelése> CTNemPénzbeliVagyoniHozzájárulásÉrtékelése[] = {
    {.Name = STermészetesSzemély, .Make = Into<&TNemPénzbeliVagyoniHozzájárulásÉrtékelése::TermészetesSzemély>, .MandatoryMessage = u"A természetes személy adatainak megadása kötelező.", .Flags = cfMessageOnly},
    {.Name = SCégmutató, .Make = Into<&TNemPénzbeliVagyoniHozzájárulásÉrtékelése::Cégmutató>, .MandatoryMessage = u"A nem természetes személy adatainak megadása kötelező.", .Flags = cfMessageOnly},
};
} // namespace

void TNemPénzbeliVagyoniHozzájárulásÉrtékelése::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTNemPénzbeliVagyoniHozzájárulásÉrtékelése, FChildIndex);
}

// Has a side effect besides its answer: it brings the status display into line with the result, so
// calling it can alter what is shown.
bool TNemPénzbeliVagyoniHozzájárulásÉrtékelése::Changed()
{
    // Picking a person type counts as a change even while both person nodes are still empty.
    const bool changed = TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
    // The setter is called only on a real difference, so repeated queries do not set the same
    // value again.
    if (GetStatusDisplayEnabled() != changed)
        SetStatusDisplayEnabled(changed);
    return changed;
}

// Stores the choice and reports it upwards, because Changed depends on it. The person nodes are
// left as they are, so switching the type does not empty the one filled before.
void TNemPénzbeliVagyoniHozzájárulásÉrtékelése::SetSzemélyTípus(TSzemélyTípus Value)
{
    // Setting the current value again returns early and sends no notification.
    if (Value == FSzemélyTípus)
        return;
    FSzemélyTípus = Value;
    ChildNodeChanged();
}

// Looks at the filled nodes and not at FSzemélyTípus. With a type chosen but both nodes empty,
// Changed returns true and the rule still reports an error.
void TNemPénzbeliVagyoniHozzájárulásÉrtékelése::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Exactly one of the two must be filled: person only or company only passes, while none or
    // both sets the error.
    if (RuleApplies() && BothOrNeither(IsChanged(TermészetesSzemély), IsChanged(Cégmutató)))
        SetRuleError(QString::fromUtf16(SLOSzemélyVálasztandó));
}

namespace {
// The row has no mandatory message, unlike the amount and ratio rows of the base class.
const TChildDef<TZrtNemPénzbeliVagyoniHozzájárulás> CTZrtNemPénzbeliVagyoniHozzájárulás[] = {
    {.Name = SÉrtékelése, .Make = Into<&TZrtNemPénzbeliVagyoniHozzájárulás::Értékelése>},
};
} // namespace

// Runs two tables over one FChildIndex: amount and ratio from the base class, then the valuation,
// three children in all. The base call must stay, or Összege and Aránya would remain null.
void TZrtNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    Toke::TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    BuildChildren(this, CTZrtNemPénzbeliVagyoniHozzájárulás, FChildIndex);
}

namespace {
// Only the total has a message. Either of the two parts may be left out as long as the other is
// filled, and that is checked in DoQueryState.
const TChildDef<TTörzsTőke> CTTörzsTőke[] = {
    {.Name = SÖsszeg, .Make = Into<&TTörzsTőke::Összeg>, .MandatoryMessage = u"A törzstőke összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetétÖsszege, .Make = Into<&TTörzsTőke::PénzbeliVagyoniBetétÖsszege>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = Into<&TTörzsTőke::NemPénzbeliVagyoniHozzájárulás>},
};
} // namespace

void TTörzsTőke::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTTörzsTőke, FChildIndex);
}

void TTörzsTőke::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Unlike the person rule above, filling both parts is allowed; only leaving out both is an
    // error. A total of 3000000 with neither part filled fails, and with cash alone it passes.
    // Presence is all that is tested here: the parts are not added up against Összeg.
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetétÖsszege) && !IsChanged(NemPénzbeliVagyoniHozzájárulás))
        SetRuleError(QString::fromUtf16(SLOTőke));
}

namespace {
const TChildDef<TVagyon> CTVagyon[] = {
    {.Name = SÖsszeg, .Make = Into<&TVagyon::Összeg>, .MandatoryMessage = u"A társasági vagyon összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetétÖsszege, .Make = Into<&TVagyon::PénzbeliVagyoniBetétÖsszege>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = Into<&TVagyon::NemPénzbeliVagyoniHozzájárulás>},
};
} // namespace

void TVagyon::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVagyon, FChildIndex);
}

// Same rule as in TTörzsTőke, but the part in kind is a single amount here and not a node with
// amount and ratio.
void TVagyon::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetétÖsszege) && !IsChanged(NemPénzbeliVagyoniHozzájárulás))
        SetRuleError(QString::fromUtf16(SLOTőke));
}

namespace {
const TChildDef<TAlapTőke> CTAlapTőke[] = {
    {.Name = SÖsszeg, .Make = Into<&TAlapTőke::Összeg>, .MandatoryMessage = u"Az alaptőke összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetétÖsszege, .Make = Into<&TAlapTőke::PénzbeliVagyoniBetétÖsszege>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = Into<&TAlapTőke::NemPénzbeliVagyoniHozzájárulás>},
};
} // namespace

void TAlapTőke::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTAlapTőke, FChildIndex);
}

// Kept as a separate copy of the TTörzsTőke rule because the classes share no base that has these
// fields; a change of the rule has to be made in each.
void TAlapTőke::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetétÖsszege) && !IsChanged(NemPénzbeliVagyoniHozzájárulás))
        SetRuleError(QString::fromUtf16(SLOTőke));
}

namespace {
// Contributions in kind form a list with a lower bound of 0, so a purely cash capital can leave it
// empty. Értékelés is one node beside the list, not one for each entry.
const TChildDef<TEZRTAlapTőke> CTEZRTAlapTőke[] = {
    {.Name = SÖsszeg, .Make = Into<&TEZRTAlapTőke::Összeg>, .MandatoryMessage = u"Az alaptőke összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniHozzájárulás, .Make = Into<&TEZRTAlapTőke::PénzbeliVagyoniHozzájárulás>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = SequenceInto<&TEZRTAlapTőke::NemPénzbeliVagyoniHozzájárulás, Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás, 0, CUnbounded>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."},
    {.Name = SÉrtékelés, .Make = Into<&TEZRTAlapTőke::Értékelés>},
};
} // namespace

void TEZRTAlapTőke::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEZRTAlapTőke, FChildIndex);
}

void TEZRTAlapTőke::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // A sequence is asked through its own Changed, and a null one counts as not filled. The null
    // test must come first, since the sequence does not exist until the children have been built.
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniHozzájárulás) && !(NemPénzbeliVagyoniHozzájárulás && NemPénzbeliVagyoniHozzájárulás->Changed()))
        SetRuleError(QString::fromUtf16(SLOHozzájárulásVagyoni));
}

namespace {
// Combines a plain cash amount, as in TTörzsTőke, with a list of contributions in kind, as in
// TEZRTAlapTőke.
const TChildDef<TECTőke> CTECTőke[] = {
    {.Name = SÖsszeg, .Make = Into<&TECTőke::Összeg>, .MandatoryMessage = u"A tőke összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetétÖsszege, .Make = Into<&TECTőke::PénzbeliVagyoniBetétÖsszege>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = SequenceInto<&TECTőke::NemPénzbeliVagyoniHozzájárulás, Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás, 0, CUnbounded>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."},
};
} // namespace

void TECTőke::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTECTőke, FChildIndex);
}

void TECTőke::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // An empty or null list together with an empty cash amount sets the error; either one filled
    // is enough.
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetétÖsszege) && !(NemPénzbeliVagyoniHozzájárulás && NemPénzbeliVagyoniHozzájárulás->Changed()))
        SetRuleError(QString::fromUtf16(SLOTőke));
}

namespace {
// All four rows have a message and no rule spans them, so this class needs no DoQueryState of its
// own.
const TChildDef<TRészvény> CTRészvény[] = {
    {.Name = SDarabszám, .Make = Into<&TRészvény::Darabszám>, .MandatoryMessage = u"A kibocsátott részvények darabszámának megadása kötelező."},
    {.Name = SNévérték, .Make = Into<&TRészvény::Névérték>, .MandatoryMessage = u"A kibocsátott részvények névértékének megadása kötelező."},
    {.Name = SKibocsátásiÉrték, .Make = Into<&TRészvény::KibocsátásiÉrték>, .MandatoryMessage = u"A kibocsátott részvények kibocsátási értékének megadása kötelező."},
    {.Name = SElőállítása, .Make = Into<&TRészvény::Előállítása>, .MandatoryMessage = u"A kibocsátott részvények előállítási módjának megadása kötelező."},
};
} // namespace

void TRészvény::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTRészvény, FChildIndex);
}

namespace {
const TChildDef<TEZRTRészvény> CTEZRTRészvény[] = {
    {.Name = SPénzbeliVagyoniHozzájárulásUtán, .Make = Into<&TEZRTRészvény::PénzbeliVagyoniHozzájárulásUtán>, .MandatoryMessage = u"A pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."},
    {.Name = SNemPénzbeliVagyoniHozzájárulásUtán, .Make = Into<&TEZRTRészvény::NemPénzbeliVagyoniHozzájárulásUtán>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."},
};
} // namespace

// Ends with six children: four from the TRészvény table and two from the table above. Calling
// TLOParentedNodeHandler directly instead of TRészvény would lose the first four.
void TEZRTRészvény::CreateChildNodes()
{
    TRészvény::CreateChildNodes();
    BuildChildren(this, CTEZRTRészvény, FChildIndex);
}

} // namespace Uvk4LOXML
