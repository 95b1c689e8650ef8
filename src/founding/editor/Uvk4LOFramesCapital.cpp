/*
 * Enters the auditor frame classes in the stripe registry; it has to run before one of them is
 * requested by name, or the lookup finds no class.
 */
#include "Uvk4LOFramesCapital.h"

#include "Uvk4LO_Konyvvizsgalo.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterFoundingCapitalFrames()
{
    RegisterStripeClassOf<TvkLOKonyvvizsgaloSzakertoTermeszetesSzemely>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloSzakertoCegmutato>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus>();
    RegisterStripeClassOf<TvkLOKonyvvizsgaloKonyvvizsgalo>();
}
