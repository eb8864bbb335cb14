/*
 * Prepares the process for windows and links the Win32 window procedure to the engine's listeners.
 * The constructor publishes the object in g_context, where WindowProc finds it, and Init registers
 * the class that names WindowProc. Each message then goes through DispatchToListeners and Offer,
 * and reaches the default processing unless a listener stopped it. Removal depends on whether such
 * a walk is under way.
 */
#include "Auxiliary/Windows/ZelApplicationContext.h"

#include "Auxiliary/Windows/ZelCommandLine.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "platform/win32/Process.h"
#include "platform/win32/Window.h"

namespace ZelSDK {
namespace {

CApplicationContext* g_context = nullptr;

}  // namespace

CApplicationContext::CApplicationContext(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
                                         int showCommand)
    : m_instance(instance),
      m_previousInstance(previousInstance),
      m_commandLine(commandLine),
      m_showCommand(showCommand) {
  char** arguments = nullptr;
  // This splits the process's full command line, not the constructor's parameter, so index 0 is
  // the program and is skipped. A count of -1 or 0 leaves no array to free.
  const int count = SplitArguments(plat::GetCommandLineA(), &arguments);
  if (count > 0) {
    for (int i = 1; i < count; ++i) m_arguments.emplace_back(arguments[i]);
    FreeArguments(count, arguments);
  }
  g_context = this;
}

CApplicationContext::~CApplicationContext() {
  plat::CoUninitialize();
  // Destroying an older context must not withdraw a newer one.
  if (g_context == this) g_context = nullptr;
}

int CApplicationContext::Init(const char* className) {
  plat::CoInitialize(nullptr);
  plat::InitCommonControls();
  m_className = className ? className : "ZelSDKAPPLICATION";

  plat::WNDCLASSEXA windowClass;
  windowClass.style = plat::CS_HREDRAW | plat::CS_VREDRAW;
  windowClass.lpfnWndProc = &WindowProc;
  windowClass.hInstance = m_instance;
  windowClass.lpszClassName = m_className.c_str();
  if (!plat::RegisterClassExA(&windowClass)) return 1;

  // The program's folder is the game folder: packs are read and data/ is written there.
  std::string path;
  if (plat::GetModuleFileNameA(nullptr, path)) {
    const std::string folder = GetDirectoryPart(path);
    if (!folder.empty()) plat::SetCurrentDirectoryA(folder.c_str());
  }
  return 0;
}

// Adding at the front gives the newest-first order. A listener added to the list being walked is
// not asked about the current message.
void CApplicationContext::AddMessageListener(CWindowMessageListener* listener, HWND window) {
  if (!window) m_globalListeners.push_front(listener);
  else m_windowListeners[window].push_front(listener);
}

void CApplicationContext::RemoveMessageListener(CWindowMessageListener* listener, HWND window) {
  List* list = &m_globalListeners;
  if (window) {
    auto it = m_windowListeners.find(window);
    if (it == m_windowListeners.end()) return;
    list = &it->second;
  }
  // Erasing here could invalidate the iterator that Offer is standing on.
  if (m_walking > 0) {
    for (auto& entry : *list)
      if (entry == listener) {
        entry = nullptr;
        m_blanked = true;
      }
  } else {
    list->remove(listener);
  }
}

bool CApplicationContext::Offer(List& list, const WindowMessage& message) {
  for (CWindowMessageListener* listener : list)
    if (listener && !listener->OnMessage(message)) return false;
  return true;
}

void CApplicationContext::Compact() {
  m_globalListeners.remove(nullptr);
  for (auto& [window, list] : m_windowListeners) list.remove(nullptr);
  m_blanked = false;
}

bool CApplicationContext::DispatchToListeners(const WindowMessage& message) {
  ++m_walking;
  bool passed = Offer(m_globalListeners, message);
  if (passed) {
    auto it = m_windowListeners.find(message.hwnd);
    if (it != m_windowListeners.end()) passed = Offer(it->second, message);
  }
  // A listener may cause another message from inside OnMessage. That inner walk brings the count
  // from 2 to 1 and leaves the blanks for the outer one.
  if (--m_walking == 0 && m_blanked) Compact();
  return passed;
}

CApplicationContext* GetApplicationContext() { return g_context; }

LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowMessage record{window, message, wParam, lParam};
  if (CApplicationContext* context = GetApplicationContext())
    if (!context->DispatchToListeners(record)) return 0;
  return plat::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace ZelSDK
