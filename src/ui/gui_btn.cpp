// Button state machine, slider drag and drawing.
#include "ui/gui_btn.h"

#include "core/frame_timer.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/sound.h"
#include "platform/draw.h"
#include "ui/gui_tooltip.h"
#include "ui/ui_assets.h"
#include "ui/ui_text.h"

namespace {

// Image bits in the order SetInfo_Img walks them, with their suffixes.
struct ImageBit {
    int bit;
    const char* suffix;
};
// A new image bit needs an entry here and a case in both SetInfo_Img and SetInfo_Img2.
constexpr ImageBit kImageBits[] = {
    {kBtnHasDefault, "_default.png"}, {kBtnHasHovered, "_hovered.png"},   {kBtnHasPressed, "_pressed.png"},
    {kBtnHasBg, "_bg.png"},           {kBtnHasChecked, "_checked.png"},   {kBtnHasSelected, "_selected.png"},
    {kBtnHasDisabled, "_disabled.png"}, {kBtnHasTooltip, "_tooltip.png"},
};

}  // namespace

// Compares for equality, so it expects a single bit; a mask of two bits matches no entry.
const char* Btn_ImageSuffix(int bit) {
    for (const ImageBit& b : kImageBits)
        if (b.bit == bit) return b.suffix;
    return "";
}

// The button has to be owned by a shared_ptr, because Update locks a reference to itself and shows
// tooltips only if that succeeds.
GUIBtnRef GUIBtn::Create(int id, double x, double y) {
    auto b = std::make_shared<GUIBtn>();
    b->id = id;
    b->x = x;
    b->y = y;
    b->Setup();
    return b;
}

void GUIBtn::Setup() {
    for (BtnImage* s : {&img_default, &img_hovered, &img_pressed, &img_bg, &img_check, &img_selected}) {
        s->img.reset();
        s->crt = 0;
    }
    img_selected.crt = 0;
    img_bg_off_x = img_bg_off_y = 0;
    img_selected_x = img_selected_y = 0;
    img_selected_scale = 1.0f;
    img_selected_rotate = 0;
    img_selected_centered = 0;
    caption.clear();
    caption_font.reset();
    caption_x = caption_y = 0;
    On_MouseLeftDown = On_MouseLeftUp = On_MouseMove = On_Frame = Null;
    types = states2 = states = flags = 0;
    alpha = 1.0f;
    rotate = 0;
    fade = 0;
}

// The hit box and caption are stored in screen coordinates, so they move by the same distance.
// Going from x 100 to 130 takes a left hit edge of 90 to 120.
void GUIBtn::SetPos(double nx, double ny) {
    double dx = nx - x, dy = ny - y;
    x = nx;
    y = ny;
    hit_x_left += static_cast<float>(dx);
    hit_x_right += static_cast<float>(dx);
    hit_y_top += static_cast<float>(dy);
    hit_y_bottom += static_cast<float>(dy);
    caption_x += dx;
    caption_y += dy;
}

// A disabled button never counts as hovered. Update uses IsUnderMouse directly where a disabled
// button should still show its tooltip.
int GUIBtn::IsHovered() const { return (states & kBtnDisabled) ? 0 : IsUnderMouse(); }

int GUIBtn::IsUnderMouse() const {
    // The top edge itself is outside.
    return hit_x_left <= MouseX && MouseX <= hit_x_right && hit_y_top < MouseY && MouseY <= hit_y_bottom;
}

void GUIBtn::Slider_Setup(int x_min, int x_max) {
    types |= kBtnTypeSlider;
    slider_x_min = x_min;
    slider_x_max = x_max;
}

void GUIBtn::Slider_Update() {
    // Update calls this before it handles the mouse button, so kBtnPressed is that of the previous
    // frame and a drag begins one frame after the press.
    if (states & kBtnPressed) states2 |= kBtnDragging;
    else states2 &= ~kBtnDragging;
    if (!(states2 & kBtnDragging) || MouseDX == 0) return;
    // The result is held within the slider's range: x 195 moved by 10 with a maximum of 200 stops
    // at 200.
    int nx = static_cast<int>(x + MouseDX);
    if (nx < slider_x_min) nx = slider_x_min;
    else if (nx > slider_x_max) nx = slider_x_max;
    // SetPos takes the hit box along, which keeps the knob under the pointer for the hover test
    // that follows.
    SetPos(nx, y);
}

