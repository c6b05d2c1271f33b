// Every message box in the running game, with the text the shipped text
// table gives it and with a text twice as long: what the box writes stays
// inside its frame's border and above its buttons. The frames are swapped
// for plain ones of the same size so the writing can be told from the art.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/font_table.h"
#include "core/game_state.h"
#include "core/texts.h"
#include "meta/castle.h"
#include "meta/castle_boxes.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "play/level_boxes.h"
#include "support/harness.h"
#include "ui/dlg_images.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

namespace {

using testing_support::GameHarness;

constexpr std::uint32_t kPlain = 0xffc8b48c;  // the plain frames' colour
constexpr int kBorder = 14;                   // the painted frames' ornament band
constexpr int kSmallestBoxText = 14;          // pixels: the lost-life box's line under its title

// Only the size of the given image is used, so a box that lays itself out by its frame's width and
// height comes out the same on the plain one.
plat::ImageRef Plain(const plat::ImageRef& like) {
    plat::PixelBuffer p = plat::PixelBuffer::Make(like->Width(), like->Height());
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.WritePixel(x, y, kPlain);
    return plat::Image_FromPixels(p, 0);
}

// The screen read back; also written where ORV_CAPTURE_DIR points, for looking at by eye.
plat::PixelBuffer Screen(GameHarness& h, const std::string& name) {
    if (const char* dir = std::getenv("ORV_CAPTURE_DIR")) h.Capture(std::string(dir) + "/" + name + ".png");
    // The image is made on the first call and reused for every later screen. The pixels are copied
    // out between Lock and Unlock, so the next grab can overwrite it.
    static plat::ImageRef grab = plat::Image_Create(800, 600, 1, plat::kImgDynamic);
    plat::GrabBackBuffer(grab.get(), 0, 0);
    plat::PixelBuffer copy = *grab->Lock();
    grab->Unlock();
    return copy;
}

int Distance(std::uint32_t a, std::uint32_t b) {
    // Sums the differences of the three low bytes and ignores the top one, giving 0 to 765. From
    // the plain colour (200, 180, 140), black is 520 away and white 55 + 75 + 115 = 245.
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
    return d;
}

struct Written {
    // The bounds start inside out, so the first pixel found sets all four. If nothing is found
    // they stay that way and would pass the border checks, which is why the pixels are counted
    // too.
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1, pixels = 0;
};

// The writing inside the box's frame, buttons left out.
Written WritingOn(const plat::PixelBuffer& screen, int fx, int fy, int fw, int fh) {
    Written w;
    for (int y = fy; y < fy + fh; ++y)
        for (int x = fx; x < fx + fw; ++x) {
            // Buttons are taken from the list of the box now open, so this has to run before the
            // dialogs are closed. Each hit area is widened by two pixels on every side.
            bool on_button = false;
            for (const GUIBtnRef& b : MsgBoxBtns)
                on_button = on_button || (x >= b->hit_x_left - 2 && x <= b->hit_x_right + 2 &&
                                          y >= b->hit_y_top - 2 && y <= b->hit_y_bottom + 2);
            // The threshold drops the faint rims of smoothed letters: black blended at one sixth
            // over the plain colour is about 87 away and does not count.
            if (on_button || Distance(screen.ReadPixel(x, y), kPlain) < 90) continue;
            w.x1 = std::min(w.x1, x), w.y1 = std::min(w.y1, y), w.x2 = std::max(w.x2, x), w.y2 = std::max(w.y2, y);
            ++w.pixels;
        }
    return w;
}

// Frame and texts point at the game's own globals, so a case sees the swapped frame, and changing
// a text here changes what the box writes.
struct BoxCase {
    const char* name;
    void (*open)();
    plat::ImageRef* frame;
    std::vector<std::string*> texts;  // what the box writes, each doubled for the long case
};

// The castle whose name makes the longest castle text.
int LongestCastleName() {
    // Length is counted in bytes, not drawn width; of equally long names the first wins.
    int best = 0;
    for (int i = 1; i < kCastleNameTextsSize; ++i)
        if (CastleNameTexts[i].size() > CastleNameTexts[best].size()) best = i;
    return best;
}
TEST(BoxTextFit, EveryBoxKeepsItsTextInsideWithTheShippedTextAndOneTwiceAsLong) {
    testing_support::FreshProcessState();
    GameHarness h;
    ASSERT_TRUE(h.Start());
    h.SkipIntro();
    h.RunFrames(3);
    // The references keep the painted frames alive while the globals hold plain ones. The swap
    // needs the started game, since the sizes come from the loaded images.
    const plat::ImageRef painted[3] = {DlgFrame1Btn, DlgFrame2Btn, DlgFrame2BtnBig};
    for (plat::ImageRef* f : {&DlgFrame1Btn, &DlgFrame2Btn, &DlgFrame2BtnBig}) *f = Plain(*f);
    const int completed = CastleCompletedId;
    CastleCompletedId = LongestCastleName();

    const BoxCase boxes[] = {
        {"UserInvalidName", MsgBox_UserInvalidName_Open, &DlgFrame1Btn, {&MbTxtTexts[1]}},
        {"UserLastDelete", MsgBox_UserLastDelete_Open, &DlgFrame1Btn, {&MbTxtTexts[13]}},
        {"UserDeleted", MsgBox_UserDeleted_Open, &DlgFrame1Btn, {&MbTxtTexts[2]}},
        {"ConfirmUserDelete", MsgBox_ConfirmUserDelete_Open, &DlgFrame2Btn, {&MbTxtTexts[6]}},
        {"ResumeMatch", MsgBox_ResumeMatch_Open, &DlgFrame2Btn, {&MbTxtTexts[4]}},
        {"ConfirmNewGame", MsgBox_ConfirmNewGame_Open, &DlgFrame2Btn, {&MbTxtTexts[20]}},
        {"GameType", MsgBox_GameType_Open, &DlgFrame2BtnBig, {&MbTxtTexts[19]}},
        {"Exit", MsgBox_Exit_Open, &DlgFrame2Btn, {&MbTxtTexts[3]}},
        {"Alarm", MsgBox_Alarm_Open, &DlgFrame2Btn, {&MbTxtTexts[5]}},
        {"LoseLife", MsgBox_LoseLife_Open, &DlgFrame1Btn, {&MbTxtTexts[9]}},
        {"LoseGame0", MsgBox_LoseGame0_Open, &DlgFrame1Btn, {&MbTxtTexts[18]}},
        {"LoseGame", MsgBox_LoseGame_Open, &DlgFrame2Btn, {&MbTxtTexts[10]}},
        {"LevelStart", MsgBox_LevelStart_Open, &DlgFrame1Btn, {&MbTxtTexts[12]}},
        {"CastlesCompleted", MsgBox_CastlesCompleted_Open, &DlgFrame1Btn,
         {&MB_CASTLES_COMPLETED_TXT1, &MB_CASTLES_COMPLETED_TXT2}},
        {"CastleCompleted", MsgBox_CastleCompleted_Open, &DlgFrame1Btn,
         {&MB_CASTLE_COMPLETED_TXT1, &MB_CASTLE_COMPLETED_TXT2}},
        {"CastlesCompleted2", MsgBox_CastlesCompleted2_Open, &DlgFrame1Btn, {&MbTxtTexts[15]}},
        {"WallConfirm", MsgBox_WallConfirm_Open, &DlgFrame2Btn, {&MbTxtTexts[16]}},
        {"HSConfirm", MsgBox_HSConfirm_Open, &DlgFrame2Btn, {&MbTxtTexts[17]}},
    };
    for (const BoxCase& box : boxes) {
        std::vector<std::string> shipped;
        for (std::string* t : box.texts) shipped.push_back(*t);
        for (int twice = 0; twice < 2; ++twice) {
            // Both passes build from the saved text, so nothing piles up; the space keeps the
            // words at the join apart.
            for (std::size_t i = 0; i < box.texts.size(); ++i)
                *box.texts[i] = twice ? shipped[i] + " " + shipped[i] : shipped[i];
            const std::string what = std::string(box.name) + (twice ? ", text twice as long" : ", shipped text");
            SCOPED_TRACE(what);
            ASSERT_FALSE(shipped.front().empty()) << "the text table gives this box a text";
            // Cleared so that a font left by the previous box is not taken for this one's. If it
            // is still null after the frame, the size check is skipped.
            MsgBoxTextFont = nullptr;
            box.open();
            h.RunFrames(1);
            ASSERT_TRUE(Dlg_AnyOpen()) << what;
            if (!twice && MsgBoxTextFont) {
                // A fitted text the table ships is written no smaller than the smallest fixed box text.
                int size = 0;
                // Finds the size by looking the font up in the table. A font listed more than once
                // counts with its largest size, and one not listed leaves 0 and fails.
                for (int i = 0; i < kFontCount; ++i)
                    if (Font_Get(i) == MsgBoxTextFont) size = std::max(size, Font_SizeOf(i));
                EXPECT_GE(size, kSmallestBoxText) << what;
            }
            const int fw = (*box.frame)->Width(), fh = (*box.frame)->Height();
            // Starts at the frame's lower edge, which stays the limit for a box without buttons;
            // otherwise the highest button sets it.
            int button_top = MsgBoxY + fh;
            for (const GUIBtnRef& b : MsgBoxBtns) button_top = std::min(button_top, static_cast<int>(b->hit_y_top));
            const plat::PixelBuffer screen = Screen(h, std::string("box_") + box.name + (twice ? "_twice" : ""));
            const Written w = WritingOn(screen, MsgBoxX, MsgBoxY, fw, fh);
            EXPECT_GT(w.pixels, 50) << "the box writes something";
            EXPECT_GE(w.x1, MsgBoxX + kBorder);
            // The frame's last column is MsgBoxX + fw - 1: at x 200 and 400 wide that is 599, so
            // writing may reach 585.
            EXPECT_LE(w.x2, MsgBoxX + fw - 1 - kBorder);
            EXPECT_GE(w.y1, MsgBoxY + kBorder);
            // Also catches text running down between two buttons, which the button areas do not
            // hide.
            EXPECT_LT(w.y2, button_top);
            // The next box must open with no dialog up and the game unpaused.
            Dlg_CloseAll();
            GamePaused = 0;
        }
        // The texts are shared by the whole process, so they go back before the next case.
        for (std::size_t i = 0; i < box.texts.size(); ++i) *box.texts[i] = shipped[i];
    }
    // Castle and frames are put back for tests that run later in the same process.
    CastleCompletedId = completed;
    DlgFrame1Btn = painted[0];
    DlgFrame2Btn = painted[1];
    DlgFrame2BtnBig = painted[2];
}

}  // namespace
