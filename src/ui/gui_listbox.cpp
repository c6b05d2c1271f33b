// List box rows: hit testing with strict edges, selection on release, double
// click right after the release call.
#include "ui/gui_listbox.h"

#include "core/log.h"
#include "core/mouse_state.h"
#include "platform/draw.h"
#include "ui/ui_text.h"

// Rows sit in a vector sized once at creation; appending fills the next slot and raises the count,
// while clearing the box resets only the count and the marks. Input and drawing both walk down
// from y by adding row heights, so they agree on where each row lies. HandleUI records the hovered
// and selected rows and calls the row handlers, and Draw shows the marks it left, so input should
// run first in a frame.
void GUIListboxSlot::Clear() {
    clr_r = clr_g = clr_b = 255;
    dy = 0;
    data1 = 0;
    text.clear();
    font.reset();
    OnMouseLeftUp = Null;
    OnMouseLeftDoubleClick = Null;
    text_centered = 0;
}

void GUIListboxSlot::SetUIHandlers(SlotFn left_up, SlotFn double_click) {
    OnMouseLeftUp = left_up;
    OnMouseLeftDoubleClick = double_click;
}

GUIListboxRef GUIListbox::Create(int x, int y, int slot_max, int dx) {
    auto box = std::make_shared<GUIListbox>();
    box->x = x;
    box->y = y;
    box->dx = dx;
    // A negative capacity becomes 0, as the cast to size_t below would turn it into a huge size.
    box->slot_max = slot_max > 0 ? slot_max : 0;
    box->slots.resize(static_cast<std::size_t>(box->slot_max));
    for (GUIListboxSlot& s : box->slots) s.Clear();
    box->Clear();
    return box;
}

// The slots keep their old contents; they are merely out of reach until SlotAppend fills them
// again.
void GUIListbox::Clear() {
    slot_count = 0;
    slot_selected = -1;
    slot_hovered = -1;
}

void GUIListbox::SetImgInfo(const plat::ImageRef& hovered, const plat::ImageRef& selected) {
    hovered_img = hovered;
    selected_img = selected;
}

GUIListboxSlot* GUIListbox::SlotAppend(const std::string& text, const plat::FontRef& font, int r, int g, int b,
                                       int data1, int centred) {
    if (slot_count >= slot_max) {
        Log("GUIListbox.SlotAppend: list box full, row dropped");
        return nullptr;
    }
    // The row's handlers are not set here; the caller sets them through the returned pointer.
    GUIListboxSlot& s = slots[static_cast<std::size_t>(slot_count)];
    s.text = text;
    s.font = font;
    s.clr_r = r;
    s.clr_g = g;
    s.clr_b = b;
    s.data1 = data1;
    s.text_centered = centred;
    // Without a font the row keeps height 0, so it takes no space and can't be hit.
    s.dy = 0;
    if (font) {
        // TextHeight measures the current font, so the row's font is selected for the call and the
        // earlier one put back.
        plat::FontRef previous = plat::GetFont();
        plat::SetFont(font);
        s.dy = plat::TextHeight();
        plat::SetFont(previous);
    }
    ++slot_count;
    return &s;
}

void GUIListbox::HandleUI() {
    // A row handler may rebuild or drop the list box; keep it alive and
    // re-read the row count after every call.
    GUIListboxRef self = weak_from_this().lock();
    slot_hovered = -1;
    int top = y;
    for (int i = 0; i < slot_count && i < slot_max; ++i) {
        GUIListboxSlot& row = slots[static_cast<std::size_t>(i)];
        // Taken before the handlers run, since they may refill this slot with another height and
        // shift the rest of the walk.
        const int row_dy = row.dy;
        // With y 100 and two rows of height 20, the first answers to 101 to 119 and the second to
        // 121 to 139; 120 hits neither.
        if (x < MouseX && MouseX < x + dx && top < MouseY && MouseY < top + row_dy) {
            slot_hovered = i;
            if (MouseUp1 > 0) {
                // Selected before the call, so the handler already sees the new row. The release
                // is cleared only afterwards, and even when there is no handler.
                slot_selected = i;
                if (row.OnMouseLeftUp != Null) row.OnMouseLeftUp(&row);
                MouseUp1 = 0;
            }
            // A double click does not select by itself; selection comes from the release branch
            // above.
            if (MouseDoubleClick > 0) {
                if (row.OnMouseLeftDoubleClick != Null) row.OnMouseLeftDoubleClick(&row);
                MouseDoubleClick = 0;
            }
        }
        top += row_dy;
    }
}

void GUIListbox::Draw() {
    int r, g, b;
    plat::GetColor(r, g, b);
    int top = y;
    for (int i = 0; i < slot_count && i < slot_max; ++i) {
        const GUIListboxSlot& row = slots[static_cast<std::size_t>(i)];
        if (i == slot_hovered) {
            if (!hovered_img) {
                plat::SetColor(96, 96, 96);
                plat::DrawRect(static_cast<float>(x), static_cast<float>(top), static_cast<float>(dx),
                               static_cast<float>(row.dy));
            } else {
                plat::SetColor(255, 255, 255);
                plat::DrawImage(hovered_img, static_cast<float>(x), static_cast<float>(top), 0);
            }
        }
        if (i == slot_selected) {
            if (!selected_img) {
                plat::SetColor(96, 96, 96);
                plat::SetBlend(plat::kBlendLight);
                plat::DrawRect(static_cast<float>(x), static_cast<float>(top), static_cast<float>(dx),
                               static_cast<float>(row.dy));
                // The caption below must not be drawn with the light blend.
                plat::SetBlend(plat::kBlendAlpha);
            } else {
                plat::SetColor(255, 255, 255);
                plat::DrawImage(selected_img, static_cast<float>(x), static_cast<float>(top), 0);
            }
        }
        // A row without a font is drawn in whichever one is current, such as that of the row
        // above.
        if (row.font) plat::SetFont(row.font);
        plat::SetColor(row.clr_r, row.clr_g, row.clr_b);
        if (row.text_centered == 1)
            DrawTextCentered(row.text, x + dx / 2, top + row.dy / 2);
        else
            plat::DrawText(row.text, static_cast<float>(x), static_cast<float>(top));
        top += row.dy;
    }
    // Only the colour is put back; the last row's font stays selected.
    plat::SetColor(r, g, b);
}
