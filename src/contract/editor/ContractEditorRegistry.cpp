#include "ContractEditorRegistry.h"

#include "USZMChapterStripes.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterContractEditorStripes()
{
    RegisterStripeClassOf<TvkSZM_Fejezet>();
    // The chapter stripes register here as they are built.
}
