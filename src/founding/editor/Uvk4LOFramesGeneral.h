#pragma once

// Registers the frames of the general-data, activity, duration, business-share,
// transfer, additional-payment, profit-distribution, meeting and contribution
// chapters, so that the chapter tables find them by name.
void RegisterFoundingGeneralFrames();
