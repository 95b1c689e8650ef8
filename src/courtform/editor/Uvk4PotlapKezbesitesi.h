#pragma once

// The service agent's sheet: a natural person, or an organisation (or a
// natural person acting in a professional capacity), as the agent of a party
// for the court's documents; inserted below the party's block.

#include "framework/widgets/Uvk4Stripe.h"

class TvkLabel;
class TvkNemTermSzemelyKezbesitesiMegbizott;
class TvkTermSzemelyAdoNincsAdoazonosito;
class vkShape;

inline constexpr char16_t SNemTermészetesSzemélyVagySzakmai[] =
    u"Nem természetes személy vagy szakmai tevékenysége keretein belül eljáró természetes személy adatai:";

// The four silver lines that frame a sheet: top, left, right, bottom.
struct TSheetFrame
{
    vkShape *Shape1 = nullptr;
    vkShape *Shape2 = nullptr;
    vkShape *Shape3 = nullptr;
    vkShape *Shape4 = nullptr;
    void Make(QWidget *Sheet);
};

class TvkPotlapKezbesitesi : public TvkStripe
{
    VK_STRIPE_CLASS(TvkPotlapKezbesitesi)
public:
    explicit TvkPotlapKezbesitesi(QWidget *Parent = nullptr);
    ~TvkPotlapKezbesitesi() override;

    // Binds the person block to "Személymutató" (its residence in either form)
    // and the organisation block to "CégAzonosító".
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    TvkLabel *lblHeading = nullptr;
    TvkTermSzemelyAdoNincsAdoazonosito *vkTermSzemely = nullptr;
    TvkLabel *lblNemTermSzemely = nullptr;
    TvkNemTermSzemelyKezbesitesiMegbizott *vkNemTermSzemely = nullptr;
    TSheetFrame Frame;
};
