#pragma once

// Registers the frames of the capital, shares and auditor chapters, so that
// the chapter tables find them by name.
void RegisterFoundingCapitalFrames();
