/*
 * Turns the records of a sprite file into shared picture, vertex and step data, and plays one
 * animation of it per holder. Load goes through Parse, which looks in a cache before reading, and
 * caches a new file only once it has parsed to the end. SetAnimation starts playback, Step and
 * StepBack move the frame count and step index, and GetSprite hands out the current sprite.
 * Playback state belongs to the holder, while the cached data is shared.
 */
#include "Graphic/ZelSpriteFile.h"

#include <algorithm>
#include <map>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelTextuerBuffer.h"

namespace ZelSDK {

namespace {
const char* const kSource = ".\\Graphic\\ZelSpriteFile";
// Position, colour and one texture coordinate set: the driver's vertex format of SPRITEVERTEX.
constexpr int kSpriteVertexFormat = 4;

std::map<std::string, std::shared_ptr<SPRITEFILE>>& Cache() {
  static std::map<std::string, std::shared_ptr<SPRITEFILE>> cache;
  return cache;
}

const std::vector<SPRITEVERTEX>& NoVertices() {
  static const std::vector<SPRITEVERTEX> none;
  return none;
}

// An index of a record, or -1 (logged) when it lies outside what a sprite file may hold.
int CheckedIndex(int index, const char* what, const std::string& file) {
  if (index >= 0 && index <= CSpriteFile::kMaxIndex) return index;
  WarningLog(SourceLocation(kSource, 40), 0, "%s の番号 %d が範囲外です %s", what, index, file.c_str());
  return -1;
}

// Grows the list on demand, so indices may arrive in any order. The index must have passed
// CheckedIndex, as a negative one would become a huge size. The reference dies when the same list
// grows again.
template <typename T>
T& At(std::vector<T>& list, int index) {
  if (size_t(index) >= list.size()) list.resize(size_t(index) + 1);
  return list[size_t(index)];
}
}  // namespace

CSpriteFile::CSpriteFile(const CSpriteFile& other) = default;
CSpriteFile& CSpriteFile::operator=(const CSpriteFile& other) {
  // Without this check, assigning an object to itself would let Release clear the very members
  // about to be copied.
  if (this != &other) {
    Release();
    m_pFile = other.m_pFile;
    m_fileName = other.m_fileName;
    m_sprite = other.m_sprite;
    m_framesLeft = other.m_framesLeft;
    m_animation = other.m_animation;
    m_step = other.m_step;
    m_bLoaded = other.m_bLoaded;
  }
  return *this;
}

CSpriteFile::~CSpriteFile() { Release(); }

size_t CSpriteFile::CacheSize() { return Cache().size(); }

int CSpriteFile::Load(const std::string& fileName) {
  Release();
  if (Parse(fileName) != 0) {
    Release();
    return 1;
  }
  m_bLoaded = 1;
  m_framesLeft = -1;
  return 0;
}

int CSpriteFile::Parse(const std::string& fileName) {
  Release();
  // Names that differ only in letter case share one entry. m_fileName keeps the caller's spelling,
  // so Release lowers it again to find the key.
  const std::string key = ToLowerSJIS(fileName);
  auto cached = Cache().find(key);
  if (cached != Cache().end()) {
    m_pFile = cached->second;
    m_fileName = fileName;
    return 0;
  }
  CDataFileParser parser;
  if (parser.Load(fileName) != 0) return 1;
  auto file = std::make_shared<SPRITEFILE>();
  std::string folder = GetDirectoryPart(fileName);
  if (!folder.empty()) folder += "\\";

  // Records take effect in file order: a sprite needs the picture and its rectangles from records
  // above it. An early return drops the half-built file, which is not in the cache yet.
  while (std::shared_ptr<CDataTag> tag = parser.GetNextTag()) {
    const std::string& name = tag->GetName();
    const int count = tag->GetValueCount();
    if (name == "filename") {
      std::string picture;
      tag->GetString(picture, 0, "");
      if (picture.empty()) return 2;
      if (file->picture.Load(folder + picture) != 0) return 3;
    } else if (name == "rect") {
      const int index = CheckedIndex(tag->GetNumber(0, 0), "rect", fileName);
      if (index < 0) continue;
      At(file->rects, index) = Rect{tag->GetNumber(1, 0), tag->GetNumber(2, 0), tag->GetNumber(3, 0),
                                    tag->GetNumber(4, 0)};
    } else if (name == "sprite") {
      const int index = CheckedIndex(tag->GetNumber(0, 0), "sprite", fileName);
      if (index < 0) continue;
      ITextuerBuffer* texture = file->picture.GetTextuerBuffer().get();
      if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) {
        WarningLog(SourceLocation(kSource, 110), 0, "スプライトの前に画像がありません %s", fileName.c_str());
        continue;
      }
      const float W = float(texture->GetWidth());
      const float H = float(texture->GetHeight());
      const float cx = float(tag->GetNumber(1, 0));
      const float cy = float(tag->GetNumber(2, 0));
      std::vector<SPRITEVERTEX> vertices;
      for (int i = 3; i < count; i += 3) {
        const float x = float(tag->GetNumber(i, 0));
        const float y = float(tag->GetNumber(i + 1, 0));
        const int r = tag->GetNumber(i + 2, 0);
        if (r < 0 || size_t(r) >= file->rects.size()) {
          WarningLog(SourceLocation(kSource, 124), 0, "スプライト %d の矩形 %d がありません %s", index, r,
                     fileName.c_str());
          continue;
        }
        const Rect& rc = file->rects[size_t(r)];
        const float w = float(rc.right - rc.left), h = float(rc.bottom - rc.top);
        // With centre (16, 16), a 32x32 rectangle placed at (0, 0) gives l = -16, rgt = 16, t = 16
        // and b = -16; the minus signs turn the file's downward y into the upward y of the
        // vertices.
        const float l = x - cx, rgt = x + w - cx;
        const float t = -(y - cy), b = -(y + h - cy);
        const float u0 = float(rc.left) / W, u1 = float(rc.right) / W;
        const float v0 = float(rc.top) / H, v1 = float(rc.bottom) / H;
        const uint32_t c = 0xFFFFFFFFu;
        vertices.push_back({l, t, 0, c, u0, v0});
        vertices.push_back({rgt, t, 0, c, u1, v0});
        vertices.push_back({l, b, 0, c, u0, v1});
        vertices.push_back({rgt, t, 0, c, u1, v0});
        vertices.push_back({l, b, 0, c, u0, v1});
        vertices.push_back({rgt, b, 0, c, u1, v1});
      }
      if (Edition().spritesInVertexBuffers) {
        std::shared_ptr<CVertexBufferHolder>& buffer = At(file->buffers, index);
        // An earlier record with the same index may have left a buffer here, and a sprite without
        // vertices must end with null.
        buffer.reset();
        if (!vertices.empty()) {
          buffer = std::make_shared<CVertexBufferHolder>();
          if (buffer->Create(vertices.data(), int(vertices.size() * sizeof(SPRITEVERTEX)), kSpriteVertexFormat) != 0) {
            WarningLog(SourceLocation(kSource, __LINE__), 0, "スプライト %d の頂点バッファの作成に失敗 %s", index,
                       fileName.c_str());
            return 4;
          }
        }
      }
      At(file->sprites, index) = std::move(vertices);
    } else if (name == "animation") {
      const int index = CheckedIndex(tag->GetNumber(0, 0), "animation", fileName);
      if (index < 0) continue;
      std::vector<SPRITESTEP>& steps = At(file->animations, index);
      for (int i = 1; i < count; i += 2) {
        // Values come in pairs: a number starts a sprite and its frames, any other kind of value
        // starts a jump and its target step.
        if (tag->GetValue(i).GetKind() == CDataValue::kNumber) {
          const int sprite = tag->GetNumber(i, 0);
          const int frames = tag->GetNumber(i + 1, 0);
          // Step enters a step at frames - 1, so 0 frames would give -1, the stopped mark. Jump
          // targets index the stored list, where a dropped step has no place.
          if (frames != 0) steps.push_back({sprite, frames});
        } else {
          steps.push_back({-1, tag->GetNumber(i + 1, 0)});
        }
      }
    }
  }
  Cache()[key] = file;
  m_pFile = file;
  m_fileName = fileName;
  return 0;
}

