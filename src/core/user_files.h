// Guards for the files in the player's folder. A file that exists but cannot
// be read is never written over: the game says so once and runs on defaults
// without saving it. A damaged file that the game replaces is set aside first.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads a user file. Missing: nullopt, quietly. Exists but unreadable: nullopt,
// one notice and log line (`who` names the reader), and the path is protected.
std::optional<std::vector<std::uint8_t>> UserFile_Read(const std::string& path, const char* who);
// The file exists in any form (readable or not).
bool UserFile_Exists(const std::string& path);
// False for a protected path or when the user folder cannot be written.
bool UserFile_MayWrite(const std::string& path);
void UserFile_Protect(const std::string& path, const char* who);
// Moves (or with `copy` copies) a damaged file aside before it is replaced,
// with a log line naming where it went. False when it could not be kept.
bool UserFile_SetAside(const std::string& path, const char* who, bool copy = false);

// Whether the folder chosen for the user files takes new files; set once at start-up.
void UserFiles_SetFolderWritable(bool writable);
bool UserFiles_FolderWritable();
// Forgets protections and the folder state (tests, and a new start-up).
void UserFiles_Reset();
