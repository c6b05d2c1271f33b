// Connects the garden screen and its menus to the level flow, the saved
// match, the castles' completion and the boxes that lead back to it.
#pragma once

void Garden_Wire();
