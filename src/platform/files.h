// Files and folders. The game writes paths the Windows way (".\resources\x.txt");
// here they are mapped onto this file system, matching each component without
// regard to case so that data made on a case-insensitive system still opens.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Backslashes become slashes and every existing component is matched
// case-insensitively; components that do not exist are kept as given.
std::string File_ResolvePath(const std::string& path);

bool File_Exists(const std::string& path);

// What is at a path: nothing, a regular file we can read, or something that
// exists but cannot be read as a file (no permission, a folder, ...).
enum class FileState { Missing, Readable, Unreadable };
FileState File_Probe(const std::string& path);
// Renames a file to "<path>.bad" (or "<path>.bad2", "<path>.bad3", ... when
// that exists) so that it is kept, not destroyed; `copy` keeps the original in
// place too. Returns the new name, or "" when nothing could be kept.
std::string File_SetAside(const std::string& path, bool copy = false);
// True when a file can be created in the folder (tried, not guessed: a root
// process passes every permission test on a read-only mount).
bool Dir_IsWritable(const std::string& path);
bool File_Delete(const std::string& path);
bool Dir_Exists(const std::string& path);
bool Dir_Create(const std::string& path);  // creates parents too
std::optional<std::vector<std::uint8_t>> File_ReadAll(const std::string& path);

// Called at each step of an atomic write that reaches the disk ("fsync",
// "rename", "link"); tests use it to stop a process at an exact moment.
using FileStepHook = void (*)(const char* step, const std::string& path);
void File_SetStepHook(FileStepHook hook);

// Writes to a temporary file beside the target, flushes it to disk and renames
// it over the target, so a crash or a full disk never leaves half a file.
bool File_WriteAtomic(const std::string& path, const void* data, std::size_t size);
bool File_Copy(const std::string& from, const std::string& to);
// Makes `to` a second name of the file `from` (replacing `to` atomically),
// copying only where the file system has no links. Cheap for keeping a
// backup of a file that is only ever replaced whole, never written in place.
// The folder entry reaches the disk with the next atomic write in that folder.
bool File_LinkOrCopy(const std::string& from, const std::string& to);

// The folder that holds the running executable (absolute, no trailing slash).
std::string ExeFolder();

// The per-user data folder for the named edition: $ORV_USER_DIR when set (tests),
// else $XDG_DATA_HOME/<title>, else ~/.local/share/<title>. Empty when no base
// folder can be had; the caller then falls back to the program's folder.
std::string UserDataBase(const std::string& title);

// Joins a folder and a name with the native separator.
std::string Path_Join(const std::string& folder, const std::string& name);

}  // namespace plat
