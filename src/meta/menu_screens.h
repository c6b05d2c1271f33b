// The screens opened from the main menu, each a dialog on the stack opened
// modal, close-all and hiding: the players list, the player-name box, the
// options, the credits and the help.
#pragma once
#include <vector>

#include "platform/image.h"
#include "ui/gui_btn.h"
#include "ui/gui_listbox.h"
#include "ui/name_field.h"

// Players list.
extern std::vector<GUIBtnRef> PlayersBtns;  // OK, Cancel, Delete, Add, Rename
extern GUIListboxRef PlayersListbox;
extern int PlayerDeleteNext;
void MM_Players_Init();
void MM_Players_Open();
void MM_Players_Setup();
void MM_Players_UI();
void MM_Players_Draw();
void MM_Players_Slot_LeftUp(GUIListboxSlot*);
void MM_Players_Slot_DoubleClick(GUIListboxSlot*);
void MM_Players_Btn_Ok_LeftUp(GUIBtn*);
void MM_Players_Btn_Cancel_LeftUp(GUIBtn*);
void MM_Players_Btn_Delete_LeftUp(GUIBtn*);
void MM_Players_Btn_Add_LeftUp(GUIBtn*);
void MM_Players_Btn_Rename_LeftUp(GUIBtn*);
void MM_Players_DeleteSelected(int deleted, int next);

// Player-name box.
enum NameBoxModes : int { kNameBoxWelcome = 0, kNameBoxRename = 1, kNameBoxAdd = 2 };
extern int NameBoxMode;
extern NameEdit NameField;
extern NameEntryTimers NameFieldTimers;
void MsgBox_Username_Open();
void MsgBox_Username_Setup();
void MsgBox_Username_UI();
void MsgBox_Username_Draw();
void MsgBox_Username_OnEnter();
void MsgBox_Username_FirstPlayer_Ok(GUIBtn*);
void MsgBox_Username_Btn_Ok_LeftUp(GUIBtn*);
void MsgBox_Username_Btn_Cancel_LeftUp(GUIBtn*);
// The field's frame: the box's own swallow keeps the keyboard, then the
// on-frame function, then the field (keys from the platform, the frame's ms).
void MsgBox_Username_UIText(NameEdit& field, NameEntryAction on_enter, NameEntryAction on_esc,
                            NameEntryAction on_frame, NameEntryTimers& timers);
void MsgBox_Username_DrawText(const std::string& text, int x0, int y0, int caret, int caret_visible);

// Options.
constexpr int kOptX = 259, kOptY = 40;
extern GUIBtnRef OptCtrls[9];
void Opt_Init();
void Opt_Open();
// The options' tablet, which the high-score screen stands on too.
const plat::ImageRef& Opt_FrameImage();
void Opt_Setup();
void Opt_SyncControls();
void Opt_UI();
void Opt_Draw();
void Opt_Btn_Back_LeftUp(GUIBtn*);
void Opt_Btn_HighScores_LeftUp(GUIBtn*);
void Opt_Btn_Credits_LeftUp(GUIBtn*);
void Opt_Btn_Help_LeftUp(GUIBtn*);
void Opt_Slider_Fx_Move(GUIBtn*);
void Opt_Slider_Fx_LeftUp(GUIBtn*);
void Opt_Slider_Music_Move(GUIBtn*);
void Opt_Slider_Music_LeftUp(GUIBtn*);
void Opt_Slider_Ambient_Move(GUIBtn*);
void Opt_Slider_Ambient_LeftUp(GUIBtn*);
void Opt_Check_FullScreen_LeftUp(GUIBtn*);
// True when the desktop is too small for a window: full screen only.
bool Opt_DesktopTooSmall();

// Credits.
void Credits_Init();
void Credits_Open();
void Credits_UI();
void Credits_Draw();
void Credits_Btn_Back_LeftUp(GUIBtn*);

// Help.
extern GUIBtnRef HelpCtrls[4];  // Back, Next, Prev, the tutorial box
extern int HelpPage;
extern plat::ImageRef HelpFrameImg, HelpPageImgs[4];
void Help_Init();
void Help_Open();
void Help_Setup();
void Help_PageSet();
void Help_UI();
void Help_Draw();
void Help_Btn_Back_LeftUp(GUIBtn*);
void Help_Btn_Prev_LeftUp(GUIBtn*);
void Help_Btn_Next_LeftUp(GUIBtn*);
void Help_Check_ShowHelp_LeftUp(GUIBtn*);
// The tick box that switches the tutorial's intro dialog on and off, shared by
// the help's first page and that dialog; ticked while the dialog is on.
GUIBtnRef TutorialTick_Create(int id, int x, int y, int caption_w);
void TutorialTick_Refresh(GUIBtn& check);
