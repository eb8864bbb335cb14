#pragma once
// The Wave distortion: the screen as a water surface of 33 x 25 vertices (32 x 24 cells of 20 pixels) on
// which drops spread as rings and die down. The scene draws its layers into the surface's 640x480 render
// target; the surface is drawn as 24 indexed strips in the 3D view, each vertex pushed towards or away
// from the camera by its height, which bends the picture. The first edition keeps the grid in a vertex
// buffer and each strip in an index buffer of the driver (kept over a device reset); the picture is the same.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Graphic/ZelIndexBufferHolder.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "Graphic/ZelVertexBufferHolder.h"

namespace ZelSDK {
class CRenderDevice;
class IVideoCardDriver;
}

namespace ZelGame {

class CWaveRipple {
 public:
  static constexpr int kColumns = 33;
  static constexpr int kRows = 25;
  static constexpr int kVertexCount = kColumns * kRows;
  static constexpr int kStripCount = kRows - 1;
  static constexpr int kStripIndices = 2 * kColumns;
  static constexpr int kCell = 20;

  // x, y, z, colour, u, v: the driver's vertex format 4.
  struct Vertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
  };
  static_assert(sizeof(Vertex) == 24);

  // Makes the render target, then the grid (Reset). 0; 1 when the render target cannot be made (logged;
  // the surface is then empty).
  int Begin(int width, int height, float speed);
  // The grid, its strips and two flat height buffers for a texture of that size.
  void Reset(float speed, int textureWidth, int textureHeight);
  // Adds the strength to the height of the vertex under (x, y): row y x 0.05, column x x 0.05. A drop on
  // the border (which stays still) or off the surface is ignored (logged); false then.
  bool Drop(float x, float y, float strength);
  // One step of the damped wave; the border stays 0.
  void Step(float factor);
  void Draw(ZelSDK::CRenderDevice& device);
  // Frees the strips, the picture and both buffers.
  void End();

  bool IsActive() const { return !m_height.empty(); }
  ZelSDK::CTextuerTemporary& Picture() { return m_picture; }
  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<std::array<uint16_t, kStripIndices>>& Strips() const { return m_strips; }
  const std::vector<float>& Heights() const { return m_height; }
  const std::vector<float>& Previous() const { return m_previous; }
  float Speed() const { return m_speed; }
  // The driver's buffers, when the edition draws from them (empty otherwise).
  const ZelSDK::CVertexBufferHolder* VertexBuffer() const { return m_vertexBuffer.get(); }
  const std::vector<std::unique_ptr<ZelSDK::CIndexBufferHolder>>& StripBuffers() const { return m_stripBuffers; }

 private:
  ZelSDK::CTextuerTemporary m_picture;
  std::vector<Vertex> m_vertices;
  std::vector<std::array<uint16_t, kStripIndices>> m_strips;
  std::vector<float> m_height;
  std::vector<float> m_previous;
  float m_speed = 0.0f;
  std::unique_ptr<ZelSDK::CVertexBufferHolder> m_vertexBuffer;
  std::vector<std::unique_ptr<ZelSDK::CIndexBufferHolder>> m_stripBuffers;

  void MakeBuffers();
  // Writes the heights into the vertex buffer and draws each strip from its index buffer; false when a
  // buffer is missing or cannot be locked (the grid is then drawn from memory).
  bool DrawFromBuffers(ZelSDK::IVideoCardDriver& driver);
};

}  // namespace ZelGame
