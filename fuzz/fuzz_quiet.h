// Shared set-up of the player-file fuzz targets: notices are switched off,
// since damaged input shows one on nearly every run.
#pragma once
#include "platform/notice.h"

namespace {
const bool kNoticesQuiet = (plat::Notice_SetQuiet(true), true);
}  // namespace
