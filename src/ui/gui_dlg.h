// The dialog stack: every box and menu that is not a screen state of its own.
// Input runs from the top down before the screen's frame function, drawing
// from the bottom up after it; a modal dialog swallows the input below it.
#pragma once
#include <memory>
#include <vector>

#include "ui/ui_callbacks.h"

struct GUIDlg {
    DlgFn Setup_Fn = Null;
    DlgFn UI_Fn = Null;
    DlgFn Draw_Fn = Null;
    int IsModal = 0;
    int ModalFlushesKb = 0;
    int HidesDlgsUnder = 0;
    int invisible = 0;

    // Its last drawing covered the whole screen: what lies under it is
    // hidden while it stays up (Dlg_CoversScreen).
    bool covered_screen = false;
    // Set when the dialog leaves the stack, so a walk that still holds it skips it.
    bool closed = false;
    // The input walk that last visited it: a walk nested in another (a panel
    // slide started from an input function) visits no dialog a second time.
    unsigned visited_walk = 0;
};

using GUIDlgRef = std::shared_ptr<GUIDlg>;

// The stack, top first.
extern std::vector<GUIDlgRef> DlgList;

GUIDlgRef Dlg_Open(DlgFn setup, DlgFn ui, DlgFn draw, int modal, int close_all, int hides);
void Dlg_Close(const GUIDlgRef& dlg);  // Null closes the top dialog
inline void Dlg_Close(std::nullptr_t) { Dlg_Close(GUIDlgRef()); }
void Dlg_CloseAll();
void Dlg_UI();
void Dlg_SwallowInput(const GUIDlgRef& dlg);
void Dlg_Draw();
// Whether a dialog that will be drawn covered the whole screen when it was
// last drawn: the screen's own drawing under it can be hidden.
bool Dlg_CoversScreen();
int Dlg_AnyOpen();
int Dlg_IsTop(DlgFn ui);
GUIDlgRef Dlg_Top();
int Dlg_TopIsModal();
