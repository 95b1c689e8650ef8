#pragma once
// Stripe classes looked up by their name. The chapter tables of the contract
// template and the founding document name each chapter's frame as text; a
// window asks here for the class and lays out a caption-only placeholder for
// a name nobody has registered yet.
//
// Registration is explicit (each editor library has one function that
// registers its classes): static registrars in a static library would be
// dropped by the linker when nothing else in their object file is used.

#include "Uvk4Stripe.h"

#include <QString>

// Registers the class under its own name; a second registration of the same
// name replaces the first (tests stand in their own classes).
void RegisterStripeClass(TvkStripeClass StripeClass);

// The class registered under Name, or nullptr.
TvkStripeClass FindStripeClass(const QString &Name);

// Removes a registration; used by tests to put the registry back.
void UnregisterStripeClass(const QString &Name);

template <class T>
void RegisterStripeClassOf()
{
    RegisterStripeClass(StripeClassOf<T>());
}
