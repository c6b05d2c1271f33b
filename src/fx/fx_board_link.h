// What the effects read from the board: cell geometry, scrolling and the
// pieces that some effects follow. The board owns these and the game's wiring
// copies them in (the geometry at every level start); until then they
// describe an unscrolled board of 48-pixel cells.
#pragma once
#include "platform/image.h"

struct Piece;  // the board's piece record

struct FxBoardLink {
    float cell_half_dx = 24.0f;  // the board's CellHalfDX (screen pixels)
    float cell_half_dy = 24.0f;  // the board's CellHalfDY
    float piece_scale_x = 1.0f;  // the board's PieceScaleX
    float piece_scale_y = 1.0f;  // the board's PieceScaleY
    float table_scroll_x = 0.0f; // the board's TableScrollX
    float table_scroll_y = 0.0f; // the board's TableScrollY
    int table_view_w = 800;      // the board's TableViewW
    int table_view_h = 600;      // the board's TableViewH

    // A piece's screen position (top-left of its cell-sized square) and fade.
    int (*piece_x)(const Piece*) = nullptr;
    int (*piece_y)(const Piece*) = nullptr;
    float (*piece_fade)(const Piece*) = nullptr;
    // Who the piece record holds now: the piece's own number while it is on
    // the board, 0 once it has left (the record then goes to a later piece).
    int (*piece_key)(const Piece*) = nullptr;

    // The gem tile strip of a colour 1..7 and its frame count (the tile sets).
    plat::ImageRef (*gem_tile_strip)(int colour, int* frames) = nullptr;
    int end_screen_text_timer = 0;   // the board's EndScreenTextTimer
    double time_stop_left = 0;       // hook: the spell's TimeStopLeft (no spell sets it yet)
    double time_stop_total = 0;      // hook: the spell's TimeStopTotal (no spell sets it yet)
    int (*game_state)() = nullptr;   // the app's GameState (level play when unset)
};

extern FxBoardLink GfxBoard;
