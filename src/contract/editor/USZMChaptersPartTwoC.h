#pragma once

// Registers the chapter stripes of the supervisory board and auditor, the
// duration of operation, the activities and the fixed-text chapters by name.
void RegisterSZMChaptersPartTwoC();
