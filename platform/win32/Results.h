#pragma once
// The COM result codes that several platform modules share, and the two tests on them. Codes of one
// module only (D3DERR_..., DSERR_..., VFW_...) stay with that module. Sub-namespaces that hand out these
// names (plat::dshow, plat::dxdiag) re-export the same entities, so combining modules never makes two
// FAILEDs or two E_FAILs.
#include "platform/win32/Types.h"

namespace plat {

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);

// Failure codes have the top bit set; every other value (S_OK, S_FALSE, other success codes) succeeds.
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

}  // namespace plat
