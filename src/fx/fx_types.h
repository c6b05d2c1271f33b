// The built-in behaviour of each effect type: an update run by Gfx_MoveAll
// and a draw run by Gfx_Draw. Types without an entry do nothing.
#pragma once

struct Gfx_Obj;

using GfxBehaviourFn = void (*)(Gfx_Obj&);

struct GfxTypeBehaviour {
    GfxBehaviourFn move = nullptr;
    GfxBehaviourFn draw = nullptr;
};

constexpr int kGfxTypeCount = 64;

const GfxTypeBehaviour& Gfx_TypeBehaviour(int type);
