// config.txt: the short key=value settings file in the user's folder. Keys are
// recognised only at the start of a line; values are rewritten in place.
#pragma once
#include <string>

extern std::string CfgTxtPath;

// The built-in default settings (CR LF lines, no line break after the last).
const std::string& CFG_DefaultText();

// Where key's value starts in text (just after "key="), or npos. The key
// counts only at the start of the text or right after a line break.
std::size_t CFG_FindValue(const std::string& text, const std::string& key);
// The value of key in text, "" when absent.
std::string CFG_Read_ParamA(const std::string& text, const std::string& key);

// Reads config.txt and returns the key's value; a missing file is written
// with the defaults and "" is returned.
std::string CFG_ReadKey(const std::string& key);
// Replaces the key's value in config.txt (keys not present are never added).
// The whole file is written atomically. False when nothing could be written.
bool CFG_WriteKey(const std::string& key, const std::string& value);
// Writes the default text as config.txt.
bool CFG_CreateDefault();

// The text of key=value with the value put in place, or text unchanged.
std::string CFG_ReplaceValue(const std::string& text, const std::string& key, const std::string& value);
