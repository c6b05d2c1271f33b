// Connects the loading screen, the main menu and its screens to start-up, the
// screen states and the subsystems they lead into.
#pragma once

// Every menu screen's resource loader, in start-up order around the others.
void Menu_LoadDialogScreens();  // players, options, credits, help
void Menu_LoadMainMenu();
// Start-up steps, state handlers and the menus' slots.
void Menu_Wire();
