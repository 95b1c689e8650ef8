/*
 * Registers by class name the stripes for the first group of chapters, from the opening and the
 * company name to the management. The chapter tables refer to these classes as plain strings, so
 * nothing ties a table entry to its class at compile time; the registrations here are what joins
 * them. They must be in place before the window looks a chapter up. A misspelt or unregistered
 * name still builds and shows up only as a caption-only placeholder.
 */
#include "USZMChaptersPartOne.h"

#include "Uvk4SZM_Szerzodesminta_kezdete.h"
#include "Uvk4SZM_cegjegyzes.h"
#include "Uvk4SZM_egyeb_rendelkezesek.h"
#include "Uvk4SZM_cegnev_szekhely_telephely.h"
#include "Uvk4SZM_nev_cim.h"
#include "Uvk4SZM_tagok_adatai.h"
#include "Uvk4SZM_tarsasag_torzstokeje.h"
#include "Uvk4SZM_tagok_torzsbeteje_egysz_kft.h"
#include "Uvk4SZM_ugyvezeto.h"
#include "Uvk4SZM_cegvezeto.h"
#include "Uvk4SZM_uzletvezetes_kepviselet.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterSZMChaptersPartOne()
{
    // These name and address stripes carry no company form in their names, unlike the chapter
    // classes further down.
    RegisterStripeClassOf<TvkSZM_nev>();
    RegisterStripeClassOf<TvkSZM_nev_cim>();
    RegisterStripeClassOf<TvkSZM_nev_an_cim>();

    // Opening stripes, named by OpeningStripeClass rather than by a chapter entry. The double S in
    // the third name belongs to the class name, so a table has to spell it the same way.
    RegisterStripeClassOf<TvkSzerzodesmintaKezdeteKft>();
    RegisterStripeClassOf<TvkSzerzodesmintaKezdeteEgyszKft>();
    RegisterStripeClassOf<TvkSSzerzodesmintaKezdete>();

    // Each company form with its own variant has its own class. The class without a form suffix is
    // a separate name, not a fallback: an unregistered suffixed name ends as a placeholder instead
    // of reaching it.
    RegisterStripeClassOf<TvkSZMRS_tarsasag_idegen_cegneve>();
    RegisterStripeClassOf<TvkSZMRS_tarsasag_idegen_cegneve_ec>();
    RegisterStripeClassOf<TvkSZMRS_cim>();
    RegisterStripeClassOf<TvkSZMRS_telep_cim>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely_kft>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely_bt>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely_kkt>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely_zrt>();
    RegisterStripeClassOf<TvkSZM_cegnev_szekhely_telephely_ec>();

    // The one-person Zrt has its own class in this group while the one-person Kft has none, so a
    // table entry for the latter must name one of the classes that exist.
    RegisterStripeClassOf<TvkSZMRS_cegjegyzes_nev>();
    RegisterStripeClassOf<TvkSZMRS_cegjegyzes_egyuttes>();
    RegisterStripeClassOf<TvkSZMRS_cegjegyzes_nev_kft>();
    RegisterStripeClassOf<TvkSZMRS_cegjegyzes_egyuttes_kft>();
    RegisterStripeClassOf<TvkSZM_cegjegyzes_kft>();
    RegisterStripeClassOf<TvkSZM_cegjegyzes_bt>();
    RegisterStripeClassOf<TvkSZM_cegjegyzes_kkt>();
    RegisterStripeClassOf<TvkSZM_cegjegyzes_ec>();
    RegisterStripeClassOf<TvkSZM_cegjegyzes_zrt>();
    RegisterStripeClassOf<TvkSZM_cegjegyzes_egysz_zrt>();

    // A Bt has two member chapters, one for the beltag and one for the kultag, where the other
    // forms have a single one. Its table therefore needs two entries with different class names.
    RegisterStripeClassOf<TvkSZMRS_tag_kft>();
    RegisterStripeClassOf<TvkSZMRS_tag_egysz_kft>();
    RegisterStripeClassOf<TvkSZMRS_tag_kkt>();
    RegisterStripeClassOf<TvkSZMRS_tag_zrt>();
    RegisterStripeClassOf<TvkSZMRS_tarsasag_beltagja_bt>();
    RegisterStripeClassOf<TvkSZMRS_tarsasag_kultagja_bt>();
    RegisterStripeClassOf<TvkSZM_tagok_adatai_kft>();
    RegisterStripeClassOf<TvkSZM_tagok_adatai_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_tarsasag_beltagja_bt>();
    RegisterStripeClassOf<TvkSZM_tarsasag_kultagja_bt>();
    RegisterStripeClassOf<TvkSZM_tagok_adatai_kkt>();
    RegisterStripeClassOf<TvkSZM_tagok_adatai_zrt>();
    RegisterStripeClassOf<TvkSZM_tagok_adatai_egysz_zrt>();
    RegisterStripeClassOf<TvkSZM_tag_adatai_ec>();

    // The closing chapter is called egyeb_rendelkezesek for the Kft forms and the ec, but
    // zaro_rendelkezesek for the Bt, Kkt and Zrt forms. A class name cannot be derived by swapping
    // only the suffix.
    RegisterStripeClassOf<TvkSZMRS_egyeb_rendelkezesek_alairo>();
    RegisterStripeClassOf<TvkSZMRS_alairo_kft>();
    RegisterStripeClassOf<TvkSZM_Alairo>();
    RegisterStripeClassOf<TvkSZM_alairo_kft>();
    RegisterStripeClassOf<TvkSZM_egyeb_rendelkezesek_kft>();
    RegisterStripeClassOf<TvkSZM_egyeb_rendelkezesek_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_zaro_rendelkezesek_bt>();
    RegisterStripeClassOf<TvkSZM_zaro_rendelkezesek_kkt>();
    RegisterStripeClassOf<TvkSZM_zaro_rendelkezesek_zrt>();
    RegisterStripeClassOf<TvkSZM_zaro_rendelkezesek_egysz_zrt>();
    RegisterStripeClassOf<TvkSZM_egyeb_rendelkezesek_egysz_ec>();

    RegisterStripeClassOf<TvkSZM_tarsasag_torzstokeje_kft>();
    RegisterStripeClassOf<TvkSZM_tarsasag_torzstokeje_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_tarsasag_torzstokeje_ec>();

    // The spelling differs within this group: the SZMRS classes say torzsbeteje, the two chapter
    // classes torzsbetetje. Copying one into a table entry for the other gives a name that is not
    // registered.
    RegisterStripeClassOf<TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli>();
    RegisterStripeClassOf<TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli>();
    RegisterStripeClassOf<TvkSZMRS_tagok_torzsbeteje_kft>();
    RegisterStripeClassOf<TvkSZMRS_tagok_torzsbeteje_egysz_kft>();
    RegisterStripeClassOf<TvkSZM_tag_torzsbetetje_kft>();
    RegisterStripeClassOf<TvkSZM_tag_torzsbetetje_egysz_kft>();

    // For the Zrt forms the chapter class is named after the igazgatosag, although it belongs with
    // the ugyvezeto classes of the Kft and the ec.
    RegisterStripeClassOf<TvkSZMRS_ugyvezeto_kft>();
    RegisterStripeClassOf<TvkSZMRS_ugyvezeto_ec>();
    RegisterStripeClassOf<TvkSZMRS_igazgatosag_tagja>();
    RegisterStripeClassOf<TvkSZM_ugyvezeto_kft>();
    RegisterStripeClassOf<TvkSZM_ugyvezeto_ec>();
    RegisterStripeClassOf<TvkSZM_igazgatosag_vezerigazgato_zrt>();
    RegisterStripeClassOf<TvkSZM_igazgatosag_vezerigazgato_egysz_zrt>();

    RegisterStripeClassOf<TvkSZMRS_cegvezeto>();
    RegisterStripeClassOf<TvkSZMRS_cegvezeto_kft>();
    RegisterStripeClassOf<TvkSZM_cegvezeto_kft>();
    RegisterStripeClassOf<TvkSZM_cegvezeto_bt>();
    RegisterStripeClassOf<TvkSZM_cegvezeto_kkt>();
    RegisterStripeClassOf<TvkSZM_cegvezeto_ec>();
    RegisterStripeClassOf<TvkSZM_cegvezeto_zrt>();
    RegisterStripeClassOf<TvkSZM_cegvezeto_egysz_zrt>();

    // Only the Bt and the Kkt have chapter classes in this group.
    RegisterStripeClassOf<TvkSZMRS_uzletvezetes_korlatozas_nelkul>();
    RegisterStripeClassOf<TvkSZMRS_uzletvezetes_hatarozott_ideig>();
    RegisterStripeClassOf<TvkSZM_uzletvezetes_kepviselet_bt>();
    RegisterStripeClassOf<TvkSZM_uzletvezetes_kepviselet_kkt>();
}
