/*
 * Fills a founding document with made-up values and makes it grow to a wanted size. The leaves of
 * the company form are filled first, each by the type of its handler; then the repeated lists are
 * collected once, and new items are added to them in turn and filled the same way. The running
 * number passed down makes texts, dates and amounts differ between items.
 */
#include "ULOSamples.h"

#include "Uvk4LOXML.SzerzodesMinta.h"

#include "framework/model/Uvk4Document.h"

#include "platform/xml/Dom.h"

#include <QList>
#include <QString>

using namespace Uvk4LOXML;

namespace {

// The repeated lists that grow a document: members, sites, branches, further
// activities, board members and senior executives.
TLOSequence *ListOf(TvkNodeHandler *Handler)
{
    if (auto *h = dynamic_cast<TBTTagok *>(Handler))
        return h->Tag.get();
    if (auto *h = dynamic_cast<TKFTTagok *>(Handler))
        return h->Tag.get();
    if (auto *h = dynamic_cast<TKKTTagok *>(Handler))
        return h->Tag.get();
    if (auto *h = dynamic_cast<TVHITagok *>(Handler))
        return h->Tag.get();
    if (auto *h = dynamic_cast<TZRTTagok *>(Handler))
        return h->Részvényes.get();
    if (auto *h = dynamic_cast<TCégTelephelyek *>(Handler))
        return h->Telephely.get();
    if (auto *h = dynamic_cast<TCégFióktelepek *>(Handler))
        return h->Fióktelep.get();
    if (auto *h = dynamic_cast<TTevékenységiKörök *>(Handler))
        return h->TovábbiTevékenység.get();
    if (auto *h = dynamic_cast<TFelügyelőBizottság *>(Handler))
        return h->FelügyelőBizottságiTag.get();
    if (auto *h = dynamic_cast<TCégvezetők *>(Handler))
        return h->Cégvezető.get();
    return nullptr;
}

void CollectLists(TvkDocument &Document, const vk::xml::Node &Element, QList<TLOSequence *> &Lists)
{
    // Goes through the whole tree in document order, also below elements that hold no list, since
    // the lists lie at different depths.
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (TLOSequence *list = ListOf(Document.GetHandler(child)))
            Lists << list;
        CollectLists(Document, child, Lists);
    }
}

// A valid sample for a leaf of that type; empty to leave it alone.
QString SampleFor(TvkNodeHandler *Handler, int Number)
{
    // The first matching type decides, so the order of the tests matters wherever one type derives
    // from another. The day stays within 1 to 28: Number 0 gives 2025-03-01, 27 gives 2025-03-28
    // and 28 starts again at 01.
    if (dynamic_cast<TLOXMLDate *>(Handler))
        return QStringLiteral("2025-03-%1").arg(1 + Number % 28, 2, 10, QLatin1Char('0'));
    if (dynamic_cast<TLOXMLGMonthDay *>(Handler))
        return QStringLiteral("--05-31");
    if (dynamic_cast<TPercent *>(Handler))
        return QStringLiteral("1");
    if (dynamic_cast<TLOXMLDecimal *>(Handler))
        return QString::number(100000 + Number);
    if (dynamic_cast<TLOXMLPositiveInteger *>(Handler) || dynamic_cast<TLOXMLNonNegativeInteger *>(Handler))
        return QStringLiteral("1");
    if (dynamic_cast<TLOXMLBoolean *>(Handler))
        return QStringLiteral("true");
    if (dynamic_cast<TTrueBoolean *>(Handler))
        return {}; // a choice: left to the user
    if (dynamic_cast<TPNPénznem *>(Handler))
        return QStringLiteral("HUF");
    if (dynamic_cast<TOrszagOrszág *>(Handler))
        return QStringLiteral("HU");
    if (dynamic_cast<TCGJSZCégjegyzékszám *>(Handler))
        return {}; // a firm's number: firms are left empty
    // Takes the first of the permitted values, so the list must not be empty.
    if (auto *e = dynamic_cast<TLOEnumerated *>(Handler))
        return QString::fromUtf16(e->Values().front());
    if (dynamic_cast<TCJSzovegCJSzöveg *>(Handler))
        return QStringLiteral("Minta %1").arg(Number);
    return {};
}

// Fills the leaves below Element; organisations stay empty (a person is natural).
void FillLeaves(TvkDocument &Document, const vk::xml::Node &Element, int Number)
{
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Skipping this element leaves everything below it empty as well.
        if (!child.isElement() || child.localName() == QStringView(u"Cégmutató"))
            continue;
        TvkNodeHandler *handler = Document.GetHandler(child);
        if (!handler)
            continue;
        // An element with child elements is a container and is only descended into; the others
        // count as leaves, and one of a type without a sample keeps its content.
        if (child.hasChildren() && !child.isTextElement()) {
            FillLeaves(Document, child, Number);
            continue;
        }
        const QString sample = SampleFor(handler, Number);
        if (!sample.isEmpty())
            handler->SetXMLNodeText(sample);
    }
}

} // namespace

namespace ULOSamples {

void FillSamples(TvkDocument &Document, int Count)
{
    const vk::xml::Node formElement = LODocumentRoot(Document)->CompanyForm()->GetXMLNode();
    FillLeaves(Document, formElement, 0);
    QList<TLOSequence *> lists;
    CollectLists(Document, formElement, lists);
    // Deals the items out round the lists: with 3 lists and a Count of 7 they get 3, 2 and 2.
    // Lists inside the added items do not join the round, and a form without lists gets no items.
    for (int made = 0; made < Count && !lists.isEmpty(); ++made) {
        TLOSequence *list = lists.at(made % lists.size());
        // A sequence is built with at least one item, so there is a last one to add after.
        TLOParentedNodeHandler *item = list->AddNewItemAfter(list->Items(list->Count() - 1));
        FillLeaves(Document, item->GetXMLNode(), made);
    }
}

} // namespace ULOSamples
