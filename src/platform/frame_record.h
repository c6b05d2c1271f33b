// The frame's draw calls, recorded as they are made and carried out when the
// screen is needed: at the present, or earlier when something reads the
// screen or changes a picture a pending call draws. A frame whose calls are
// the very calls of the frame on the window, and whose pixels do not hang on
// what the screen held before it, is neither drawn nor presented again.
// Platform files only.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/draw.h"
#include "platform/draw_state.h"

namespace plat::detail {

enum class DrawKind : std::uint32_t { Region, Stretched, Triangles, Rect, Line, Plot, Oval, Cls };

// One call with the state it saw. Compared as bytes from frame to frame, so
// it is cleared whole before it is filled.
struct DrawCommand {
    DrawKind kind;
    std::int32_t frame;
    Image* img;
    std::uint64_t img_version;  // the picture's content when the call was made
    float f[6];                 // positions, sizes, handles
    std::int32_t i[4];          // source rectangle, or the filled flag
    std::uint32_t vertex_at, vertex_count;
    DrawState state;
    // When set, everything its pixels hang on besides the picture, the source
    // rectangle, the blend and the clip: the whole pixels a position cuts to,
    // the colour as bytes. Two such calls that agree draw the same pixels, so
    // a sprite drifting by a fraction of a pixel is still the same call.
    std::uint32_t keyed;
    std::int32_t key[10];
    std::uint32_t asked;  // the kept scaled copy was asked for when recorded

    // Inline: every draw call makes one.
    DrawCommand() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};

// Whether two recorded calls draw the same pixels (their vertices with them).
bool SameCall(const DrawCommand& a, const Vertex* va, const DrawCommand& b, const Vertex* vb);

// Whether draw calls are recorded (false: they are carried out at once).
bool Record_Active();
// Adds a call; `covers` when its pixels cover the whole screen whatever lay
// under them. Triangles pass their vertices.
void Record_Push(DrawCommand& c, bool covers, const Vertex* vertices = nullptr, int count = 0);
// Carries out every pending call.
void Record_Flush();
// The same, before the screen is read back: a read that comes after hidden
// calls and before the call that covers them sees what the frame is not.
void Record_FlushForRead();
// Carries out the pending calls if one of them draws `img` (it is about to
// change or go away).
void Record_FlushIfDrawn(const Image* img);
// Whether a call still to be carried out this frame draws the picture.
bool Record_Draws(const Image* img);
// At the present: false when the frame equals the one on the window (nothing
// was drawn for it unless something read the screen). True otherwise, with
// every call carried out: present it.
bool Record_FinishFrame();
// The window lost what it showed (exposed, resized, a new renderer): the next
// frame is presented whatever it holds.
void Record_MustPresent();
// Forgets the frame on the window and everything pending (display closed).
void Record_Reset();
// Whether a frame that begins with the calls the last one began with starts
// from the screen they left (Display_KeepFrameStarts).
void Record_KeepStarts(bool on);
std::int64_t Record_CallsNotRedrawn();
// Whether a changed frame is redrawn only where its calls differ from those
// of the frame on the screen (Display_RedrawChangedParts).
void Record_RedrawChangedParts(bool on);
// Where the screen may differ from the frame presented last (null: anywhere),
// and the word that a frame was presented.
const std::vector<SDL_Rect>* Record_ChangedSincePresent();
void Record_Presented();

// The game's word that the calls from here to Record_EndHidden lie under a
// call later in the frame that covers the screen (Display_BeginHidden).
void Record_BeginHidden();
void Record_EndHidden();
// Whether a call made now, in a recorded frame (Record_Active), is hidden.
bool Record_Hiding();
// Stands for a hidden call of `img` (may be null): nothing is recorded.
void Record_Hide(Image* img);
std::int64_t Record_ScreenCovers();
std::int64_t Record_HiddenMisses();
std::int64_t Record_CallsHidden();

// Carries out recorded calls in order with their states (draw.cpp).
void Draw_Replay(const DrawCommand* cmds, std::size_t n, const Vertex* vertices);
// The same inside `part` of the screen only, for the calls whose boxes reach
// it, by our own loops alone: false, with the part half drawn, at a call
// only the renderer can carry out.
bool Draw_ReplayInside(const DrawCommand* cmds, const SDL_Rect* boxes, std::size_t n, const Vertex* vertices,
                       const SDL_Rect& part);

}  // namespace plat::detail
