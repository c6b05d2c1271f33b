// Connects the main menu and its screens to the screen states and to what
// their slots lead into.
#pragma once

void Menu_Wire();
