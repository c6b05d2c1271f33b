// Linking, checking and drawing of the display lists. Every change is
// followed by a full check of its list; a corrupt list stops the program
// with a runtime error after both chains are logged.
#include "fx/fx_gobj.h"

#include <cstdio>
#include <stdexcept>

#include "core/frame_timer.h"
#include "core/log.h"
#include "fx/fx_pool.h"
#include "platform/clock.h"

// Keeps scene objects in one doubly linked list per depth and draws them from the highest depth
// down to 0. The two arrays hold each list's head and tail, and an object's own z selects the list
// it is linked into, so it must be unlinked before z changes. Inserting and removing both end in
// ValidateList, which walks the chain from both ends and throws if the walks disagree.
// GObj_DrawAll copies a list before drawing it, so Draw may relink objects.
GObj* GObjZFirst[kGObjDepths];
GObj* GObjZLast[kGObjDepths];
// Scratch for the chain walks, overwritten by each check: 1 takes the backward walk and 2 the
// forward one.
std::vector<std::string> GObjDbgBuf1;
std::vector<std::string> GObjDbgBuf2;

namespace {

bool DepthOk(int depth) { return depth >= 0 && depth < kGObjDepths; }

[[noreturn]] void Fail(const std::string& text) { throw std::runtime_error(text); }

// Stores identity texts along a chain until its end or the first repeat.
// Returns the index of the earlier entry on a repeat, else -1.
int WalkChain(GObj* start, bool backward, std::vector<std::string>& buf) {
    // The buffer is reused, so the previous walk's entries must go first or they would count as
    // repeats.
    buf.clear();
    for (GObj* o = start; o; o = backward ? o->z_prev : o->z_next) {
        std::string id = o->IdentityText();
        // Each new object is compared with all earlier ones, so a walk costs quadratic time: 100
        // objects take 4950 comparisons. The repeated object itself is not stored.
        for (std::size_t i = 0; i < buf.size(); ++i)
            if (buf[i] == id) return static_cast<int>(i);
        buf.push_back(id);
    }
    return -1;
}

}  // namespace

// The address serves as identity, so two live objects never share a text.
std::string GObj::IdentityText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%p", static_cast<const void*>(this));
    return text;
}

// Only overwrites the links and leaves the neighbours alone, so it must not be called on an object
// that is still listed.
void GObj_Init(GObj& obj, int kind) {
    obj.obj_type = kind;
    obj.z_next = nullptr;
    obj.z_prev = nullptr;
}

std::string GObj::TypeToName(int code) {
    switch (code) {
    case kGObjCastleElem: return "Castle Elem";
    case kGObjCastleLayer: return "Castle Layer";
    case kGObjBldsGhost: return "Castle Blds Ghost";
    case kGObjWater: return "Water";
    case kGObjPlant: return "Plant";
    case kGObjGfxObj: return "Gfx Obj";
    case kGObjScenery: return "Scenery";
    default: return "Unknown type = " + std::to_string(code);
    }
}

// Searches from both ends, so an object reachable through only one direction is still found. Only
// the list of the current z is searched. The tests for a node linked to itself stop the walk from
// spinning on it.
int GObj::CheckAlreadyInList() const {
    if (!DepthOk(z)) return 0;
    for (const GObj* o = GObjZLast[z]; o; o = o->z_prev) {
        if (o == this) return 1;
        if (o->z_prev == o) break;
    }
    for (const GObj* o = GObjZFirst[z]; o; o = o->z_next) {
        if (o == this) return 1;
        if (o->z_next == o) break;
    }
    return 0;
}

void GObj::Insert_ZList_Last() {
    if (!DepthOk(z)) {
        Log("GObj.Insert_ZList_Last: z not good=" + std::to_string(z));
        return;
    }
    // Inserting a listed object moves it to the end instead of linking it twice.
    if (CheckAlreadyInList() == 1) Remove_From_ZList();
    GObj* tail = GObjZLast[z];
    if (tail) tail->z_next = this;
    z_prev = tail;
    z_next = nullptr;
    GObjZLast[z] = this;
    if (!GObjZFirst[z]) GObjZFirst[z] = this;
    // For an object not owned by a shared_ptr, lock() gives null and the list holds no ownership.
    held_by_list_ = weak_from_this().lock();
    ValidateList(z);
}

