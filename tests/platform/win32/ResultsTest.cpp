// The result codes are one set for every platform module: a source that uses the graphics, sound,
// movie and system-report modules together (as the engine's drivers do) sees one FAILED and one E_FAIL.
#include <gtest/gtest.h>

#include "platform/d3d9/D3D9.h"
#include "platform/dshow/DirectShow.h"
#include "platform/dsound/DirectSound.h"
#include "platform/sysinfo/SystemInfo.h"
#include "platform/win32/Results.h"

using namespace plat;
using namespace plat::dshow;
using namespace plat::dxdiag;

namespace {

TEST(ResultCodes, OneSetSharedByEveryModuleWithTheirOwnCodesOnTop) {
  // Unqualified, each name means one thing whichever modules' namespaces are in use.
  struct Case {
    HRESULT code;
    bool failed;
  } cases[] = {
      {S_OK, false},          {S_FALSE, false},       {D3D_OK, false},        {DS_OK, false},
      {VFW_S_PARTIAL_RENDER, false},                  {E_FAIL, true},         {E_POINTER, true},
      {E_INVALIDARG, true},   {E_NOTIMPL, true},      {E_NOINTERFACE, true},  {E_OUTOFMEMORY, true},
      {E_ABORT, true},        {E_UNEXPECTED, true},   {D3DERR_INVALIDCALL, true},
      {DSERR_NODRIVER, true}, {VFW_E_NOT_FOUND, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FAILED(c.code), c.failed) << std::hex << c.code;
    EXPECT_EQ(SUCCEEDED(c.code), !c.failed) << std::hex << c.code;
  }
  // The sound module's generic codes are the shared ones under their own names.
  EXPECT_EQ(DSERR_GENERIC, E_FAIL);
  EXPECT_EQ(DSERR_INVALIDPARAM, E_INVALIDARG);
  EXPECT_EQ(DSERR_OUTOFMEMORY, E_OUTOFMEMORY);
  EXPECT_EQ(DSERR_UNSUPPORTED, E_NOTIMPL);
  EXPECT_EQ(uint32_t(E_FAIL), 0x80004005u);
  EXPECT_EQ(uint32_t(E_INVALIDARG), 0x80070057u);
}

}  // namespace
