// The spells and the side panel wired into the running game.
#pragma once

void Spells_Wire();
