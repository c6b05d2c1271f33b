// The goddess's scenes: her dialog with a face and puffs for each mood, the
// gifts of the pleased scene, the scolding that sends the player on, the
// first meeting, the request for more flowers, and the lightning that takes
// the last part built.
#include <cmath>
#include <string>

#include "core/font_table.h"
#include "core/frame_timer.h"
#include "core/img_load.h"
#include "core/log.h"
#include "core/mouse_state.h"
#include "core/player_volumes.h"
#include "core/screen.h"
#include "core/sound.h"
#include "core/text_layout.h"
#include "core/texts.h"
#include "fx/fx_action_effects.h"
#include "fx/fx_garden_effects.h"
#include "fx/fx_images.h"
#include "fx/fx_intro_effects.h"
#include "fx/fx_rules.h"
#include "meta/build_menu.h"
#include "meta/castle.h"
#include "meta/color_res.h"
#include "meta/garden_menu.h"
#include "meta/ishtar.h"
#include "meta/plant_menu.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "play/game_counters.h"
#include "ui/dlg_images.h"
#include "ui/gui_btn.h"
#include "ui/gui_dlg.h"
#include "ui/msgbox.h"

// Plays out a mood that is already set: a scene gives any gift, opens the shared dialog and then
// swaps in its own OK handler, which closes the dialog and does what the mood calls for. The
// dialog takes its text and face from IshtarMood, and the OK handlers put that back to -1, except
// the angry one. That one arms IshtarSeqFn, which Ishtar_Frame runs until the strikes and the
// pause after them are over; only then is the mood cleared and the garden left. One dialog handle
// and one OK button serve all the scenes.
int IshtarPuffTimer = 0;
int IshtarSeqPhase = 0, IshtarSeqTimer = 0, IshtarStrikeTimer = 0, IshtarStrikeCount = 0;
void (*IshtarSeqFn)(int frame_ms) = nullptr;

