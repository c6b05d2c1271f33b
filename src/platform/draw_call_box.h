// Where on the screen a recorded draw call can change pixels. Platform
// files only.
#pragma once
#include "platform/frame_record.h"

namespace plat::detail {

// A box holding every pixel the call may change, inside its clip and the
// screen (empty when it changes none). Triangles pass their frame's vertices.
SDL_Rect Draw_CallBox(const DrawCommand& c, const Vertex* vertices);

}  // namespace plat::detail