void CSpriteFile::Release() {
  if (!m_fileName.empty()) {
    auto found = Cache().find(ToLowerSJIS(m_fileName));
    // A count of 2 means that only the cache and this holder own the file, so the entry goes.
    // m_pFile has to be reset after this test, because the 2 includes it.
    if (found != Cache().end() && (!m_pFile || found->second.use_count() <= 2)) Cache().erase(found);
  }
  m_pFile.reset();
  m_fileName.clear();
  m_bLoaded = 0;
  m_framesLeft = -1;
}

const std::vector<SPRITESTEP>* CSpriteFile::Steps() const {
  if (!m_pFile || m_animation < 0 || size_t(m_animation) >= m_pFile->animations.size()) return nullptr;
  return &m_pFile->animations[size_t(m_animation)];
}

// Callers must have checked that Steps() is not null and that the step is in range; neither is
// tested here.
void CSpriteFile::EnterStep(int step, int framesLeft) {
  const std::vector<SPRITESTEP>& steps = *Steps();
  m_step = step;
  m_sprite = steps[size_t(step)].sprite;
  m_framesLeft = framesLeft;
}

int CSpriteFile::SetAnimation(int index) {
  if (!m_bLoaded) return index;
  m_animation = index;
  m_step = 0;
  const std::vector<SPRITESTEP>* steps = Steps();
  // An animation without steps (or a jump as its first step) has nothing to show: the player stops.
  if (!steps || steps->empty() || (*steps)[0].sprite < 0) {
    m_framesLeft = -1;
    return index;
  }
  EnterStep(0, (*steps)[0].frames);
  return index;
}

