/*
 * Maps class names to stripe classes in one shared table and collects the names RequireStripeClass
 * could not find; both are function-local statics built at first use, so registering works even
 * during static initialisation.
 */
#include "UStripeRegistry.h"

#include <QDebug>
#include <QHash>

namespace {

QHash<QString, TvkStripeClass> &Registry()
{
    static QHash<QString, TvkStripeClass> Classes;
    return Classes;
}

QStringList &Missing()
{
    static QStringList Names;
    return Names;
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

TvkStripeClass RequireStripeClass(const QString &Name)
{
    if (TvkStripeClass Class = FindStripeClass(Name))
        return Class;
    qCritical().noquote() << "Stripe class not registered:" << Name;
    // Duplicates are kept: a name missed twice is listed twice.
    Missing().append(Name);
    return nullptr;
}

QStringList MissingStripeClasses()
{
    return Missing();
}

void ForgetMissingStripeClasses()
{
    Missing().clear();
}
