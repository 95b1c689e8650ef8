#pragma once

// Registers the chapter stripes of the share capital and shares, the business
// shares and their transfer, and the meetings by name.
void RegisterSZMChaptersCapitalAndMeetings();
