// Connects the board's hint to its marker effect.
#pragma once

void Hints_Wire();
