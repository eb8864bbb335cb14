#pragma once
// One numbered layer of the adventure scene: a draw object of one kind, its tweened parameters, its erase
// transition and its afterimages. The scene keeps its layers by value in a map; copies share the draw
// object.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayerAfterimage.h"
#include "scene/adv/ZelLayerDraw.h"
#include "scene/adv/ZelLayerParam.h"

namespace ZelSDK {
class CDataTag;
class CRenderDevice;
class CSoundChannelPlayer;
class CTextuerTemporary;
}  // namespace ZelSDK

namespace ZelGame {

class CLayer {
 public:
  // A layer as a command first makes it: empty, offset (0, 480), playing and visible.
  CLayer();

  // Each Create drops the current kind (Reset), makes the new draw object and lets it load. 0, or 1 when
  // it fails to load: the layer then stays empty (kind 0). The parameters keep their values; the offset
  // becomes the kind's own (see the kinds).
  int CreateBG(const std::string& path);
  int CreateBG2(const std::string& path);
  int CreateStand(const std::string& path);
  int CreateColor(int width, int height, uint8_t red, uint8_t green, uint8_t blue);
  int CreateSnapShot(const std::shared_ptr<ZelSDK::CTextuerTemporary>& texture, bool widenX);
  int CreateSprite(const std::string& path);
  // Preset row 0 to 15 of the frame-animation table, play mode 0 to 2; anything else makes nothing (1).
  int CreateAnimation(int preset, int mode);
  // A numbered effect with its evaluated script arguments (the numbers of `args`).
  int CreateEffect(int number, const ZelSDK::CDataTag& args);

  // Once per frame: the erase transition, the afterimages, the parameters and the kind, unless the play
  // flag is off.
  void Update();
  // Draws the afterimages, oldest first, then the layer. The kind's result: true asks the scene to set
  // its camera again.
  bool Draw(ZelSDK::CRenderDevice& device, int pass);
  // Drops the kind: no afterimages taken any more, no draw object, no transition, flags on, age 0.
  void Reset();

  // An afterimage every `interval` frames, each fading over interval x (count - 1) frames, fewer than
  // `count` alive.
  void BeginAfterimages(int interval, int count);
  void EndAfterimages() { m_afterimageInterval = 0; }
  bool IsEraseFinished() const { return m_transition.IsFinished(); }

  // Forwarders that act only on their own kind. SetBGMask: 0, or 1 for another kind or a mask that fails.
  int SetBGMask(const std::string& path);
  void ClearBGMask();
  void SetVoice(ZelSDK::CSoundChannelPlayer* player, int channel);
  void SetEyeAnimation(bool on);
  void StartBlink();
  void SetSpriteAnimation(int number);

  // Puts a draw object of `kind` in place as it is (a restored save record); the offset is untouched.
  void Attach(int kind, std::shared_ptr<CLayerDraw> draw);

  // The layer's resume section from value 1 on (value 0, the layer number, is the scene's); Load starts
  // the layer afresh from it and makes the draw object of the saved kind. The kind's own values begin at
  // value kFirstKindValue.
  static constexpr int kFirstKindValue = 50;
  void Save(ZelSDK::CDataTag& tag) const;
  void Load(const ZelSDK::CDataTag& tag);

  int GetKind() const { return m_kind; }
  const std::shared_ptr<CLayerDraw>& GetDraw() const { return m_draw; }
  CLayerParam& Param() { return m_param; }
  const CLayerParam& Param() const { return m_param; }
  CEraseTransition& Transition() { return m_transition; }
  const CEraseTransition& Transition() const { return m_transition; }
  bool IsPlaying() const { return m_play != 0; }
  bool IsVisible() const { return m_visible != 0; }
  void SetPlaying(bool on) { m_play = on ? 1 : 0; }
  void SetVisible(bool on) { m_visible = on ? 1 : 0; }
  int GetAge() const { return m_age; }
  void SetAge(int age) { m_age = age; }
  const std::list<CLayerAfterimage>& GetAfterimages() const { return m_afterimages; }
  int GetAfterimageInterval() const { return m_afterimageInterval; }
  int GetAfterimageCount() const { return m_afterimageCount; }
  int GetAfterimageCounter() const { return m_afterimageCounter; }

 private:
  // Reset, then the new object when it loaded (`loadResult` 0): kind and draw object attached.
  int Install(int kind, std::shared_ptr<CLayerDraw> draw, int loadResult);

  int32_t m_kind = kLayerEmpty;
  std::shared_ptr<CLayerDraw> m_draw;
  CLayerParam m_param;
  CEraseTransition m_transition;
  uint8_t m_play = 1;
  uint8_t m_visible = 1;
  int32_t m_age = 0;
  std::list<CLayerAfterimage> m_afterimages;
  int32_t m_afterimageInterval = 0;
  int32_t m_afterimageCount = 0;
  int32_t m_afterimageCounter = 0;
};

}  // namespace ZelGame
