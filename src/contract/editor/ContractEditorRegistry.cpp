#include "ContractEditorRegistry.h"

#include "USZMChapterStripes.h"
#include "Uvk4RepeatStripeContainer.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterContractEditorStripes()
{
    RegisterStripeClassOf<TvkSZM_Fejezet>();
    RegisterStripeClassOf<TvkRepeatStripeContainer>();
    // The chapter stripes register here as they are built.
}
