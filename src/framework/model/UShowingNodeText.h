#pragma once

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
