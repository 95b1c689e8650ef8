#pragma once

// Registers the frames of the management, senior-executive,
// joint-representation and supervisory-board chapters (with the partners'
// own management frames the member rows embed), so that the chapter tables
// and the member rows find them by name.
void RegisterFoundingManagementFrames();
