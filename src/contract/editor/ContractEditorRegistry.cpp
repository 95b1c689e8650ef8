/*
 * Registers the chapter frame, the repeat container and the address field as stripe classes, then
 * lets each chapter group add its own, so that a chapter table can refer to a stripe by its class
 * name.
 */
#include "ContractEditorRegistry.h"

#include "USZMChapterStripes.h"
#include "USZMChaptersPartOne.h"
#include "USZMChaptersProfitAndContributions.h"
#include "USZMChaptersPartTwoC.h"
#include "USZMChaptersCapitalAndMeetings.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterContractEditorStripes()
{
    RegisterStripeClassOf<TvkSZM_Fejezet>();
    RegisterStripeClassOf<TvkRepeatStripeContainer>();
    RegisterStripeClassOf<TvkSZM_Address_field>();
    // The chapter stripes register here as they are built.
    RegisterSZMChaptersPartOne();
    RegisterSZMChaptersProfitAndContributions();
    RegisterSZMChaptersPartTwoC();
    RegisterSZMChaptersCapitalAndMeetings();
}
