/*
 * Keeps two lists of glowing motes moving round a dragon picture. Init loads the variant's
 * pictures, turns its index map into two point sets and runs Update as often as the edition asks
 * before the first Draw. Each Update steps the pulse, moves the motes and lets two separate timers
 * spawn from their own sets. Draw puts the first list behind the dragon and the second in front of
 * it. Any variant but 0 or 1 makes all three return early, which also keeps kVariants from being
 * indexed out of range.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect038.h"

#include <utility>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

namespace {

const char kSource[] = ".\\scene\\adv\\LayerEffect\\ZelLayerDrawEffect038";
constexpr int32_t kPulseFrames = 60;
constexpr int kPremadeMotes = 100;
constexpr float kRisingLimit = 1000.0f;  // variant 1's motes are gone above this height
const ZelSDK::Rect kBackdropRect{0, 0, 170, 256};
const ZelSDK::Rect kMoteRect{200, 0, 216, 16};

struct VariantForm {
  const char* dragon;
  const char* map;
  int32_t interval1, interval2;
  int32_t drift;  // the velocity's x is RandomRange(-drift, drift) * 0.0002
};
const VariantForm kVariants[2] = {
    {"adv\\effect\\038\\Ryu.png", "adv\\effect\\038\\ball_mat.bmp", 2, 20, 100},
    {"adv\\effect\\038\\ryu_type2.png", "adv\\effect\\038\\ball_mat2.bmp", 2, 5, 300},
};

bool Ran(const ZelSDK::CTweenByte& t) { return t.elapsed >= t.duration; }

void Advance(ZelSDK::Vector3& p, const ZelSDK::Vector3& v, float times) {
  p = {p.x + v.x * times, p.y + v.y * times, p.z + v.z * times};
}

}  // namespace

// Points are added to the sets without clearing them first. Value 1 is tested before
// `secondValue`, so if both were 1 every match would go to `first`.
void CLayerDrawEffect038::ReadIndexMap(ZelSDK::ISurfaceBuffer& map, int secondValue, const char* name,
                                       std::vector<Point>& first, std::vector<Point>& second) {
  const int format = map.GetFormat();
  if (format != ZelSDK::P8_X8R8G8B8 && format != ZelSDK::P8_A8R8G8B8) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0,
                       "%s: an index map of 8 bits per pixel is needed (format %d); no spawn points", name, format);
    return;
  }
  std::shared_ptr<ZelSDK::ISurfaceBufferInfo> info;
  ZelSDK::CScopedImageLock lock(&map, info);
  if (lock.Result() != 0 || !info) return;
  const int width = info->GetWidth(), height = info->GetHeight();
  bool full = false;
  for (int i = 0; i < height; ++i) {
    const uint8_t* row = info->GetRow(i);
    if (!row) continue;
    for (int p = 0; p < width; ++p) {
      std::vector<Point>* set = row[p] == 1 ? &first : row[p] == secondValue ? &second : nullptr;
      if (!set) continue;
      // The scan goes on when a set is full, since the other may still have room; the flag holds
      // the warning back to one for the whole map.
      if (set->size() >= kMaxPoints) {
        full = true;
        continue;
      }
      // Each pixel stands for a 4 by 4 cell and gives its centre: column 100 gives x = 402. Map
      // rows run down while y runs up, so row 0 gives 958 and row 239 gives 2.
      set->push_back({2 + 4 * p, 958 - 4 * i});
    }
  }
  if (full)
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0,
                       "%s: more than %zu spawn points of one value; the rest are left out", name, kMaxPoints);
}

// A failure here leaves the sets without new points, and Spawn does nothing with an empty set, so
// the effect still runs but without those motes.
void CLayerDrawEffect038::LoadIndexMap(const char* name) {
  std::vector<unsigned char> bytes;
  const int read = ZelSDK::ReadWholeFile(name, bytes);
  if (read == 1) return;  // not found: the file reader has logged it
  if (read != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "%s: read short; no spawn points", name);
    return;
  }
  ZelSDK::CImageFileBMP map;
  if (map.Load(bytes) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "%s: not a readable BMP; no spawn points", name);
    return;
  }
  ReadIndexMap(map, ZelSDK::Edition().effect038SecondSetValue, name, pointsA_, pointsB_);
}

DragonMote CLayerDrawEffect038::MakeMote(const Point& p) const {
  DragonMote m;
  m.position = {float(p.x), float(p.y), float(ZelSDK::RandomRange(0, 100))};
  // A drift of 100 limits the sideways speed to 0.02 a step and 300 to 0.06, against a steady rise
  // of 0.3. The random fade length keeps motes from brightening in step.
  const int32_t drift = kVariants[variant_].drift;
  m.velocity = {float(double(ZelSDK::RandomRange(-drift, drift)) * 0.0002), 0.3f, 0.0f};
  m.alpha.Set(0, 255, 120 + ZelSDK::RandomBelow(20));
  return m;
}

void CLayerDrawEffect038::Spawn(const std::vector<Point>& points, std::list<DragonMote>& motes) {
  if (points.empty()) return;
  motes.push_back(MakeMote(points[size_t(ZelSDK::RandomBelow(unsigned(points.size())))]));
}

int CLayerDrawEffect038::Init(const EffectInit& v) {
  variant_ = v.Int(0);
  pointsA_.reserve(kPointReserve);
  pointsB_.reserve(kPointReserve);
  if (!Shown()) return 0;
  const VariantForm& form = kVariants[variant_];
  sheet_.Load("adv\\effect\\038\\parts01.png");
  dragon_.Load(form.dragon);
  if (variant_ == 0) line_.Load("adv\\effect\\038\\ryu_line.png");
  LoadIndexMap(form.map);
  pulse_.Set(255, 76, kPulseFrames);
  timer1_ = timer2_ = 0;
  interval1_ = form.interval1;
  interval2_ = form.interval2;
  if (variant_ == 1 && !pointsB_.empty())
    for (int i = 0; i < kPremadeMotes; ++i) {
      DragonMote m = MakeMote(pointsB_[size_t(ZelSDK::RandomBelow(unsigned(pointsB_.size())))]);
      // Moves the mote along its path by some 30 to 800 steps, about 9 to 240 units up, so that
      // the first motes are already spread out. The alpha is not moved on, so they still fade in
      // from 0.
      Advance(m.position, m.velocity, float(ZelSDK::RandomRange(30, 800)));
      motes2_.push_back(m);
    }
  // This has to come last, as the updates need the points, timers and intervals set above.
  for (int i = 0; i < ZelSDK::Edition().effect038PreRunUpdates; ++i) Update();
  return 0;
}

void CLayerDrawEffect038::StepMotes(std::list<DragonMote>& motes) {
  for (auto it = motes.begin(); it != motes.end();) {
    DragonMote& m = *it;
    if (variant_ == 0 && Ran(m.alpha)) {
      // The end value tells the two fades apart: 255 means the fade in is over and the fade out
      // begins, 0 means the mote is finished.
      if (m.alpha.end == 0) {
        it = motes.erase(it);
        continue;
      }
      m.alpha.Set(255, 0, 120 + ZelSDK::RandomBelow(20));
    } else if (variant_ == 1 && m.position.y > kRisingLimit) {
      it = motes.erase(it);
      continue;
    }
    Advance(m.position, m.velocity, 1.0f);
    // In variant 1 the count runs on long after the fade in, as a mote from y = 2 needs over 3,300
    // steps to pass 1000. The limit keeps the signed count from overflowing.
    if (m.alpha.elapsed < INT32_MAX) ++m.alpha.elapsed;
    ++it;
  }
}

int CLayerDrawEffect038::Update() {
  if (!Shown()) return 0;
  if (pulse_.elapsed < kPulseFrames) ++pulse_.elapsed;
  // Swapping the ends as the count returns to 0 makes the alpha run 255 to 76 and back without a
  // jump, 120 updates for a full pulse.
  if (pulse_.elapsed >= kPulseFrames) {
    std::swap(pulse_.start, pulse_.end);
    pulse_.elapsed = 0;
  }
  // Motes are moved before new ones are spawned, so a new mote stays at its exact spawn point
  // until the next Update.
  StepMotes(motes1_);
  StepMotes(motes2_);
  // The update that spawns does not count down, so an interval of n gives one mote every n + 1
  // updates: 2 means every third, 20 every twenty-first.
  if (timer1_ == 0) {
    Spawn(pointsA_, motes1_);
    timer1_ = interval1_;
  } else {
    --timer1_;
  }
  if (timer2_ == 0) {
    Spawn(pointsB_, motes2_);
    timer2_ = interval2_;
  } else {
    --timer2_;
  }
  return 0;
}

void CLayerDrawEffect038::DrawMotes(ZelSDK::CRenderDevice& device, const std::list<DragonMote>& motes) const {
  device.SetBlendMode(1);
  for (const DragonMote& m : motes)
    device.DrawTexture3DScale(m.position, sheet_, kMoteRect, {0.4f, 0.4f}, {8.0f, 8.0f, 0.0f}, m.alpha.GetValue());
  device.SetBlendMode(0);
}

void CLayerDrawEffect038::Draw(ZelSDK::CRenderDevice& device) {
  if (!Shown()) return;
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  device.DrawTexture3DScale({320.0f, edition.effect038BackdropY, 0.0f}, sheet_, kBackdropRect,
                            {3.8023529f, edition.effect038BackdropScaleY}, {85.0f, 128.0f, 0.0f}, 255);
  DrawMotes(device, motes1_);
  if (variant_ == 0) {
    const int w = line_.GetWidth(), h = line_.GetHeight();
    // The scales below divide by the picture's size, so an empty picture has to be skipped. At an
    // overscale of 1, a 320-wide line picture is stretched by 2 to 640.
    if (w > 0 && h > 0) {
      const float over = edition.effect038LineOverscale;
      device.SetBlendMode(1);
      device.DrawTexture3DScale({edition.effect038LineX, edition.effect038BackdropY, 0.0f}, line_, {0, 0, w, h},
                                {640.0f / float(w) * over, edition.effect038LineHeight / float(h) * over},
                                {float(w) / 2.0f, float(h) / 2.0f, 0.0f}, pulse_.GetValue());
      device.SetBlendMode(0);
    }
  }
  const int w = dragon_.GetWidth(), h = dragon_.GetHeight();
  const ZelSDK::Vector3 half{float(w) / 2.0f, float(h) / 2.0f, 0.0f};
  // Using half the size as both position and pivot puts the picture's corner at the origin at its
  // natural size.
  device.DrawTexture3D(half, dragon_, {0, 0, w, h}, half, 255);
  DrawMotes(device, motes2_);
}

}  // namespace ZelGame
