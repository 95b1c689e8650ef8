/*
 * Holds one window factory per document kind and a single receiver for the second document, both
 * in function-local statics that are built on first use. Registration fills them, and creating or
 * publishing later looks them up, so registration has to come first.
 */
#include "UDocumentWindow.h"

#include <array>

namespace {

std::array<TDocumentWindowFactory, dkLétesítőOkirat + 1> &Factories()
{
    static std::array<TDocumentWindowFactory, dkLétesítőOkirat + 1> factories;
    return factories;
}

TSecondDocumentSink &SecondDocumentSink()
{
    static TSecondDocumentSink sink;
    return sink;
}

} // namespace

void RegisterDocumentWindow(TDocumentKind Kind, TDocumentWindowFactory Factory)
{
    // The kind is the array index, so one past dkLétesítőOkirat is ignored here and reported as
    // unregistered below.
    if (Kind < Factories().size())
        Factories()[Kind] = std::move(Factory);
}

bool IsDocumentWindowRegistered(TDocumentKind Kind)
{
    return Kind < Factories().size() && Factories()[Kind] != nullptr;
}

std::unique_ptr<IvkDocumentWindow> CreateDocumentWindow(TDocumentKind Kind, QWidget *Parent)
{
    if (!IsDocumentWindowRegistered(Kind))
        return nullptr;
    return Factories()[Kind](Parent);
}

void SetSecondDocumentSink(TSecondDocumentSink Sink)
{
    SecondDocumentSink() = std::move(Sink);
}

void PublishSecondDocument(const vk::xml::DocumentPtr &Document)
{
    // Without a receiver the document is dropped, not held for one registered later.
    if (SecondDocumentSink())
        SecondDocumentSink()(Document);
}
