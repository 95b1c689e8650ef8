#include "UStripeRegistry.h"

#include <QHash>

namespace {

QHash<QString, TvkStripeClass> &Registry()
{
    static QHash<QString, TvkStripeClass> Classes;
    return Classes;
}

} // namespace

void RegisterStripeClass(TvkStripeClass StripeClass)
{
    if (StripeClass)
        Registry().insert(StripeClass->Name, StripeClass);
}

TvkStripeClass FindStripeClass(const QString &Name)
{
    return Registry().value(Name, nullptr);
}

void UnregisterStripeClass(const QString &Name)
{
    Registry().remove(Name);
}
