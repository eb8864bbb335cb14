#pragma once
// The input-driver interfaces: a factory makes the keyboard, mouse and typed-character drivers that the
// per-frame state classes (CKeyboard, CMouse) read. Init answers 0 on success.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ZelSDK {

class IKeybordDriver;
class IMouseDriver;
class ICharCodeDriver;

class IInputDriver {
 public:
  virtual ~IInputDriver() = default;
  virtual std::shared_ptr<IKeybordDriver> CreateKeyboardDriver() = 0;
  virtual std::shared_ptr<IMouseDriver> CreateMouseDriver() = 0;
  virtual std::shared_ptr<ICharCodeDriver> CreateCharCodeDriver() = 0;
};

class IKeybordDriver {
 public:
  virtual ~IKeybordDriver() = default;
  virtual int Init() = 0;
  virtual void Release() = 0;
  // One bit per key (virtual-key code), set while the key is down.
  virtual void GetState(std::vector<bool>& keys) = 0;
  virtual int GetKeyCount() = 0;
};

class IMouseDriver {
 public:
  virtual ~IMouseDriver() = default;
  virtual int Init() = 0;
  virtual void Release() = 0;
  // Axis values (x, y, wheel) and button bits (left, right, middle).
  virtual void GetState(std::vector<int32_t>& axes, std::vector<bool>& buttons) = 0;
  virtual int GetAxisCount() = 0;
  virtual int GetButtonCount() = 0;
  virtual void HideCursor() = 0;
  virtual void ShowCursor() = 0;
  virtual bool IsCursorShown() = 0;
};

class ICharCodeDriver {
 public:
  virtual ~ICharCodeDriver() = default;
  virtual int Init() = 0;
  virtual void Release() = 0;
  // Called with every typed character byte (a double-byte character as two calls, lead byte first).
  virtual void SetCallback(std::function<void(unsigned int)> callback) = 0;
};

}  // namespace ZelSDK
