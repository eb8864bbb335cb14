/*
 * Builds Direct3D-style matrices for row vectors, where row i says where axis i goes and row 4
 * holds the translation, and wraps shader assembly in buffers the caller releases. The
 * translation, scaling, rotation and look-at builders start from D3DXMatrixIdentity and overwrite
 * just the entries that differ, while the perspective builder starts from zeros. Each matrix
 * function writes through the caller's pointer and returns it, so calls can be nested.
 * D3DXAssembleShader hands the text to the assembler and returns either tokens or an error text,
 * each in its own kind of buffer.
 */
#include "platform/d3d9/D3DX9.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/d3d9/ShaderAsm.h"

namespace plat {

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out) {
  std::memset(out->m, 0, sizeof(out->m));
  out->_11 = out->_22 = out->_33 = out->_44 = 1.0f;
  return out;
}

D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b) {
  // The product is built in a local matrix because writing straight into out would spoil a or b
  // when they are the same object.
  D3DXMATRIX r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j] + a->m[i][3] * b->m[3][j];
  *out = r;
  return out;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z) {
  D3DXMatrixIdentity(out);
  // A row vector (x, y, z, 1) picks up row 4 through its last component, so the offsets belong
  // here and not in the fourth column.
  out->_41 = x;
  out->_42 = y;
  out->_43 = z;
  return out;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float x, float y, float z) {
  D3DXMatrixIdentity(out);
  out->_11 = x;
  out->_22 = y;
  out->_33 = z;
  return out;
}

D3DXMATRIX* D3DXMatrixRotationX(D3DXMATRIX* out, float a) {
  D3DXMatrixIdentity(out);
  float c = std::cos(a), s = std::sin(a);
  // Row 2 is the image of +Y: at 90 degrees it is (0, 0, 1), so a positive angle turns +Y towards
  // +Z.
  out->_22 = c;
  out->_23 = s;
  out->_32 = -s;
  out->_33 = c;
  return out;
}

D3DXMATRIX* D3DXMatrixRotationY(D3DXMATRIX* out, float a) {
  D3DXMatrixIdentity(out);
  float c = std::cos(a), s = std::sin(a);
  // At 90 degrees row 3 becomes (1, 0, 0), so a positive angle turns +Z towards +X; this is why
  // the minus sign sits in row 1 here.
  out->_11 = c;
  out->_13 = -s;
  out->_31 = s;
  out->_33 = c;
  return out;
}

D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float a) {
  D3DXMatrixIdentity(out);
  float c = std::cos(a), s = std::sin(a);
  out->_11 = c;
  out->_12 = s;
  out->_21 = -s;
  out->_22 = c;
  return out;
}

D3DXMATRIX* D3DXMatrixRotationAxis(D3DXMATRIX* out, const D3DXVECTOR3* axis, float a) {
  float len = std::sqrt(axis->x * axis->x + axis->y * axis->y + axis->z * axis->z);
  float x = axis->x, y = axis->y, z = axis->z;
  // A zero axis skips the division, so no NaN gets into the matrix; the upper 3x3 part is then
  // cos(a) on the diagonal and zero elsewhere.
  if (len > 0.0f) {
    x /= len;
    y /= len;
    z /= len;
  }
  float c = std::cos(a), s = std::sin(a), t = 1.0f - c;
  D3DXMatrixIdentity(out);
  out->_11 = t * x * x + c;
  out->_12 = t * x * y + s * z;
  out->_13 = t * x * z - s * y;
  out->_21 = t * x * y - s * z;
  out->_22 = t * y * y + c;
  out->_23 = t * y * z + s * x;
  out->_31 = t * x * z + s * y;
  out->_32 = t * y * z - s * x;
  out->_33 = t * z * z + c;
  return out;
}

namespace {
D3DXVECTOR3 Normalize(D3DXVECTOR3 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (len > 0.0f) {
    v.x /= len;
    v.y /= len;
    v.z /= len;
  }
  return v;
}
D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

D3DXMATRIX* D3DXMatrixLookAtLH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at,
                               const D3DXVECTOR3* up) {
  // Forward is +Z as in a left-handed view. The order of the cross products decides the
  // handedness, and yaxis needs no normalising because its two factors are perpendicular unit
  // vectors.
  D3DXVECTOR3 zaxis = Normalize({at->x - eye->x, at->y - eye->y, at->z - eye->z});
  D3DXVECTOR3 xaxis = Normalize(Cross(*up, zaxis));
  D3DXVECTOR3 yaxis = Cross(zaxis, xaxis);
  D3DXMatrixIdentity(out);
  out->_11 = xaxis.x;
  out->_12 = yaxis.x;
  out->_13 = zaxis.x;
  out->_21 = xaxis.y;
  out->_22 = yaxis.y;
  out->_23 = zaxis.y;
  out->_31 = xaxis.z;
  out->_32 = yaxis.z;
  out->_33 = zaxis.z;
  // The negative dot products move the eye to the origin after the rotation.
  out->_41 = -Dot(xaxis, *eye);
  out->_42 = -Dot(yaxis, *eye);
  out->_43 = -Dot(zaxis, *eye);
  return out;
}

D3DXMATRIX* D3DXMatrixPerspectiveFovLH(D3DXMATRIX* out, float fovy, float aspect, float zn, float zf) {
  std::memset(out->m, 0, sizeof(out->m));
  float f = 1.0f / std::tan(fovy / 2.0f);
  out->_11 = f / aspect;
  out->_22 = f;
  // View depth zn maps to 0 and zf to 1 after the divide by w, which _34 sets to view z. With zn =
  // 1 and zf = 101, _33 is 1.01 and _43 is -1.01, so z = 101 gives 101 / 101 = 1.
  out->_33 = zf / (zf - zn);
  out->_34 = 1.0f;
  out->_43 = -zn * zf / (zf - zn);
  return out;
}

namespace {
class TextBuffer final : public ID3DXBuffer {
 public:
  explicit TextBuffer(std::string text) : text_(std::move(text)) {}
  ULONG Release() override {
    // The buffer has one owner and no count: the first Release destroys it, and with it the memory
    // GetBufferPointer returned.
    delete this;
    return 0;
  }
  void* GetBufferPointer() override { return text_.data(); }
  // The size counts the terminating zero, so the text can be used as a C string.
  DWORD GetBufferSize() override { return DWORD(text_.size() + 1); }

 private:
  std::string text_;
};

class TokenBuffer final : public ID3DXBuffer {
 public:
  explicit TokenBuffer(std::vector<uint32_t> tokens) : tokens_(std::move(tokens)) {}
  ULONG Release() override {
    delete this;
    return 0;
  }
  void* GetBufferPointer() override { return tokens_.data(); }
  DWORD GetBufferSize() override { return DWORD(tokens_.size() * sizeof(uint32_t)); }

 private:
  std::vector<uint32_t> tokens_;
};
}  // namespace

HRESULT D3DXAssembleShader(const char* text, UINT length, const void*, void*, DWORD, ID3DXBuffer** shader,
                           ID3DXBuffer** errors) {
  if (shader) *shader = nullptr;
  if (errors) *errors = nullptr;
  std::vector<uint32_t> tokens;
  std::string error;
  // A null shader pointer is refused before anything is assembled; the error text below depends on
  // which of the two conditions failed.
  if (!shader || !d3d9::AssembleVertexShader(text, length, tokens, error)) {
    if (errors) *errors = new TextBuffer(shader ? error : "no buffer for the shader");
    return D3DERR_INVALIDCALL;
  }
  *shader = new TokenBuffer(std::move(tokens));
  return D3D_OK;
}

}  // namespace plat
