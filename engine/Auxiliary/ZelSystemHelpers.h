#pragma once
// Windows version codes and the pixel-format family test shared by several parts of the engine.

namespace ZelSDK {

enum WindowsVersion {
  kWindows95 = 0x10000,
  kWindows98 = 0x10001,
  kWindowsMe = 0x10002,
  kWindowsNTBefore5 = 0x20000,
  kWindows2000Workstation = 0x20001,
  kWindows2000Server = 0x20002,
  kWindowsXPSmallBusiness = 0x20003,
  kWindowsXPWorkstation = 0x20004,
  kWindowsXPServer = 0x20005,
  kWindowsOther = 255,
};

// The running system as one of the codes above. Linux is none of the listed Windows versions: 255,
// the answer every Windows after XP gives as well.
int GetWindowsVersion();
// True for the NT codes 0x20000..0x20005 only.
bool IsWindowsNT();
// True for the block-compressed engine format codes 50..99.
bool IsBlockCompressedFormat(int format);

}  // namespace ZelSDK
