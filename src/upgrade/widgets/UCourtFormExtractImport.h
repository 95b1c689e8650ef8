#pragma once

// Plugs the extract converter and the change-selection dialog into the
// court-form window's import. Called once at start-up.

void InstallCourtFormExtractImport();
