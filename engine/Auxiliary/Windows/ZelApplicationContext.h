#pragma once
// The process-wide application context: keeps WinMain's arguments and the split command line, registers
// the engine's window class, makes the program's folder the current directory and routes every message
// of that class to the registered listeners (those for all windows first, newest first; then those of
// the window, newest first; then the default processing).
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelWindowMessageListener.h"
#include "platform/win32/Types.h"

namespace ZelSDK {

using plat::HINSTANCE;
using plat::LRESULT;

class CApplicationContext {
 public:
  CApplicationContext(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine, int showCommand);
  ~CApplicationContext();
  CApplicationContext(const CApplicationContext&) = delete;
  CApplicationContext& operator=(const CApplicationContext&) = delete;

  // 0 success, 1 the window class could not be registered (no display). Null: "ZelSDKAPPLICATION".
  int Init(const char* className);

  void AddMessageListener(CWindowMessageListener* listener, HWND window);
  void RemoveMessageListener(CWindowMessageListener* listener, HWND window);

  HINSTANCE GetInstance() const { return m_instance; }
  const std::string& GetClassName() const { return m_className; }
  const std::vector<std::string>& GetArguments() const { return m_arguments; }

  // Offers a message to the listeners; false when one of them stopped it.
  bool DispatchToListeners(const WindowMessage& message);

 private:
  using List = std::list<CWindowMessageListener*>;
  bool Offer(List& list, const WindowMessage& message);
  void Compact();

  HINSTANCE m_instance;
  HINSTANCE m_previousInstance;
  const char* m_commandLine;
  int m_showCommand;
  std::string m_className;
  std::vector<std::string> m_arguments;
  std::map<HWND, List> m_windowListeners;
  List m_globalListeners;
  // While listeners are being asked, removals only blank their entries; the lists are compacted when
  // the outermost walk ends, so a listener may unregister (or be destroyed) from inside OnMessage.
  int m_walking = 0;
  bool m_blanked = false;
};

CApplicationContext* GetApplicationContext();

// The window procedure of the engine's class.
LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ZelSDK
