// Drawing the level tuning overlay with the platform's default font.
#include "platform/draw.h"
#include "platform/font.h"
#include "play/level_debug.h"

namespace {
// Draws the tuning overlay from values fetched anew through the registered source on each call.
LevelDebugSource g_source = nullptr;
}

void LevelDebug_SetSource(LevelDebugSource source) { g_source = source; }

void LevelDebug_Draw() {
    if (!g_source) return;
    // Sets all the state the text needs and leaves it set afterwards.
    plat::SetScale(1, 1);
    plat::SetBlend(plat::kBlendSolid);
    plat::SetColor(255, 255, 255);
    plat::SetFont(plat::Font_Default());
    plat::SetAlpha(1);
    for (const LevelDebugLine& line : LevelDebug_Lines(g_source())) plat::DrawText(line.text, 2, static_cast<float>(line.y));
}