void CSpriteFile::Step() {
  if (!m_bLoaded || m_framesLeft == -1) return;
  // A count of 0 still belongs to the current step: one of 3 frames is entered at 2, counts 2, 1,
  // 0, and the next call leaves it.
  if (m_framesLeft > 0) {
    --m_framesLeft;
    return;
  }
  const std::vector<SPRITESTEP>* steps = Steps();
  const int next = m_step + 1;
  if (!steps || size_t(next) >= steps->size()) {
    // Resting one past the last step lets StepBack return from the end: with 4 steps, m_step
    // becomes 4 and StepBack enters step 3.
    m_step = next;
    m_framesLeft = -1;
    return;
  }
  const SPRITESTEP& s = (*steps)[size_t(next)];
  if (s.sprite >= 0) {
    EnterStep(next, s.frames - 1);
    return;
  }
  // A jump: its target is taken as an ordinary step. A target outside the list or on another jump ends
  // the animation.
  const int target = s.frames;
  if (target < 0 || size_t(target) >= steps->size() || (*steps)[size_t(target)].sprite < 0) {
    m_step = next;
    m_framesLeft = -1;
    return;
  }
  // The jump itself takes no frame: with steps 0 and 1 and then a jump to 0, the call that leaves
  // step 1 already lands on step 0.
  EnterStep(target, (*steps)[size_t(target)].frames - 1);
}

void CSpriteFile::StepBack() {
  if (!m_bLoaded) return;
  const std::vector<SPRITESTEP>* steps = Steps();
  if (!steps || steps->empty()) return;
  int previous;
  if (m_framesLeft == -1) {
    previous = std::min(m_step, int(steps->size())) - 1;
  } else {
    // The count first climbs to the step's full frames; only then is the step before it entered,
    // at 0, its last frame.
    if (size_t(m_step) < steps->size() && m_framesLeft != (*steps)[size_t(m_step)].frames) {
      ++m_framesLeft;
      return;
    }
    if (m_step == 0) return;
    previous = m_step - 1;
  }
  // The player never rests on a jump: going back over one stays where it is.
  if (previous < 0 || size_t(previous) >= steps->size() || (*steps)[size_t(previous)].sprite < 0) return;
  EnterStep(previous, 0);
}

void CSpriteFile::Advance(int frames) {
  if (frames > 0) {
    for (int i = 0; i < frames; ++i) Step();
  } else {
    for (int i = 0; i < -frames; ++i) StepBack();
  }
}

// The result shares ownership of the file, which keeps its plain pointers to vertices and buffer
// valid. The index is checked because Release leaves m_sprite as it was, and the next file may
// hold fewer sprites.
SPRITEDRAW CSpriteFile::GetSprite() const {
  SPRITEDRAW out;
  out.file = m_pFile;
  out.vertices = &NoVertices();
  if (m_pFile && m_sprite >= 0 && size_t(m_sprite) < m_pFile->sprites.size())
    out.vertices = &m_pFile->sprites[size_t(m_sprite)];
  if (m_pFile && m_sprite >= 0 && size_t(m_sprite) < m_pFile->buffers.size())
    out.buffer = m_pFile->buffers[size_t(m_sprite)].get();
  return out;
}

}  // namespace ZelSDK
