// Names the interface uses from the application frame that have no shared
// header yet: the text table's variables and the text drawing helpers. Each is
// defined by the application frame.
#pragma once
#include <string>
#include <string_view>

// Text table.
extern std::string MbBtnTexts[26];
extern std::string MbTxtTexts[21];
extern std::string MbTitleTexts[13];
extern std::string CastleNameTexts[7];
extern std::string MB_CASTLE_COMPLETED_TXT1, MB_CASTLE_COMPLETED_TXT2;
extern std::string MB_CASTLES_COMPLETED_TXT1, MB_CASTLES_COMPLETED_TXT2;

// Localisation: folders of the localised files.
extern std::string ResourcesDir;
extern std::string LocalDir;

// Text drawing helpers (current font, colour and alpha).
void DrawTextCentered(std::string_view text, int x, int y);
int DrawTextWrapped(std::string_view text, int x, int y, int width, int measure_only, int centred);
int FitFont(std::string_view text, int font, int width, int height);
std::string FormatTime(int seconds);
