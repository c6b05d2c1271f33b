// Loading the enjoyment-bar pictures.
#include "core/enjoy_bar_images.h"

#include "core/img_load.h"

// Keeps one shared set of pictures, filled by a single function that later calls leave early.
EnjoyBarImages EnjoyBar;

void GM_EnjoyBar_Load() {
    // frame is assigned first and alone stands for the whole set.
    if (EnjoyBar.frame) return;
    const std::string dir = ".\\images\\gui\\garden\\";
    EnjoyBar.frame = Img_Load(dir + "gm_enjoy_bar_frame.png", -1, 0, 0);
    EnjoyBar.bg = Img_Load(dir + "gm_enjoy_bar_bg.png", -1, 0, 0);
    EnjoyBar.fill = Img_Load(dir + "gm_enjoy_bar_fill.png", -1, 0, 0);
    EnjoyBar.preview_fill = Img_Load(dir + "gm_enjoy_preview_bar_fill.png", -1, 0, 0);
    EnjoyBar.cursor = Img_Load(dir + "gm_enjoy_bar_cursor.png", -1, 0, 0);
}