// Panned by the pointer, at the current player's effect volume, rate 2.0.
void GUIBtn::PlayClick() const {
    SND_PlayObjAtX(SndClick, FxVolume[PlayerCrt], 2.0f, static_cast<float>(MouseX), static_cast<float>(MouseY));
}

void GUIBtn::AdvanceBackground() {
    // Runs only for a background with several frames while kBtnBgAnim is set; setting that state
    // bit is what starts a pass.
    if (img_bg.count <= 1 || !(flags & kBtnHasBg) || !(states & kBtnBgAnim)) return;
    img_bg.anim_timer = static_cast<int>(img_bg.anim_timer - FrameMs);
    if (img_bg.anim_timer >= 0) return;
    img_bg.anim_timer = img_bg.anim_period;
    if (++img_bg.crt >= img_bg.count) {
        img_bg.crt = 0;
        states &= ~kBtnBgAnim;  // one pass only
    }
}

// Handles one frame of input in a fixed order: slider, hover, press, release, background, then the
// frame callback and tooltip. The mouse flags are shared globals and are zeroed once used, so of
// several overlapping buttons the first one updated gets the click.
void GUIBtn::Update() {
    // A callback may drop the last outside reference to this button (a box
    // that empties its button list); keep it alive until Update returns.
    GUIBtnRef self = weak_from_this().lock();

    // Disabled and hidden buttons skip input, animation and On_Frame unless kBtnInputAlways is
    // set.
    if (!(flags & kBtnInputAlways) && (states & (kBtnDisabled | kBtnHidden))) {
        states &= ~kBtnHovered;
        if ((states & kBtnDisabled) && (flags & kBtnTooltipDisabled) && IsUnderMouse() && self)
            GUITooltip::Set(self);
        return;
    }

    if (types & kBtnTypeSlider) Slider_Update();

    if (IsHovered()) {
        // The state bits still hold last frame's values here, so the sound plays once on entering
        // and not in each frame the pointer stays.
        if (!(states & (kBtnHovered | kBtnPressed)) && !(flags & kBtnSilent)) PlayClick();
        states |= kBtnHovered;
        if (MouseMoved != 0 && On_MouseMove != Null) On_MouseMove(this);
    } else {
        // Leaving the button also drops the press, so pressing, sliding off and releasing after
        // coming back doesn't count as a click.
        states &= ~(kBtnHovered | kBtnPressed | kBtnClicked);
    }

    if (states & kBtnHovered) {
        if (MouseHit1 > 0) {
            states |= kBtnPressed;
            if (!(flags & kBtnSilent)) PlayClick();
            if (On_MouseLeftDown != Null) On_MouseLeftDown(this);
            // Cleared after the callback, so buttons updated later in this frame don't see the
            // same press.
            MouseHit1 = 0;
        }
        // Only a release that follows a press on this button counts. A press and a release
        // arriving in the same frame are both handled in this call.
        if (MouseUp1 > 0 && (states & kBtnPressed)) {
            states |= kBtnClicked;
            // Cleared before the callback, which therefore sees the button as clicked and no
            // longer pressed.
            states &= ~kBtnPressed;
            if (On_MouseLeftUp != Null) On_MouseLeftUp(this);
            MouseUp1 = 0;
        }
    }

    AdvanceBackground();

    if (On_Frame != Null) On_Frame(this);

    if ((flags & kBtnTooltipFn) && On_Tooltip != Null && (states & kBtnHovered) && self) GUITooltip::Set(self);
}

