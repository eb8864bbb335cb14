// Commands of the layers and the camera: pictures and kinds, afterimages, erasing, the parameters, the
// layers' state and the camera.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelPictureFileName.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "scene/adv/ZelSnapShotCapture.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSystemData.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelAdvCommandsLayer";
// Pi / 180. Script angles are whole degrees, so 90 becomes about 1.5708.
constexpr float kRadiansPerDegree = 0.017453292f;
// An hour of frames: the most that <LayerSkip> runs at once.
constexpr int kMaxLayerSkip = 216000;

// Three groups of pictures come with a mask (the image list's entry of the mask number) and an offset.
struct MaskGroup {
  // Any one of these three picture numbers brings in the group's mask and offset.
  int pictures[3];
  int mask;
  float offsetX, offsetY;
};
// LoadBG searches these groups: loading 95000110, for example, sets the mask of entry 95000130 and
// the offset (170, 607).
constexpr MaskGroup kMaskGroups[] = {
    {{95000100, 95000110, 95000120}, 95000130, 170, 607},
    {{95000101, 95000111, 95000121}, 95000131, 211, 480},
    {{95000102, 95000112, 95000122}, 95000132, 189, 480},
};

// The list's text exactly as stored, or an empty string for an unknown number. It uses find, so
// asking for a missing number adds no entry to the list.
std::string ImageListEntry(const CSceneAdvImpl& scene, int number) {
  const auto it = scene.m_imageList.find(number);
  return it == scene.m_imageList.end() ? std::string() : it->second;
}

// The file name is worked out by PictureFileName from the number and the list, whereas
// ImageListEntry returns the entry itself. A negative number arrives there as a large unsigned
// one.
std::string PictureFile(const CSceneAdvImpl& scene, int number) {
  return PictureFileName(static_cast<unsigned int>(number), scene.m_imageList);
}

// percent x 255 / 100 in 64 bits, limited to the int range (every value that fits is unchanged).
int PercentToByteScale(int percent) {
  // The division drops the fraction: 50 gives 127, 100 gives 255 and -50 gives -127. Results are
  // not held to 0..255, so 200 gives 510. In 32 bits the product would overflow from 8421505
  // percent on.
  return int(std::clamp<int64_t>(int64_t(percent) * 255 / 100, INT32_MIN, INT32_MAX));
}

// Element 0 is the tag, so index n asks for the nth argument. Needed for arguments beyond the
// number the table's row requires.
bool HasArg(const CommandArgs& args, size_t index) { return index < args.size(); }

}  // namespace

// --- pictures and kinds ---------------------------------------------------------------------------------

bool CAdvCommands::LoadBG(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  // Kept in a variable because the number is used three times: for the file, the seen mark and the
  // mask groups.
  const int n = scene.PictureNumber(args, 2);
  const std::string path = PictureFile(scene, n);
  if (path.empty()) {
    layer.Reset();  // no file for that number (logged): the layer stays empty
    return false;
  }
  // The extension chooses the kind of layer: a text file makes a stand, any other file a
  // background. It is lowered first, so "TXT" counts too.
  if (ZelSDK::ToLowerSJIS(ZelSDK::GetExtension(path)) == "txt")
    layer.CreateStand(path);
  else
    layer.CreateBG(path);
  // Comes after the return for an empty path, so a number without a file is never marked. The
  // scene may have no application, hence the second test.
  if (ZelSDK::Edition().loadMarksPictureSeen && scene.App()) scene.App()->MarkPictureSeen(n);
  // Pictures outside the groups pass through the loop with no effect. For those inside, the offset
  // replaces the layer's present one, and a later "<Offset>" can change it again.
  for (const MaskGroup& group : kMaskGroups) {
    if (std::find(std::begin(group.pictures), std::end(group.pictures), n) == std::end(group.pictures)) continue;
    layer.SetBGMask(ImageListEntry(scene, group.mask));
    layer.Param().SetOffset(group.offsetX, group.offsetY);
  }
  return false;
}

bool CAdvCommands::LoadBG2(CSceneAdvImpl& scene, const CommandArgs& args) {
  // Unlike LoadBG, this makes no seen mark and looks at no mask group.
  scene.LayerAt(scene.Number(args, 1)).CreateBG2(PictureFile(scene, scene.PictureNumber(args, 2)));
  return false;
}

bool CAdvCommands::LoadAnimation(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.LayerAt(scene.Number(args, 1)).CreateAnimation(scene.Number(args, 2), scene.Number(args, 3));
  return false;
}

