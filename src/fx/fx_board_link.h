// What the effects read from the board: cell geometry, scrolling and the
// pieces that some effects follow. The board owns these; until it wires
// itself in, the values describe an unscrolled board of 48-pixel cells.
#pragma once
#include "platform/image.h"

struct Piece;  // the board's piece record

struct FxBoardLink {
    float cell_half_dx = 24.0f;  // hook: the board's CellHalfDX
    float cell_half_dy = 24.0f;  // hook: the board's CellHalfDY
    float piece_scale_x = 1.0f;  // hook: the board's PieceScaleX
    float piece_scale_y = 1.0f;  // hook: the board's PieceScaleY
    float table_scroll_x = 0.0f; // hook: the board's TableScrollX
    float table_scroll_y = 0.0f; // hook: the board's TableScrollY
    int table_view_w = 800;      // hook: the board's TableViewW
    int table_view_h = 600;      // hook: the board's TableViewH

    // Hook: a piece's screen position and fade; the board sets these readers.
    int (*piece_x)(const Piece*) = nullptr;
    int (*piece_y)(const Piece*) = nullptr;
    float (*piece_fade)(const Piece*) = nullptr;

    // Hook: the gem tile strip of a colour 1..7 and its frame count (the tile sets).
    plat::ImageRef (*gem_tile_strip)(int colour, int* frames) = nullptr;
    int end_screen_text_timer = 0;   // hook: the board's EndScreenTextTimer
    double time_stop_left = 0;       // hook: the spell's TimeStopLeft
    double time_stop_total = 0;      // hook: the spell's TimeStopTotal
    int (*game_state)() = nullptr;   // hook: the app's GameState (level play when unset)
};

extern FxBoardLink GfxBoard;
