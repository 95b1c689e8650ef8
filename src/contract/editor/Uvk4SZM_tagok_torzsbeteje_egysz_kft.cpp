/*
 * Adapts the shared contribution classes to the one-member Kft: the row and its non-cash items
 * both read the CEgyszKft table.
 */
#include "Uvk4SZM_tagok_torzsbeteje_egysz_kft.h"

#include "framework/widgets/UStripeRegistry.h"

namespace {

TvkStripeClass NonCashRow()
{
    return StripeClassOf<TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli>();
}

// Without the provision line an item uses two letters, so the second item takes letter positions 3
// and 4.
const TSZMTorzsbetetTexts CEgyszKft = {false, u"1. ", u"2. ", u"a társaság pénzforgalmi számlájára. ", false, 2,
                                       &NonCashRow};

} // namespace

TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli::TvkSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(QWidget *Parent)
    : TvkSZMTorzsbetetNemPenzbeliRowBase(CEgyszKft, Parent)
{
}

TvkSZMRS_tagok_torzsbeteje_egysz_kft::TvkSZMRS_tagok_torzsbeteje_egysz_kft(QWidget *Parent)
    : TvkSZMTorzsbetetRowBase(CEgyszKft, Parent)
{
}

// One member, one contribution.
TvkSZM_tag_torzsbetetje_egysz_kft::TvkSZM_tag_torzsbetetje_egysz_kft(QWidget *Parent)
    : TvkSZMTorzsbetetChapterBase(StripeClassOf<TvkSZMRS_tagok_torzsbeteje_egysz_kft>(), 1, Parent)
{
}