bool CAdvCommands::Create(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int width = scene.Number(args, 2), height = scene.Number(args, 3);
  // The colour parts are byte values, not percentages as in "<ColorR>". The cast keeps the low
  // eight bits, so 256 becomes 0 and -1 becomes 255.
  scene.LayerAt(scene.Number(args, 1))
      .CreateColor(width, height, uint8_t(scene.Number(args, 4)), uint8_t(scene.Number(args, 5)),
                   uint8_t(scene.Number(args, 6)));
  return false;
}

bool CAdvCommands::SnapShot(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int number = scene.Number(args, 1);
  // The table requires only the layer number; a missing pass means 0.
  const int pass = HasArg(args, 2) ? scene.Number(args, 2) : 0;
  if (!scene.App()) return false;
  ZelSDK::CRenderDevice& device = scene.App()->GetRenderDevice();
  // Shared because the layer is handed the texture and uses it after this handler ends. The depth
  // surface serves only the capture and goes away on return.
  auto texture = std::make_shared<ZelSDK::CTextuerTemporary>();
  ZelSDK::CSurfaceTemporary depth;
  // The layers are drawn into the texture before the target layer is touched, so what that layer
  // showed until now can be part of the picture. Any result other than 0 leaves the layer as it
  // was.
  if (CaptureSnapShot(device, [&] { scene.DrawLayers(&device, pass); }, *texture, depth) != 0) return false;
  scene.LayerAt(number).CreateSnapShot(texture, scene.SystemData().GetSnapShotOption());
  return false;
}

bool CAdvCommands::SpriteLoad(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.LayerAt(scene.Number(args, 1)).CreateSprite(ImageListEntry(scene, scene.Number(args, 2)));
  return false;
}

bool CAdvCommands::SpriteChange(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.LayerAt(scene.Number(args, 1)).SetSpriteAnimation(scene.Number(args, 2));
  return false;
}

bool CAdvCommands::SetBGMask(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  const int n = scene.Number(args, 2);
  // -1 takes the mask away; every other number is looked up in the image list.
  if (n == -1)
    layer.ClearBGMask();
  else
    layer.SetBGMask(ImageListEntry(scene, n));
  return false;
}

bool CAdvCommands::Effect(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  const int effect = scene.Number(args, 2);
  // Effects 36 and 50 are built as animations and never reach CreateEffect. For 36 an optional
  // third argument picks the variant, 0 when it is missing.
  if (effect == 36) {
    const int variant = HasArg(args, 3) ? scene.Number(args, 3) : 0;
    if (variant == 0) layer.CreateAnimation(1, 2);
    if (variant == 1) layer.CreateAnimation(12, 2);
    return false;  // any other variant makes nothing
  }
  if (effect == 50) {
    layer.CreateAnimation(3, 1);
    return false;
  }
  // Everything after the effect number is passed on in order: layer 2, effect 7, then 10 and 20
  // gives the list (10, 20). With two arguments the list is empty.
  ZelSDK::CDataTag list;
  for (size_t i = 3; i < args.size(); ++i) list.AddNumber(scene.Number(args, i));
  layer.CreateEffect(effect, list);
  return false;
}

// --- afterimages and erasing ----------------------------------------------------------------------------

bool CAdvCommands::ZanzoBegin(CSceneAdvImpl& scene, const CommandArgs& args) {
  // FindLayer can return null, and then nothing happens. Commands that only make sense on an
  // existing layer use it in place of LayerAt, which gives a reference.
  if (CLayer* layer = scene.FindLayer(scene.Number(args, 1)))
    layer->BeginAfterimages(scene.Number(args, 2), scene.Number(args, 3));
  return false;
}

bool CAdvCommands::ZanzoEnd(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (CLayer* layer = scene.FindLayer(scene.Number(args, 1))) layer->EndAfterimages();
  return false;
}

