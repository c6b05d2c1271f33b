// The hook table the owning subsystems fill at start-up.
#include "ui/ui_hooks.h"

#include <string>

#include "app/log.h"

UiHooks UiLinks;

void UiLinks_Missing(const char* name) { Log(std::string("UiLinks: ") + name + " not wired"); }
