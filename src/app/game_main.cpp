/*
 * Supplies an entry function that ignores its arguments and returns 0.
 */
#include "app/game_main.h"

int Game_Main(int, char**) { return 0; }