bool CAdvCommands::Erase(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int number = scene.Number(args, 1);
  CLayer* layer = scene.FindLayer(number);
  if (!layer) return false;
  const int type = scene.Number(args, 2);
  const int frames = scene.Duration(args, 3);
  // The range test relies on the order of the enumeration: a type placed between kFade and
  // kWipeDown is accepted here and started without a mask.
  if (type >= CEraseTransition::kFade && type <= CEraseTransition::kWipeDown) {
    layer->Transition().Begin(type, frames);
  } else if (type == CEraseTransition::kRule && HasArg(args, 4)) {
    layer->Transition().BeginMask(PictureFile(scene, scene.PictureNumber(args, 4)), frames);
    // The table's row for "<Erase>" does not restart the timer, since the other types load no
    // file. The mask picture is the exception, so the restart is done here.
    scene.RestartFrameTimer();
  }
  // Removes the layer now if its erasing is already over; otherwise it stays for the transition to
  // run. An unknown type starts nothing but still comes to this test. It must remain the last use
  // of the pointer, which is invalid once the layer is gone.
  if (layer->IsEraseFinished()) scene.m_layers.erase(number);
  return false;
}

// --- parameters -----------------------------------------------------------------------------------------

bool CAdvCommands::Offset(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.LayerAt(scene.Number(args, 1)).Param().SetOffset(float(scene.Number(args, 2)), float(scene.Number(args, 3)));
  return false;
}

bool CAdvCommands::Scroll(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  layer.Param().MoveTo(float(scene.Number(args, 2)), float(scene.Number(args, 3)), scene.Duration(args, 4));
  return false;
}

bool CAdvCommands::ScrollEx(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  CLayerParam& p = layer.Param();
  // Each sum truncated toward zero to an int, from where the layer stands in this frame.
  const auto to = [](float now, int by) {
    // From 10.7 by -3 the target is 7, and from -10.5 by 3 it is -7. The sum is made in double
    // because a float cannot hold every whole number above 16777216. During a running move the
    // start is the present value and not the old target: at 40 on the way to 100, a step of 50
    // leads to 90.
    return float(std::clamp<double>(std::trunc(double(now) + by), INT32_MIN, INT32_MAX));
  };
  p.MoveTo(to(p.x.GetValue(), scene.Number(args, 2)), to(p.y.GetValue(), scene.Number(args, 3)),
           scene.Duration(args, 4));
  return false;
}

bool CAdvCommands::Scale(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  // Scales are written in thousandths, separately for each axis: 1500 is 1.5 times the size and
  // 1000 the plain size.
  layer.Param().ScaleTo(float(scene.Number(args, 2)) * 0.001f, float(scene.Number(args, 3)) * 0.001f,
                        scene.Duration(args, 4));
  return false;
}

// A colour channel or the alpha towards percent x 255 / 100 over the frames.
static bool SetChannel(CSceneAdvImpl& scene, const CommandArgs& args, void (CLayerParam::*set)(int, int)) {
  (scene.LayerAt(scene.Number(args, 1)).Param().*set)(PercentToByteScale(scene.Number(args, 2)),
                                                       scene.Duration(args, 3));
  return false;
}

// The four channel commands differ only in the setter they pass; SetChannel calls it on the
// layer's parameters with the scaled value and the frames.
bool CAdvCommands::ColorR(CSceneAdvImpl& scene, const CommandArgs& args) {
  return SetChannel(scene, args, &CLayerParam::SetRed);
}
bool CAdvCommands::ColorG(CSceneAdvImpl& scene, const CommandArgs& args) {
  return SetChannel(scene, args, &CLayerParam::SetGreen);
}
bool CAdvCommands::ColorB(CSceneAdvImpl& scene, const CommandArgs& args) {
  return SetChannel(scene, args, &CLayerParam::SetBlue);
}
bool CAdvCommands::Alpha(CSceneAdvImpl& scene, const CommandArgs& args) {
  return SetChannel(scene, args, &CLayerParam::SetAlpha);
}

bool CAdvCommands::Rotate(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer& layer = scene.LayerAt(scene.Number(args, 1));
  CLayerParam& p = layer.Param();
  // Doubles, because the square of a script number such as 50000 no longer fits into a 32-bit int.
  const double x = scene.Number(args, 2), y = scene.Number(args, 3), z = scene.Number(args, 4);
  const double length = std::sqrt(x * x + y * y + z * z);
  // Starts from the layer's present axis so that the zero case below has one to fall back on.
  float ax = p.rotateAxisX, ay = p.rotateAxisY, az = p.rotateAxisZ;
  if (length > 0.0) {
    // Brings the axis to length 1: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    ax = float(x / length);
    ay = float(y / length);
    az = float(z / length);
  } else {
    // (0, 0, 0) has no direction: the turn keeps the axis the layer had.
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "回転軸が 0 です (レイヤー %s)",
                       args[1].c_str());
  }
  p.RotateTo(ax, ay, az, float(scene.Number(args, 5)) * kRadiansPerDegree, scene.Duration(args, 6));
  return false;
}

