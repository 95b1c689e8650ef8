#pragma once

// Registers the chapter stripes of the opening, company-name, signatory,
// member, closing, capital and officer chapters by name.
void RegisterSZMChaptersPartOne();
