// The spells wired into the running game.
#pragma once

void Spells_Wire();
