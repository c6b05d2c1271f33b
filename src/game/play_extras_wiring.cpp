// Connects the hammers, the score multiplier, the hourglass, the level-start
// reveal, the board frame and the contour tiles to the level flow and the board.
#include "game/play_extras_wiring.h"

#include "board/board.h"
#include "board/cont_tiles.h"
#include "core/frame_timer.h"
#include "core/game_state.h"
#include "platform/draw.h"
#include "play/border.h"
#include "play/border_draw.h"
#include "play/game_counters.h"
#include "play/hammer.h"
#include "play/panel.h"
#include "play/level_flow.h"
#include "play/level_flow_links.h"
#include "play/reveal_play.h"
#include "play/score_mult.h"
#include "play/spells.h"
#include "play/time_info.h"

namespace {

void ComputeFrameHoles() {
    Board& b = GameBoard;
    Border_ComputeHoles(b, GameBorderFrame);
    GameBorderImages.ScaleFor(b.CellDX, b.CellDY, b.PieceScaleX, b.PieceScaleY);
}

void DrawFrame() { BorderTable_DrawAll(GameBoard, GameBorderFrame, GameBorderImages, plat::GetAlpha()); }

TimeInfoView HourglassView() {
    TimeInfoView v;
    v.relaxed = RelaxedMode != 0;
    v.paused = GamePaused != 0;
    v.endOfLevel = GameState == kStateEndOfLevel;
    v.inPlay = GameState == kStatePlay;
    v.timeStop = Flow_Ask(LevelLinks.TimeStop_Active);
    v.timeStopLeft = v.timeStop;
    return v;
}

}  // namespace

void PlayExtras_LoadScreens() {
    Hammers_Init();
    TimeInfo_Load();
}

void PlayExtras_InitSubsystems() {
    GameBorderImages.Load();
    Reveal_Init();
    ContTiles_Init();
}

void PlayExtras_Wire() {
    LevelFlowLinks& l = LevelLinks;
    l.Hammers_Reset = [] { Hammer_Reset(GameBoard.LevelCrt); };
    l.Hammers_ClearQueue = [] { Hammer3Queue.Clear(); };
    l.Hammers_QueueAdvance = [] { return Hammer3_ProcessQueue(GameBoard, Hammer3Queue, FrameSec); };
    l.Hammers_UpdateClicks = [] {
        Hammer_HandleClick();
        Hammer_UpdateAvailability();
    };
    l.Hammers_SetPoints = [](int points) { HammerPoints = points; };
    l.Hammers_AddPoints = Hammer_AddPoints;
    l.Hammers_DrawCursor = Hammer_DrawCursor;
    l.ScoreMult_Reset = ScoreMult_Reset;
    l.ScoreMult_Update = [] { ScoreMult_Update(FrameMs); };
    l.Reveal_Reset = Reveal_Reset;
    l.Reveal_Update = Reveal_Update;
    l.Border_Draw = DrawFrame;
    l.Border_ComputeHoles = ComputeFrameHoles;
    GameBoard.asks.hammerOnMatch = Hammer_OnMatch;
    GameBoard.asks.computeFrameHoles = ComputeFrameHoles;
    CounterHooks.ScoreMultApply = ScoreMult_Apply;
    TimeInfo_ViewOf = HourglassView;
    // The side panel draws and presses them in its own order.
    PanelLinks.hammerClick = Panel_Btn_Hammer;
    PanelLinks.hammerDraw = Hammer_Draw;
    PanelLinks.hourglassDraw = [] { TimeInfo_Draw(GameBoard.level.TimeTotal, GameBoard.TimeLeft, 677, 400, false); };
    PanelLinks.hourglassReset = TIParts_Init;
    GameSpells.hooks.hourglassGlowReset = [] { TimeInfoState.glowTimer = 0; };
    HammerLinks.SpellWaits = [] { return Spells_AnyWaiting(GameSpells); };
}
