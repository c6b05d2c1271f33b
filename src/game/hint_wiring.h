// Connects the hint and the no-move repair to the play frame and the hint marker.
#pragma once

void Hints_Wire();
