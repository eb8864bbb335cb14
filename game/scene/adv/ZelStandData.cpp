/*
 * Turns a character's definition file into a textured mesh and animates it. Load gathers the
 * picture, rectangles and pattern numbers, and BuildMesh makes the vertices from them. Update
 * moves the eye and mouth patterns on by one step; at rest the eyes wait a random time and the
 * mouth waits for a loud voice. Draw writes the two current cells into the shared vertex array as
 * texture coordinates and sends it to the driver. Without a loaded picture Update and Draw do
 * nothing.
 */
#include "scene/adv/ZelStandData.h"

#include <algorithm>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelStandData";

enum { kTriangleList = 3, kTriangleStrip = 4, kFormatTex3D = 4 };

// Each movement ends on cell 0, which then stays shown until the next one starts.
const PatternItem kMouth0First[] = {{1, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 0}};
const PatternItem kMouth0Second[] = {{1, 3}, {2, 3}, {1, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 0}};
const PatternItem kMouth1First[] = {{1, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 0}};
const PatternItem kMouth1Second[] = {{1, 4}, {0, 4}, {0, 0}};
// The first index is the file's voicepattern (0 or 1), the second the movement picked at random in
// Update.
const PatternItem* const kMouthSets[2][2] = {{kMouth0First, kMouth0Second}, {kMouth1First, kMouth1Second}};

// The first 14 triangles are the body with two holes, the next two the eyes, the last two the
// mouth. The holes lie between vertices 3, 4, 7, 8 and 11, 12, 15, 16. The two triangles of a quad
// wind in opposite directions, so back-face culling would drop one of them.
const uint16_t kIndices[54] = {0,  2,  1,  2,  1,  5,  2,  6,  3,  6,  3,  7,  4,  8,  5,  8,  5,  9,
                               6,  10, 9,  10, 9,  13, 10, 14, 11, 14, 11, 15, 12, 16, 13, 16, 13, 17,
                               14, 18, 17, 18, 17, 19, 20, 22, 21, 22, 21, 23, 24, 26, 25, 26, 25, 27};

// Looks one item ahead for the end mark, so the pattern needs at least one item before it:
// kEyePatternA gives 2.
uint16_t LastItem(const PatternItem* pattern) {
  uint16_t i = 0;
  while (pattern[i + 1].frames != 0) ++i;
  return i;
}

}  // namespace

const PatternItem CStandData::kEyePatternA[] = {{1, 3}, {2, 3}, {0, 3}, {0, 0}};
const PatternItem CStandData::kEyePatternB[] = {{1, 3}, {2, 3}, {0, 3}, {1, 3}, {2, 3}, {0, 3}, {0, 0}};

const uint16_t* CStandData::GetIndices() { return kIndices; }

// The body, eye and mouth quads as a triangle list, each quad in the order of its strip.
const uint16_t kPartIndices[18] = {0, 1, 18, 18, 1, 19, 20, 21, 22, 22, 21, 23, 24, 25, 26, 26, 25, 27};

void CStandData::Clear() {
  // The level source comes from SetLevelSource and not from the file, so it is carried across the
  // reset of the rest.
  LevelSource level = std::move(m_level);
  *this = CStandData();
  m_level = std::move(level);
}

void CStandData::Load(const std::string& path) {
  ZelSDK::CDataFileParser file;
  if (file.Load(path) != 0) return;
  Load(file, path);
}

