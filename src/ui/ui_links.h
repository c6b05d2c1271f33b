// What the interface uses from the application frame: the text table's
// variables, the localisation folders and the text drawing helpers.
#pragma once
#include "app/localization.h"
#include "app/resources_dir.h"
#include "app/text_layout.h"
#include "app/texts.h"
