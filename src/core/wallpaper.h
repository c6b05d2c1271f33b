// The desktop wallpapers that completed castles unlock: each picture written
// once as a 24-bit bitmap into the user's folder, then handed to the desktop
// by the command its desktop understands. Commands run from argument vectors
// (never a shell), are never waited on in a frame, and are killed when they
// hang; their end is only logged.
#pragma once
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/process.h"
#include "platform/stream.h"

constexpr int kWallpaperCount = 7;

// The seven pictures by wallpaper number; the wallpaper screen loads them
// when first shown (the export loads one it still lacks).
extern plat::ImageRef WallpaperImages[kWallpaperCount];

// The file of wallpaper n in the user's folder.
std::string Wallpaper_Path(int n);
// Writes wallpaper n's bitmap unless a whole one is already there. Returns 0
// (the result tells nothing, as the caller only goes on to Wallpaper_Set);
// a number outside 0..6 is refused and logged.
int Wallpaper_Export(int n);
// Frame 0 of the image as a bitmap from the start of the stream: 1 written,
// 0 when the image cannot be read or the stream refused the bytes.
int Img_ToBmp(plat::Image* image, plat::Stream& stream);

// The commands that set `path` as the wallpaper of the desktop named in
// XDG_CURRENT_DESKTOP's way (colon-separated names, any of which may match);
// none for a desktop we do not know. Xfce's needs its property list first:
// see Wallpaper_XfceCommands.
struct WallpaperPlan {
    std::string desktop;                          // the table entry that matched, "" none
    std::vector<std::vector<std::string>> commands;
    bool list_xfce_properties = false;           // run the listing, then one command per property
};
WallpaperPlan Wallpaper_PlanFor(const std::string& current_desktop, const std::string& path);
// One command per last-image property in the listing's lines.
std::vector<std::vector<std::string>> Wallpaper_XfceCommands(const std::string& listing, const std::string& path);
// "file://" and the path with every byte outside the unreserved set percent-encoded.
std::string Wallpaper_FileUri(const std::string& path);

// Hands the bitmap to the desktop. Returns 0.
int Wallpaper_Set(const std::string& path);
// Once a frame: reaps ended commands and kills those older than 10 s.
void Wallpaper_Update(int now_ms);
// The spawner the commands go through (the system's unless a test sets one).
void Wallpaper_UseSpawner(plat::ProcessSpawner* spawner);
// Commands still running.
int Wallpaper_Pending();
