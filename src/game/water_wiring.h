// Connects the castle water to the castles' builders and parts and to the
// saved match.
#pragma once

void Water_Wire();
