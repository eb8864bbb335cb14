#pragma once
// The Yugami distortion: the screen cut into parallel strips at an angle, each boundary line slid along the
// strips by a travelling sine wave, drawn as one strip of pre-transformed vertices from a 640x480 render
// target into which the scene draws its layers. With it, the clipper of screen-space segments that cuts
// the boundary lines to the screen.
#include <cstdint>
#include <vector>

#include "Graphic/ZelTextuerTemporary.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

struct ClipRect {
  float left, top, right, bottom;
};

// 1 above the top, 2 below the bottom (else 0), plus 4 right of the right edge or 8 left of the left edge.
int OutCode(const ZelSDK::Vector2& point, const ClipRect& rect);
// Cohen-Sutherland: false when the segment lies wholly outside; otherwise the ends that were outside are
// moved onto the rectangle's border.
bool ClipSegment(ZelSDK::Vector2& p, ZelSDK::Vector2& q, const ClipRect& rect);

class CYugamiMesh {
 public:
  // x, y, z, reciprocal w, colour, u, v: the pre-transformed vertex of the driver's format 1.
  struct Vertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
  };
  static_assert(sizeof(Vertex) == 28);

  // An angle in radians brought into 0 to pi (a floating remainder, so that any finite value is quick);
  // a value that is not finite counts as 0.
  static float NormaliseAngle(float angle);
  // The undisturbed strip of a width x height screen cut every `spacing` pixels at the angle (normalised
  // first), with each point's phase step: the clipped boundary lines' ends, pair by pair, between the
  // corners of the diagonal cases. Where consecutive lines end on two different edges of the screen, the
  // corner between them is added (as a pair with the previous line's other end and phase step), so that
  // the strip covers the band that turns round that corner.
  static void BuildPoints(int width, int height, int spacing, float angle, std::vector<ZelSDK::Vector2>& points,
                          std::vector<int>& phaseSteps);

  // Makes the render target and the strip. 0; 1 when the render target cannot be made (logged; the mesh
  // is then empty).
  int Build(int width, int height, int spacing, float angle);
  // The vertices moved for this phase (degrees), phase step between lines (radians) and amplitude
  // (pixels), zoomed about the centre and placed at the screen viewport's corner `origin`.
  void Displace(int phaseDegrees, float speed, float amplitude, const ZelSDK::Vector2& origin);
  // Displace at the device's screen viewport, then draws the strip with the picture.
  void Draw(int phaseDegrees, float speed, float amplitude, ZelSDK::CRenderDevice& device);
  void Clear();

  ZelSDK::CTextuerTemporary& Picture() { return m_picture; }
  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<ZelSDK::Vector2>& BasePoints() const { return m_basePoints; }
  float Angle() const { return m_angle; }

 private:
  ZelSDK::CTextuerTemporary m_picture;
  std::vector<Vertex> m_vertices;
  std::vector<ZelSDK::Vector2> m_basePoints;
  std::vector<int> m_phaseSteps;
  int m_width = 640;
  int m_height = 480;
  float m_angle = 0.0f;
};

}  // namespace ZelGame
