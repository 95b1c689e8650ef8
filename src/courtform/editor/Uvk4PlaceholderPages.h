#pragma once

// Pages whose own layouts come later: each is a numbered page with its
// caption and a "Folytatás:" box, bound to its rovat's first entry (or to
// what the sequence gives it), so the page list, continuation, states and
// printing already work with them.

#include "courtform/editor/Uvk4AltPages1.h"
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

#define VK_PLACEHOLDER_PAGES(X)                                                                                       \
    X(TvkAdatlap6)           \
    X(TvkAlt13) X(TvkAlt14) X(TvkAlt15) X(TvkAlt16) X(TvkAlt18)    \
    X(TvkAlt22) X(TvkAlt25) X(TvkAlt26) X(TvkAlt45) X(TvkAlt46) X(TvkAlt47) X(TvkAlt48) X(TvkAlt50) X(TvkAlt51)       \
    X(TvkAlt52) X(TvkAlt53) X(TvkAlt54) X(TvkAlt56) X(TvkAlt63) X(TvkAlt64)                                           \
    X(TvkCegf01_1) X(TvkCegf01_2) X(TvkCegf03_1) X(TvkCegf06_1) X(TvkCegf06_2) X(TvkCegf07_1) X(TvkCegf08_1)          \
    X(TvkCegf09_1) X(TvkCegf09_2) X(TvkCegf09_3) X(TvkCegf09_4)                                                      \
    X(TvkCegf10z_1) X(TvkCegf10z_3) X(TvkCegf10z_5) X(TvkCegf10z_6) X(TvkCegf10z_7) X(TvkCegf10z_9) X(TvkCegf10z_10)  \
    X(TvkCegf10ny_4) X(TvkCegf10ny_5) X(TvkCegf10ny_6) X(TvkCegf10ny_7) X(TvkCegf10ny_8) X(TvkCegf10ny_9)            \
    X(TvkCegf10ny_10) X(TvkCegf11_1) X(TvkCegf12_1) X(TvkCegf12_2) X(TvkCegf12_3) X(TvkCegf16_1) X(TvkCegf16_2)      \
    X(TvkCegf17_1) X(TvkCegf17_2) X(TvkCegf17_3) X(TvkCegf18_1) X(TvkCegf18_2) X(TvkCegf19_1) X(TvkCegf19_2)          \
    X(TvkCegf20_1) X(TvkCegf20_3) X(TvkCegf20_4) X(TvkCegf20_5) X(TvkCegf20_6) X(TvkCegf20_7) X(TvkCegf20_8)          \
    X(TvkCegf20_10) X(TvkCegf21_1) X(TvkCegf22_1) X(TvkCegf22_2b) X(TvkCegf22_2v) X(TvkCegf23_1) X(TvkCegf23_2)

#define VK_DECLARE_PLACEHOLDER_PAGE(Cls)                                                                              \
    class Cls : public TvkPlaceholderPage                                                                             \
    {                                                                                                                 \
        VK_STRIPE_CLASS(Cls)                                                                                          \
    public:                                                                                                           \
        explicit Cls(QWidget *Parent = nullptr) : TvkPlaceholderPage(StaticStripeClass(), Parent) {}                  \
    };

VK_PLACEHOLDER_PAGES(VK_DECLARE_PLACEHOLDER_PAGE)

#undef VK_DECLARE_PLACEHOLDER_PAGE