bool CAdvCommands::DefaultRotate(CSceneAdvImpl& scene, const CommandArgs& args) {
  // Takes no frames. The axis is passed on as written, without the scaling to length 1 that Rotate
  // does.
  scene.LayerAt(scene.Number(args, 1))
      .Param()
      .SetDefaultRotation(float(scene.Number(args, 2)), float(scene.Number(args, 3)), float(scene.Number(args, 4)),
                          float(scene.Number(args, 5)) * kRadiansPerDegree);
  return false;
}

bool CAdvCommands::BltMode(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int number = scene.Number(args, 1);
  const int mode = scene.Number(args, 2);
  // -1 means the blur of the whole screen. It is tested first so that LayerAt is never asked for a
  // layer -1.
  if (number == -1)
    scene.m_screen.SetBlurBlendMode(mode);
  else
    scene.LayerAt(number).Param().SetBlendMode(mode);
  return false;
}

// --- the layers' state ----------------------------------------------------------------------------------

bool CAdvCommands::LayerReset(CSceneAdvImpl& scene, const CommandArgs& args) {
  // The layer goes at once, without the transition that "<Erase>" can run.
  scene.m_layers.erase(scene.Number(args, 1));
  return false;
}

bool CAdvCommands::LayerSkip(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer* layer = scene.FindLayer(scene.Number(args, 1));
  if (!layer) return false;
  int n = scene.Number(args, 2);
  // Out-of-range numbers are logged and then limited: -5 runs no update and 300000 runs 216000.
  // The limit matters because the whole loop runs inside one frame.
  if (n < 0 || n > kMaxLayerSkip) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "LayerSkip のフレーム数が範囲外です %d", n);
    n = std::clamp(n, 0, kMaxLayerSkip);
  }
  for (int i = 0; i < n; ++i) layer->Update();
  return false;
}

bool CAdvCommands::LayerState(CSceneAdvImpl& scene, const CommandArgs& args) {
  CLayer* layer = scene.FindLayer(scene.Number(args, 1));
  if (!layer) return false;
  // Both words are compared with "play": the first decides whether the layer runs, the second
  // whether it is seen. Any other word switches that state off.
  layer->SetPlaying(CSceneAdvImpl::Word(args, 2) == "play");
  layer->SetVisible(CSceneAdvImpl::Word(args, 3) == "play");
  return false;
}

bool CAdvCommands::EyeAnim(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (CLayer* layer = scene.FindLayer(scene.Number(args, 1))) layer->SetEyeAnimation(scene.Number(args, 2) != 0);
  return false;
}

bool CAdvCommands::EyeBlink(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (CLayer* layer = scene.FindLayer(scene.Number(args, 1))) layer->StartBlink();
  return false;
}

// --- the camera -----------------------------------------------------------------------------------------

bool CAdvCommands::Camera(CSceneAdvImpl& scene, const CommandArgs& args) {
  // Cannot wrap below zero, since the table's row requires one argument. Each operation checks the
  // count for itself: a move needs five, namely the operation, x, y, z and the frames, and does
  // nothing with fewer.
  const size_t count = args.size() - 1;  // the operation and its values
  CAdvCamera& camera = scene.m_camera;
  switch (scene.Number(args, 1)) {
    case -1:
      // Ends a shake as well as a swing.
      camera.StopSwing();
      break;
    case 0:
      if (count >= 5)
        camera.MoveTo(float(scene.Number(args, 2)), float(scene.Number(args, 3)), float(scene.Number(args, 4)),
                      scene.Duration(args, 5));
      break;
    case 1:
      if (count >= 3) camera.Roll(float(scene.Number(args, 2)) * kRadiansPerDegree, scene.Duration(args, 3));
      break;
    case 2:
      // The last value is the interval of the shake. Here and for the swing it is read as a plain
      // number, while the move and the roll take theirs through Duration.
      if (count >= 5)
        camera.SetShake(scene.Number(args, 2), scene.Number(args, 3), scene.Number(args, 4), scene.Number(args, 5));
      break;
    case 3:
      if (count >= 5)
        camera.SetSwing(scene.Number(args, 2), scene.Number(args, 3), scene.Number(args, 4), scene.Number(args, 5));
      break;
    default:
      break;
  }
  // False, as from every handler in these groups, lets the reading go on, so a run of layer and
  // camera commands can take effect in the same frame.
  return false;
}

}  // namespace ZelGame