// Records are taken in file order, and missing numbers read as 0. The picture must come before the
// eye and voice records, whose pixel corners are divided by its size. The pattern numbers wait in
// locals until the last record is read; a picture that fails to load ends the reading before the
// mesh is built.
void CStandData::Load(ZelSDK::CDataFileParser& file, const std::string& path) {
  const std::string folder = ZelSDK::GetDirectoryPart(path);
  bool loggedIndex = false, loggedOrder = false;
  int eyePattern = 0, mouthPattern = 0;
  while (std::shared_ptr<ZelSDK::CDataTag> tag = file.GetNextTag()) {
    const std::string& name = tag->GetName();
    auto n = [&](int i) { return tag->GetNumber(i, 0); };
    if (name == "filename") {
      std::string pictureName;
      tag->GetString(pictureName, 0, "");
      if (m_picture.Load(folder.empty() ? pictureName : folder + "\\" + pictureName) != 0) return;
    } else if (name == "std") {
      for (int i = 0; i < 4; ++i) m_body[i] = n(i);
    } else if (name == "eye" || name == "voice") {
      const bool eye = name == "eye";
      const int index = n(0);
      if (!m_picture.IsLoaded()) {
        // Cells are fractions of the picture: without one there is nothing to divide by.
        if (!loggedOrder)
          ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "立ち絵の部品が画像より前にあります %s",
                             path.c_str());
        loggedOrder = true;
        continue;
      }
      if (index < 0 || index >= kMaxCells) {
        if (!loggedIndex)
          ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "立ち絵の部品番号が範囲外です %d %s", index,
                             path.c_str());
        loggedIndex = true;
        continue;
      }
      const float w = float(m_picture.GetWidth()), h = float(m_picture.GetHeight());
      std::vector<CellRect>& cells = eye ? m_eyeCells : m_mouthCells;
      // Indices may come in any order: cell 5 first grows an empty list to 6, and the gaps are
      // zero rectangles until their own records arrive.
      if (cells.size() <= size_t(index)) cells.resize(size_t(index) + 1, CellRect{0, 0, 0, 0});
      // On a 400x200 picture the corners 100, 50, 160, 80 become 0.25, 0.25, 0.4, 0.4, and the
      // size below 60x30.
      cells[size_t(index)] = {float(n(1)) / w, float(n(2)) / h, float(n(3)) / w, float(n(4)) / h};
      // The part's size in 64 bits: a file's extreme corners must not wrap (the mesh adds it to positions).
      int64_t* size = eye ? m_eyeSize : m_mouthSize;
      // One size serves all cells of a part, so the last record read decides it.
      size[0] = int64_t(n(3)) - n(1);
      size[1] = int64_t(n(4)) - n(2);
    } else if (name == "eyepos") {
      m_eyePos[0] = n(0);
      m_eyePos[1] = n(1);
      m_hasEye = true;
    } else if (name == "voicepos") {
      m_mouthPos[0] = n(0);
      m_mouthPos[1] = n(1);
      m_hasMouth = true;
    } else if (name == "eyepattern") {
      eyePattern = n(0);
    } else if (name == "voicepattern") {
      mouthPattern = n(0);
    } else if (name == "offset") {
      m_offsetX = float(n(0));
      m_offsetY = float(n(1));
    } else if (name == "drawmode") {
      m_drawMode = n(0);
    }
  }
  if (!m_picture.IsLoaded()) return;
  BuildMesh();
  m_blinkEnabled = true;
  m_eyePatternOff = eyePattern != 0;
  if (!m_eyePatternOff) EyesOpen();
  // The mouth starts at the end of a movement with its count full, so it can answer the voice on
  // the first update. With another number a fresh stand has no mouth pattern and its mouth does
  // not move.
  if (mouthPattern == 0 || mouthPattern == 1) {
    m_mouthSet = mouthPattern;
    m_mouthPattern = kMouthSets[m_mouthSet][0];
    m_mouthItem = LastItem(m_mouthPattern);
    m_mouthCount = m_mouthPattern[m_mouthItem].frames;
  }
}

