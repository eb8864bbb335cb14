#pragma once
// Sprite files: tagged data that cuts rectangles out of one picture, builds sprites of placed rectangles
// around a centre, and animations that show sprites for numbers of frames with jumps back for loops.
// A loaded file is shared by every holder of the same name; CSpriteFile plays one animation of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVertexBufferHolder.h"

namespace ZelSDK {

struct SPRITEVERTEX {
  float x, y, z;   // y upwards, relative to the sprite's centre
  uint32_t color;  // 0xAARRGGBB
  float u, v;
};
static_assert(sizeof(SPRITEVERTEX) == 24, "a sprite vertex is the 24-byte position, colour, uv vertex");

struct SPRITESTEP {
  int32_t sprite;  // -1 for a jump
  int32_t frames;  // frames shown, or the target step of a jump
};

struct SPRITEFILE {
  CTextuerImage picture;
  std::vector<std::vector<SPRITEVERTEX>> sprites;
  // One vertex buffer per sprite of vertices where the edition draws sprites from vertex buffers.
  std::vector<std::shared_ptr<CVertexBufferHolder>> buffers;
  std::vector<std::vector<SPRITESTEP>> animations;
  std::vector<Rect> rects;
};

class CSpriteFile {
 public:
  // Indices of rectangles, sprites and animations are limited to 0..kMaxIndex (records are text).
  static constexpr int kMaxIndex = 4095;

  CSpriteFile() = default;
  CSpriteFile(const CSpriteFile& other);
  CSpriteFile& operator=(const CSpriteFile& other);
  ~CSpriteFile();

  // 0 loaded (or shared from another holder), 1 failure (logged: the file, its picture, or a sprite's
  // vertex buffer); stopped until an animation is set.
  int Load(const std::string& fileName);
  void Release();
  int SetAnimation(int index);
  void Step();
  void Advance(int frames);
  bool IsStopped() const { return m_framesLeft == -1; }
  bool IsLoaded() const { return m_bLoaded != 0; }
  SPRITEDRAW GetSprite() const;

  const std::shared_ptr<SPRITEFILE>& GetFile() const { return m_pFile; }
  const std::string& GetFileName() const { return m_fileName; }
  int GetSpriteIndex() const { return m_sprite; }
  int GetFramesLeft() const { return m_framesLeft; }
  int GetAnimationIndex() const { return m_animation; }
  int GetStepIndex() const { return m_step; }

  // Holders of the cache now (for tests).
  static size_t CacheSize();

 private:
  int Parse(const std::string& fileName);
  void StepBack();
  const std::vector<SPRITESTEP>* Steps() const;
  void EnterStep(int step, int framesLeft);

  std::shared_ptr<SPRITEFILE> m_pFile;
  std::string m_fileName;
  int m_sprite = 0;
  int m_framesLeft = -1;
  int m_animation = 0;
  int m_step = 0;
  uint8_t m_bLoaded = 0;
};

}  // namespace ZelSDK
