#pragma once

#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * Hooking and unhooking entities and watching the hooks (code 445). Hook
 * observers belong to the plug-in, which removes them before destroying
 * them. Unanswered, the calls return 1, isEntityHooked false, and
 * getEntityHooks leaves its list untouched.
 */
namespace PIORVANE
{

/// Called by the host on its GUI thread when the hook state of an entity changes.
class HookObserver
{
public:
  virtual ~HookObserver() = default;
  /// The entity was hooked.
  virtual void hooked(DOVeri::UniqueID_t id) = 0;
  /// The entity was unhooked.
  virtual void unhooked(DOVeri::UniqueID_t id) = 0;
};

/// Fills hooks with the hooked entities.
void getEntityHooks(std::vector<DOVeri::UniqueID_t>& hooks);
/// Hooks (true) or unhooks (false) the entity.
int setEntityHooked(DOVeri::UniqueID_t entityId, bool hook);
/// Whether the entity is hooked; false when unanswered.
bool isEntityHooked(DOVeri::UniqueID_t entityId);
/// Unhooks every entity.
int unhookAllEntities();
/// Registers the observer until removeHookObserver.
int registerHookObserver(HookObserver* observer);
/// Removes a registered observer.
int removeHookObserver(HookObserver* observer);

}
