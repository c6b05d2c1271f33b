// The resources folder beside the program: the localisation file, the text
// tables and the localised pictures live there, outside the executable.
#pragma once
#include <string>

// Ends with a separator. ".\\resources\\" (relative) until ResourcesDir_Init runs.
extern std::string ResourcesDir;

// The program's folder followed by "resources/".
void ResourcesDir_Init();
