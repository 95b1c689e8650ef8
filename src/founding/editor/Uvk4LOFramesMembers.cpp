/*
 * Enters the members chapter's list, row and single-member frame classes in the stripe registry,
 * which must happen before they are requested by name.
 */
#include "Uvk4LOFramesMembers.h"

#include "Uvk4LOEmbeddedFrame.h"
#include "Uvk4LO_Tagsag.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterFoundingMemberFrames()
{
    RegisterStripeClassOf<TvkLOTagsagBTTagok>();
    RegisterStripeClassOf<TvkLOTagsagKFTTagok>();
    RegisterStripeClassOf<TvkLOTagsagZRTTagok>();
    RegisterStripeClassOf<TvkLOTagsagKKTTagok>();
    RegisterStripeClassOf<TvkLOTagsagVHITagok>();
    RegisterStripeClassOf<TvkLORSTagsagBTTag>();
    RegisterStripeClassOf<TvkLORSTagsagKFTTag>();
    RegisterStripeClassOf<TvkLORSTagsagZrtTag>();
    RegisterStripeClassOf<TvkLORSTagsagKKTTag>();
    RegisterStripeClassOf<TvkLORSTagsagVHITag>();
    RegisterStripeClassOf<TvkLOTagsagEKFTTag>();
    RegisterStripeClassOf<TvkLOTagsagEZRTTag>();
    RegisterStripeClassOf<TvkLOTagsagECTag>();
    RegisterStripeClassOf<TvkloTagsagEVHITag>();
    RegisterStripeClassOf<TvkLOTagsagVHISzemelyAdatok>();
    RegisterStripeClassOf<TvkLOEmbeddedStandIn>();
}