// Among the pressed, hovered, checked and default pictures the first usable one wins, in that
// order. Each needs its flag and a loaded picture, and all but the default need their state bit
// too, so a hovered button without a hovered picture falls back to checked or default. The result
// is null if nothing fits, and Draw then skips the picture.
plat::Image* GUIBtn::StateImage(int& frame) const {
    plat::Image* chosen = nullptr;
    frame = 0;
    if ((states & kBtnDisabled) && (flags & kBtnHasDisabled) && img_disabled) chosen = img_disabled.get();
    if ((states & kBtnPressed) && (flags & kBtnHasPressed) && img_pressed.img) {
        chosen = img_pressed.img.get();
        frame = img_pressed.crt;
    }
    if (!chosen && (states & kBtnHovered) && (flags & kBtnHasHovered) && img_hovered.img) {
        chosen = img_hovered.img.get();
        frame = img_hovered.crt;
    }
    if (!chosen && (states & kBtnChecked) && (flags & kBtnHasChecked) && img_check.img) {
        chosen = img_check.img.get();
        frame = img_check.crt;
    }
    if (!chosen && (flags & kBtnHasDefault) && img_default.img) {
        chosen = img_default.img.get();
        frame = img_default.crt;
    }
    return chosen;
}

// Paints from back to front: background, selection mark, state picture, caption. With
// kBtnSelectedOver the mark is drawn last instead.
void GUIBtn::Draw() {
    if (states & kBtnHidden) return;

    if ((flags & kBtnHasBg) && img_bg.img)
        plat::DrawImage(img_bg.img, static_cast<float>(x + img_bg_off_x), static_cast<float>(y + img_bg_off_y),
                        img_bg.crt);

    const bool show_selected = (states & kBtnSelected) && (flags & kBtnHasSelected) && img_selected.img;
    if (show_selected && !(flags & kBtnSelectedOver)) {
        plat::SetScale(img_selected_scale, img_selected_scale);
        plat::SetRotation(static_cast<float>(img_selected_rotate));
        int sx = static_cast<int>(x - img_selected_x);
        int sy = static_cast<int>(y - img_selected_y);
        // Moves the drawing point by half the unscaled picture: 20 right and 10 down for one of 40
        // by 20.
        if (img_selected_centered == 1) {
            sx += img_selected.img->Width() / 2;
            sy += img_selected.img->Height() / 2;
        }
        plat::DrawImage(img_selected.img, static_cast<float>(sx), static_cast<float>(sy), img_selected.crt);
    }

    // Undoes the selection mark's scale and rotation before the button's own picture is drawn.
    plat::SetScale(1.0f, 1.0f);
    plat::SetRotation(static_cast<float>(rotate));

    int frame = 0;
    plat::Image* img = StateImage(frame);

    plat::SetColor(255, 255, 255);
    float a = alpha;
    // Without a disabled picture the normal one is dimmed to 70 percent, so an alpha of 0.5
    // becomes 0.35; kBtnNoDim turns this off.
    if ((states & kBtnDisabled) && !((flags & kBtnHasDisabled) && img_disabled) && !(flags & kBtnNoDim))
        a = 0.7f * alpha;
    plat::SetAlpha(a);
    plat::SetBlend(plat::kBlendAlpha);
    if (img) plat::DrawImage(img, static_cast<float>(x), static_cast<float>(y), frame);

    if (!caption.empty()) {
        int r, g, b;
        // The current colour is saved so that the caption's colour doesn't tint what is drawn
        // after it.
        plat::GetColor(r, g, b);
        plat::SetColor(caption_r, caption_g, caption_b);
        if (caption_font) plat::SetFont(caption_font);
        if (flags & kBtnCaptionCentred)
            DrawTextCentered(caption, static_cast<int>(caption_x), static_cast<int>(caption_y));
        else
            plat::DrawText(caption, static_cast<float>(caption_x), static_cast<float>(caption_y));
        plat::SetColor(r, g, b);
    }

    if (show_selected && (flags & kBtnSelectedOver)) {
        // Drawn on top, the mark follows the button's rotation at full size; img_selected_scale,
        // img_selected_rotate and img_selected_centered apply only when it lies underneath.
        plat::SetScale(1.0f, 1.0f);
        plat::SetRotation(static_cast<float>(rotate));
        plat::DrawImage(img_selected.img, static_cast<float>(x - img_selected_x),
                        static_cast<float>(y - img_selected_y), img_selected.crt);
    }

    // Draw state is shared, so the defaults are put back for whatever is drawn next.
    plat::SetAlpha(1.0f);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetRotation(0.0f);
}

void GUIBtn::SetInfo_Callback(BtnFn left_down, BtnFn left_up, BtnFn move, BtnFn frame) {
    On_MouseLeftDown = left_down;
    On_MouseLeftUp = left_up;
    On_MouseMove = move;
    On_Frame = frame;
}

