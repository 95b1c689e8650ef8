#pragma once

// Registers the chapter stripes of the profit, additional-payment and
// partnership-asset and contribution chapters by name.
void RegisterSZMChaptersProfitAndContributions();
