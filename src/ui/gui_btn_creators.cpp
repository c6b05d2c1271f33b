// Ready-made buttons: message-box buttons placed on the box on show, and the
// standard buttons of the screens.
#include "core/font_table.h"
#include "ui/dlg_images.h"
#include "ui/gui_btn.h"
#include "ui/msgbox.h"
#include "ui/ui_text.h"

namespace {

// Each creator builds a button, gives it default, hovered and pressed images, then sets the
// release handler, hit rectangle and centred caption. Those last two are computed from an image's
// size, so the images must be in place first. The message-box creators read MsgBoxX and MsgBoxY
// once, at the call, so the box needs its position before its buttons are made.
constexpr int kCaptionR = 231, kCaptionG = 231, kCaptionB = 253;

// Keys outside 0 to 25 give an empty caption. The result is a reference, so the fallback has to be
// static to outlive the call.
const std::string& ButtonText(int text_key) {
    static const std::string empty;
    return (text_key >= 0 && text_key < 26) ? MbBtnTexts[text_key] : empty;
}

// Hit rectangle and centred caption from the hovered image's size.
void Finish(GUIBtn& b, BtnFn handler, const std::string& caption, const plat::FontRef& font) {
    b.On_MouseLeftUp = handler;
    // With no hovered image both sizes are 0: the hit rectangle has no area and the caption is
    // centred on offset (0, 0).
    const int w = b.img_hovered.img ? b.img_hovered.img->Width() : 0;
    const int h = b.img_hovered.img ? b.img_hovered.img->Height() : 0;
    b.SetInfo_Hit(0, 0, static_cast<float>(w), static_cast<float>(h));
    // The halves are integer divisions, so an image 81 wide puts the caption at 40.
    b.SetInfo_Caption(caption, font, kCaptionR, kCaptionG, kCaptionB, kBtnCaptionCentred, w / 2, h / 2);
}

GUIBtnRef FromSet(int id, double x, double y, int set) {
    GUIBtnRef b = GUIBtn::Create(id, x, y);
    // The index is not checked here; callers keep to the sets 1 to 8.
    const DlgBtnImageSet& s = DlgBtnImgs[set];
    b->SetInfo_Img2(s.img_default, kBtnHasDefault, 1, 0);
    b->SetInfo_Img2(s.img_hovered, kBtnHasHovered, 1, 0);
    b->SetInfo_Img2(s.img_pressed, kBtnHasPressed, 1, 0);
    return b;
}

}  // namespace

GUIBtnRef GUIBtn::Dlg_1Btn_Create(int text_key, BtnFn handler, int font) {
    // The caption key doubles as the button id.
    GUIBtnRef b = FromSet(text_key, MsgBoxX + 84, MsgBoxY + 216, 4);
    const std::string& text = ButtonText(text_key);
    Finish(*b, handler, text, Font_Get(FitFont(text, font, 64, 18)));
    return b;
}

GUIBtnRef GUIBtn::Dlg_2Btn_Create(int text_key, int side, BtnFn handler, int font) {
    // Side 0 is the left place; any other value lands 164 pixels further right. The font is used
    // as passed, without FitFont.
    GUIBtnRef b = FromSet(text_key, MsgBoxX + (side == 0 ? 56 : 220), MsgBoxY + 221, 4);
    Finish(*b, handler, ButtonText(text_key), Font_Get(font));
    return b;
}

GUIBtnRef GUIBtn::Dlg_2BtnBig_Create(int text_key, int place, BtnFn handler, int font) {
    // Place 0 is the upper row and any other value the one 48 pixels lower.
    GUIBtnRef b = FromSet(text_key, MsgBoxX + 88, MsgBoxY + (place == 0 ? 202 : 250), 3);
    const std::string& text = ButtonText(text_key);
    Finish(*b, handler, text, Font_Get(FitFont(text, font, 128, 20)));
    return b;
}

GUIBtnRef GUIBtn::Std1_Create(int id, double x, double y, BtnFn handler, const plat::ImageRef& img_default,
                              const plat::ImageRef& img_hovered, const plat::ImageRef& img_pressed,
                              const std::string& caption, int font) {
    GUIBtnRef b = GUIBtn::Create(id, x, y);
    b->SetInfo_Img2(img_default, kBtnHasDefault, 1, 0);
    b->SetInfo_Img2(img_hovered, kBtnHasHovered, 1, 0);
    b->SetInfo_Img2(img_pressed, kBtnHasPressed, 1, 0);
    Finish(*b, handler, caption, Font_Get(font));
    return b;
}

GUIBtnRef GUIBtn::Set_Create(int id, double x, double y, int set, BtnFn handler, const std::string& caption,
                              const plat::FontRef& font, int r, int g, int b, int caption_dy, bool hit_from_default) {
    GUIBtnRef btn = FromSet(id, x, y, set);
    const plat::ImageRef& hit = hit_from_default ? btn->img_default.img : btn->img_hovered.img;
    const int w = hit ? hit->Width() : 0, h = hit ? hit->Height() : 0;
    btn->On_MouseLeftUp = handler;
    btn->SetInfo_Hit(0, 0, static_cast<float>(w), static_cast<float>(h));
    // caption_dy shifts only the caption, not the hit rectangle: height 40 with caption_dy 3 gives
    // a caption y of 23.
    btn->SetInfo_Caption(caption, font, r, g, b, kBtnCaptionCentred, w / 2, h / 2 + caption_dy);
    return btn;
}

GUIBtnRef GUIBtn::Std2_Create(int id, double x, double y, BtnFn handler, const std::string& base,
                              const std::string& caption, int font) {
    GUIBtnRef b = GUIBtn::Create(id, x, y);
    b->SetInfo_Img(base, kBtnHasDefault | kBtnHasHovered | kBtnHasPressed, 1, 0, 0, 0);
    Finish(*b, handler, caption, Font_Get(font));
    return b;
}
