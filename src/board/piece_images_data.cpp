// The piece and cell image handles (null until the loaders run).
#include "board/piece_images.h"

PieceImages PieceImgs;
TileImages TileImgs;