// Vertices 0 and 1 are the body's top corners, 2 to 17 four rows of four across it (eye top, eye
// bottom, mouth top, mouth bottom), 18 and 19 its bottom corners, 20 to 23 the eyes and 24 to 27
// the mouth. Both index tables and Draw rely on this numbering.
void CStandData::BuildMesh() {
  const float W = float(std::max(1, m_picture.GetWidth())), H = float(std::max(1, m_picture.GetHeight()));
  // Positions are summed in 64 bits: the file's numbers are any ints.
  auto at = [&](int64_t px, int64_t py) {
    // The offset becomes the origin and y is flipped to point up: with offset (100, 400) pixel
    // (150, 300) lands at (50, 100).
    return StandVertex{float(px) - m_offsetX, m_offsetY - float(py), 0.0f, 0xFFFFFFFFu, float(px) / W,
                       float(py) / H};
  };
  const int64_t X0 = m_body[0], Y0 = m_body[1], X1 = m_body[2], Y1 = m_body[3];
  // Eye and mouth places count from the body's top left corner, which is added below.
  const int64_t ex0 = m_eyePos[0], ey0 = m_eyePos[1], ex1 = ex0 + m_eyeSize[0], ey1 = ey0 + m_eyeSize[1];
  const int64_t mx0 = m_mouthPos[0], my0 = m_mouthPos[1], mx1 = mx0 + m_mouthSize[0], my1 = my0 + m_mouthSize[1];
  StandVertex* v = m_vertices;
  v[0] = at(X0, Y0);
  v[1] = at(X1, Y0);
  const int64_t rowY[4] = {Y0 + ey0, Y0 + ey1, Y0 + my0, Y0 + my1};
  for (int r = 0; r < 4; ++r) {
    const int64_t x0 = r < 2 ? X0 + ex0 : X0 + mx0, x1 = r < 2 ? X0 + ex1 : X0 + mx1;
    const int64_t xs[4] = {X0, x0, x1, X1};
    for (int i = 0; i < 4; ++i) v[2 + r * 4 + i] = at(xs[i], rowY[r]);
  }
  v[18] = at(X0, Y1);
  v[19] = at(X1, Y1);
  v[20] = at(X0 + ex0, Y0 + ey0);
  v[21] = at(X0 + ex1, Y0 + ey0);
  v[22] = at(X0 + ex0, Y0 + ey1);
  v[23] = at(X0 + ex1, Y0 + ey1);
  v[24] = at(X0 + mx0, Y0 + my0);
  v[25] = at(X0 + mx1, Y0 + my0);
  v[26] = at(X0 + mx0, Y0 + my1);
  v[27] = at(X0 + mx1, Y0 + my1);
  // Kept so that SetPartCell can return to the body's own coordinates after a cell has overwritten
  // them.
  std::copy(m_vertices, m_vertices + kVertexCount, m_bodyVertices);
}

// Stands at the end of a blink with the count full, so the next Update already counts the wait
// down.
void CStandData::EyesOpen() {
  m_eyePattern = kEyePatternA;
  m_eyeItem = LastItem(kEyePatternA);
  m_eyeCount = kEyePatternA[m_eyeItem].frames;
  m_eyeWait = ZelSDK::RandomRange(180, 360);
}

void CStandData::SetEyeAnimation(bool on) {
  if (!on) {
    EyesOpen();
    // Cleared here, so switching on later makes the eyes blink even if the file had turned that
    // off.
    m_eyePatternOff = false;
  }
  m_blinkEnabled = on;
}

void CStandData::StartBlink() {
  // m_blinkEnabled is not asked: while blinking is off a requested blink still plays, and the eyes
  // then stay open.
  if (m_eyePatternOff || !m_picture.IsLoaded()) return;
  m_eyePattern = kEyePatternA;
  m_eyeItem = 0;
  m_eyeCount = 0;
  m_eyeWait = ZelSDK::RandomRange(180, 360);
}

// An item of 3 frames passes the counts 0 to 3 and is left on the fourth call. At the last item
// nothing changes and further calls return true, which Update uses as its sign to start a new
// movement.
bool CStandData::StepPattern(const PatternItem*& pattern, uint16_t& item, uint16_t& count, bool loops) {
  if (!pattern) return false;
  if (count < pattern[item].frames) {
    ++count;
    return false;
  }
  const PatternItem& next = pattern[item + 1];
  if (next.frames != 0) {
    count = 0;
    // In a looping pattern an item with cell -1 and nonzero frames is a jump to item 0 and is not
    // shown itself.
    item = (loops && next.cell == -1) ? 0 : uint16_t(item + 1);
    return false;
  }
  return true;
}

void CStandData::Update() {
  if (!m_picture.IsLoaded()) return;
  // The wait runs only while the eyes rest, so a blink's own length is not part of it. Pattern A
  // is back at rest on the 12th update after its start.
  if (StepPattern(m_eyePattern, m_eyeItem, m_eyeCount, true) && !m_eyePatternOff && m_blinkEnabled) {
    if (--m_eyeWait <= 0) {
      // Two of the three values give the single blink, the third the double one.
      m_eyePattern = ZelSDK::RandomBelow(3) < 2 ? kEyePatternA : kEyePatternB;
      m_eyeItem = 0;
      m_eyeCount = 0;
      m_eyeWait = ZelSDK::RandomRange(180, 360);
    }
  }
  // The level is asked only at the end of a movement, so a voice falling silent does not cut one
  // short.
  if (StepPattern(m_mouthPattern, m_mouthItem, m_mouthCount, false) && m_level && m_level() > 60.0f) {
    m_mouthPattern = kMouthSets[m_mouthSet][ZelSDK::RandomOneIn(2) ? 0 : 1];
    m_mouthItem = 0;
    m_mouthCount = 0;
  }
}

