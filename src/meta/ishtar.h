// The goddess of the gardens: after won levels, plantings and the play button
// she judges the current castle's garden and may be pleased (a bonus),
// unhappy (a scolding) or angry (lightning takes the last part built). Each
// mood is a dialog with her face; no level starts while one waits.
#pragma once
#include <functional>
#include <string>

class Castle;

enum IshtarMoodId : int {
    kIshtarNone = -1,
    kIshtarPleased = 0,
    kIshtarUnhappy = 1,
    kIshtarAngry = 2,
    kIshtarWantsFlowers = 3,
    kIshtarUnhappyAt80 = 4,
    kIshtarFirstMeeting = 5,
    kIshtarFirstUnhappy = 6,
    kIshtarNothingPlanted = 7,
};

enum IshtarBonus : int { kBonusFlower = 0, kBonusResources = 1, kBonusMoney = 2 };

extern int IshtarMood;
extern int IshtarMoodPrev;
extern int IshtarBonusKind;
extern int IshtarBonusSlot;
extern int IshtarPlantedCnt;
extern int IshtarEarlyHappyCnt;
extern int IshtarDlgFrames;
extern int IshtarPuffTimer;
extern int IshtarSeqPhase, IshtarSeqTimer, IshtarStrikeTimer, IshtarStrikeCount;
extern void (*IshtarSeqFn)(int frame_ms);
// IshtarPlantGiven, IshtarFirstBonus, IshtarFirstTimeTriggered and
// ishtarVeryfirsttimetriggered are match counters (play/game_counters.h).

// Where her random draws come from (the game's generator; tests inject their own).
extern std::function<int(int lo, int hi)> IshtarRandomInt;
extern std::function<float(float lo, float hi)> IshtarRandomReal;

// The hooks the garden, its menus and the plants call.
void Ishtar_Reset(Castle& castle);
void Ishtar_OnLevelWinAll();
void Ishtar_OnGardenBuildEntry();
void Ishtar_OnGardenMainEntry();
void Ishtar_OnGardenPlantEntry();
void Ishtar_OnPlanted();
int Ishtar_OnPlantMenuAction();  // 1: the plant menu may close now
int Ishtar_OnGardenMainExit();   // 1: the level may start
void Ishtar_Frame(int frame_ms);

// The checks.
void Ishtar_Check_Happy();
void Ishtar_Check_Happy_Lv2();
void Ishtar_Check_Angry();
void Ishtar_Check_Unhappy();
void Ishtar_ChooseBonus();

// The scenes.
void Ishtar_Action_Happy();
void Ishtar_Action_Unhappy();
void Ishtar_Action_Angry();
void Ishtar_Action_VeryFirstTime();
void Ishtar_Action_WantFlowers();
void Ishtar_DestroyStep(int frame_ms);
// The pleased dialog opened from the plant menu: its OK also slides the menu out.
void Ishtar_OkThenSlidePlantMenu();
// The first locked kind at the lowest price in the castle's list, -1 none.
int Ishtar_CheapestLockedKind(const Castle& c);

// The dialog.
void IshtarDlg_Open();
// The dialog's OK button (made with the first dialog).
class GUIBtn* Ishtar_OkButton();
bool Ishtar_DialogUp();
void IshtarDlg_Update();
void IshtarDlg_Click();
void IshtarDlg_Draw();
void Ishtar_Dlg_Ok(class GUIBtn*);
// The text the dialog shows for the mood and bonus on hand.
std::string Ishtar_DialogText();
// 0 happy, 1 unhappy, 2 angry.
int Ishtar_FaceOf(int mood);

// Start-up: the faces and the frame.
void Ishtar_LoadImages();
