// The text table of the current language (resources/<LocalDir>texts.txt):
// KEY=value lines, each value ended by a carriage return. The file is
// UTF-16 LE behind an FF FE mark or 8-bit; either way it is kept as Latin-1
// text, the encoding the fonts draw.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

extern std::string TextTable;

// Bytes of a texts.txt to Latin-1 text: UTF-16 LE after FF FE (characters
// above 0xFF become '?'), else one character per byte; ends at the first NUL.
std::string TextTable_Decode(const std::vector<std::uint8_t>& bytes, bool* was_unicode = nullptr);

// "~r" and "~n" to carriage return and line feed, left to right; any other
// "~" stays.
std::string TextTable_Unescape(const std::string& value);

// The value of key in TextTable; a missing key shows a notice and gives "".
std::string StrFileReadParam(const std::string& key);

// Reads the table file and fills every text variable. Returns 0. A missing
// file shows one notice and leaves every text as it was.
int StringsFromFile();
int Texts_Init();

// Path of the current language's texts.txt.
std::string TextTable_Path();
