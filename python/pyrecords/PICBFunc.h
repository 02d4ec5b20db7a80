#pragma once

#include "pluginapi/DOVeriCategoryData.h"
#include "python/common/PyCallbackContext.h"

// The data API's call-backs as classes that Python subclasses. Each captures the plug-in context
// current when it is made; its wrap_handle runs handle under that context. The host reaches
// wrap_handle through the trampolines below, which take the object as their user data.

/// Told when the category data of an entity changes.
class PICBFuncCategoryDataChange : public PyBinding::CapturedContext
{
public:
  virtual ~PICBFuncCategoryDataChange() = default;
  virtual void handle(DOVeri::UniqueID_t entityId) = 0;

  /// Runs handle under the captured context.
  void wrap_handle(DOVeri::UniqueID_t entityId)
  {
    const PyBinding::ContextOverride override(capturedContext());
    handle(entityId);
  }
};

/// Shown each platform point before the host takes it in; it may change the point, and answers 0 to
/// let the next call-back see it.
class PICBFuncPreAuthPlatformData : public PyBinding::CapturedContext
{
public:
  virtual ~PICBFuncPreAuthPlatformData() = default;
  virtual int handle(DOVeri::UniqueID_t platformId, DOVeri::PIPlatformPoint* point) = 0;

  /// Runs handle under the captured context and answers its result.
  int wrap_handle(DOVeri::UniqueID_t platformId, DOVeri::PIPlatformPoint* point)
  {
    const PyBinding::ContextOverride override(capturedContext());
    return handle(platformId, point);
  }
};

inline void cwrap_regCBCategoryDataChange(DOVeri::UniqueID_t entityId, void* userData)
{
  static_cast<PICBFuncCategoryDataChange*>(userData)->wrap_handle(entityId);
}

inline int cwrap_regCBPreAuthorizePlatformData(DOVeri::UniqueID_t platformId, DOVeri::PIPlatformPoint* point,
                                               void* userData)
{
  return static_cast<PICBFuncPreAuthPlatformData*>(userData)->wrap_handle(platformId, point);
}

/// Registers the handler for the entity's category data changes; the registration's handle.
inline DOVeri::PICBRegistrationPtr_t wrap_regCBCategoryDataChange(DOVeri::UniqueID_t id,
                                                                  PICBFuncCategoryDataChange* handler)
{
  return DOVeri::regCBCategoryDataChange(id, cwrap_regCBCategoryDataChange, handler);
}

/// Registers the handler for the platform's incoming points; the registration's handle.
inline DOVeri::PICBRegistrationPtr_t wrap_regCBPreAuthorizePlatformData(DOVeri::UniqueID_t id,
                                                                        PICBFuncPreAuthPlatformData* handler)
{
  return DOVeri::regCBPreAuthorizePlatformData(id, cwrap_regCBPreAuthorizePlatformData, handler);
}
