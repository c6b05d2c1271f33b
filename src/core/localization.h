// The localisation file (resources/localization.txt): which language folder
// the texts and localised pictures come from, the version text and the
// voice-over switch.
#pragma once
#include <string>

extern std::string LocalDir;     // folder name followed by a slash; "default/" unless set
extern std::string VersionText;  // "1.1" unless set
extern int VoiceOver;            // the intro plays its voice-over only when exactly 1

// Reads ResourcesDir + "localization.txt". A missing file ends the program
// (std::runtime_error); a LOCAL value that would leave the resources folder
// is refused and "default" is used.
void Localization_Load();

// Parses the file's text (one character per byte) into the three values.
void Localization_FromText(const std::string& text);

// True for a folder name that stays inside the resources folder.
bool Localization_IsSafeFolder(const std::string& folder);
