// The executable: everything happens in Game_Main.
#include "game/game_main.h"

int main(int argc, char** argv) { return Game_Main(argc, argv); }
