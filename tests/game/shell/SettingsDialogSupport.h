#pragma once
// The display the settings dialog asks about, faked for the dialog's model and view suites: every screen
// mode has a format unless a test clears it, and Direct3D starts unless a test makes it fail.
#include <cstdint>

#include "shell/ZelSettingsDialog.h"

namespace zeltest {

struct FakeDisplay : ZelGame::ISettingsDisplayQuery {
  int CreateDirect3D() override {
    ++creates;
    return createResult;
  }
  uint32_t GetDisplayFormat(int mode) override { return mode >= 0 && mode < 3 ? formats[mode] : 0; }
  int createResult = 0;
  uint32_t formats[3] = {23, 22, 22};
  int creates = 0;
};

}  // namespace zeltest
