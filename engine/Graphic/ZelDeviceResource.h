#pragma once
// Objects holding things that a device reset destroys. Every CDeviceResource is a member of one
// process-wide set while it lives; a screen-mode change tells every member that the device is lost before
// the reset and that it is back afterwards.
#include <cstddef>

namespace ZelSDK {

class CDeviceResource {
 public:
  CDeviceResource();
  CDeviceResource(const CDeviceResource& other);
  CDeviceResource& operator=(const CDeviceResource&) { return *this; }
  virtual ~CDeviceResource();

  // Release everything that lives in the device's default pool.
  virtual void OnDeviceLost() = 0;
  // Recreate it; 0 on success.
  virtual int OnDeviceReset() = 0;
  // Drop the object's device data for good.
  virtual void Release() = 0;

  // Walk the set in address order under its lock (objects made or destroyed on other threads meanwhile
  // wait for the walk to end). Callbacks must not create or destroy device resources.
  static void NotifyDeviceLost();
  static void NotifyDeviceReset();
  // Members of the set now (for tests and diagnostics).
  static size_t Count();

 protected:
  // Takes the object out of the set (waiting for a walk in progress to end); later calls do nothing.
  // Every class that overrides the callbacks calls this first in its destructor: once the derived part is
  // being torn down, a walk on another thread must no longer reach the object, whose callbacks would then
  // run on a half-destroyed object (or be the base's pure virtuals).
  void LeaveDeviceResourceSet();
};

}  // namespace ZelSDK