// Loads one file for each bit in the mask, named base plus suffix; pictures for bits outside the
// mask stay as they are, and flags from earlier calls are kept.
void GUIBtn::SetInfo_Img(const std::string& base, int mask, int frames, int period, int w, int h) {
    flags |= mask;
    for (const ImageBit& b : kImageBits) {
        if (!(mask & b.bit)) continue;
        std::string path = base + b.suffix;
        switch (b.bit) {
            case kBtnHasDefault: img_default.img = UiImg_Load(path, frames, w, h); break;
            case kBtnHasHovered: img_hovered.img = UiImg_Load(path, frames, w, h); break;
            case kBtnHasPressed: img_pressed.img = UiImg_Load(path, frames, w, h); break;
            case kBtnHasBg: img_bg.img = UiImg_Load(path, frames, w, h); break;
            case kBtnHasChecked: img_check.img = UiImg_Load(path, frames, w, h); break;
            case kBtnHasSelected: img_selected.img = UiImg_Load(path, frames, w, h); break;
            case kBtnHasDisabled: img_disabled = UiImg_Load(path, frames, w, h); break;
            case kBtnHasTooltip:
                // Optional: ".png", then ".jpg", else no picture (the flag stays).
                img_tooltip = UiImg_LoadOptional(path, frames, w, h);
                if (!img_tooltip) img_tooltip = UiImg_LoadOptional(base + "_tooltip.jpg", frames, w, h);
                break;
        }
    }
    // Frame count and period go to all six slots, even those outside the mask. A slot that needs
    // its own values must be set afterwards with SetInfo_Img2.
    for (BtnImage* s : {&img_default, &img_hovered, &img_pressed, &img_bg, &img_check, &img_selected}) {
        s->count = frames;
        s->anim_period = period;
    }
}

void GUIBtn::SetInfo_Img2(const plat::ImageRef& image, int mask, int count, int period) {
    flags |= mask;
    // Isolates the lowest set bit: 12 & -12 is 4. Only that slot receives the picture, although
    // every bit of the mask is added to flags.
    int lowest = mask & -mask;
    BtnImage* slot = nullptr;
    switch (lowest) {
        case kBtnHasDefault: slot = &img_default; break;
        case kBtnHasHovered: slot = &img_hovered; break;
        case kBtnHasPressed: slot = &img_pressed; break;
        case kBtnHasBg: slot = &img_bg; break;
        case kBtnHasChecked: slot = &img_check; break;
        case kBtnHasSelected: slot = &img_selected; break;
        // The disabled and tooltip pictures have no frame count or period, so these cases return
        // before those are written.
        case kBtnHasDisabled: img_disabled = image; return;
        case kBtnHasTooltip: img_tooltip = image; return;
        default: return;
    }
    slot->img = image;
    slot->count = count;
    slot->anim_period = period;
}

void GUIBtn::SetInfo_Caption(const std::string& text, const plat::FontRef& font, int r, int g, int b, int cflags,
                             double dx, double dy) {
    caption = text;
    caption_font = font;
    // A red value of -1 keeps the caption colour already set.
    if (r != -1) {
        caption_r = r;
        caption_g = g;
        caption_b = b;
    }
    flags |= cflags & kBtnCaptionCentred;
    // Stored as a screen position from the current x and y, so the button must be placed first;
    // later moves through SetPos keep the offset.
    caption_x = x + dx;
    caption_y = y + dy;
}

// Offsets are relative to the button, but the edges are stored in screen coordinates: x 100 with
// dx 5 and w 50 covers 105 to 155.
void GUIBtn::SetInfo_Hit(float dx, float dy, float w, float h) {
    hit_x_left = static_cast<float>(x) + dx;
    hit_y_top = static_cast<float>(y) + dy;
    hit_x_right = hit_x_left + w;
    hit_y_bottom = hit_y_top + h;
}

// Update doesn't call fn; while the button is hovered it hands the button to GUITooltip.
void GUIBtn::SetInfo_Tooltip(BtnFn fn) {
    On_Tooltip = fn;
    flags |= kBtnTooltipFn;
}
