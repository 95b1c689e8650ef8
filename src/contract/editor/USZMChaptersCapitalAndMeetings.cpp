/*
 * Makes the stripe classes for share capital, share distribution, business shares and meetings
 * available by class name, so that a StripeClass string in a chapter table can be turned into a
 * stripe. The registration has to run before a contract is laid out, since a class still
 * unregistered then appears as a caption-only placeholder.
 */
#include "USZMChaptersCapitalAndMeetings.h"

#include "Uvk4SZM_reszvenyek_megoszlasa.h"
#include "Uvk4SZM_taggyules.h"
#include "Uvk4SZM_tarsasag_alaptokeje.h"
#include "Uvk4SZM_uzletresz.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterSZMChaptersCapitalAndMeetings()
{
    // The type argument is all that is passed, so the lookup name follows the class: renaming one
    // means changing the matching StripeClass string too.
    RegisterStripeClassOf<TvkSZMRS_tarsasag_alaptokeje_egysz_zrt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_alaptokeje_zrt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_alaptokeje_egysz_zrt>();

    RegisterStripeClassOf<TvkSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli>();
    RegisterStripeClassOf<TvkSZMRS_reszvenyek_megoszlasa_zrt>();
    RegisterStripeClassOf<TvkSZM_reszvenyek_megoszlasa_zrt>();
    RegisterStripeClassOf<TvkSZM_reszveny_atruhazasanak_korlatozasa>();

    RegisterStripeClassOf<TvkSZMRS_uzletresz_tulajdonos>();
    RegisterStripeClassOf<TvkSZMRS_uzletreszek_kft>();
    RegisterStripeClassOf<TvkSZM_uzletresz_kft>();
    RegisterStripeClassOf<TvkSZM_uzletresz_atruhazas_kft>();
    RegisterStripeClassOf<TvkSZM_uzletresz_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_uzletresz_atruhazas_egysz_kft>();

    RegisterStripeClassOf<TvkSZMRS_tarsasag_taggyulese_kft>();
    RegisterStripeClassOf<TvkSZMRS_tagok_gyulese_bt>();
    RegisterStripeClassOf<TvkSZMRS_tagok_gyulese_kkt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_taggyulese_kft>();
    RegisterStripeClassOf<TvkSZM_tagok_gyulese_bt>();
    RegisterStripeClassOf<TvkSZM_tagok_gyulese_kkt>();
    RegisterStripeClassOf<TvkSZM_kozgyules_zrt>();
}