namespace {

constexpr int kDlgX = 306, kDlgY = 204;
constexpr int kFaceX = 96, kFaceY = 220;
constexpr int kSoundExplosion = 6;

// The load order in Ishtar_LoadImages has to match the numbers Ishtar_FaceOf returns.
plat::ImageRef g_faces[3], g_face_frame;
GUIBtnRef g_ok;
std::string g_text;
int g_font = 45;
GUIDlgRef g_dlg;

// Without a valid current player the volume falls back to 0.8, so FxVolume is not read out of
// range.
float FxVol() { return PlayerCrt >= 0 && PlayerCrt < kPlayerCount ? FxVolume[PlayerCrt] : 0.8f; }

void PlayAtPointer(const plat::Sound& snd, float rate) { SND_PlayObjAtX(snd, FxVol(), rate, MouseX, MouseY); }

void SetOk(BtnFn fn) {
    if (g_ok) g_ok->On_MouseLeftUp = fn;
}

// Unlocks a kind of the castle's list and shows its sparks on the plant menu.
void UnlockKind(Castle& c, int slot) {
    if (slot < 0 || slot >= static_cast<int>(c.plants_info.size())) return;
    // The slot is a place in plants_info, not the kind itself; the plant menu is asked by ptype.
    CastlePlantInfo& info = c.plants_info[static_cast<std::size_t>(slot)];
    info.available = 1;
    // An open plant menu shows the new kind at once.
    if (GP_IsOpen()) GP_PlantButtons_Create();
    // The lookup comes after the rebuild so that the sparks land on the new button. When it finds
    // none, the kind is unlocked without sparks.
    int x = 0, y = 0;
    if (GP_KindButtonCentre(info.ptype, x, y)) {
        Gfx_NourishSparkRing(x, y, -1);
        Gfx_UnlockSparks(x, y, -1);
    }
}

void Unhappy_Ok(GUIBtn*) {
    Dlg_Close(g_dlg);
    IshtarDlgFrames = -1;
    GM_Play_SlideOut();
    IshtarMood = -1;
}

void Angry_Ok(GUIBtn*) {
    Dlg_Close(g_dlg);
    IshtarDlgFrames = -1;
    // Unlike the other OK handlers this one leaves the mood set, so it still counts as waiting
    // while the lightning falls; Ishtar_DestroyStep clears it at the end.
    IshtarSeqFn = Ishtar_DestroyStep;
    IshtarSeqTimer = 4000;
    IshtarSeqPhase = 0;
    IshtarStrikeCount = 0;
    // Zero makes the first strike fall on the first step.
    IshtarStrikeTimer = 0;
    Castle* c = Castle_Current();
    const int last = c ? c->GetLastElemBuilt() : -1;
    // With no part to strike the sequence still runs: its first step finds none either and goes
    // straight to the end, which turns the buttons back on.
    if (last < 0 || last >= static_cast<int>(CastleElems.size()) || !CastleElems[last]) {
        Log("Ishtar_DestroyCastleElem(): can't find last elem built..");
    } else {
        CastleElem& e = *CastleElems[last];
        e.flash_cnt = -1;
        e.alpha_fadein = 1;
        e.flash_alpha = 1;
    }
    GM_EnableButtons(0);
}

void VeryFirst_Ok(GUIBtn*) {
    Dlg_Close(g_dlg);
    IshtarDlgFrames = -1;
    ishtarVeryfirsttimetriggered = 1;
    IshtarMood = -1;
    GP_EnableFirstFlower();
}

void WantFlowers_Ok(GUIBtn*) {
    Dlg_Close(g_dlg);
    IshtarDlgFrames = -1;
    if (Castle* c = Castle_Current()) {
        const int slot = Ishtar_CheapestLockedKind(*c);
        if (slot >= 0) {
            UnlockKind(*c, slot);
            const int price = c->plants_info[static_cast<std::size_t>(slot)].price;
            // Tops the money up to just the price: with 120 in hand and a price of 300, 180 is
            // added; with 400 in hand, nothing is.
            if (price > Money) Money_Add(price - Money);
        }
    }
    IshtarFirstTimeTriggered = 1;
    IshtarMood = -1;
}

void HappyFromPlantMenu_Ok(GUIBtn* b) {
    // The default OK closes her dialog before the plant menu is told to slide out.
    Ishtar_Dlg_Ok(b);
    GP_SlideOut();
}

// One bolt from the sky to a random point of the part, with halos, dust and thunder.
void Strike(const CastleElem& part, int frame_ms) {
    IshtarStrikeTimer -= frame_ms;
    const int w = part.img ? part.img->Width() : 0, h = part.img ? part.img->Height() : 0;
    // The target is drawn before the timer is checked, so each call uses up two random numbers
    // even when nothing falls. A part without an image counts as zero in size and is struck at its
    // own x and y.
    const int tx = part.x + w / 2 + IshtarRandomInt(-w / 2, w / 2);
    const int ty = part.y + h / 2 + IshtarRandomInt(-h / 2, h / 2);
    if (IshtarStrikeTimer > 0) return;
    // The first eight strikes have a bolt and its sound; later ones bring only dust and the
    // explosion, at shorter gaps.
    if (IshtarStrikeCount < 8) {
        SND_PlayObjAtX(SndSpellLightning, FxVol() * IshtarRandomReal(0.3f, 0.7f), IshtarRandomReal(2.0f, 3.0f), MouseX,
                       MouseY);
        // Adding to the timer instead of setting it carries the overshoot over: at -6 with a draw
        // of 200, the next strike is due in 294 ms.
        IshtarStrikeTimer += 100 + IshtarRandomInt(1, 400);
        const int sx = static_cast<int>(ScreenW * 0.5f + IshtarRandomInt(-50, 50));
        const int sy = IshtarRandomInt(1, 50);
        double angle = std::atan2(ty - sy, tx - sx) * 180.0 / 3.14159265358979;
        // atan2 gives -180 to 180 degrees, so a negative angle is moved up by a full turn. With y
        // growing downwards, a target straight below the start gives 90.
        if (angle < 0) angle += 360;
        const double d = std::hypot(tx - sx, ty - sy);
        // The bolt grows with the distance: 390 pixels give (390 + 10) / 200 = 2, and from 590
        // pixels on it stays at 3.
        const float scale = static_cast<float>(std::min(std::max((d + 10) / 200, 0.1), 3.0));
        Gfx_LightningBolt(scale, static_cast<float>(static_cast<int>(angle)), sx, sy);
        Gfx_CreateSpinning(FxImgHalo1, 32, sx, sy, 1.0f, 0.5f, 10, 500, -5);
        Gfx_CreateSpinning(FxImgHalo1, 32, tx, ty, 0.5f, 0.35f, 10, 500, -5);
    } else {
        IshtarStrikeTimer += 50 + IshtarRandomInt(1, 50);
    }
    ++IshtarStrikeCount;
    Gfx_DustCloud(tx, ty, -5, 0, IshtarRandomReal(0.5f, 0.75f), 2.0f, 1);
    SND_PlayAtX(kSoundExplosion, FxVol(), 1.0f, static_cast<float>(tx), static_cast<float>(ty), 0);
}

}  // namespace