// Mirror of Insert_ZList_Last: the object becomes the head and is drawn last in its depth. In an
// empty list it becomes the tail too.
void GObj::Insert_ZList_First() {
    if (!DepthOk(z)) {
        Log("GObj.Insert_ZList_First: z not good=" + std::to_string(z));
        return;
    }
    if (CheckAlreadyInList() == 1) Remove_From_ZList();
    GObj* head = GObjZFirst[z];
    if (head) head->z_prev = this;
    z_prev = nullptr;
    z_next = head;
    GObjZFirst[z] = this;
    if (!GObjZLast[z]) GObjZLast[z] = this;
    held_by_list_ = weak_from_this().lock();
    ValidateList(z);
}

void GObj::Remove_From_ZList() {
    if (!DepthOk(z)) {
        Log("GObj.Remove_From_ZList: z not good=" + std::to_string(z));
        return;
    }
    // Both neighbours are checked before any pointer changes, so a throw here leaves the chain as
    // it was found for the log.
    if (z_prev && z_prev->z_next != this) {
        const char* text = "GObj.Remove_From_ZList(): my prev's next is not me!";
        Log(text);
        TxtOutLists();
        Fail(text);
    }
    if (z_next && z_next->z_prev != this) {
        const char* text = "GObj.Remove_From_ZList(): my next's prev is not me!";
        Log(text);
        TxtOutLists();
        Fail(text);
    }
    // The ends move before the links are cleared, since they take their new values from them. With
    // A, B, C and B removed, A and C get linked to each other and neither end changes. An unlisted
    // object with null links passes through without effect.
    if (GObjZLast[z] == this) GObjZLast[z] = z_prev;
    if (GObjZFirst[z] == this) GObjZFirst[z] = z_next;
    if (z_next) z_next->z_prev = z_prev;
    if (z_prev) z_prev->z_next = z_next;
    // GObj_DrawAll relies on the cleared z_prev to recognise an object that has left its list.
    z_next = nullptr;
    z_prev = nullptr;
    int depth = z;
    // Released last: the list may have been the object's only owner.
    std::shared_ptr<GObj> release = std::move(held_by_list_);
    ValidateList(depth);
}

int GObj::ValidateList(int depth) {
    if (!DepthOk(depth)) return 1;
    // An empty list is valid, but one null end alone goes on to the comparison and fails there.
    if (!GObjZFirst[depth] && !GObjZLast[depth]) return 1;
    bool failed = false;
    int repeat = WalkChain(GObjZLast[depth], true, GObjDbgBuf1);
    if (repeat >= 0) {
        failed = true;
        Log("GObj.ValidateList: PREV duplicate found at " + std::to_string(repeat) + " for z=" + std::to_string(depth));
        for (std::size_t i = 0; i < GObjDbgBuf1.size(); ++i)
            Log("GObj.ValidateList: dbgbuff1[" + std::to_string(i) + "]=" + GObjDbgBuf1[i]);
    }
    repeat = WalkChain(GObjZFirst[depth], false, GObjDbgBuf2);
    if (repeat >= 0) {
        failed = true;
        Log("GObj.ValidateList: NEXT duplicate found at " + std::to_string(repeat) + " for z=" + std::to_string(depth));
        for (std::size_t i = 0; i < GObjDbgBuf2.size(); ++i)
            Log("GObj.ValidateList: dbgbuff2[" + std::to_string(i) + "]=" + GObjDbgBuf2[i]);
    }
    std::size_t n = GObjDbgBuf2.size();
    if (GObjDbgBuf1.size() != n) failed = true;
    // The backward walk must be the forward walk reversed. For A, B, C the buffers hold C, B, A
    // and A, B, C, so index 0 of the first is compared with index 2 of the second.
    for (std::size_t i = 0; !failed && i < n; ++i)
        if (GObjDbgBuf1[i] != GObjDbgBuf2[n - 1 - i]) failed = true;
    if (!failed) return 1;
    for (std::size_t i = 0; i < GObjDbgBuf1.size(); ++i)
        Log("GObj.ValidateList: prev dbgbuff[" + std::to_string(i) + "]=" + GObjDbgBuf1[i]);
    for (std::size_t i = 0; i < GObjDbgBuf2.size(); ++i)
        Log("GObj.ValidateList: next dbgbuff[" + std::to_string(i) + "]=  " + GObjDbgBuf2[i]);
    std::string text = "GObj.ValidateList: Failed! -> lists not equal prev=" + std::to_string(GObjDbgBuf1.size()) +
                       " next=" + std::to_string(GObjDbgBuf2.size());
    Log(text);
    Fail(text);
}

