// The main menu's outward slots and the log line of an unset one.
#include "meta/menu_links.h"

#include <set>
#include <string>

#include "core/log.h"

MenuHooks MenuLinks;

void MenuLinks_Missing(const char* name) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) Log(std::string("MenuLinks: ") + name + " not wired");
}
