#pragma once

// Registers the frames of the members chapter by their class names.
void RegisterFoundingMemberFrames();
