#pragma once
// The top-level window: created with one of four styles, it routes its own messages to handlers by
// message id. Styles: 0 captioned with a system menu and minimise and maximise boxes but no sizing
// border; 1 overlapped with a sizing border; 2 pop-up (full screen); 3 the list-box style, which has no
// stand-in for a top-level window here (Create fails with 2, SetStyle ignores it); any other value is
// taken as a Win32 style.
#include <functional>
#include <map>

#include "Auxiliary/Windows/ZelWindowMessageListener.h"

namespace ZelSDK {

using plat::BOOL;
using plat::DWORD;

class CWindow : public CWindowMessageListener {
 public:
  using Handler = std::function<bool(const WindowMessage& message)>;

  CWindow() = default;
  ~CWindow() override;

  // 0 success, 2 the window could not be created. A window the object had before is destroyed first.
  int Create(int style, const char* titleSjis, int clientWidth, int clientHeight);
  void SetStyle(int style);
  // Moves the window; the position is kept for the next Create whatever the result.
  BOOL SetPosition(int x, int y);
  // Shows the window the first time only.
  void Show();
  void SetMessageHandler(UINT message, Handler handler);
  bool OnMessage(const WindowMessage& message) override;

  HWND GetHandle() const { return m_window; }
  int GetClientWidth() const { return m_clientWidth; }
  int GetClientHeight() const { return m_clientHeight; }
  int GetX() const { return m_x; }
  int GetY() const { return m_y; }
  bool IsShown() const { return m_shown; }

  // The Win32 style of a style number.
  static DWORD StyleOf(int style);

 private:
  HWND m_window = nullptr;
  int m_clientWidth = 0;
  int m_clientHeight = 0;
  int m_x = 0;
  int m_y = 0;
  bool m_shown = false;
  std::map<UINT, Handler> m_handlers;
};

}  // namespace ZelSDK
