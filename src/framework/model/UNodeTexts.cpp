/*
 * Takes the texts of a group of bound nodes out as a list and later writes such a list back by
 * position, touching only nodes whose text differs.
 */
#include "UNodeTexts.h"

#include "Uvk4Document.h"

#include <vector>

QStringList NodeTextsOf(std::span<TvkNodeHandler *const> Handlers)
{
    QStringList Texts;
    // A missing handler or node still adds an entry, so positions stay aligned for PutNodeTexts.
    for (TvkNodeHandler *Handler : Handlers)
        Texts.append(Handler && !Handler->GetXMLNode().isNull() ? Handler->GetXMLNode().peekText() : QString());
    return Texts;
}

void PutNodeTexts(std::span<TvkNodeHandler *const> Handlers, const QStringList &Texts)
{
    std::vector<TvkNodeHandler *> Changed;
    // The shorter list sets the end; handlers beyond it keep their text.
    for (size_t K = 0; K < Handlers.size() && K < static_cast<size_t>(Texts.size()); ++K) {
        TvkNodeHandler *Handler = Handlers[K];
        if (!Handler || Handler->GetXMLNode().isNull())
            continue;
        vk::xml::Node Node = Handler->GetXMLNode();
        const QString &Text = Texts.at(static_cast<qsizetype>(K));
        if (Node.peekText() == Text)
            continue;
        Node.setText(Text);
        Changed.push_back(Handler);
    }
    for (TvkNodeHandler *Handler : Changed)
        Handler->ChildNodeChanged();
    for (TvkNodeHandler *Handler : Handlers)
        if (Handler)
            Handler->SetControlValueFromXML();
}
