#include "Uvk4LOFramesCapital.h"

#include "Uvk4LO_Konyvvizsgalo.h"
#include "Uvk4LO_Toke.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterFoundingCapitalFrames()
{
    RegisterStripeClassOf<TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloSzakertoCegmutato>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgalo>();
    RegisterStripeClassOf<TvkLOTokeNemPenzbeliVagyoniHozzajarulasE>();
    RegisterStripeClassOf<TvkLOTokeVagyon>();
    RegisterStripeClassOf<TvkLOTokeNemPenzbeliVagyoniHozzajarulas>();
    RegisterStripeClassOf<TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas>();
    RegisterStripeClassOf<TvkLOTokeTorzstoke>();
    RegisterStripeClassOf<TvkLOTokeAlaptoke>();
    RegisterStripeClassOf<TvkLOTokeEZRTAlaptoke>();
    RegisterStripeClassOf<TvkLOTokeECToke>();
    RegisterStripeClassOf<TvkLOTokeReszveny>();
    RegisterStripeClassOf<TvkLOTokeEZRTReszveny>();
}
