#pragma once

// A list of node handlers that does not own them and forgets a handler as soon
// as its document drops it.

#include "framework/model/Uvk4Document.h"

#include <QList>

#include <memory>

class TNodeHandlerList : public QList<TvkNodeHandler *>
{
public:
    explicit TNodeHandlerList(TvkDocument *Document);
    TNodeHandlerList(const TNodeHandlerList &) = delete;
    TNodeHandlerList &operator=(const TNodeHandlerList &) = delete;
    virtual ~TNodeHandlerList();

    TvkDocument *GetDocument() const { return FDocument; }

    // Told by the document when Sender leaves it: removes Sender when present.
    virtual void NodeHandlerUnregistered(TvkNodeHandler *Sender);

private:
    TvkDocument *FDocument = nullptr;
    // A freed document tells nobody about its handlers: the token tells us it is gone.
    std::weak_ptr<void> FDocumentAlive;
};