int CStandData::GetEyeCell() const { return m_eyePattern ? m_eyePattern[m_eyeItem].cell : 0; }
int CStandData::GetMouthCell() const { return m_mouthPattern ? m_mouthPattern[m_mouthItem].cell : 0; }

void CStandData::SetPartCell(int first, const std::vector<CellRect>& cells, int cell) {
  if (cell < 0 || size_t(cell) >= cells.size()) {
    for (int i = 0; i < 4; ++i) {
      m_vertices[first + i].u = m_bodyVertices[first + i].u;
      m_vertices[first + i].v = m_bodyVertices[first + i].v;
    }
    return;
  }
  const CellRect& c = cells[size_t(cell)];
  // The order left top, right top, left bottom, right bottom is the one in which BuildMesh laid
  // the part's vertices.
  const float us[4] = {c.left, c.right, c.left, c.right}, vs[4] = {c.top, c.top, c.bottom, c.bottom};
  for (int i = 0; i < 4; ++i) {
    m_vertices[first + i].u = us[i];
    m_vertices[first + i].v = vs[i];
  }
}

void CStandData::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                      ZelSDK::CRenderDevice& device) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  if (!m_picture.IsLoaded() || !d) return;
  const int eyeCell = GetEyeCell(), mouthCell = GetMouthCell();
  if (m_hasEye) SetPartCell(20, m_eyeCells, eyeCell);
  if (m_hasMouth) SetPartCell(24, m_mouthCells, mouthCell);
  // Transitions other than none and fade keep 255. In a fade, an alpha of 200 at progress 128
  // gives 200 * 128 / 255 = 100.
  int alpha = 255;
  if (transition.GetType() == CEraseTransition::kNone) alpha = param.Alpha();
  if (transition.GetType() == CEraseTransition::kFade)
    alpha = param.Alpha() * std::clamp(transition.GetProgress(), 0, 255) / 255;
  for (StandVertex& v : m_vertices) v.colour = (v.colour & 0x00FFFFFFu) | uint32_t(alpha) << 24;

  ZelSDK::Matrix m;
  // Half a pixel left and up (y points up here) lines texels up with pixels under Direct3D 9.
  plat::D3DXMatrixTranslation(&m, param.x - 0.5f, param.y + 0.5f, 0.0f);
  d->SetWorldMatrix(0, m);
  plat::D3DXMatrixScaling(&m, param.scaleX, param.scaleY, 0.0f);
  d->MultiplyWorldMatrix(0, m);
  const plat::D3DXVECTOR3 axis{param.rotateAxisX, param.rotateAxisY, param.rotateAxisZ};
  plat::D3DXMatrixRotationAxis(&m, &axis, param.rotateAngle);
  d->MultiplyWorldMatrix(0, m);

  const bool lighting = d->IsLighting();
  d->SetLighting(false);
  d->SetTexture(0, m_picture.GetTextuerBuffer().get());
  d->SetVertexFormat(kFormatTex3D);
  // In the cut mesh the parts fill the body's holes instead of covering it, so the face is not
  // blended twice while the character fades.
  if (m_drawMode != 1) {
    d->DrawIndexedPrimitiveUP(kTriangleList, 0, kVertexCount, m_vertices, sizeof(StandVertex), 18, kIndices, 2);
  } else if (ZelSDK::Edition().standDrawsIndexed) {
    // One call: the body with its eyes and mouth when opaque, whatever their cells; the body alone else.
    d->DrawIndexedPrimitiveUP(kTriangleList, 0, kVertexCount, m_vertices, sizeof(StandVertex), alpha == 255 ? 6 : 2,
                              kPartIndices, 2);
  } else {
    const StandVertex body[4] = {m_vertices[0], m_vertices[1], m_vertices[18], m_vertices[19]};
    d->DrawPrimitiveUP(body, kTriangleStrip, 2, sizeof(StandVertex));
    // Here the parts lie on top of the whole body, so a translucent stand leaves them out, or the
    // face below would show through. For cell 0 the body's own picture serves.
    if (alpha == 255) {
      if (eyeCell != 0) d->DrawPrimitiveUP(&m_vertices[20], kTriangleStrip, 2, sizeof(StandVertex));
      if (mouthCell != 0) d->DrawPrimitiveUP(&m_vertices[24], kTriangleStrip, 2, sizeof(StandVertex));
    }
  }
  d->SetLighting(lighting);
}

}  // namespace ZelGame
