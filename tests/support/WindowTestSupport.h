#pragma once
// A context with the engine's window class for tests that need real windows (SDL video under Xvfb).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace zeltest {

// Makes a context and registers the window class; Init moves into the program's folder, so the
// current directory is put back afterwards.
inline std::unique_ptr<ZelSDK::CApplicationContext> MakeWindowContext() {
  const auto cwd = std::filesystem::current_path();
  auto context = std::make_unique<ZelSDK::CApplicationContext>(plat::GetModuleHandleA(nullptr), nullptr, "", 1);
  const int result = context->Init(nullptr);
  std::filesystem::current_path(cwd);
  if (result != 0) return nullptr;
  plat::DiscardQueuedMessages();
  return context;
}

// Takes every waiting message (SDL's included) without dispatching it.
inline std::vector<plat::MSG> TakeMessages() {
  std::vector<plat::MSG> out;
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) out.push_back(m);
  return out;
}

}  // namespace zeltest

#define ZEL_REQUIRE_WINDOWS(context) \
  if (!(context)) GTEST_SKIP() << "no display for SDL video"
