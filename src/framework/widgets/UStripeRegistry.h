#pragma once
// Stripe classes looked up by their name. The chapter tables of the contract
// template and the founding document name each chapter's frame as text; a
// window asks here for the class.
//
// Registration is explicit (each editor library has one function that
// registers its classes): static registrars in a static library would be
// dropped by the linker when nothing else in their object file is used.

#include "Uvk4Stripe.h"

#include <QString>
#include <QStringList>

// Registers the class under its own name; a second registration of the same
// name replaces the first (tests stand in their own classes).
void RegisterStripeClass(TvkStripeClass StripeClass);

// The class registered under Name, or nullptr.
TvkStripeClass FindStripeClass(const QString &Name);

// The class a chapter table or a frame names. Every such name is registered
// by its editor library, so a miss is a programming error: it is logged and
// remembered (the tests over all forms require none), and the caller shows a
// visible placeholder in its stead rather than losing the user's window.
TvkStripeClass RequireStripeClass(const QString &Name);
// The names RequireStripeClass missed since the last ForgetMissingStripeClasses.
QStringList MissingStripeClasses();
void ForgetMissingStripeClasses();

// Removes a registration; used by tests to put the registry back.
void UnregisterStripeClass(const QString &Name);

template <class T>
void RegisterStripeClassOf()
{
    RegisterStripeClass(StripeClassOf<T>());
}