void Ishtar_LoadImages() {
    const std::string dir = ".\\images\\gui\\garden\\";
    g_faces[0] = Img_Load(dir + "g_ishtar_happy.png", -1, 0, 0);
    g_faces[1] = Img_Load(dir + "g_ishtar_unhappy.png", -1, 0, 0);
    g_faces[2] = Img_Load(dir + "g_ishtar_angry.png", -1, 0, 0);
    g_face_frame = Img_Load(dir + "g_ishtar_frame.png", -1, 0, 0);
}

int Ishtar_FaceOf(int mood) {
    switch (mood) {
        case kIshtarPleased:
        case kIshtarWantsFlowers:
        case kIshtarFirstMeeting: return 0;
        case kIshtarAngry: return 2;
        // Moods not listed, -1 included, get the unhappy face, so the result is always a valid
        // index into g_faces.
        default: return 1;
    }
}

std::string Ishtar_DialogText() {
    // An index outside the table gives an empty text, as happens for mood -1.
    auto text = [](int i) { return i >= 0 && i < kIshtarTextsSize ? IshtarTexts[i] : std::string(); };
    switch (IshtarMood) {
        case kIshtarPleased: {
            const int k = IshtarBonusKind >= 0 && IshtarBonusKind < kIshtarBonusTextsSize ? IshtarBonusKind : 0;
            return text(0) + " " + IshtarBonusTexts[k];
        }
        case kIshtarAngry: {
            const Castle* c = Castle_Current();
            return text(2) + " " + (c ? c->name : std::string()) + ".";
        }
        // The text stands at the index equal to the mood, so IshtarTexts and IshtarMoodId must
        // keep the same order.
        default: return text(IshtarMood);
    }
}

// --- The dialog ------------------------------------------------------------

void IshtarDlg_Open() {
    // The button is made once and kept, so it carries the last scene's handler until
    // IshtarDlg_Update resets it.
    if (!g_ok) g_ok = GUIBtn::Dlg_1Btn_Create(4, Ishtar_Dlg_Ok, 28);
    g_dlg = Dlg_Open(IshtarDlg_Update, IshtarDlg_Click, IshtarDlg_Draw, 1, 0, 0);
}

GUIBtn* Ishtar_OkButton() { return g_ok.get(); }

bool Ishtar_DialogUp() { return g_dlg && !g_dlg->closed; }

void IshtarDlg_Update() {
    g_text = Ishtar_DialogText();
    // Room down to just above the OK button (at 420), the last line's descent included.
    g_font = FitFont(g_text, 45, 280, 124);
    if (g_ok) {
        // The text starts at y 289 and has 124 pixels of room, so it ends by 413, just above the
        // button.
        g_ok->SetPos(390, 420);
        // This is the default; a scene that needs another handler sets it after opening the
        // dialog, since this line would overwrite an earlier one.
        g_ok->On_MouseLeftUp = Ishtar_Dlg_Ok;
    }
    // Zero makes the first drawn frame send out puffs at once.
    IshtarPuffTimer = 0;
}

void IshtarDlg_Click() {
    // The local copy holds the button for the length of Update, whatever its handler does to g_ok.
    if (GUIBtnRef keep = g_ok) keep->Update();
}

void IshtarDlg_Draw() {
    plat::SetAlpha(1);
    plat::SetBlend(plat::kBlendAlpha);
    plat::SetColor(255, 255, 255);
    // The OK handlers leave the count at -1, so the first frame of the next dialog counts as 0.
    ++IshtarDlgFrames;
    IshtarPuffTimer -= static_cast<int>(FrameMs);
    const int face = Ishtar_FaceOf(IshtarMood);
    const plat::ImageRef& img = g_faces[face];
    // The worse the mood, the sooner the puffs repeat: after 1000, 700 or 500 ms.
    if (IshtarPuffTimer <= 0) {
        const int px = kFaceX + (img ? img->Width() / 2 : 0), py = kFaceY + (img ? img->Height() / 2 : 0) + 16;
        if (face == 0) {
            Gfx_PuffRing(px, py, -5, 50, 200, IshtarRandomInt(1, 50));
            IshtarPuffTimer = 1000;
        } else if (face == 1) {
            Gfx_PuffRing(px, py, -5, 150, 100, 50);
            IshtarPuffTimer = 700;
        } else {
            Gfx_PuffRing(px, py, -5, 200, 20, 20);
            IshtarPuffTimer = 500;
        }
    }
    if (DlgFrame1Btn) plat::DrawImage(DlgFrame1Btn, kDlgX, kDlgY);
    if (g_face_frame) plat::DrawImage(g_face_frame, kFaceX, kFaceY);
    if (img) plat::DrawImage(img, kFaceX, kFaceY);
    plat::SetColor(69, 54, 39);
    plat::SetFont(Font_Get(g_font));
    DrawTextWrapped(g_text, 326, 289, 280, 0, 1);
    plat::SetColor(255, 255, 255);
    if (g_ok) g_ok->Draw();
}

