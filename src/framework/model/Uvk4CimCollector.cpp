/*
 * Reads a structured address from an XML subtree into a TCím and renders it as one line.
 * CollectAddress descends until it meets a TagoltCím, then fills the fields through the
 * name-to-member table. The search asks IsEmpty, which tests the AsString text, so the formatting
 * also decides when it stops.
 */
#include "framework/model/Uvk4CimCollector.h"

#include "framework/model/UTextUtils.h"

namespace {

struct TCímPart
{
    const char16_t *Name;
    QString TCím::*Field;
};

// The children of a "TagoltCím" and the fields they fill.
constexpr TCímPart CCímParts[] = {
    {u"Ország", &TCím::Ország},       {u"Irsz", &TCím::Irsz},           {u"Hely", &TCím::Hely},
    {u"Ker", &TCím::Kerület},         {u"Terület", &TCím::Terület},     {u"Jelleg", &TCím::Jelleg},
    {u"Hsz", &TCím::Hsz},             {u"Épület", &TCím::Épület},       {u"Lépcsőház", &TCím::Lépcsőház},
    {u"Szint", &TCím::Szint},         {u"Ajtó", &TCím::Ajtó},
};

} // namespace

QString TCím::AsString() const
{
    // All eleven arguments are strings, so a swapped pair would still compile.
    return FormatAddress(Ország, Irsz, Hely, Ajtó, Szint, Lépcsőház, Épület, Hsz, Jelleg, Terület, Kerület);
}

void TCím::Clear()
{
    *this = TCím();
}

bool TCím::IsEmpty() const
{
    return AsString().isEmpty();
}

bool TCím::IsHungarian() const
{
    return Ország.isEmpty() || Ország.toUpper() == QStringLiteral("HU");
}

void CollectAddress(const vk::xml::Node &Node, TCím &Address)
{
    Address.Clear();
    if (!Node.isElement())
        return;
    if (Node.localName() != QStringLiteral("TagoltCím")) {
        for (int i = 0; i < Node.childCount(); ++i) {
            CollectAddress(Node.child(i), Address);
            // A TagoltCím that yields no text does not end the search: the next sibling is tried.
            if (!Address.IsEmpty())
                return;
        }
        return;
    }
    for (int i = 0; i < Node.childCount(); ++i) {
        const vk::xml::Node child = Node.child(i);
        if (!child.isElement())
            continue;
        // A repeated part overwrites the earlier one, even with empty text.
        for (const TCímPart &part : CCímParts)
            if (child.localName() == QString::fromUtf16(part.Name))
                Address.*part.Field = TrimSpacesAndControls(child.peekText());
    }
}
