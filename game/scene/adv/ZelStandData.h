#pragma once
// A standing character: the picture named by its definition file, a 28-vertex mesh that cuts the eyes and
// the mouth out of the body as parts of their own, the blinking eyes and the mouth that moves while the
// character's voice is loud.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Graphic/ZelTextuerImage.h"

namespace ZelSDK {
class CDataFileParser;
class CRenderDevice;
}  // namespace ZelSDK

namespace ZelGame {

struct LayerDrawParam;
class CEraseTransition;

// One step of an eye or mouth pattern: `cell` shown for `frames` + 1 updates; frames 0 ends the pattern.
struct PatternItem {
  int16_t cell;
  uint16_t frames;
};

class CStandData {
 public:
  struct CellRect {
    float left, top, right, bottom;  // texture coordinates
  };
  struct StandVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
  };
  static constexpr int kVertexCount = 28;
  static constexpr int kMaxCells = 16;
  // The voice level (0 to 100) that the mouth follows.
  using LevelSource = std::function<float()>;

  static const PatternItem kEyePatternA[];
  static const PatternItem kEyePatternB[];

  // Reads the definition file; a file or picture that cannot be read leaves a stand without picture
  // (logged). Afterwards the eyes are open with the next blink 180 to 359 updates away.
  void Load(const std::string& path);
  // The same over records already read; `path` is the file's own (its folder holds the picture).
  void Load(ZelSDK::CDataFileParser& file, const std::string& path);
  void Clear();
  void Update();
  void Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device);

  // Off: the eyes open and stay so (also when the file turned blinking off); on: blinking goes on.
  void SetEyeAnimation(bool on);
  // A blink now, unless the file turned automatic blinking off.
  void StartBlink();
  void SetLevelSource(LevelSource source) { m_level = std::move(source); }
  bool HasLevelSource() const { return static_cast<bool>(m_level); }

  bool IsLoaded() const { return m_picture.IsLoaded(); }
  // The cells shown now (0 when a part has no pattern).
  int GetEyeCell() const;
  int GetMouthCell() const;
  float GetOffsetX() const { return m_offsetX; }
  float GetOffsetY() const { return m_offsetY; }
  int GetDrawMode() const { return m_drawMode; }
  bool IsBlinkEnabled() const { return m_blinkEnabled; }
  int GetEyeWait() const { return m_eyeWait; }
  const StandVertex* GetVertices() const { return m_vertices; }
  static const uint16_t* GetIndices();  // 54 indices, 18 triangles
  const std::vector<CellRect>& GetEyeCells() const { return m_eyeCells; }
  const std::vector<CellRect>& GetMouthCells() const { return m_mouthCells; }
  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }

 private:
  void BuildMesh();
  void EyesOpen();
  // Steps a pattern; true when it stood at its end.
  static bool StepPattern(const PatternItem*& pattern, uint16_t& item, uint16_t& count, bool loops);
  // The part's four vertices (first index) get the cell's coordinates, or the body's own when there is
  // no such cell.
  void SetPartCell(int firstVertex, const std::vector<CellRect>& cells, int cell);

  ZelSDK::CTextuerImage m_picture;
  StandVertex m_vertices[kVertexCount]{};
  StandVertex m_bodyVertices[kVertexCount]{};  // the mesh as built: the parts with the body's coordinates
  std::vector<CellRect> m_eyeCells;
  std::vector<CellRect> m_mouthCells;
  float m_offsetX = 0.0f, m_offsetY = 0.0f;
  int m_body[4] = {0, 0, 0, 0};
  int m_eyePos[2] = {0, 0}, m_mouthPos[2] = {0, 0};
  int64_t m_eyeSize[2] = {0, 0}, m_mouthSize[2] = {0, 0};

  const PatternItem* m_eyePattern = nullptr;
  uint16_t m_eyeItem = 0;
  uint16_t m_eyeCount = 0;
  int32_t m_eyeWait = 0;
  bool m_eyePatternOff = false;
  bool m_blinkEnabled = true;
  bool m_hasEye = false;

  const PatternItem* m_mouthPattern = nullptr;
  uint16_t m_mouthItem = 0;
  uint16_t m_mouthCount = 0;
  int m_mouthSet = 0;
  bool m_hasMouth = false;

  LevelSource m_level;
  int m_drawMode = 0;
};

}  // namespace ZelGame
