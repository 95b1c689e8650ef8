/*
 * Small helpers with which the handlers read node texts, test which children are filled and set a
 * state together with its hint. Persons use the last functions to enter themselves in the lists of
 * their registration request: the search climbs the parent chain, and without a request or a list
 * nothing is stored.
 */
#include "courtform/model/Uvk4XMLGeneratorCommon.h"

namespace Uvk4XMLGenerator {

QString TextOf(IvkXMLHandlerComponent *Handler)
{
    return Handler ? Handler->GetXMLNode().peekText() : QString();
}

bool IsIntInRange(const QString &Text, int Low, int High)
{
    bool ok = false;
    const int value = Text.toInt(&ok, 10);
    // toInt() ignores blanks around the number, so " 5" would convert; the search for a blank
    // rejects it. Empty text fails in toInt() already.
    return ok && !Text.contains(QLatin1Char(' ')) && value >= Low && value <= High;
}

bool IsUsable(IvkXMLHandlerComponent *Handler)
{
    const TvkState state = Handler->GetState();
    return state == vksOK || state == vksWarning;
}

void SetError(IvkXMLHandlerComponent *Handler, const QString &Message)
{
    Handler->SetState(vksError);
    Handler->SetStateString(Message);
}

void SetWarning(IvkXMLHandlerComponent *Handler, const QString &Message)
{
    Handler->SetState(vksWarning);
    Handler->SetStateString(Message);
}

void SetOwnError(IvkXMLHandlerComponent *Handler, const QString &Message)
{
    SetError(Handler, Message);
    Handler->SetErrorSource(true);
    Handler->SetDisplaysStatus(true);
}

bool IsMarkedDeleted(TAlrovat *Entry)
{
    // Only the exact text "true" counts, so "1" does not mark an entry as deleted.
    return Entry && TextOf(Entry->Törölve) == Str(STrue);
}

bool IsExclusiveFill(bool RequireOne, std::initializer_list<IvkXMLHandlerComponent *> Handlers)
{
    int filled = 0;
    for (IvkXMLHandlerComponent *handler : Handlers)
        if (handler && handler->Changed())
            ++filled;
    // With none filled, only the optional form passes; with two, neither does. Null handlers count
    // as unfilled.
    return RequireOne ? filled == 1 : filled <= 1;
}

bool AnyFilled(std::initializer_list<IvkXMLHandlerComponent *> Handlers)
{
    for (IvkXMLHandlerComponent *handler : Handlers)
        if (handler && handler->Changed())
            return true;
    return false;
}

IRegistrationRequestPersons *FindRegistrationRequestHandler(IvkXMLHandlerComponent *Handler)
{
    // Starts at the parent, so a request passed in itself is not its own result.
    for (IvkXMLHandlerComponent *h = Handler ? Handler->ParentNode() : nullptr; h; h = h->ParentNode())
        if (auto *request = dynamic_cast<IRegistrationRequestPersons *>(h))
            return request;
    return nullptr;
}

void RegisterNaturalPerson(TvkNodeHandler *Handler)
{
    if (IRegistrationRequestPersons *request = FindRegistrationRequestHandler(Handler))
        if (TNodeHandlerList *list = request->GetTermészetesSzemélyekNHList())
            list->append(Handler);
}

void RegisterNonNaturalPerson(TvkNodeHandler *Handler)
{
    if (IRegistrationRequestPersons *request = FindRegistrationRequestHandler(Handler))
        if (TNodeHandlerList *list = request->GetNemTermészetesSzemélyekNHList())
            list->append(Handler);
}

} // namespace Uvk4XMLGenerator
