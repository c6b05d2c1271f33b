// The hook table the owning subsystems fill at start-up.
#include "ui/ui_hooks.h"

#include <set>
#include <string>

#include "core/log.h"

UiHooks UiLinks;

void UiLinks_Missing(const char* name) {
    // Once per slot: some are reached every frame.
    static std::set<std::string> told;
    if (told.insert(name).second) Log(std::string("UiLinks: ") + name + " not wired");
}
