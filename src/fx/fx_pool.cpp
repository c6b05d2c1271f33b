// Allocation, the per-frame update and the layer drawing of the effect pool.
// The walks hold their own reference to the effect they visit, so an effect
// that frees its slot (or clears the pool) mid-call is still alive until it returns.
#include "fx/fx_pool.h"

#include "core/frame_timer.h"
#include "fx/fx_canvas.h"
#include "fx/fx_map_effect.h"
#include "fx/fx_types.h"

std::vector<GfxObjRef> GfxPool;
int GfxPoolCursor = 0;
int FxOff = 0;
int GfxLayerTimer = 0;
int GfxLayersDrawn[100];
int GfxLayersDrawnCount = 0;

namespace {
// False once a layer's walk found every slot empty, until Gfx_Alloc (the one
// way a slot is filled) fills one: a screen without effects walks no layer.
bool g_may_hold = false;
}  // namespace

void Gfx_CreatePool() {
    GfxPool.assign(kGfxPoolSize, nullptr);
    GfxPoolCursor = 0;
}

void Gfx_ClearAll() {
    for (auto& slot : GfxPool) slot.reset();
    MapEffect_ClearAll();
    GfxLayersDrawnCount = 0;
}

Gfx_Obj* Gfx_Alloc(int mode) {
    if (GfxPool.size() != kGfxPoolSize) return nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        GfxPoolCursor += 1;
        if (GfxPoolCursor > kGfxPoolSize - 1) GfxPoolCursor = 0;
        GfxObjRef& slot = GfxPool[GfxPoolCursor];
        if (!slot) {
            slot = std::make_shared<Gfx_Obj>();
            slot->name = -1;
            g_may_hold = true;
        }
        if (mode == kGfxAllocEven && GfxPoolCursor % 2 == 0) mode = kGfxAllocSteal;
        if (slot->name == -1 || mode == kGfxAllocSteal) {
            slot->Part_number = GfxPoolCursor;
            slot->move_accel = 0;
            slot->img_id = 0;
            return slot.get();
        }
    }
    return nullptr;
}

void Gfx_Free(int index) {
    if (index < 0 || index >= static_cast<int>(GfxPool.size())) return;
    GfxPool[index].reset();
}

void Gfx_End(Gfx_Obj& obj) {
    int index = obj.Part_number;
    if (index < 0 || index >= static_cast<int>(GfxPool.size())) return;
    if (GfxPool[index].get() == &obj) GfxPool[index].reset();
}

Gfx_Obj* Gfx_Create(int type, int x, int y) {
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
    if (!o) return nullptr;
    o->name = type;
    o->x = x;
    o->y = y;
    o->xr = static_cast<float>(x);
    o->yr = static_cast<float>(y);
    o->z_order = kGfxLayerMid;
    o->move_fn = nullptr;
    o->draw_fn = nullptr;
    return o;
}

Gfx_Obj* Gfx_CreateBezier(int type, int x, int y, int delay, int layer) {
    Gfx_Obj* o = Gfx_Alloc(kGfxAllocFree);
    if (!o) return nullptr;
    o->bz_pt0 = std::make_shared<Point>();
    o->bz_pt1 = std::make_shared<Point>();
    o->bz_pt2 = std::make_shared<Point>();
    o->bz_pt3 = std::make_shared<Point>();
    o->name = type;
    o->x = x;
    o->y = y;
    o->xr = static_cast<float>(x);
    o->yr = static_cast<float>(y);
    o->delay_start = delay;
    o->z_order = layer;
    o->move_fn = nullptr;
    o->draw_fn = nullptr;
    return o;
}

static void CountDownDelay(Gfx_Obj& o) {
    o.delay_start = static_cast<int>(static_cast<float>(o.delay_start) - FrameMs);
}

void Gfx_MoveAll() {
    for (std::size_t i = 0; i < GfxPool.size(); ++i) {
        GfxObjRef keep = GfxPool[i];
        if (!keep) continue;
        Gfx_Obj& o = *keep;
        if (o.delay_start > 0) {
            CountDownDelay(o);
            continue;
        }
        if (o.move_fn) {
            o.move_fn(o);
            continue;
        }
        if (GfxBehaviourFn move = Gfx_TypeBehaviour(o.name).move) move(o);
    }
}

void Gfx_Draw(Gfx_Obj& o) {
    if (o.delay_start > 0) {
        // Counted here as well as in the update: creators time their delays on that.
        CountDownDelay(o);
        return;
    }
    if (FxOff > 0) {
        Gfx_End(o);
        return;
    }
    if (o.draw_fn) {
        o.draw_fn(o);
        return;
    }
    GfxBehaviourFn draw = Gfx_TypeBehaviour(o.name).draw;
    if (!draw) return;
    draw(o);
    FxCanvas& c = Gfx_Canvas();
    c.SetScale(1.0f, 1.0f);
    c.SetBlend(3);
    c.SetRotation(0.0f);
    c.SetColor(255, 255, 255);
}

// The first slot from `from` with an effect on layer z, or the pool's size;
// `held` is set when a slot passed holds any effect. Most slots are empty or
// on another layer: they are passed over without being held.
static std::size_t NextOnLayer(std::size_t from, int z, bool& held) {
    const GfxObjRef* slots = GfxPool.data();
    const std::size_t n = GfxPool.size();
    for (; from < n; ++from) {
        const Gfx_Obj* o = slots[from].get();
        if (!o) continue;
        held = true;
        if (o->z_order == z) break;
    }
    return from;
}

void Gfx_DrawLayer(int z) {
    FxCanvas& c = Gfx_Canvas();
    float alpha = c.GetAlpha();
    if (g_may_hold) {
        bool held = false;
        for (std::size_t i = NextOnLayer(0, z, held); i < GfxPool.size(); i = NextOnLayer(i + 1, z, held)) {
            GfxObjRef keep = GfxPool[i];
            Gfx_Draw(*keep);
        }
        // Nothing was drawn, so nothing was made: every slot is still empty.
        if (!held) g_may_hold = false;
    }
    c.SetAlpha(alpha);
}

static void DrawLayerAlphaBlended(int z) {
    Gfx_Canvas().SetBlend(3);
    Gfx_DrawLayer(z);
}

void Gfx_DrawLayerBack() { DrawLayerAlphaBlended(kGfxLayerBack); }
void Gfx_DrawLayerMid() { DrawLayerAlphaBlended(kGfxLayerMid); }
void Gfx_DrawLayerFront() { DrawLayerAlphaBlended(kGfxLayerFront); }

int Gfx_LiveCount() {
    int n = 0;
    for (const auto& slot : GfxPool) n += slot ? 1 : 0;
    return n;
}
