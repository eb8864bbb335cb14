#pragma once
// The application base: the game's application object derives from CApplication and supplies Run; the
// base pumps the window messages and quits.

namespace ZelSDK {

class IApplication {
 public:
  virtual ~IApplication() = default;
  virtual void Run() = 0;
  // Handles every waiting message; false when the quit message was taken. With wait set and the queue
  // empty, blocks until a message arrives (without taking it).
  virtual bool PumpMessages(bool wait) = 0;
  virtual void Quit() = 0;
};

class CApplication : public IApplication {
 public:
  bool PumpMessages(bool wait) override;
  // Posts the quit message with exit code 0.
  void Quit() override;
};

}  // namespace ZelSDK
