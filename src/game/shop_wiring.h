// Connects the shop and the gamble box to the message box that runs the
// gamble and to the level start that pays what the gamble left pending.
#pragma once

void Shop_Wire();
