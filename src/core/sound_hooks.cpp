// What the sound code asks of other subsystems, in one place.
#include "core/sound_hooks.h"

#include "core/font_table.h"
#include "core/img_load.h"
#include "core/loading_progress.h"
#include "core/screen.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"

std::string Sound_AssetPrefix() { return AssetPrefix; }

void Sound_CountLoadingTick() { Loading_AddProgress(1); }

// The board scrolls only in levels wider than the screen; none does yet.
int Sound_BoardScrollX() { return 0; }

// A music track takes a moment to load: say so on screen. Mode 0 darkens the
// picture first, mode 1 only writes the note.
void Music_ShowLoadingNote(int mode) {
    if ((mode != 0 && mode != 1) || !plat::Display_IsOpen()) return;
    const plat::FontRef previous = plat::GetFont();
    plat::SetAlpha(1.0f);
    if (mode == 0) {
        plat::SetBlend(plat::kBlendShade);
        plat::SetColor(50, 50, 75);
        plat::DrawRect(0, 0, static_cast<float>(ScreenW), static_cast<float>(ScreenH));
    }
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    Font_Select(55);
    DrawTextCentered(LOADING_TITLE_NAME, ScreenCX, ScreenH - 30);
    plat::Display_Flip();
    plat::SetFont(previous);
}
