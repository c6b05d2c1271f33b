// The program's entry: start-up, the main loop and the exit.
#pragma once

int Game_Main(int argc, char** argv);
