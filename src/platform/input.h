// Polled input. Keys are addressed by Windows virtual-key codes (the game's
// key numbers); left and right Shift, Ctrl and Alt are 160..165. Mouse
// buttons are 1 left, 2 right, 3 middle; the position is in screen pixels of
// the 800 x 600 logical screen.
#pragma once
#include <cstdint>

namespace plat {

namespace vk {
constexpr int kBack = 8, kTab = 9, kReturn = 13, kShift = 16, kControl = 17, kMenu = 18, kPause = 19,
              kEscape = 27, kSpace = 32, kPrior = 33, kNext = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38,
              kRight = 39, kDown = 40, kInsert = 45, kDelete = 46, kF1 = 112, kLShift = 160, kRShift = 161,
              kLControl = 162, kRControl = 163, kLMenu = 164, kRMenu = 165;
}  // namespace vk

bool KeyDown(int vk);
// Held on the keyboard now, whatever a flush has dropped since it went down
// (for a chord that must work while a dialog swallows the keys).
bool KeyHeldOnKeyboard(int vk);
int KeyHit(int vk);  // presses since the last query of this key or flush; clears the count
// Next typed character (Latin-1), 0 when none. Back, Tab, Return and Esc
// type 8, 9, 13 and 27 (repeating while held), as Windows character messages do.
int GetChar();
void FlushKeys();    // drops held states, hit counts and typed characters

// Logical screen pixels; in the letter-box bars of a stretched window the
// position lies outside 0..799 / 0..599.
int MouseXPos();
int MouseYPos();
// Held now; a press released before it was read reads as held once.
bool MouseHeld(int button);
int MouseHitCount(int button);  // presses since the last query or flush; clears the count
int MouseWheel();               // steps since the last query; clears
void FlushMouse();
void MoveMouse(int x, int y);

// Maps an SDL scancode (as int) to a virtual-key code; 0 when unmapped.
int VirtualKeyFromScancode(int scancode);

// Scripted input for tests and bots: the same path real events take. A key
// pressed while already held is a repeat (no hit). The generic Shift, Ctrl
// and Alt codes (16, 17, 18) stand for the left key; they are held while
// either side is and count the hits of both sides.
void Input_KeyEvent(int vk, bool down);
void Input_CharEvent(int latin1);
void Input_MouseMoveEvent(int x, int y);
void Input_MouseButtonEvent(int button, bool down);
void Input_WheelEvent(int steps);

}  // namespace plat
