/*
 * Creates and owns one top-level window and passes its messages to handlers chosen by message id.
 * Create registers the object with the application context, which must already exist, and from
 * then on the context calls OnMessage.
 */
#include "Auxiliary/Windows/ZelWindow.h"

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "platform/win32/Window.h"

namespace ZelSDK {
namespace {

constexpr int kListBoxStyle = 3;

}  // namespace

DWORD CWindow::StyleOf(int style) {
  switch (style) {
    case 0: return 0x00CB0000;  // caption, system menu, minimise and maximise boxes
    case 1: return 0x00CF0000;  // overlapped window
    case 2: return 0x80000000;  // pop-up
    case 3: return 0x10EF0100;  // visible overlapped list box with a vertical scroll bar
    default: return static_cast<DWORD>(style);
  }
}

CWindow::~CWindow() {
  // The window goes first, so handlers still receive the messages its destruction sends.
  // Unregister uses the listener's own window handle, which clearing this one does not touch.
  if (m_window) plat::DestroyWindow(m_window);
  m_window = nullptr;
  Unregister();
}

int CWindow::Create(int style, const char* titleSjis, int clientWidth, int clientHeight) {
  if (m_window) {
    plat::DestroyWindow(m_window);
    m_window = nullptr;
    Unregister();
  }
  CApplicationContext* context = GetApplicationContext();
  if (!context) return 2;
  const DWORD windowStyle = StyleOf(style);
  const char* className = style == kListBoxStyle ? "LISTBOX" : context->GetClassName().c_str();
  plat::RECT rect{0, 0, clientWidth, clientHeight};
  // Grows the client rectangle to the outer size. With 8-pixel side borders, a width of 640
  // becomes -8 to 648, hence the subtraction that yields 656.
  plat::AdjustWindowRect(&rect, windowStyle, 0);
  HWND window = plat::CreateWindowExA(0, className, titleSjis, windowStyle, m_x, m_y, rect.right - rect.left,
                                      rect.bottom - rect.top, nullptr, nullptr, context->GetInstance(), nullptr);
  if (!window) return 2;
  m_window = window;
  m_clientWidth = clientWidth;
  m_clientHeight = clientHeight;
  // Messages sent while the window is being created arrive before this, so the handlers do not see
  // them.
  Register(window);
  return 0;
}

void CWindow::SetStyle(int style) {
  // The list-box style has no top-level stand-in: leave the window as it is.
  if (style == kListBoxStyle) return;
  plat::SetWindowLongA(m_window, plat::GWL_STYLE, static_cast<int32_t>(StyleOf(style)));
}

BOOL CWindow::SetPosition(int x, int y) {
  const BOOL result = plat::SetWindowPos(m_window, nullptr, x, y, 0, 0, plat::SWP_NOZORDER | plat::SWP_NOSIZE);
  m_x = x;
  m_y = y;
  return result;
}

void CWindow::Show() {
  if (m_shown) return;
  plat::ShowWindow(m_window, plat::SW_SHOW);
  m_shown = true;
}

void CWindow::SetMessageHandler(UINT message, Handler handler) { m_handlers[message] = std::move(handler); }

bool CWindow::OnMessage(const WindowMessage& message) {
  auto it = m_handlers.find(message.message);
  // True passes the message on to further listeners and the default processing.
  if (it == m_handlers.end() || !it->second) return true;
  return it->second(message);
}

}  // namespace ZelSDK
