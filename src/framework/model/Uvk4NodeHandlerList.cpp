/*
 * Keeps a list of node handlers free of dead entries by subscribing to its document's
 * unregistration event until the list is destroyed.
 */
#include "framework/model/Uvk4NodeHandlerList.h"

TNodeHandlerList::TNodeHandlerList(TvkDocument *Document)
    : FDocument(Document)
{
    if (!FDocument)
        return;
    try {
        FDocument->RegisterNodeHandlerUnregisteredEvent(
            TNodeHandlerListEvent(this, &TNodeHandlerList::NodeHandlerUnregistered));
        FDocumentAlive = FDocument->GetLifeToken();
    } catch (...) {
        // Without the subscription the list never hears of removals.
        FDocument = nullptr;
    }
}

TNodeHandlerList::~TNodeHandlerList()
{
    // An expired token means the document was freed first, so its pointer must not be
    // dereferenced.
    if (FDocument && !FDocumentAlive.expired())
        FDocument->UnregisterNodeHandlerUnregisteredEvent(
            TNodeHandlerListEvent(this, &TNodeHandlerList::NodeHandlerUnregistered));
    FDocument = nullptr;
}

void TNodeHandlerList::NodeHandlerUnregistered(TvkNodeHandler *Sender)
{
    removeOne(Sender);
}
