// The few settings writes the application frame makes itself (the window
// mode). They go to config.txt through the settings module.
#pragma once

void Settings_StoreWindowedMode(int windowed);
