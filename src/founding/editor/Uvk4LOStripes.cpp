/*
 * Makes the editor's stripe classes known to the stripe registry, and supplies a stripe that shows
 * nothing but a name. The single registration function goes through the classes whose headers are
 * included here and then calls one function for each further group of frames. The placeholder has
 * no data of its own beyond that name, which it keeps and shows in a centred label.
 */
#include "Uvk4LOStripes.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LOFramesGeneral.h"
#include "Uvk4LOFramesMembers.h"
#include "Uvk4LOFramesCapital.h"
#include "Uvk4LOFramesManagement.h"
#include "Uvk4LOAddressInput.h"
#include "Uvk4LORepeatStripeContainer.h"
#include "Uvk4LO_Common.Cegmutato.h"
#include "Uvk4LO_Common.Kelt.h"
#include "Uvk4LO_Common.KozlemenyHelye.h"
#include "Uvk4LO_Common.Megbizatas.h"
#include "Uvk4LO_Common.MegbizatasIdeje.h"
#include "Uvk4LO_Common.Megbizott.h"
#include "Uvk4LO_Common.MoneyType.h"
#include "Uvk4LO_Common.Number.h"
#include "Uvk4LO_Common.Szemely.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"
#include "Uvk4LO_Ellenjegyzes.h"
#include "Uvk4LO_Fejezet_cim.h"
#include "Uvk4LO_Kezdete.h"

#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4Label.h"

// A static flag makes a second call return at once, so it costs nothing to call this before each
// use. The flag has no lock, so calls must come from one thread.
void RegisterFoundingEditorStripes()
{
    static bool Registered = false;
    if (Registered)
        return;
    Registered = true;
    RegisterStripeClassOf<TvkLOFejezetCim>();
    RegisterStripeClassOf<TvkLOTarsasagiSzerzodesKezdeteBt>();
    RegisterStripeClassOf<TvkLOTarsasagiSzerzodesKezdeteKft>();
    RegisterStripeClassOf<TvkAlapitoOkiratKezdeteEgyszKft>();
    RegisterStripeClassOf<TvkLOAlapszabalyKezdeteZrt>();
    RegisterStripeClassOf<TvkAlapszabalyKezdeteEgyszZrt>();
    RegisterStripeClassOf<TvkLOTarsasagiSzerzodesKezdeteKkt>();
    RegisterStripeClassOf<TvkLOAlapitoOkiratKezdeteEc>();
    RegisterStripeClassOf<TvkLOAlapitoOkiratKezdeteVhi>();
    RegisterStripeClassOf<TvkLOAlapitoOkiratKezdeteEvhi>();
    RegisterStripeClassOf<TvkLOEllenjegyzes>();
    RegisterStripeClassOf<TvkLOCommonKelt>();
    RegisterStripeClassOf<TvkLOCommonKozlemenyHelye>();
    RegisterStripeClassOf<TvkLOCommonMegbizatas>();
    RegisterStripeClassOf<TvkLOCommonMegbizatasIdeje>();
    RegisterStripeClassOf<TvkLOCommonMoneyType>();
    RegisterStripeClassOf<TvkLOCommonNumber>();
    RegisterStripeClassOf<TvkLOCommonTermeszetesSzemely>();
    RegisterStripeClassOf<TvkLOCommonCegmutato>();
    RegisterStripeClassOf<TvkLOCommonSzemely>();
    RegisterStripeClassOf<TvkLOCommonMegbizott>();
    RegisterStripeClassOf<TvkLOCommonMegbizottNincsTipus>();
    RegisterStripeClassOf<TvkLOAddressInput>();
    RegisterStripeClassOf<TvkLORepeatStripe>();
    RegisterStripeClassOf<TvkLORepeatStripeContainer>();
    // These four groups are registered by functions of their own; a new frame of such a group
    // belongs there, not in the list above.
    RegisterFoundingGeneralFrames();
    RegisterFoundingMemberFrames();
    RegisterFoundingCapitalFrames();
    RegisterFoundingManagementFrames();
}

TvkLOPlaceholder::TvkLOPlaceholder(QWidget *Parent) : TvkStripe(Parent)
{
    // The label is as wide as the stripe, which is what centres the caption; it stays empty until
    // SetFrameClassName is called.
    resize(lokit::CFrameWidth, 40);
    vklblCaption = lokit::Label(this, QString(), 0, 10, lokit::CFrameWidth);
    vklblCaption->setAlignment(Qt::AlignCenter);
}

void TvkLOPlaceholder::SetFrameClassName(const QString &Name)
{
    FFrameClassName = Name;
    vklblCaption->SetCaption(Name);
}
