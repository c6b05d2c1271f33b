// The game's font table: 62 image fonts in four families made from the three
// embedded TrueType fonts, chosen by index. Entry 55 is current at start-up.
#pragma once
#include <string>

#include "platform/font.h"

constexpr int kFontCount = 62;

// Builds every entry from the embedded fonts (style bold + smoothed).
void Fonts_Load();
// The font of an entry; null for an index outside 0..61 or before Fonts_Load.
plat::FontRef Font_Get(int index);
// Pixel size of an entry, 0 outside the table.
int Font_SizeOf(int index);
// Family (0..3) of an entry, -1 outside the table; fitting stays within a family.
int Font_FamilyOf(int index);
// Loads one entry from an embedded TrueType file; a missing file ends the program.
void Font_Load(int index, int family, const std::string& path, int size);
// Makes an entry the current text font.
void Font_Select(int index);
