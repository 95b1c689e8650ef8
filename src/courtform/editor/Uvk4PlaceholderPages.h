#pragma once

// Every rovat page class of the court-form window, and the stand-in for a
// page whose own layout is still to come: a numbered page with its caption
// and a "Folytatás:" box, bound to its rovat's first entry (or to what the
// sequence gives it), so the page list, continuation, states and printing
// work with it. Every page has its own layout now; the list of stand-ins is
// empty and stays for pages to come.

#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "framework/widgets/Uvk4BSection.h"

#include <QPointer>

class TvkCheckBox;
class TvkLabel;

class TvkPlaceholderPage : public TvkBSection
{
public:
    explicit TvkPlaceholderPage(TvkStripeClass Class, QWidget *Parent = nullptr);
    void AssignControls() override;
    // The pages of the rovats that run to many entries go back to the pool.
    bool Unassignable() const override { return FUnassignable; }

    TvkLabel *lblTitle = nullptr;
    QPointer<TvkCheckBox> Folytatás;

private:
    bool FUnassignable = false;
};

// Whether frames of the class are placeholders.
bool IsPlaceholderPageClass(TvkStripeClass Class);

#define VK_PLACEHOLDER_PAGES(X)

#define VK_DECLARE_PLACEHOLDER_PAGE(Cls)                                                                              \
    class Cls : public TvkPlaceholderPage                                                                             \
    {                                                                                                                 \
        VK_STRIPE_CLASS(Cls)                                                                                          \
    public:                                                                                                           \
        explicit Cls(QWidget *Parent = nullptr) : TvkPlaceholderPage(StaticStripeClass(), Parent) {}                  \
    };

VK_PLACEHOLDER_PAGES(VK_DECLARE_PLACEHOLDER_PAGE)

#undef VK_DECLARE_PLACEHOLDER_PAGE
