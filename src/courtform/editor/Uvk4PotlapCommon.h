#pragma once

// What the supplementary sheets of a party block share: which sheets a block's
// agent box inserts, their insertion below the box and removal, and the reset
// of a removed sheet's data.

#include <QPoint>

#include <cstdint>
#include <memory>

class IvkXMLHandlerComponent;
class TvkStripe;

enum TMegbízottTípus : std::uint8_t { cmtKézbesítési = 1, cmtKiskorú = 2 };
// A set of TMegbízottTípus.
using TMegbízottak = std::uint8_t;

// Sheets taken off a block at unbinding, kept unparented for its next
// binding: a page's block is bound and unbound again and again, and making
// the sheets costs far more than placing them.
struct TAgentSheetSpares
{
    std::unique_ptr<TvkStripe> Agent;
    std::unique_ptr<TvkStripe> FirstMinor;
    std::unique_ptr<TvkStripe> SecondMinor;
};

// Creates the sheets of Kinds (the service agent's, then the first and second
// minor's representative's) and stacks them in Block from At (Block's
// coordinates) down; Block and its page grow by their heights and whatever
// lies below the block moves down. With both kinds the three sheets share one
// outer frame. A block without a parent gets nothing.
// Spares, when given, are used before new sheets are made.
void InsertAgentSheets(TvkStripe *Block, QPoint At, TMegbízottak Kinds, TvkStripe *&Agent, TvkStripe *&FirstMinor,
                       TvkStripe *&SecondMinor, TAgentSheetSpares *Spares = nullptr);
// Unbinds and frees the sheets that are present and sets their references to
// nil; Block and its page shrink back. With Reset each sheet's data is made
// optional and given its defaults, and the page is realigned. A block without
// a parent keeps its sheets. Without Reset and with Spares the sheets are
// kept there instead of freed.
void RemoveAgentSheets(TvkStripe *Block, QPoint At, TvkStripe *&Agent, TvkStripe *&FirstMinor,
                       TvkStripe *&SecondMinor, bool Reset, TAgentSheetSpares *Spares = nullptr);
// Grows Block by the sheet's height and puts the sheet at At in it; At moves
// below the sheet.
void PlaceSheet(TvkStripe *Block, QPoint &At, TvkStripe *Sheet);

// Gives the handler's element its default value when it holds a text (or
// nothing yet); otherwise resets, the same way, every child element that has a
// handler. Children without a handler and attributes stay as they are.
void ResetNodeToDefaults(IvkXMLHandlerComponent *Handler);
