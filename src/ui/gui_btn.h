// GUIBtn: the one widget class of the game (push buttons, check boxes, volume
// sliders, spell and shop buttons). Update reads the per-frame mouse state and
// consumes the edges it handles; Draw renders the state image and caption.
#pragma once
#include <memory>
#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/ui_callbacks.h"

// One state image with its frame counter and animation timer.
struct BtnImage {
    plat::ImageRef img;
    int crt = 0;
    int count = 1;
    int anim_period = 0;  // ms
    int anim_timer = 0;   // ms
};

enum BtnState : int {
    kBtnHovered = 0x01,
    kBtnPressed = 0x02,
    kBtnClicked = 0x04,
    kBtnBgAnim = 0x08,
    kBtnChecked = 0x10,
    kBtnDisabled = 0x20,
    kBtnSelected = 0x40,
    kBtnHidden = 0x80,
};

enum BtnFlag : int {
    kBtnHasDefault = 0x0001,
    kBtnHasHovered = 0x0002,
    kBtnHasPressed = 0x0004,
    kBtnHasBg = 0x0008,
    kBtnHasChecked = 0x0010,
    kBtnHasSelected = 0x0020,
    kBtnHasDisabled = 0x0040,
    kBtnHasTooltip = 0x0080,
    kBtnCaptionCentred = 0x0100,
    kBtnSilent = 0x0200,
    kBtnSelectedOver = 0x0400,
    kBtnInputAlways = 0x0800,
    kBtnTooltipFn = 0x1000,
    kBtnTooltipDisabled = 0x2000,
    kBtnNoDim = 0x4000,
};

constexpr int kBtnTypeSlider = 0x1;
constexpr int kBtnDragging = 0x1;  // states2

using GUIBtnRef = std::shared_ptr<GUIBtn>;

// Buttons are always made with Create (held by reference), so a callback may
// drop a button while it is being updated and the tooltip can hold its owner.
class GUIBtn : public std::enable_shared_from_this<GUIBtn> {
public:
    double x = 0, y = 0;
    int id = 0;
    int rotate = 0;

    BtnImage img_default, img_hovered, img_pressed, img_bg, img_check, img_selected;
    int img_bg_off_x = 0, img_bg_off_y = 0;
    int img_selected_x = 0, img_selected_y = 0;
    float img_selected_scale = 1.0f;
    int img_selected_rotate = 0;
    int img_selected_centered = 0;
    plat::ImageRef img_disabled;
    plat::ImageRef img_tooltip;
    int x_tooltip = 0, y_tooltip = 0;

    float hit_x_left = 0, hit_y_top = 0, hit_x_right = 0, hit_y_bottom = 0;

    std::string caption;
    plat::FontRef caption_font;
    int caption_r = 255, caption_g = 255, caption_b = 255;
    double caption_x = 0, caption_y = 0;

    BtnFn On_MouseLeftDown = Null;
    BtnFn On_MouseLeftUp = Null;
    BtnFn On_MouseMove = Null;
    BtnFn On_Frame = Null;
    BtnFn On_Tooltip = Null;

    int states = 0;
    int flags = 0;
    float alpha = 1.0f;
    int types = 0;
    int states2 = 0;
    int slider_x_min = 0, slider_x_max = 0;
    int data1 = 0;
    float data2 = 0;
    int data3 = 0, data4 = 0;
    int fade = 0;

    static GUIBtnRef Create(int id, double x, double y);

    void Setup();
    void SetPos(double nx, double ny);
    int IsHovered() const;
    int IsUnderMouse() const;
    void Slider_Setup(int x_min, int x_max);
    void Slider_Update();
    void Update();
    void Draw();

    void SetInfo_Callback(BtnFn left_down, BtnFn left_up, BtnFn move, BtnFn frame);
    void SetInfo_Img(const std::string& base, int mask, int frames, int period, int w, int h);
    void SetInfo_Img2(const plat::ImageRef& image, int mask, int count, int period);
    void SetInfo_Caption(const std::string& text, const plat::FontRef& font, int r, int g, int b, int cflags,
                         double dx, double dy);
    void SetInfo_Hit(float dx, float dy, float w, float h);
    void SetInfo_Tooltip(BtnFn fn);

    // The image Draw shows for the current state and its frame; null for none.
    plat::Image* StateImage(int& frame) const;

    // Message-box and standard button creators.
    static GUIBtnRef Dlg_1Btn_Create(int text_key, BtnFn handler, int font);
    static GUIBtnRef Dlg_2Btn_Create(int text_key, int side, BtnFn handler, int font);
    static GUIBtnRef Dlg_2BtnBig_Create(int text_key, int place, BtnFn handler, int font);
    static GUIBtnRef Std1_Create(int id, double x, double y, BtnFn handler, const plat::ImageRef& img_default,
                                 const plat::ImageRef& img_hovered, const plat::ImageRef& img_pressed,
                                 const std::string& caption, int font);
    // A button of image set `set` (1..8) at (x, y): the hit rectangle of its
    // hovered image (of its default one with hit_from_default), the caption
    // centred on the image, caption_dy pixels lower.
    static GUIBtnRef Set_Create(int id, double x, double y, int set, BtnFn handler, const std::string& caption,
                                const plat::FontRef& font, int r, int g, int b, int caption_dy = 0,
                                bool hit_from_default = false);
    static GUIBtnRef Std2_Create(int id, double x, double y, BtnFn handler, const std::string& base,
                                 const std::string& caption, int font);

private:
    void PlayClick() const;
    void AdvanceBackground();
};

// The file-name suffix of one image bit of SetInfo_Img.
const char* Btn_ImageSuffix(int bit);
