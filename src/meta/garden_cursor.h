// The garden cursor: the watering and pesticide tools on the mouse. Rings
// around the pointer show the tool's reach; one click treats every plant
// under the rings for one charge.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

class Plant;

enum GardenToolId : int { kToolNone = -1, kToolWater = 0, kToolPesticide = 1 };

extern int GardenTool;      // the tool on the mouse
extern int GardenToolLast;  // the tool used or dropped last (colours the fading rings)
extern std::vector<Plant*> GardenHovered;  // plants under the rings this frame
extern std::array<float, 4> GCursorRingAngle;
extern float GCursorRingAlpha;

class GCursor {
public:
    int id = 0;
    int is_mirrored = 0;  // the mouse is in the right half: the plant tooltip goes left
    std::string name;
    // Placement of a tool picture beside the pointer; the garden draws none.
    std::array<int, 5> picture{};

    virtual ~GCursor() = default;
    virtual void Draw();
    virtual void UI();
    virtual void Compute_Hovered();

    static void Handle_UI();
    static GCursor* Create(int id, const std::string& name, int a, int b, int c, int d, int e);
    // The cursor of the tool on the mouse, else of the last one (its rings fade out).
    static void DrawCurrent();
};

extern std::array<std::unique_ptr<GCursor>, 2> GCursors;
