#pragma once

// Registers the stripe classes of the contract-template editor by name, so the
// window's chapter tables find them. Called once at start (and by tests).
void RegisterContractEditorStripes();
