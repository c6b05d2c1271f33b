// Where the resources folder is: beside the executable.
#include "core/resources_dir.h"

#include "platform/files.h"

// Relative until start-up finds the program's folder.
std::string ResourcesDir = ".\\resources\\";

void ResourcesDir_Init() { ResourcesDir = plat::Path_Join(plat::ExeFolder(), "resources/"); }
