// Player names travel into config.txt lines, 10-byte high-score records and
// (through the player's slot) file names. These keep each use well formed
// while leaving every ordinary name byte for byte as typed.
#pragma once
#include <string>

// For a config.txt line: drops control characters (CR, LF, NUL, ...) so a
// name can never end its line early or start a new key. Latin-1 stays.
std::string PlayerName_ForConfig(const std::string& name);

// For a file-name component: path separators, "..", ':' and control
// characters become '_'; an empty result becomes "_". Digits, letters and
// spaces pass unchanged, so existing files keep their names.
std::string PlayerName_ForFileName(const std::string& part);
