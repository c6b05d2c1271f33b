// Where the resources folder is: beside the executable.
#include "app/resources_dir.h"

#include "platform/files.h"

std::string ResourcesDir;

void ResourcesDir_Init() { ResourcesDir = plat::Path_Join(plat::ExeFolder(), "resources/"); }
