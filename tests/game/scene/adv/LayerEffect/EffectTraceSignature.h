#pragma once
// Frame-by-frame traces of effects as short words, so that a table of cases states what a frame draws:
// "parts01:170,0,330,120@255" a quad of that picture's texel rectangle with its alpha ("+" before the
// picture when drawn additively), "fill:0,0,640,480#ffffff@40" a screen-space fill with its colour and
// alpha, "strip:shippo@255" a strip of other shape (streaks, particles), "mesh:parts01x10@255" a list.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace zeltest {

// The file name of an asset path without its folder and extension, in lower case as the texture cache
// keeps names.
inline std::string ShortName(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return name.substr(0, name.find('.'));
}

inline bool Additive(const DrawRecord& r) { return r.state.destBlend == ZelSDK::CRenderDevice::kBlendOne; }

inline std::string Word(const DrawRecord& r) {
  char text[160];
  DecodedQuad q;
  if (DecodeQuad(r, q)) {
    std::snprintf(text, sizeof text, "%s%s:%d,%d,%d,%d@%d", Additive(r) ? "+" : "", ShortName(q.picture).c_str(),
                  int(std::lround(q.texels.left)), int(std::lround(q.texels.top)), int(std::lround(q.texels.right)),
                  int(std::lround(q.texels.bottom)), int(q.alpha));
    return text;
  }
  if (r.kind == DrawRecord::kFillRect2D) {
    std::snprintf(text, sizeof text, "%sfill:%d,%d,%d,%d#%06x@%d", Additive(r) ? "+" : "", int(r.rect.left),
                  int(r.rect.top), int(r.rect.right), int(r.rect.bottom), unsigned(r.colors[0].Word() & 0xFFFFFFu),
                  int(r.colors[0].a));
    return text;
  }
  if (r.kind == DrawRecord::kPrimitive) {
    const uint32_t colour = r.VertexCount() > 0 && r.vertexSize == 24 ? r.Vertex<ZelGame::EffectVertex>(0).color : 0;
    std::snprintf(text, sizeof text, "%s%s:%sx%d@%d", Additive(r) ? "+" : "", r.type == 4 ? "strip" : "list",
                  ShortName(r.textureName).c_str(), r.count, int(colour >> 24));
    return text;
  }
  return "other";
}

// The words of one Draw, and the run of an effect to chosen frames.
class EffectTrace {
 public:
  EffectTrace(EffectRig& rig, std::shared_ptr<ZelGame::ILayerDrawEffect> effect)
      : rig_(rig), effect_(std::move(effect)) {}
  explicit operator bool() const { return effect_ != nullptr; }
  ZelGame::ILayerDrawEffect& Effect() { return *effect_; }

  // Runs Update up to frame n (frame 0 is before the first Update) and returns that frame's records.
  std::vector<DrawRecord> RecordsAt(int n) {
    for (; frame_ < n; ++frame_) effect_->Update();
    rig_.Driver().TakeRecords();
    effect_->Draw(rig_.Device());
    return rig_.Driver().TakeRecords();
  }
  std::vector<std::string> WordsAt(int n) {
    std::vector<std::string> out;
    for (const DrawRecord& r : RecordsAt(n)) out.push_back(Word(r));
    return out;
  }
  std::vector<DecodedQuad> QuadsAt(int n) {
    std::vector<DecodedQuad> out;
    for (const DrawRecord& r : RecordsAt(n)) {
      DecodedQuad q;
      if (DecodeQuad(r, q)) out.push_back(q);
    }
    return out;
  }

 private:
  EffectRig& rig_;
  std::shared_ptr<ZelGame::ILayerDrawEffect> effect_;
  int frame_ = 0;
};

// A frame of a table: the frame and the words it draws, in order.
struct FrameWords {
  int frame;
  std::vector<std::string> words;
};

inline std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// Runs the effect through the table's frames (in rising order) and compares each frame's words.
inline void ExpectFrames(EffectTrace& trace, const std::vector<FrameWords>& frames, const std::string& what) {
  for (const FrameWords& f : frames)
    EXPECT_EQ(Joined(trace.WordsAt(f.frame)), Joined(f.words)) << what << ", frame " << f.frame;
}

// A table row of an effect in one edition: its script arguments and the frames it draws.
struct EditionFrames {
  ZelSDK::EditionId edition;
  std::vector<int> args;
  std::vector<FrameWords> frames;
};

// Builds the effect for each row in its edition and compares the row's frames.
inline void ExpectEditionFrames(EffectRig& rig, int number, const std::vector<EditionFrames>& rows) {
  for (const EditionFrames& row : rows) {
    ZelSDK::ScopedEdition edition(row.edition);
    EffectTrace trace(rig, BuildEffect(number, EffectArgs(row.args)));
    ASSERT_TRUE(trace) << number;
    std::string what = std::to_string(number) + " (";
    for (int a : row.args) what += std::to_string(a) + " ";
    ExpectFrames(trace, row.frames, what + ")");
  }
}

// Whether the driver's view matrix is that of the camera.
inline bool ViewIs(EffectRecordingDriver& driver, ZelSDK::CCamera camera) {
  ZelSDK::Matrix view;
  driver.GetViewMatrix(view);
  const ZelSDK::Matrix& expected = camera.GetViewMatrix();
  return std::memcmp(&view, &expected, sizeof view) == 0;
}

}  // namespace zeltest
