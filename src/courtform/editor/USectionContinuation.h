#pragma once

// The continuation of repeatable rovats on the court-form paper: a rovat's
// first entry gets a page, and every further entry a page right below the
// previous one, added when "Folytatás:" is ticked and removed (with the
// entries) when it is unticked.

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4Section.h"

class TSectionContinuation
{
public:
    explicit TSectionContinuation(TvkPaper *Paper) : FPaper(Paper) {}

    // A page for the rovat's first entry, continued for every further one
    // (a loaded file); nil when the rovat has no entry.
    TSectionReference *AppendRovatPages(TvkStripeClass StripeClass, TRovat *Rovat);
    // Makes Reference's section events come here.
    void Hook(TSectionReference *Reference);
    void ContinueSection(vk::Object *Sender);
    void DiscontinueSection(vk::Object *Sender);

private:
    TvkPaper *FPaper;
};
