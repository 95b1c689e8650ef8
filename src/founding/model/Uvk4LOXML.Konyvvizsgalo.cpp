/*
 * Builds the auditor and expert nodes and moves their data to and from person records. A company
 * node keeps its own name, number and seat, and leaves everything about the person to its
 * FelelősSzemély child, so it can be read and written either as a company or as a person.
 * TKönyvvizsgáló holds a natural person and a company side by side and reports an error unless
 * exactly one is filled. The chosen person type is kept apart from the XML and counts as a change
 * by itself.
 */
#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"
#include "framework/model/UTextUtils.h"

namespace Uvk4LOXML {

namespace {
const TChildDef<TKönyvvizsgálóTermészetesSzemély> CTKönyvvizsgálóTermészetesSzemély[] = {
    {.Name = SKamaraiNyilvántartásiSzám, .Make = Into<&TKönyvvizsgálóTermészetesSzemély::KamaraiNyilvántartásiSzám>, .MandatoryMessage = u"A kamarai nyilvántartási szám megadása kötelező."},
};
} // namespace

void TKönyvvizsgálóTermészetesSzemély::CreateChildNodes()
{
    // The personal data come from the base class; the table adds only the chamber number.
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(this, CTKönyvvizsgálóTermészetesSzemély, FChildIndex);
}

namespace {
// The chamber number has no mandatory message here, unlike the auditor's.
const TChildDef<TSzakértőTermészetesSzemély> CTSzakértőTermészetesSzemély[] = {
    {.Name = SKamaraiNyilvántartásiSzám, .Make = Into<&TSzakértőTermészetesSzemély::KamaraiNyilvántartásiSzám>},
};
} // namespace

void TSzakértőTermészetesSzemély::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(this, CTSzakértőTermészetesSzemély, FChildIndex);
}

namespace {
const TChildDef<TKönyvvizsgálóCégmutató> CTKönyvvizsgálóCégmutató[] = {
    {.Name = SElnevezés, .Make = Into<&TKönyvvizsgálóCégmutató::Elnevezés>, .MandatoryMessage = u"A nem természetes személy elnevezésének megadása kötelező."},
    {.Name = SCégjegyzékszám, .Make = Into<&TKönyvvizsgálóCégmutató::Cégjegyzékszám>, .MandatoryMessage = u"A cégjegyzékszám megadása kötelező."},
    {.Name = SSzékhely, .Make = Into<&TKönyvvizsgálóCégmutató::Székhely>, .MandatoryMessage = u"A nem természetes személy székhelyének megadása kötelező."},
    {.Name = SFelelősSzemély, .Make = Into<&TKönyvvizsgálóCégmutató::FelelősSzemély>, .MandatoryMessage = u"A felelős személy adatainak megadása kötelező."},
};
} // namespace

void TKönyvvizsgálóCégmutató::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKönyvvizsgálóCégmutató, FChildIndex);
    // These calls go through FelelősSzemély and its children, so they must come after
    // BuildChildren. They give the person's fields messages that name the responsible person.
    FelelősSzemély->Név->SetMandatoryMessage(QStringLiteral("A felelős személy nevének megadása kötelező."));
    FelelősSzemély->Lakcím->SetMandatoryMessage(QStringLiteral("A felelős személy lakcímének megadása kötelező."));
    FelelősSzemély->KamaraiNyilvántartásiSzám->SetMandatoryMessage(
        QStringLiteral("A felelős személy kamarai nyilvántartási számának megadása kötelező."));
}

void TKönyvvizsgálóCégmutató::AfterBuild()
{
    // It answers as its responsible person too.
    AddToPersonLists(this, true, true);
}

// Reads the whole company into the record. Székhely and FelelősSzemély fill their own parts of it,
// so the children must exist.
void TKönyvvizsgálóCégmutató::GetNTSzemély(TNTSzemély &Record)
{
    // Emptied first so that nothing from an earlier use of the record is left in it.
    Record.Clear();
    // The text is trimmed only on the way out; the node itself keeps what was typed.
    Record.Elnevezés = TrimSpacesAndControls(Elnevezés->GetXMLNode().peekText());
    Record.Cégjegyzékszám = TrimSpacesAndControls(Cégjegyzékszám->GetXMLNode().peekText());
    Székhely->TagoltCím->GetCím(Record.Székhely);
    FelelősSzemély->GetTSzemély(Record.KépviseletreJogosult);
}

void TKönyvvizsgálóCégmutató::SetNTSzemély(const TNTSzemély &Record)
{
    Elnevezés->SetXMLNodeText(Record.Elnevezés);
    Cégjegyzékszám->SetXMLNodeText(Record.Cégjegyzékszám);
    // The old address is cleared before the new one is written, so that no part of it can stay
    // behind where the new one has none.
    Székhely->TagoltCím->Clear();
    Székhely->TagoltCím->SetCím(Record.Székhely);
    FelelősSzemély->SetTSzemély(Record.KépviseletreJogosult);
}

// Seen as a person, the company is its responsible person; its name, number and seat are not part
// of this record.
void TKönyvvizsgálóCégmutató::GetTSzemély(TTSzemély &Record)
{
    FelelősSzemély->GetTSzemély(Record);
}

// Replaces the responsible person only and leaves the company's own data as they were.
void TKönyvvizsgálóCégmutató::SetTSzemély(const TTSzemély &Record)
{
    FelelősSzemély->SetTSzemély(Record);
}