void Ishtar_Dlg_Ok(GUIBtn*) {
    Dlg_Close(g_dlg);
    IshtarDlgFrames = -1;
    IshtarMood = -1;
}

// Call this after the pleased scene has opened the dialog: before the first dialog there is no
// button to set, and later the setup would put the default handler back.
void Ishtar_OkThenSlidePlantMenu() { SetOk(HappyFromPlantMenu_Ok); }

// --- The scenes ------------------------------------------------------------

void Ishtar_Action_Happy() {
    PlayAtPointer(SndIshtarHappy, 1.0f);
    Log("Ishtar_Action_Happy: called with bonus " + std::to_string(IshtarBonusKind));
    Castle* c = Castle_Current();
    if (IshtarBonusKind == kBonusFlower) {
        if (c) UnlockKind(*c, IshtarBonusSlot);
        IshtarPlantGiven = -1;
    } else if (IshtarBonusKind == kBonusResources) {
        ColorRes_Add(0, 250, 1);
        // An open build menu prices its parts against the new resources.
        if (Dlg_IsTop(GB_OnUpdate)) GB_PartButtons_Create();
    } else {
        Money_Add(100);
    }
    // The gift comes before the dialog opens; afterwards the build menu would no longer be on top
    // and its part buttons would not be rebuilt.
    IshtarDlg_Open();
    Log("Ishtar_Action_Happy: exit");
}

void Ishtar_Action_Unhappy() {
    Log(" Setup ishtar unhappy!");
    PlayAtPointer(SndIshtarAngry, 1.2f);
    IshtarDlg_Open();
    SetOk(Unhappy_Ok);
}

void Ishtar_Action_Angry() {
    PlayAtPointer(SndIshtarAngry, 1.0f);
    IshtarDlg_Open();
    SetOk(Angry_Ok);
}

void Ishtar_Action_VeryFirstTime() {
    Log("Ishtar_Action_VeryFirstTime: init ishtar 1st time dlg");
    IshtarDlg_Open();
    SetOk(VeryFirst_Ok);
    PlayAtPointer(SndIshtarHappy, 1.0f);
}

void Ishtar_Action_WantFlowers() {
    IshtarDlg_Open();
    SetOk(WantFlowers_Ok);
    PlayAtPointer(SndIshtarHappy, 1.0f);
}

void Ishtar_Frame(int frame_ms) {
    if (IshtarSeqFn) IshtarSeqFn(frame_ms);
}

// Runs in three phases: about 4 s of strikes, 2 s of quiet, then the end. The last built part is
// looked up anew on each call instead of being kept from Angry_Ok; with none found, the step jumps
// to the last phase and ends in the same call.
void Ishtar_DestroyStep(int frame_ms) {
    Castle* c = Castle_Current();
    const int last = c ? c->GetLastElemBuilt() : -1;
    const bool found = last >= 0 && last < static_cast<int>(CastleElems.size()) && CastleElems[last];
    if (!found) {
        Log("Ishtar_DestroyCastleElem() - (last elem ?) : can't find last elem built.. continue anyway");
        IshtarSeqPhase = 2;
        IshtarSeqTimer = 0;
    }
    if (IshtarSeqPhase == 0) {
        IshtarSeqTimer -= frame_ms;
        if (IshtarSeqTimer <= 0) {
            IshtarSeqPhase = 1;
            IshtarSeqTimer = 2000;
        }
        if (found) Strike(*CastleElems[last], frame_ms);
    } else if (IshtarSeqPhase == 1) {
        IshtarSeqTimer -= frame_ms;
        if (IshtarSeqTimer <= 0) IshtarSeqPhase = 2;
    } else {
        // The timer has already run out when phase 1 leads here, so the end comes on the very next
        // call.
        IshtarSeqTimer -= frame_ms;
        if (IshtarSeqTimer <= 0) {
            IshtarMood = -1;
            // Ishtar_Frame has nothing more to call from here on, and the buttons that Angry_Ok
            // turned off come back.
            IshtarSeqFn = nullptr;
            IshtarSeqTimer = 0;
            GM_EnableButtons(1);
            GM_Play_SlideOut();
        }
    }
}
