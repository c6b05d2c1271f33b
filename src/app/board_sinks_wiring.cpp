// The game board's sounds in real play: each board sound becomes a sound of
// the effect table or a named sound at the player's effect volume. Also the
// board's geometry and pieces as the effects read them. A sink another part
// of the game has already set is left as it is.
#include "app/board_sinks_wiring.h"

#include "app/player_volumes.h"
#include "app/settings_link.h"
#include "app/sound.h"
#include "board/board.h"
#include "fx/fx_board_link.h"

namespace {

constexpr int kSndDing = 0;
constexpr int kSndGlassBreak = 27;
constexpr int kSndRocketLaunch = 6;  // explo3.wav

float EffectVolume(float factor) { return factor * FxVolume[PlayerCrt]; }

const plat::Sound* NamedSound(BoardSound s) {
    switch (s) {
        case BoardSound::ClickGem: return &SndClickGem;
        case BoardSound::GemMove: return &SndGemMove;
        case BoardSound::Boulder: return &SndBoulder;
        case BoardSound::WoodboxBreak: return &SndWoodboxBreak;
        case BoardSound::CoinAppear1: return &SndCoinAppear1;
        case BoardSound::CoinAppear2: return &SndCoinAppear2;
        case BoardSound::ManaAppear: return &SndManaAppear;
        case BoardSound::CoinTake: return &SndCoinTake;
        case BoardSound::ManaTake: return &SndManaTake;
        default: return nullptr;
    }
}

void PlayBoardSound(const BoardSoundCall& c) {
    const float vol = EffectVolume(c.volume);
    switch (c.sound) {
        case BoardSound::Ding: SND_AddDelayed(kSndDing, c.rate, vol, c.delayMs, 0.0f, c.x, c.y); return;
        case BoardSound::GlassBreak: SND_PlayAtX(kSndGlassBreak, vol, c.rate, c.x, c.y, 1); return;
        case BoardSound::RocketLaunch: SND_PlayAtX(kSndRocketLaunch, vol, c.rate, c.x, c.y, 1); return;
        case BoardSound::SharedRecord:
            // Record 19 plays effect 11; the others play the effect of their own number.
            SND_PlayAtX(c.record == 19 ? 11 : c.record, vol, c.rate, c.x, c.y, 1);
            return;
        default: break;
    }
    if (const plat::Sound* named = NamedSound(c.sound)) SND_PlayObjAtX(*named, vol, c.rate, c.x, c.y);
}

}  // namespace

void BoardSinks_SyncGeometry() {
    const Board& b = GameBoard;
    GfxBoard.cell_half_dx = static_cast<float>(b.CellHalfDX);
    GfxBoard.cell_half_dy = static_cast<float>(b.CellHalfDY);
    GfxBoard.piece_scale_x = b.PieceScaleX;
    GfxBoard.piece_scale_y = b.PieceScaleY;
    GfxBoard.table_scroll_x = static_cast<float>(b.TableScrollX);
    GfxBoard.table_scroll_y = static_cast<float>(b.TableScrollY);
    GfxBoard.table_view_w = b.TableViewW;
    GfxBoard.table_view_h = b.TableViewH;
}

void BoardSinks_Wire() {
    BoardEvents& ev = GameBoard.events;
    if (!ev.sound) ev.sound = PlayBoardSound;
    if (!GfxBoard.piece_x) GfxBoard.piece_x = [](const Piece* p) { return p->x - GameBoard.TableScrollX; };
    if (!GfxBoard.piece_y) GfxBoard.piece_y = [](const Piece* p) { return p->y - GameBoard.TableScrollY; };
    if (!GfxBoard.piece_fade) GfxBoard.piece_fade = [](const Piece* p) { return p->alive ? p->Fade : 0.0f; };
}
