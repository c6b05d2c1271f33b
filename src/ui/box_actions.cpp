// What the message boxes ask of the game, filled by its subsystems at start-up.
#include "ui/box_actions.h"

#include <set>
#include <string>

#include "core/log.h"

BoxActionsT BoxActions;

void BoxActions_Missing(const char* name) {
    // Once per slot: some are reached every frame.
    static std::set<std::string> told;
    if (told.insert(name).second) Log(std::string("BoxActions: ") + name + " not wired");
}
