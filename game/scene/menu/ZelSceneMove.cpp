/*
 * Plays a movie by copying its new frames into a texture that is drawn scaled about the screen's
 * centre. m_failed splits the scene in two: when the movie opened, the player is driven and polled
 * for its end; otherwise Draw shows a message and only the player's input leads on. Init settles
 * the flag, and Update, Draw and the destructor rely on it.
 */
#include "scene/menu/ZelSceneMove.h"

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\menu\\ZelSceneMove";
constexpr int kMusicChannel = 1;
constexpr const char* kFailureText = "Moveの初期化に失敗しました\n右クリックで次のシーンへ進みます";

}  // namespace

CSceneMoveImpl::~CSceneMoveImpl() {
  // m_failed starts as true, so a scene destroyed before Init opened a movie leaves the player
  // alone. After a normal end this is a second Stop, following the one in Update.
  if (!m_failed) m_player.Stop();
}

std::string CSceneMoveImpl::MovieFile(int number) {
  switch (number) {
    case 0: return "opening320x240.ampg";
    case 1: return "yokoku.ampg";
    default: return "";
  }
}

float CSceneMoveImpl::ScaleOf(int width, int height) {
  if (width <= 0 || height <= 0) return 0.0f;
  // A 320x240 movie gets 640 / 320 = 2, and a 240x320 one gets 480 / 320 = 1.5.
  return width < height ? 480.0f / static_cast<float>(height) : 640.0f / static_cast<float>(width);
}

int CSceneMoveImpl::MovieVolume(int musicVolume, bool musicEnabled) {
  if (!musicEnabled) return 0;
  // Multiplying first keeps the precision of the integer division: volume 90 at 3 quarters gives
  // 270 / 4 = 67, where dividing first would give 66.
  return musicVolume * ZelSDK::Edition().movieVolumeQuarters / 4;
}

int CSceneMoveImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                         const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  const auto* in = dynamic_cast<const CSceneMoveInput*>(input.get());
  // A missing record, or one of another type, asks for movie -1, which has an empty file name.
  const std::string file = MovieFile(in ? in->movie : -1);
  m_state = 1;
  m_failed = m_player.Open(application->GetWindow().GetHandle(), file) != 0;
  // A file the player cannot render opens with no picture: it counts as failed, since its frame could
  // be neither made nor scaled.
  if (!m_failed && (m_player.GetWidth() <= 0 || m_player.GetHeight() <= 0)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "ムービーを再生できません %s", file.c_str());
    m_failed = true;
  }
  if (!m_failed) {
    m_frame.Create(m_player.GetWidth(), m_player.GetHeight(), ZelSDK::X8R8G8B8);
    const CSystemData& data = application->GetSystemData();
    m_player.SetVolume(MovieVolume(data.GetVolume(kMusicChannel), data.IsChannelEnabled(kMusicChannel)));
    m_player.Play();
  }
  // Runs for a failed movie too, so the message is shown with the music faded out and the cursor
  // hidden.
  application->GetBGMChannel().PlayTrack(kMusicFade, -1, 0, true);
  application->GetMouse().SetCursorKind(-1);
  return 0;
}

void CSceneMoveImpl::Update() {
  if (!m_application) return;
  // After a failure the player is not asked whether it has finished, so the message stays until a
  // right click or Enter.
  if (!IsRightPressed() && !IsKeyPressed(kKeyEnter) && !(!m_failed && m_player.IsFinished())) return;
  if (!m_failed) {
    m_application->GetSoundTable().Stop(kStoppedSoundSlot);
    m_player.Stop();
  }
  if (m_wrapper) m_wrapper->SetFinished();
}

void CSceneMoveImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application || !device) return;
  if (m_failed) {
    // The font is made on the first draw that needs it and then kept. If that fails, the text is
    // left out and the next draw tries again.
    if (!m_font) device->CreateFontByIndex(m_font, 0, 16, 32);
    if (m_font) device->DrawText({0.0f, 0.0f}, m_font, {255, 255, 255, 255}, kFailureText, -1, 0);
    return;
  }
  const int width = m_player.GetWidth(), height = m_player.GetHeight();
  // Between new frames the texture keeps the last one copied, and that is drawn again.
  if (m_player.IsNewFrame()) {
    std::shared_ptr<ZelSDK::ISurfaceBuffer> surface;
    if (ZelSDK::GetTopSurface(m_frame.GetTextuerBuffer(), surface) == 0 && surface)
      m_player.CopyFrame(surface.get(), nullptr);
  }
  const float scale = ScaleOf(width, height);
  // The pivot is the movie's own centre: a 320x240 frame is placed by its point (160, 120) at
  // (320, 240) and, at scale 2, fills 640x480.
  device->DrawTextureScale({320.0f, 240.0f}, m_frame, {0, 0, width, height}, {scale, scale},
                           {width / 2.0f, height / 2.0f}, 255);
}

}  // namespace ZelGame
