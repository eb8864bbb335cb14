#pragma once
// The Win32 scalar and handle types that the engine's code is written against, as our own types.
#include <cstdint>

namespace plat {

struct WindowObject;   // a top-level window of ours (platform/win32)
struct ModuleObject;   // a loaded module (platform/win32/Modules)
struct InstanceObject; // the program instance

using HWND = WindowObject*;
using HMODULE = ModuleObject*;
using HINSTANCE = InstanceObject*;
using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using WPARAM = uint32_t;  // the engine's message record keeps 32-bit parameters
using LPARAM = int32_t;
using LRESULT = intptr_t;
using HRESULT = int32_t;

struct RECT {
  int32_t left, top, right, bottom;
};
struct POINT {
  int32_t x, y;
};

}  // namespace plat
