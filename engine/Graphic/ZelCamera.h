#pragma once
// A viewer for the 3D drawing calls: eye, look-at point and up vector with the view matrix built from them
// on demand, and a perspective projection. Matrices are row-vector, left-handed.
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

class CCamera {
 public:
  CCamera();
  virtual ~CCamera() = default;

  // Sets the camera up so that the rectangle 0..width, 0..height of the plane z = 0 fills the view one to
  // one, y upwards: a 60 degree vertical field of view and the eye in front of the rectangle's centre.
  void Init(int width, int height, float nearZ, float farZ);
  // fov is the vertical field of view in radians.
  void SetPerspective(float fov, float aspect, float nearZ, float farZ);
  void SetEye(const Vector3& eye);
  void SetLookAt(const Vector3& at);
  // Stored normalised.
  void SetUp(const Vector3& up);

  // Rebuilt from eye, look-at and up only when one of them changed since the last call.
  const Matrix& GetViewMatrix();
  const Matrix& GetProjectionMatrix() const { return m_projection; }
  const Vector3& GetEye() const { return m_eye; }
  const Vector3& GetLookAt() const { return m_lookAt; }
  const Vector3& GetUp() const { return m_up; }

 private:
  Vector3 m_eye{};
  Vector3 m_lookAt{};
  Vector3 m_up{};
  Matrix m_view{};
  Matrix m_projection{};
  bool m_viewValid;
};

}  // namespace ZelSDK
