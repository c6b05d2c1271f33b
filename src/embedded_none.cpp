// Stand-in for builds without generated assets (unit tests link this).
#include "platform/store.h"

namespace plat {
void Store_RegisterEmbedded() {}
}  // namespace plat
