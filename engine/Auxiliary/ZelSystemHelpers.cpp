/*
 * Answers from fixed codes: the version is the constant 255, so IsWindowsNT returns false.
 */
#include "Auxiliary/ZelSystemHelpers.h"

namespace ZelSDK {

int GetWindowsVersion() { return kWindowsOther; }

bool IsWindowsNT() { return GetWindowsVersion() > 0x1FFFF; }

bool IsBlockCompressedFormat(int format) { return format >= 50 && format <= 99; }

}  // namespace ZelSDK
