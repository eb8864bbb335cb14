#include "shell/WinMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "Auxiliary/Windows/ZelSingleInstanceMutex.h"
#include "Auxiliary/ZelEdition.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Process.h"
#include "platform/win32/Window.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSettingsDialog.h"
#include "shell/ZelTestStart.h"

namespace ZelGame {

int WinMain(int, char**) {
  ZelSDK::CSingleInstanceMutex mutex;
  // Another copy holds the name: end at once with 0, without a window. When the lock cannot be made at
  // all (its folder is not writable) the player is told why, and the program ends with a failure code.
  const int held = mutex.Create(ZelSDK::Edition().mutexName, true);
  if (held != 0) {
    mutex.Close();
    if (held == 2) return 0;
    std::fprintf(stderr, "the single-instance lock %s cannot be made\n",
                 plat::MutexLockPath(ZelSDK::Edition().mutexName).c_str());
    plat::MessageBoxA(nullptr, "多重起動を防ぐロックファイルを作成できないため、起動できません。\n"
                      "ロックファイルのフォルダ (XDG_RUNTIME_DIR か /tmp) に書き込めるか確かめてください。",
                      nullptr, plat::MB_OK);
    return 1;
  }
  // Starts without the settings dialog (end-to-end runs, scripted starts): the stored settings are taken
  // as they are.
  if (const char* accept = std::getenv("ZEL_ACCEPT_SETTINGS"); accept && std::strcmp(accept, "1") == 0)
    SetSettingsDialogHook(&AcceptStoredSettings);
  // Test runs: one frame of the clock per main-loop pass.
  InstallTestClock();
  plat::HINSTANCE instance = plat::GetModuleHandleA(nullptr);
  {
    ZelSDK::CApplicationContext context(instance, nullptr, plat::GetCommandLineA(), plat::SW_SHOWNORMAL);
    if (context.Init(nullptr) == 0) {
      // The application holds the whole settings record by value: it lives in a scope of its own.
      auto application = std::make_unique<CGameApplication>();
      static_cast<ZelSDK::IApplication&>(*application).Run();
      application.reset();
    }
  }
  mutex.Close();
  return 0;
}

}  // namespace ZelGame