namespace {
const TChildDef<TSzakértőCégmutató> CTSzakértőCégmutató[] = {
    {.Name = SElnevezés, .Make = Into<&TSzakértőCégmutató::Elnevezés>, .MandatoryMessage = u"A nem természetes személy elnevezésének megadása kötelező."},
    {.Name = SCégjegyzékszám, .Make = Into<&TSzakértőCégmutató::Cégjegyzékszám>, .MandatoryMessage = u"A cégjegyzékszám megadása kötelező."},
    {.Name = SSzékhely, .Make = Into<&TSzakértőCégmutató::Székhely>, .MandatoryMessage = u"A nem természetes személy székhelyének megadása kötelező."},
    {.Name = SFelelősSzemély, .Make = Into<&TSzakértőCégmutató::FelelősSzemély>, .MandatoryMessage = u"A felelős személy adatainak megadása kötelező."},
};
} // namespace

// Follows the auditor's company node step by step, messages included. The two classes do not share
// this code, so a change usually belongs in both.
void TSzakértőCégmutató::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTSzakértőCégmutató, FChildIndex);
    FelelősSzemély->Név->SetMandatoryMessage(QStringLiteral("A felelős személy nevének megadása kötelező."));
    FelelősSzemély->Lakcím->SetMandatoryMessage(QStringLiteral("A felelős személy lakcímének megadása kötelező."));
    FelelősSzemély->KamaraiNyilvántartásiSzám->SetMandatoryMessage(
        QStringLiteral("A felelős személy kamarai nyilvántartási számának megadása kötelező."));
}

void TSzakértőCégmutató::AfterBuild()
{
    // It answers as its responsible person too.
    AddToPersonLists(this, true, true);
}

void TSzakértőCégmutató::GetNTSzemély(TNTSzemély &Record)
{
    // Starts from an empty record, as the fields are then set one by one.
    Record.Clear();
    Record.Elnevezés = TrimSpacesAndControls(Elnevezés->GetXMLNode().peekText());
    Record.Cégjegyzékszám = TrimSpacesAndControls(Cégjegyzékszám->GetXMLNode().peekText());
    Székhely->TagoltCím->GetCím(Record.Székhely);
    FelelősSzemély->GetTSzemély(Record.KépviseletreJogosult);
}

void TSzakértőCégmutató::SetNTSzemély(const TNTSzemély &Record)
{
    Elnevezés->SetXMLNodeText(Record.Elnevezés);
    Cégjegyzékszám->SetXMLNodeText(Record.Cégjegyzékszám);
    // Clears before writing for the same reason as in the auditor's company node.
    Székhely->TagoltCím->Clear();
    Székhely->TagoltCím->SetCím(Record.Székhely);
    FelelősSzemély->SetTSzemély(Record.KépviseletreJogosult);
}

void TSzakértőCégmutató::GetTSzemély(TTSzemély &Record)
{
    FelelősSzemély->GetTSzemély(Record);
}

void TSzakértőCégmutató::SetTSzemély(const TTSzemély &Record)
{
    FelelősSzemély->SetTSzemély(Record);
}

namespace {
// The person and the company are alternatives, so their rows carry cfMessageOnly and DoQueryState
// decides between them. The two dates are ordinary mandatory children.
const TChildDef<TKönyvvizsgáló> CTKönyvvizsgáló[] = {
    {.Name = STermészetesSzemély, .Make = Into<&TKönyvvizsgáló::TermészetesSzemély>, .MandatoryMessage = u"A természetes személy adatainak megadása kötelező.", .Flags = cfMessageOnly},
    {.Name = SCégmutató, .Make = Into<&TKönyvvizsgáló::Cégmutató>, .MandatoryMessage = u"A nem természetes személy adatainak megadása kötelező.", .Flags = cfMessageOnly},
    {.Name = SMegbízatásKezdete, .Make = Into<&TKönyvvizsgáló::MegbízatásKezdete>, .MandatoryMessage = u"A megbízatás kezdetének megadása kötelező."},
    {.Name = SMegbízatásVége, .Make = Into<&TKönyvvizsgáló::MegbízatásVége>, .MandatoryMessage = u"A megbízatás végének megadása kötelező."},
};
} // namespace

void TKönyvvizsgáló::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKönyvvizsgáló, FChildIndex);
}

// Also switches the auditor's own status display to match the result, so a call can alter what is
// shown.
bool TKönyvvizsgáló::Changed()
{
    // Choosing a person type is enough: with all fields empty and a type other than sztNone the
    // result is true.
    const bool changed = TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
    // An untouched auditor shows nothing, although its dates are mandatory.
    if (GetStatusDisplayEnabled() != changed)
        SetStatusDisplayEnabled(changed);
    return changed;
}

void TKönyvvizsgáló::SetSzemélyTípus(TSzemélyTípus Value)
{
    // Setting the same type again ends here and sends no notice.
    if (Value == FSzemélyTípus)
        return;
    FSzemélyTípus = Value;
    // Comes after the assignment, so that whoever reacts by calling Changed already sees the new
    // type.
    ChildNodeChanged();
}

void TKönyvvizsgáló::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Looks at the content of the two nodes, not at FSzemélyTípus. Choosing a type and filling
    // nothing still gives the error, and so does filling both; one filled node passes.
    if (RuleApplies() && BothOrNeither(IsChanged(TermészetesSzemély), IsChanged(Cégmutató)))
        SetRuleError(QString::fromUtf16(SLOSzemélyVálasztandó));
}

} // namespace Uvk4LOXML
