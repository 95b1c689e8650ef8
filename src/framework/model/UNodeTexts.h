#pragma once

// Reading and putting back the texts of a group of bound nodes whole, past the
// controls that show them: an editor's boxes have length limits, so a value
// that went through a box could reach its node cut.

#include <QStringList>

#include <span>

class TvkNodeHandler;

// The text each handler's node holds; empty for a missing handler or node.
QStringList NodeTextsOf(std::span<TvkNodeHandler *const> Handlers);

// Writes Texts into the handlers' nodes as they are, tells each changed handler
// once every node holds its text (a postal code's filler reads the country
// beside it), then shows every node in its bound control.
void PutNodeTexts(std::span<TvkNodeHandler *const> Handlers, const QStringList &Texts);
