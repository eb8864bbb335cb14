#pragma once
// The virtual key codes that the adventure scene's menus and shortcuts read (CKeyboard::IsPressed).
namespace ZelGame::AdvKey {

constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kF5 = 0x74;
constexpr int kF6 = 0x75;

}  // namespace ZelGame::AdvKey
