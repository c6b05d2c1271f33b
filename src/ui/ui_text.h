// What the interface uses from the application frame: the text table's
// variables, the localisation folders and the text drawing helpers.
#pragma once
#include "core/localization.h"
#include "core/resources_dir.h"
#include "core/text_layout.h"
#include "core/texts.h"
