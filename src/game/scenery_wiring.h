// Connects the scenery to the castles (their fronds, clouds, sun rays and
// falling leaves) and to the main menu (its sky, hills and temple).
#pragma once

void Scenery_Wire();
