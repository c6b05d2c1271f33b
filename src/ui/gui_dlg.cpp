// Dialog stack walks. Each walk works on a copy of the stack taken when it
// starts: handlers may close their own dialog, open others or empty the stack
// while the walk runs, and the walk neither touches a removed entry nor visits
// one twice. A dialog opened during a walk lies above the walk's position, so
// its first input call comes in the next frame (it is drawn in this one).
#include "ui/gui_dlg.h"

#include <algorithm>
#include <cstdint>

#include "core/mouse_state.h"
#include "platform/display.h"
#include "platform/input.h"

std::vector<GUIDlgRef> DlgList;

namespace {

unsigned g_walk_id = 0;
int g_walk_depth = 0;

void FlushInput() {
    plat::FlushKeys();
    plat::FlushMouse();
}

void Remove(std::vector<GUIDlgRef>::iterator it) {
    (*it)->closed = true;
    DlgList.erase(it);
}

// Dialogs under one that hides the dialogs under it are not drawn.
void MarkInvisible(const std::vector<GUIDlgRef>& top_first) {
    bool hidden = false;
    for (const GUIDlgRef& dlg : top_first) {
        if (dlg->Draw_Fn == Null) continue;
        dlg->invisible = hidden ? 1 : 0;
        if (dlg->HidesDlgsUnder == 1) hidden = true;
    }
}

bool Drawn(const GUIDlg& dlg) { return !dlg.closed && dlg.invisible == 0 && dlg.Draw_Fn != Null; }

const GUIDlg* TopCover(const std::vector<GUIDlgRef>& top_first) {
    for (const GUIDlgRef& dlg : top_first)
        if (Drawn(*dlg) && dlg->covered_screen) return dlg.get();
    return nullptr;
}

}  // namespace

GUIDlgRef Dlg_Open(DlgFn setup, DlgFn ui, DlgFn draw, int modal, int close_all, int hides) {
    if (close_all == 1) {
        for (GUIDlgRef& d : DlgList) d->closed = true;
        DlgList.clear();
    }
    auto dlg = std::make_shared<GUIDlg>();
    dlg->Setup_Fn = setup;
    dlg->UI_Fn = ui;
    dlg->Draw_Fn = draw;
    dlg->IsModal = modal;
    dlg->ModalFlushesKb = 1;
    dlg->HidesDlgsUnder = hides;
    DlgList.insert(DlgList.begin(), dlg);
    // The press that opened the dialog must not reach it.
    FlushInput();
    if (dlg->Setup_Fn != Null) dlg->Setup_Fn();
    return dlg;
}

void Dlg_Close(const GUIDlgRef& dlg) {
    if (DlgList.empty()) return;
    if (!dlg) {
        Remove(DlgList.begin());
        return;
    }
    auto it = std::find(DlgList.begin(), DlgList.end(), dlg);
    if (it != DlgList.end()) Remove(it);
}

void Dlg_CloseAll() {
    Dlg_Close(nullptr);
    while (Dlg_AnyOpen() == 1) Dlg_Close(nullptr);
}

void Dlg_SwallowInput(const GUIDlgRef& dlg) {
    if (!dlg) return;
    if (dlg->ModalFlushesKb == 1) plat::FlushKeys();
    for (int button = 1; button <= 3; ++button) plat::MouseHitCount(button);
    MouseMoved = 0;
    MouseHit1 = 0;
    MouseUp1 = 0;
    MouseX = -1;
    MouseY = -1;
}

void Dlg_UI() {
    if (DlgList.empty()) return;
    const int saved_x = MouseX, saved_y = MouseY;
    if (g_walk_depth == 0) ++g_walk_id;
    ++g_walk_depth;
    const std::vector<GUIDlgRef> walk = DlgList;
    for (const GUIDlgRef& dlg : walk) {
        if (dlg->closed || dlg->visited_walk == g_walk_id) continue;
        dlg->visited_walk = g_walk_id;
        if (dlg->UI_Fn != Null) dlg->UI_Fn();
        // Read after the input function, even when it closed its own dialog.
        if (dlg->IsModal == 1) Dlg_SwallowInput(dlg);
        if (dlg->HidesDlgsUnder == 1) break;
    }
    --g_walk_depth;
    MouseX = saved_x;
    MouseY = saved_y;
}

void Dlg_Draw() {
    if (DlgList.empty()) return;
    const std::vector<GUIDlgRef> walk = DlgList;
    MarkInvisible(walk);
    // What lies under the topmost dialog that covered the whole screen when
    // it was last drawn is hidden by it again.
    const GUIDlg* cover = TopCover(walk);
    bool under = cover != nullptr;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        const GUIDlgRef& dlg = *it;
        if (!Drawn(*dlg)) continue;
        if (under && (dlg.get() == cover || cover->closed)) under = false;  // a drawing may close it
        if (under) {
            plat::Display_BeginHidden();
            dlg->Draw_Fn();
            plat::Display_EndHidden();
            continue;
        }
        const std::int64_t covers = plat::Display_ScreenCovers();
        dlg->Draw_Fn();
        dlg->covered_screen = plat::Display_ScreenCovers() != covers;
    }
}

bool Dlg_CoversScreen() {
    MarkInvisible(DlgList);
    return TopCover(DlgList) != nullptr;
}

int Dlg_AnyOpen() { return DlgList.empty() ? 0 : 1; }

int Dlg_IsTop(DlgFn ui) { return (!DlgList.empty() && DlgList.front()->UI_Fn == ui) ? 1 : 0; }

GUIDlgRef Dlg_Top() { return DlgList.empty() ? nullptr : DlgList.front(); }

int Dlg_TopIsModal() { return DlgList.empty() ? 0 : DlgList.front()->IsModal; }
