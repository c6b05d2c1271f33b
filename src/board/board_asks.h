// What the board asks of the rest of the game: effects, score, money,
// colour resources, hammers, the tutorial, flight paths, spells and what the
// special pieces ask for. Each hook is optional; an unset hook does nothing
// (or answers "allowed"), so the board runs alone in tests and tools.
#pragma once
#include <functional>
#include <string>

struct Piece;

enum class BoardEffect : int {
    GemExplosion,   // a piece is cleared from its cell (colour = kind)
    ChainBreak,
    OverlayBreak,
    TileBreak,      // two layers became one
    Shatter,        // the last layer went
    Spark,          // a tar match restored a cell's layers
    BombBurst,
    CellMark,       // a laser piece went off
    ComboFlash,     // a multicolour piece or launcher was made
    SquareHighlight,
};

// The effects of the special pieces, one call per effect object so the
// board draws every random value itself.
enum class SpecialEffect : int {
    ShardBurst,     // Gfx_BurstAtCell(x, y, density, spread) at a cell-sized square's corner (screen)
    RocketSpark,    // one particle of a rocket's ring (index i of the ring, zoom, delay, angle, spin, rate)
    BottomPuff,     // Gfx_BottomPiecePuff(x, y, delay)
    BottomLineMap,  // the bottom-line map effect at (x, y)
    SparkRing,      // Gfx_SparkRing(x, y)
    ThrownCoin,     // Gfx_ThrownSprite(x, y, the image of coin `kind`, 32 frames, layer)
    SparkToPanel,   // Gfx_SparkToPanel(x, y)
    KindPuff,       // Gfx_KindPuffBurst(x, y, kind)
    PieceShine,     // Gfx_PieceShine(piece)
    BlastHalo,      // a halo over a bomb's rectangle (delay, alpha, zoom)
    BombShard,      // a piece thrown off by a bomb (from x, y; spread, speed, zoom, fade)
};

struct SpecialEffectCall {
    SpecialEffect effect = SpecialEffect::ShardBurst;
    // Screen pixels, except board pixels for the effects that take the scroll
    // off as they move (bottom-line puffs, thrown coins, sparks to the panel, kind puffs).
    float x = 0, y = 0;
    float density = 0, spread = 0;
    int index = 0;
    float zoom = 0;
    int delay = 0;
    float angle = 0, spin = 0;
    int rate = 0;
    int kind = 0;
    int layer = 0;
    Piece* piece = nullptr;
};

struct BoardAsks {
    std::function<void(BoardEffect, float x, float y, float strength, int colour)> effect;

    std::function<void(int points)> scoreAdd;
    std::function<void(int points)> scoreAddMultiplied;
    std::function<void(int matchCount)> hammerOnMatch;
    std::function<void(int amount)> moneyAdd;
    std::function<void(int colourIndex, int amount)> colorResAdd;

    std::function<void()> tutChainRemoved;
    std::function<void(int x, int y)> tutTileRemoved;
    std::function<bool(int x, int y)> tutTableClick;  // false = the tutorial refuses the click
    std::function<void(int x, int y)> tutTableDraw;
    std::function<void(int x, int y)> tutCoinAppear;
    std::function<void(int x, int y)> tutManaAppear;

    std::function<bool(int x, int y)> spellsOnTableClick;  // true = a spell took the click

    std::function<void()> bezierSetupGroup;
    std::function<void(Piece*)> pieceStartBezier;

    // What the special pieces ask of the rest of the game.
    std::function<void(const SpecialEffectCall&)> specialEffect;
    std::function<void(int amount)> manaAdd;        // Mana_Add
    std::function<bool()> manaFull;                 // Mana stands at its cap - 1
    std::function<int(int kind)> charges;           // PesticideCharges (21) or WaterCharges (22)
    std::function<void(int kind)> chargeAdd;        // one more of them
    std::function<void(int x, int y)> tutBottomLineAppear;

    // The rest of a level's start-up between its header and its cells
    // (clock, hammers, panel, effects, tutorial...), and the board frame's holes.
    std::function<void()> levelInit;
    std::function<void()> computeFrameHoles;
    // The cell size, the board's place on screen or its scroll changed (the
    // effects keep a copy of them).
    std::function<void()> geometryChanged;
};
