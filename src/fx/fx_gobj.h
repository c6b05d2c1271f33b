// The display lists: 128 depth-ordered lists of scene objects (castle parts,
// plants, water, scenery, scene effects). Depth 127 is drawn first, 0 last;
// within a depth the tail is drawn first and the head last, on top.
// Make scene objects with std::make_shared: a listed object is then kept
// alive by its list, and by the drawing walk while it is drawn.
#pragma once
#include <memory>
#include <string>
#include <vector>

constexpr int kGObjDepths = 128;

enum GObjType : int {
    kGObjCastleElem = 100,
    kGObjCastleLayer = 101,
    kGObjBldsGhost = 102,
    kGObjWater = 103,
    kGObjPlant = 104,
    kGObjGfxObj = 105,
    kGObjScenery = 106,
};

class GObj : public std::enable_shared_from_this<GObj> {
public:
    virtual ~GObj() = default;

    int z = 0;
    GObj* z_next = nullptr;  // toward the tail
    GObj* z_prev = nullptr;  // toward the head
    int obj_type = 0;
    int obj_type2 = 0;

    void Insert_ZList_Last();
    void Insert_ZList_First();
    void Remove_From_ZList();
    int CheckAlreadyInList() const;
    static int ValidateList(int depth);
    void TxtOutLists() const;
    static std::string TypeToName(int code);
    virtual void Draw() = 0;

    std::string IdentityText() const;

private:
    friend void GObj_RemoveAll();
    // A listed object is held by its list (when it is shared-owned at all).
    std::shared_ptr<GObj> held_by_list_;
};

extern GObj* GObjZFirst[kGObjDepths];
extern GObj* GObjZLast[kGObjDepths];
extern std::vector<std::string> GObjDbgBuf1;
extern std::vector<std::string> GObjDbgBuf2;

void GObj_Init(GObj& obj, int kind);
void GObj_DrawAll();
void GObj_RemoveAll();
[[noreturn]] void GObj_Dbg(const GObj& obj);
