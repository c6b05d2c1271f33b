// Callback types of the widget kit. A null pointer is the shared "no callback"
// value: callers compare against it before calling.
#pragma once
#include <cstddef>

class GUIBtn;
struct GUIListboxSlot;

using BtnFn = void (*)(GUIBtn*);
using SlotFn = void (*)(GUIListboxSlot*);
using DlgFn = void (*)();
using SlideDoneFn = int (*)();

inline constexpr std::nullptr_t Null = nullptr;
