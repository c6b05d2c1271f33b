// Drawing the board cells and the pieces. The animation state that the
// pictures advance (frames, twinkle, halos, fades, sparkles of the last
// tiles) is stepped by the Animate functions, which need no window; the Draw
// functions call them and then only read the board.
#pragma once
#include <functional>

#include "board/board.h"

struct BoardDrawParams {
    float frameMs = 16.0f;
    float frameSec = 0.016f;
    float boardFade = 1.0f;       // alpha of board and pieces
    int lowFpsMode = 0;
    int playState = 1;            // the screen state (sparkles only in play)
    int tilesLeft = 1000;
    bool slowPc = false;          // no halos
    bool revealActive = false;
    // Alpha the level-start reveal gives a cell or piece position; below 0: none.
    std::function<float(int x, int y)> revealAlpha;
    std::function<void()> drawBorder;                  // the frame around the board
    std::function<void(int x, int y)> drawVoidCell;    // a void cell's frame pieces
    std::function<void()> drawSpellPreview;            // a spell held on the pointer
};

// Frame animation, twinkle, halo phase, chain and bomb frames, fades.
void Pieces_Animate(Board& b, const BoardDrawParams& p);
// One idle piece starts its animation every second.
void Pieces_Twinkle(Board& b, float frameMs);
// Highlight sparkles on the last tiled cells.
void Board_AnimateCells(Board& b, const BoardDrawParams& p);

void Pieces_Draw(Board& b, const BoardDrawParams& p);
void Board_Draw(Board& b, const BoardDrawParams& p);
void Piece_DrawImage(const Board& b, int x, int y, plat::Image* image, int frame, float rotation, float scaleX, float scaleY);
