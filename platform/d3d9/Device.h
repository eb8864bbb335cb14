#pragma once
// Internal: the OpenGL device behind IDirect3DDevice9.
#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/GlInfo.h"

namespace plat::d3d9 {

HRESULT CreateGlDevice(const GlInfo& info, HWND window, DWORD flags, D3DPRESENT_PARAMETERS* params,
                       const D3DDISPLAYMODE& desktop, IDirect3DDevice9** out);

// The first vertex's byte layout of a flexible vertex format, as the stand-in reads it.
struct FvfLayout {
  bool valid = false;
  bool rhw = false;      // pre-transformed positions (x, y, z, 1/w)
  int normalOffset = -1;  // three floats, or -1
  int colorOffset = -1;  // D3DCOLOR, or -1
  int specularOffset = -1;  // D3DCOLOR, or -1
  int uvOffset[2] = {-1, -1};
  int size = 0;          // bytes of one vertex
};
FvfLayout DecodeFvf(DWORD fvf);

}  // namespace plat::d3d9
