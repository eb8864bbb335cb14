/*
 * Keeps a listener's registration in step with its lifetime, so the context holds no pointer to a
 * destroyed listener.
 */
#include "Auxiliary/Windows/ZelWindowMessageListener.h"

#include "Auxiliary/Windows/ZelApplicationContext.h"

namespace ZelSDK {

CWindowMessageListener::~CWindowMessageListener() { Unregister(); }

void CWindowMessageListener::Register(HWND window) {
  if (CApplicationContext* context = GetApplicationContext()) context->AddMessageListener(this, window);
  m_window = window;
  m_registered = true;
}

void CWindowMessageListener::Unregister() {
  if (!m_registered) return;
  // Removal needs the same window as registration; null stands for all windows.
  if (CApplicationContext* context = GetApplicationContext()) context->RemoveMessageListener(this, m_window);
  m_window = nullptr;
  m_registered = false;
}

}  // namespace ZelSDK
