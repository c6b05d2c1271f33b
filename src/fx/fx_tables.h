// Sine and cosine by whole degree, shared by every effect. Lookups through
// SinDeg/CosDeg wrap any angle, negative or past 360, into the tables.
#pragma once

extern float SinTable[361];
extern float CosTable[361];

void FxTables_Fill();
int WrapDegree(int degrees);  // 0..359
float SinDeg(float degrees);  // by the whole degree, truncated toward zero
float CosDeg(float degrees);
