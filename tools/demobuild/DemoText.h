#pragma once
// The tints of the message window's frame pictures (system\txtwin001.png and txtwin002.png), shared with
// the tests that look for them on the screen. Type 1 or 2; column and row 0..2 of the 30-pixel cells.
#include <cstdint>

namespace zeldemo {

constexpr int kTextFrameBand = 6;  // pixels of a border cell's band along its outer edge
uint32_t TextFrameBackgroundTint(int type, int column, int row);
uint32_t TextFrameBorderTint(int type, int column, int row);

}  // namespace zeldemo
