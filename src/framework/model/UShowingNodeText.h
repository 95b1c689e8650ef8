#pragma once

#include <QList>

class IvkXMLInputControl;

// While a TShowingNodeText lives, node handlers are only showing what their
// nodes hold: whatever a control reports back meanwhile (its new look, its own
// form of the value) is not the user's doing, and no handler writes it.
class TShowingNodeText
{
public:
    TShowingNodeText();
    ~TShowingNodeText();
    TShowingNodeText(const TShowingNodeText &) = delete;
    TShowingNodeText &operator=(const TShowingNodeText &) = delete;
};

// While a TKeepingInput lives, binding a handler to one of its controls leaves
// the control as it is: the control holds what the user put into it before
// there was a node to hold it (the first entry into a block whose element is
// made by that entry). Showing the node's text there would set the control
// anew and drop its undo steps; the binder has the handler take the input
// instead, as it takes what the user types.
class TKeepingInput
{
public:
    explicit TKeepingInput(const QList<IvkXMLInputControl *> &Controls);
    ~TKeepingInput();
    TKeepingInput(const TKeepingInput &) = delete;
    TKeepingInput &operator=(const TKeepingInput &) = delete;

    static bool Keeps(IvkXMLInputControl *Control);

private:
    QList<IvkXMLInputControl *> FControls;
};
