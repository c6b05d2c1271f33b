// The hammer icon's button, and the hammers and the hourglass drawn at their
// places on the side panel, for as long as the panel itself does not do it.
#pragma once

void HammerPanel_Create();
// The hammer button's update (arming with a click on the icon).
void HammerPanel_Update();
// Hammer, gauge and hourglass at the panel's places.
void HammerPanel_Draw();
