#include "Graphic/ZelDeviceResource.h"

#include <set>

#include "Auxiliary/ZelCriticalSection.h"

namespace ZelSDK {
namespace {

struct ResourceSet {
  CCriticalSection lock;
  std::set<CDeviceResource*> members;
};

// Made on first use so that resources made during static initialisation find it.
ResourceSet& Set() {
  static ResourceSet* set = new ResourceSet;  // never destroyed: resources may outlive static destruction
  return *set;
}

}  // namespace

CDeviceResource::CDeviceResource() {
  CScopedLock lock(Set().lock);
  Set().members.insert(this);
}

CDeviceResource::CDeviceResource(const CDeviceResource&) : CDeviceResource() {}

CDeviceResource::~CDeviceResource() { LeaveDeviceResourceSet(); }

void CDeviceResource::LeaveDeviceResourceSet() {
  CScopedLock lock(Set().lock);
  Set().members.erase(this);
}

void CDeviceResource::NotifyDeviceLost() {
  CScopedLock lock(Set().lock);
  for (CDeviceResource* r : Set().members) r->OnDeviceLost();
}

void CDeviceResource::NotifyDeviceReset() {
  CScopedLock lock(Set().lock);
  for (CDeviceResource* r : Set().members) r->OnDeviceReset();
}

size_t CDeviceResource::Count() {
  CScopedLock lock(Set().lock);
  return Set().members.size();
}

}  // namespace ZelSDK
