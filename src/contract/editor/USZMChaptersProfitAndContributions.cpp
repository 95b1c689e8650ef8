/*
 * Registers by class name the stripes for profit distribution, additional payments, partnership
 * assets and members' contributions, so that the chapter tables can refer to them as strings. It
 * must run before those chapters are laid out, or they appear as caption-only placeholders.
 */
#include "USZMChaptersProfitAndContributions.h"

#include "Uvk4SZM_nyereseg_felosztasa.h"
#include "Uvk4SZM_potbefizetes.h"
#include "Uvk4SZM_tagok_vagyoni_hozzajarulasa.h"
#include "Uvk4SZM_tarsasag_vagyona.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterSZMChaptersProfitAndContributions()
{
    RegisterStripeClassOf<TvkSZMRS_nyereseg_felosztasa_kft>();
    RegisterStripeClassOf<TvkSZMRS_nyereseg_felosztasa_bt>();
    RegisterStripeClassOf<TvkSZMRS_nyereseg_felosztasa_kkt>();
    RegisterStripeClassOf<TvkSZM_nyereseg_felosztasa_kft>();
    RegisterStripeClassOf<TvkSZM_nyereseg_felosztasa_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_nyereseg_felosztasa_bt>();
    RegisterStripeClassOf<TvkSZM_nyereseg_felosztasa_kkt>();
    RegisterStripeClassOf<TvkSZM_nyereseg_felosztasa_zrt>();
    RegisterStripeClassOf<TvkSZM_nyereseg_felosztasa_egysz_zrt>();

    // Every form in this group has a class of its own, so a table must name the exact variant.
    RegisterStripeClassOf<TvkSZM_potbefizetes_kft>();
    RegisterStripeClassOf<TvkSZM_potbefizetes_bt>();
    RegisterStripeClassOf<TvkSZM_potbefizetes_kkt>();
    RegisterStripeClassOf<TvkSZM_potbefizetes_zrt>();
    RegisterStripeClassOf<TvkSZM_potbefizetes_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_potbefizetes_egysz_zrt>();

    // The SZMRS class here covers Kkt and Bt together, while the chapter classes are separate for
    // the two forms.
    RegisterStripeClassOf<TvkSZMRS_tarsasag_vagyona_kkt_bt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_vagyona_bt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_vagyona_kkt>();
    RegisterStripeClassOf<TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt>();
    RegisterStripeClassOf<TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt>();
    RegisterStripeClassOf<TvkSZM_tagok_vagyoni_hozzajarulasa_bt>();
    RegisterStripeClassOf<TvkSZM_tagok_vagyoni_hozzajarulasa_kkt>();
}
