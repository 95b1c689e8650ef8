#pragma once

// What the supplementary sheets of a party block share: which sheets a block's
// agent box inserts, and the reset of a removed sheet's data.

#include <cstdint>

class IvkXMLHandlerComponent;

enum TMegbízottTípus : std::uint8_t { cmtKézbesítési = 1, cmtKiskorú = 2 };
// A set of TMegbízottTípus.
using TMegbízottak = std::uint8_t;

// Gives the handler's element its default value when it holds a text (or
// nothing yet); otherwise resets, the same way, every child element that has a
// handler. Children without a handler and attributes stay as they are.
void ResetNodeToDefaults(IvkXMLHandlerComponent *Handler);
