/*
 * Derives the view matrix lazily: the setters for eye, look-at and up clear m_viewValid and
 * GetViewMatrix rebuilds on its next call, while the projection is computed at once and needs no
 * flag.
 */
#include "Graphic/ZelCamera.h"

#include <cmath>

namespace ZelSDK {

CCamera::CCamera() : m_viewValid(false) {
  plat::D3DXMatrixIdentity(&m_view);
  plat::D3DXMatrixIdentity(&m_projection);
}

void CCamera::Init(int width, int height, float nearZ, float farZ) {
  const int hw = width / 2;
  const int hh = height / 2;
  SetPerspective(1.0471976f, float(hw) / float(hh), nearZ, farZ);
  // Half the height over the tangent of 30 degrees is the distance at which a 60 degree view spans
  // the full height: 480 gives 240 / 0.57735, so z is about -415.7.
  m_eye = {float(hw), float(hh), float(-hh / std::tan(0.5235988))};
  m_lookAt = {float(hw), float(hh), 0.0f};
  SetUp({0.0f, 1.0f, 0.0f});
  m_viewValid = false;
}

void CCamera::SetPerspective(float fov, float aspect, float nearZ, float farZ) {
  plat::D3DXMatrixPerspectiveFovLH(&m_projection, fov, aspect, nearZ, farZ);
}

void CCamera::SetEye(const Vector3& eye) {
  m_eye = eye;
  m_viewValid = false;
}

void CCamera::SetLookAt(const Vector3& at) {
  m_lookAt = at;
  m_viewValid = false;
}

void CCamera::SetUp(const Vector3& up) {
  const float length = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
  // A zero vector has no direction, so it is stored unchanged.
  m_up = length > 0.0f ? Vector3{up.x / length, up.y / length, up.z / length} : up;
  m_viewValid = false;
}

const Matrix& CCamera::GetViewMatrix() {
  if (!m_viewValid) {
    const plat::D3DXVECTOR3 eye{m_eye.x, m_eye.y, m_eye.z};
    const plat::D3DXVECTOR3 at{m_lookAt.x, m_lookAt.y, m_lookAt.z};
    const plat::D3DXVECTOR3 up{m_up.x, m_up.y, m_up.z};
    plat::D3DXMatrixLookAtLH(&m_view, &eye, &at, &up);
    m_viewValid = true;
  }
  return m_view;
}

}  // namespace ZelSDK
