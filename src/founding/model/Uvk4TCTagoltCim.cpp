/*
 * Maps a structured address between its XML parts and a TCím record. The child table creates the
 * parts in order and stores each in its field; GetCím, SetCím and Clear then work on those fields
 * and tolerate missing parts. A new part therefore has to be added to the table and to all three
 * methods.
 */
#include "founding/model/Uvk4TCTagoltCim.h"

namespace Uvk4LOXML {

namespace {

using T = TTCTagoltCím;

// The text part Field with at most MaxLength characters.
template <auto Field, int MaxLength>
TLOParentedNodeHandler *Text(T *Self, const QString &Name, int &Position, const QString &MandatoryMessage)
{
    // Into creates the part and stores it in Field, so the limit can be set only afterwards. It
    // goes through the field because that has the part's own type, while the returned pointer is
    // of the base type.
    TLOParentedNodeHandler *handler = Into<Field>(Self, Name, Position, MandatoryMessage);
    (Self->*Field)->SetMaxLength(MaxLength);
    return handler;
}

// The order here is the order of the elements in the document. The country takes plain Into and so
// gets no length limit here, and the locality is the one part with a mandatory message of its own.
const TChildDef<T> CChildren[] = {
    {.Name = SOrszág, .Make = Into<&T::Ország>},
    {.Name = SIrsz, .Make = Text<&T::Irsz, 20>},
    {.Name = SHely, .Make = Text<&T::Hely, 64>, .MandatoryMessage = u"A helységnév megadása kötelező."},
    {.Name = SKer, .Make = Text<&T::Kerület, 64>},
    {.Name = STerület, .Make = Text<&T::Terület, 64>},
    {.Name = SJelleg, .Make = Text<&T::Jelleg, 32>},
    {.Name = SHsz, .Make = Text<&T::Hsz, 50>},
    {.Name = SÉpület, .Make = Text<&T::Épület, 16>},
    {.Name = SLépcsőház, .Make = Text<&T::Lépcsőház, 16>},
    {.Name = SSzint, .Make = Text<&T::Szint, 16>},
    {.Name = SAjtó, .Make = Text<&T::Ajtó, 16>},
};

} // namespace

void TTCTagoltCím::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CChildren, FChildIndex);
}

bool TTCTagoltCím::Clear()
{
    // Goes through the fields instead of the child nodes, as the inherited Clear would. As there,
    // Clear stands left of the || so that a change in one part does not keep the later ones from
    // being cleared.
    bool changed = false;
    for (TvkNodeHandler *part : std::initializer_list<TvkNodeHandler *>{
             Ország, Irsz, Hely, Kerület, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó})
        if (part)
            changed = part->Clear() || changed;
    return changed;
}

void TTCTagoltCím::GetCím(TCím &Record)
{
    // A missing part yields an empty string, so each field of the record is overwritten and a
    // reused record keeps no old address part. The text is passed on untrimmed.
    auto text = [](TvkNodeHandler *Part) { return Part ? Part->GetXMLNode().peekText() : QString(); };
    Record.Ország = text(Ország);
    Record.Irsz = text(Irsz);
    Record.Hely = text(Hely);
    Record.Kerület = text(Kerület);
    Record.Terület = text(Terület);
    Record.Jelleg = text(Jelleg);
    Record.Hsz = text(Hsz);
    Record.Épület = text(Épület);
    Record.Lépcsőház = text(Lépcsőház);
    Record.Szint = text(Szint);
    Record.Ajtó = text(Ajtó);
}

void TTCTagoltCím::SetCím(const TCím &Record)
{
    // A value whose part is missing is dropped silently. An empty value is still written, so it
    // replaces the old text of its part.
    auto set = [](TvkNodeHandler *Part, const QString &Value) {
        if (Part)
            Part->SetXMLNodeText(Value);
    };
    set(Ország, Record.Ország);
    set(Irsz, Record.Irsz);
    set(Hely, Record.Hely);
    set(Kerület, Record.Kerület);
    set(Terület, Record.Terület);
    set(Jelleg, Record.Jelleg);
    set(Hsz, Record.Hsz);
    set(Épület, Record.Épület);
    set(Lépcsőház, Record.Lépcsőház);
    set(Szint, Record.Szint);
    set(Ajtó, Record.Ajtó);
}

} // namespace Uvk4LOXML