// A looping chain would never end this walk, so after 200 ms the partial text is logged and
// GObj_Dbg throws.
void GObj::TxtOutLists() const {
    if (!DepthOk(z)) return;
    auto dump = [&](const char* title, GObj* start, bool backward) {
        std::string text = title;
        int started = plat::Millisecs();
        for (GObj* o = start; o; o = backward ? o->z_prev : o->z_next) {
            text += o->IdentityText() + " ";
            if (plat::Millisecs() - started > 200) {
                Log(text);
                GObj_Dbg(*o);
            }
        }
        Log(text);
    };
    dump("GObj.TxtOutLists(): prev list=", GObjZLast[z], true);
    dump("GObj.TxtOutLists(): next list=", GObjZFirst[z], false);
}

// Does not return: it logs the backward chain from obj if that repeats, then throws in either
// case.
void GObj_Dbg(const GObj& obj) {
    Log("GObj_Dbg: an infinite loop here obj=" + obj.IdentityText() + " z = " + std::to_string(obj.z) +
        " objtype=" + GObj::TypeToName(obj.obj_type));
    int repeat = WalkChain(const_cast<GObj*>(&obj), true, GObjDbgBuf1);
    if (repeat >= 0) {
        Log("GObj_Dbg: duplicate found at " + std::to_string(repeat));
        for (std::size_t i = 0; i < GObjDbgBuf1.size(); ++i)
            Log("GObj_Dbg: dbgbuff[" + std::to_string(i) + "]=" + GObjDbgBuf1[i]);
    }
    Fail("GObj_Dbg: sadly an infinite loop here");
}

void GObj_DrawAll() {
    if (FxOff > 0) return;
    // The fraction is cut off: 100 less 16.5 leaves 83. Zero or below means no layer drawing.
    if (GfxLayerTimer > 0) GfxLayerTimer = static_cast<int>(static_cast<float>(GfxLayerTimer) - FrameMs);
    // Each depth is drawn from a snapshot taken before its first Draw, with
    // the objects kept alive, so a Draw that removes or moves objects cannot
    // derail the walk; an object that left its list is skipped.
    struct Entry {
        GObj* obj;
        std::shared_ptr<GObj> keep;
    };
    // Static so that its capacity is reused from depth to depth and frame to frame.
    static std::vector<Entry> snapshot;
    for (int depth = kGObjDepths - 1; depth >= 0; --depth) {
        if (GfxLayerTimer > 0) Gfx_DrawLayer(depth);
        // Most depths hold nothing: no walk, and no clock read to time it.
        if (!GObjZLast[depth]) continue;
        snapshot.clear();
        for (GObj* o = GObjZLast[depth]; o; o = o->z_prev) {
            snapshot.push_back({o, o->weak_from_this().lock()});
            if (snapshot.size() > 100000) GObj_Dbg(*o);  // only a looping chain gets here
        }
        int started = plat::Millisecs();
        // The buffer moves to a local while objects draw, so an exception from Draw releases the
        // held objects and leaves the static one empty.
        std::vector<Entry> walk;
        walk.swap(snapshot);
        for (const Entry& e : walk) {
            GObj* o = e.obj;
            // A changed z means the object moved to another depth; a null z_prev on anything but
            // the head means it was unlinked.
            if (o->z != depth || (o->z_prev == nullptr && GObjZFirst[depth] != o)) continue;
            o->Draw();
            if (plat::Millisecs() - started > 10000) GObj_Dbg(*o);
        }
        walk.clear();
        snapshot.swap(walk);
    }
}

void GObj_RemoveAll() {
    // Remove_From_ZList advances the head itself, which ends the inner loop. This needs each
    // object's z to equal the depth it is linked in.
    for (int depth = 0; depth < kGObjDepths; ++depth) {
        while (GObjZFirst[depth]) GObjZFirst[depth]->Remove_From_ZList();
        GObjZFirst[depth] = nullptr;
        if (GObjZLast[depth]) Fail("last obj not null");
    }
}
