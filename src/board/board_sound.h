// The board's sounds: what the rules ask to hear, and the one call that
// plays it through the game's sound service.
#pragma once

enum class BoardSound : int {
    Ding = 0,           // effect 0, ding1.wav: a removed gem
    GlassBreak = 27,    // effect 27, glass_breaking2.ogg: a tile layer breaks
    SharedRecord = 100, // one of the shared-sound records (the id is in `record`)
    ClickGem,
    GemMove,
    Boulder,
    WoodboxBreak,
    CoinAppear1,
    CoinAppear2,
    ManaAppear,
    RocketLaunch,       // effect 6, explo3.wav: a launcher fires
    CoinTake,
    ManaTake,
};

struct BoardSoundCall {
    BoardSound sound = BoardSound::Ding;
    int record = -1;       // for SharedRecord
    float x = 0, y = 0;    // screen pixels (cell column/row for GlassBreak)
    float volume = 1.0f;   // factor of the player's effect volume
    float rate = 1.0f;
    int delayMs = 0;
};

// Plays a board sound at the player's effect volume: a sound of the effect
// table (the ding after its delay) or one of the named sounds.
void Board_PlaySound(const BoardSoundCall& call);
