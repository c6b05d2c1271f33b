// The reveal in level play: a new wave at every level start, one step a frame
// (a typed key or a held button completes it), then the level-start box.
#include "play/reveal_play.h"

#include "board/board.h"
#include "core/mouse_state.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/level_boxes.h"
#include "play/reveal.h"

RevealLinksT RevealLinks;

void Reveal_Init() { Reveal = RevealWave{}; }

void Reveal_Reset() { Reveal.Reset(GameBoard, plat::GameRandom().Int(0, 3)); }

void Reveal_Update() {
    if (RevealLinks.Tut_OnLevelIntro) RevealLinks.Tut_OnLevelIntro();
    const bool skip = plat::GetChar() != 0 || MouseDown1 != 0 || MouseDown2 != 0;
    if (Reveal.Step(GameBoard, skip)) MsgBox_LevelStart_Open();
}

float Reveal_GetValue(int x, int y, int pixel) { return Reveal.Value(GameBoard, x, y, pixel != 0); }
