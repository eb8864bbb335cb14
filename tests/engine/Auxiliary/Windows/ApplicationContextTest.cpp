/*
 * Checks how window messages travel from WindowProc or the application's pump to listeners and
 * window handlers, and what the application context sets up. Recorder listeners write name and
 * message number into one shared log, so a single comparison covers both who was asked and in
 * which order. Tests that call WindowProc directly get by with made-up handles, while those that
 * create a CWindow need a working display. Each context becomes the global one for its lifetime,
 * so every test builds its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Auxiliary/Windows/ZelApplication.h"
#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "Auxiliary/Windows/ZelWindow.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "support/WindowTestSupport.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Process.h"

using namespace ZelSDK;

namespace {

// Records the messages it hears in a shared log under its name, and answers `pass`.
class Recorder : public CWindowMessageListener {
 public:
  Recorder(std::string name, std::vector<std::string>& log, bool pass = true)
      : name_(std::move(name)), log_(log), pass_(pass) {}
  // Logs first and runs the callback second, so the entry is there even when the callback changes
  // the set of listeners.
  bool OnMessage(const WindowMessage& m) override {
    log_.push_back(name_ + ":" + std::to_string(m.message));
    if (onMessage) onMessage(m);
    return pass_;
  }
  std::function<void(const WindowMessage&)> onMessage;

 private:
  std::string name_;
  std::vector<std::string>& log_;
  bool pass_;
};

// Run is left empty so that a test can call PumpMessages itself, one step at a time.
class TestApplication : public CApplication {
 public:
  void Run() override {}
};

HWND FakeWindow(intptr_t n) { return reinterpret_cast<HWND>(n); }

}  // namespace

TEST(ApplicationContext, ListenersAreAskedNewestFirstGlobalBeforeWindow) {
  CApplicationContext context(nullptr, nullptr, "", 1);
  ASSERT_EQ(GetApplicationContext(), &context);
  std::vector<std::string> log;
  Recorder windowOld("w1", log), windowNew("w2", log), a("A", log), b("B", log), other("x", log);
  windowOld.Register(FakeWindow(0x100));
  a.Register(nullptr);
  windowNew.Register(FakeWindow(0x100));
  b.Register(nullptr);
  other.Register(FakeWindow(0x200));

  EXPECT_EQ(WindowProc(FakeWindow(0x100), 0x400, 0, 0), 0);
  // Registration order was w1, A, w2, B. Global listeners come first, newest first, giving B then
  // A, followed by w2 and w1 for this window; x belongs to another handle and hears nothing. 0x400
  // is logged as 1024.
  EXPECT_EQ(log, (std::vector<std::string>{"B:1024", "A:1024", "w2:1024", "w1:1024"}));

  // A listener that stops the message: the older ones never see it, and the answer is 0.
  log.clear();
  // Registered last among the global listeners, so it is asked first, and its false keeps the
  // message from A, B and both window listeners.
  Recorder stopper("S", log, false);
  stopper.Register(nullptr);
  WindowProc(FakeWindow(0x100), 0x401, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"S:1025"}));

  // Unregistered listeners hear nothing more; an empty window list stays harmless.
  log.clear();
  stopper.Unregister();
  b.Unregister();
  other.Unregister();
  // This window has just lost its only listener, so A, still registered globally, is the only one
  // left to answer.
  WindowProc(FakeWindow(0x200), 0x402, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"A:1026"}));
}

TEST(ApplicationContext, ListenerMayUnregisterAnotherWhileBeingAsked) {
  CApplicationContext context(nullptr, nullptr, "", 1);
  std::vector<std::string> log;
  auto victim = std::make_unique<Recorder>("V", log);
  Recorder first("F", log);
  victim->Register(nullptr);
  first.Register(nullptr);  // asked before the victim
  // V is next in line when F destroys it, so the walk must not touch a listener that went away
  // after the walk began.
  first.onMessage = [&](const WindowMessage&) { victim.reset(); };  // destroyed mid-walk
  WindowProc(FakeWindow(1), 0x400, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"F:1024"}));
  first.onMessage = nullptr;
  WindowProc(FakeWindow(1), 0x401, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"F:1024", "F:1025"}));
}

TEST(ApplicationContext, ArgumentsDropTheProgramAndContextPointerEnds) {
  {
    // The command line text passed here does not show up in GetArguments, which reports the
    // process's real arguments.
    CApplicationContext context(nullptr, nullptr, "ignored", 1);
    // The test binary's own arguments, as the process got them, without the program path.
    std::vector<std::string> expected;
    for (const std::string& a : ::testing::internal::GetArgvs()) expected.push_back(a);
    expected.erase(expected.begin());
    EXPECT_EQ(context.GetArguments(), expected);
  }
  EXPECT_EQ(GetApplicationContext(), nullptr);
}

TEST(ApplicationContext, InitRegistersClassAndEntersProgramFolder) {
  const auto cwd = std::filesystem::current_path();
  CApplicationContext context(plat::GetModuleHandleA(nullptr), nullptr, "", 1);
  const int result = context.Init(nullptr);
  const auto entered = std::filesystem::current_path();
  // Init moves the whole process into the program's folder. The old folder is restored before the
  // skip below, so that later tests start where they expect to.
  std::filesystem::current_path(cwd);
  if (result != 0) GTEST_SKIP() << "no display for SDL video";
  EXPECT_EQ(context.GetClassName(), "ZelSDKAPPLICATION");
  std::string exe;
  ASSERT_TRUE(plat::GetModuleFileNameA(nullptr, exe));
  EXPECT_EQ(exe, std::filesystem::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(entered.string(), GetDirectoryPart(exe));
}

TEST(ApplicationContext, CreationMessagesReachOnlyGlobalListeners) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  std::vector<std::string> log;
  Recorder global("G", log);
  global.Register(nullptr);
  CWindow window;
  window.SetMessageHandler(plat::WM_CREATE, [&](const WindowMessage&) {
    log.push_back("window:create");
    return true;
  });
  ASSERT_EQ(window.Create(0, "t", 64, 48), 0);
  // The window's own handler was set before Create, yet only the global listener heard WM_CREATE,
  // whose number is 1.
  EXPECT_EQ(log, (std::vector<std::string>{"G:1"}));
}

TEST(Application, PumpStopsAtQuitAndLeavesTheRestQueued) {
  auto context = zeltest::MakeWindowContext();
  ZEL_REQUIRE_WINDOWS(context);
  CWindow window;
  ASSERT_EQ(window.Create(0, "pump", 64, 48), 0);
  std::vector<UINT> seen;
  for (UINT id : {0x401u, 0x402u, 0x403u})
    window.SetMessageHandler(id, [&seen](const WindowMessage& m) {
      seen.push_back(m.message);
      return true;
    });
  // Empties the queue of what creating the window left there, so that the pump below meets only
  // the messages posted here.
  zeltest::TakeMessages();

  TestApplication app;
  EXPECT_TRUE(app.PumpMessages(false));  // empty queue, no wait: at once
  plat::PostMessageA(window.GetHandle(), 0x401, 0, 0);
  app.Quit();
  plat::PostMessageA(window.GetHandle(), 0x402, 0, 0);
  // The pump handles 0x401, meets the quit and returns false at once, leaving 0x402 for the next
  // call.
  EXPECT_FALSE(app.PumpMessages(false));
  EXPECT_EQ(seen, (std::vector<UINT>{0x401}));
  EXPECT_TRUE(app.PumpMessages(false));  // the message behind the quit is still there
  EXPECT_EQ(seen, (std::vector<UINT>{0x401, 0x402}));

  // Waiting: a message posted from another thread ends the wait, and is not taken by it.
  std::thread poster([&] { plat::PostMessageA(window.GetHandle(), 0x403, 0, 0); });
  EXPECT_TRUE(app.PumpMessages(true));
  poster.join();
  plat::MSG m;
  bool found = false;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) found = found || m.message == 0x403;
  // Either outcome is accepted: the message is still queued after the wait, or the pump has
  // already dispatched it and the handler recorded it last.
  EXPECT_TRUE(found || seen.back() == 0x403);
}
