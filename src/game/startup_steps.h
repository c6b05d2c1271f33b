// The start-up steps that bring the other layers' subsystems up. Start-up
// calls them in its fixed order, beside the ones it takes straight from a layer.
#pragma once

// CFG_Load, then the saved game's folder in the user's folder it found.
void LoadSettings();
// The effect images, then the four localised captions of the win and lose texts.
void LoadEffectImages();
// Every screen's resources, in the order the screens expect one another.
void GUI_LoadAll();
// Each subsystem's initialiser, in start-up order.
void Subsystems_Init();
// When levels\refresh_levels lies beside the program: the level files there
// get their contour tiles recomputed (missing or unreadable ones are skipped).
void RefreshLevels();
void LoadFirstMusic();

// Connects the main loop and the layers to one another (game_wiring.cpp).
void Game_WireSubsystems();
