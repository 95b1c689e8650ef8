#pragma once

// Registers with the shell the export dialogs this program carries: the
// court-form declarations (specimen signature, disqualification, acceptance,
// supervisory board, property usage) with their preconditions.
void RegisterExportDialogs();
