/*
 * Registers by class name the stripes for the supervisory board, the auditor, the duration of
 * operation, the activities and the chapters of fixed legal text. The window can build such a
 * chapter only after this has run; until then the table entry yields a placeholder with just its
 * caption. A new stripe class in these areas needs both its header included and a registration
 * line here, besides the entry in the chapter table.
 */
#include "USZMChaptersPartTwoC.h"

#include "Uvk4SZM_alapitoi_hatarozat_egysz_kft.h"
#include "Uvk4SZM_alapitoi_hatarozat_egysz_zrt.h"
#include "Uvk4SZM_felugyelobizottsag.h"
#include "Uvk4SZM_konyvvizsgalo.h"
#include "Uvk4SZM_mukodes_idotartama.h"
#include "Uvk4SZM_nev_kamara_cim.h"
#include "Uvk4SZM_tagok_felelossege_bt.h"
#include "Uvk4SZM_tagok_felelossege_kkt.h"
#include "Uvk4SZM_tagsagi_viszony_megszunese.h"
#include "Uvk4SZM_tarsasag_megszunese_bt_kkt.h"
#include "Uvk4SZM_tarsasag_megszunese_ec.h"
#include "Uvk4SZM_tarsasag_megszunese_egysz_kft.h"
#include "Uvk4SZM_tarsasag_megszunese_egysz_zrt.h"
#include "Uvk4SZM_tarsasag_megszunese_kft.h"
#include "Uvk4SZM_tarsasag_megszunese_zrt.h"
#include "Uvk4SZM_tevekenysegi_kor.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterSZMChaptersPartTwoC()
{
    RegisterStripeClassOf<TvkSZM_nev_kamara_cim>();

    // The Zrt chapters have no SZMRS class named after their form, while both Kft forms do.
    RegisterStripeClassOf<TvkSZMRS_felugyelobizottsag_tagja_kft>();
    RegisterStripeClassOf<TvkSZMRS_felugyelobizottsag_tagja_egysz_kft>();
    RegisterStripeClassOf<TvkSZMRS_felugyelobizottsag_tagja>();
    RegisterStripeClassOf<TvkSZM_felugyelobizottsag_kft>();
    RegisterStripeClassOf<TvkSZM_felugyelobizottsag_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_felugyelobizottsag_zrt>();
    RegisterStripeClassOf<TvkSZM_felugyelobizottsag_egysz_zrt>();

    // The name without a suffix must be written in the table exactly so; a form suffix added to
    // it, such as _bt, would match nothing in this group.
    RegisterStripeClassOf<TvkSZM_konyvvizsgalo>();
    RegisterStripeClassOf<TvkSZM_konyvvizsgalo_kkt>();
    RegisterStripeClassOf<TvkSZM_konyvvizsgalo_zrt>();
    RegisterStripeClassOf<TvkSZM_konyvvizsgalo_egysz_zrt>();
    RegisterStripeClassOf<TvkSZM_konyvvizsgalo_kft>();

    RegisterStripeClassOf<TvkSZM_mukodes_idotartama>();
    RegisterStripeClassOf<TvkSZM_mukodes_idotartama_ec>();
    RegisterStripeClassOf<TvkSZM_mukodes_idotartama_zrt>();
    RegisterStripeClassOf<TvkSZM_mukodes_idotartama_kft>();
    RegisterStripeClassOf<TvkSZM_mukodes_idotartama_egysz_kft>();

    // Plain and numbered variants are separate classes, so the choice between them is made by the
    // StripeClass string in the table.
    RegisterStripeClassOf<TvkSZM_Tevekenysegi_kor_panel>();
    RegisterStripeClassOf<TvkSZM_Tevekenysegi_kor_panel_numbered>();
    RegisterStripeClassOf<TvkSZMRS_tevekenysegi_kor>();
    RegisterStripeClassOf<TvkSZMRS_tevekenysegi_kor_numbered>();
    RegisterStripeClassOf<TvkSZM_tevekenysegi_kor>();
    RegisterStripeClassOf<TvkSZM_tevekenysegi_kor_ec>();
    RegisterStripeClassOf<TvkSZM_tevekenysegi_kor_numbered>();

    // The eleven classes from here on match the values of TSZMFixedText one for one and in the
    // same order. A further fixed-text chapter needs an enum value, a row at the same place in the
    // text table and a registration here.
    RegisterStripeClassOf<TvkSZM_tagok_felelossege_bt>();
    RegisterStripeClassOf<TvkSZM_tagok_felelossege_kkt>();
    RegisterStripeClassOf<TvkSZM_jogviszony_megszunese>();
    RegisterStripeClassOf<TvkSZM_tarsasag_megszunese_bt_kkt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_megszunese_kft>();
    RegisterStripeClassOf<TvkSZM_tarsasag_megszunese_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_tarsasag_megszunese_ec>();
    RegisterStripeClassOf<TvkSZM_tarsasag_megszunese_zrt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_megszunese_egysz_zrt>();
    RegisterStripeClassOf<TvkSZM_alapitoi_hatarozat_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_alapitoi_hatarozat_egysz_zrt>();
}
