// The executable: everything happens in Game_Main.
#include "app/game_main.h"

int main(int argc, char** argv) { return Game_Main(argc, argv); }
