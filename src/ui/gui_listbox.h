// GUIListbox: a fixed-capacity column of text rows with a hover mark and a
// selection mark (the players list).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/ui_callbacks.h"

struct GUIListboxSlot {
    std::string text;
    plat::FontRef font;
    int clr_r = 255, clr_g = 255, clr_b = 255;
    int dy = 0;
    int data1 = 0;
    SlotFn OnMouseLeftUp = Null;
    SlotFn OnMouseLeftDoubleClick = Null;
    int text_centered = 0;

    void Clear();
    void SetUIHandlers(SlotFn left_up, SlotFn double_click);
};

class GUIListbox;
using GUIListboxRef = std::shared_ptr<GUIListbox>;

class GUIListbox : public std::enable_shared_from_this<GUIListbox> {
public:
    int x = 0, y = 0;
    int dx = 0;
    int slot_max = 0;
    int slot_count = 0;
    int slot_selected = -1;
    int slot_hovered = -1;
    plat::ImageRef hovered_img, selected_img;
    std::vector<GUIListboxSlot> slots;

    static GUIListboxRef Create(int x, int y, int slot_max, int dx);
    void Clear();
    void SetImgInfo(const plat::ImageRef& hovered, const plat::ImageRef& selected);
    // Null (and nothing appended) when the box is full.
    GUIListboxSlot* SlotAppend(const std::string& text, const plat::FontRef& font, int r, int g, int b, int data1,
                               int centred);
    void HandleUI();
    void Draw();
};
