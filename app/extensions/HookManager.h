#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class PluginClientData;
namespace PIORVANE { class HookObserver; }

namespace Orvane { namespace Extensions {

/// Which entities are hooked (attached to the mouse-over display), with observers of the hooks.
/// Status results are 0 done and any other value not done.
class HookManager
{
public:
  /// Hears right clicks on hooked entities.
  class HookRightClickObserver
  {
  public:
    virtual ~HookRightClickObserver() = default;
    /// A hooked entity was right-clicked at the view position (pixels).
    virtual void hookRightClick(uint64_t entityId, int x, int y) = 0;
  };

  virtual ~HookManager() = default;

  /// Appends the ids of the hooked entities.
  virtual void getEntityHooks(std::vector<uint64_t>& entities) = 0;
  /// Hooks or unhooks an entity.
  virtual int setEntityHooked(uint64_t entityId, bool hooked) = 0;
  /// Whether the entity is hooked.
  virtual bool isEntityHooked(uint64_t entityId) = 0;
  /// Unhooks every entity.
  virtual int unhookAllEntities() = 0;
  /// Registers a plug-in's observer of hook changes.
  virtual int registerHookObserver(PluginClientData* plugin, PIORVANE::HookObserver* observer) = 0;
  /// Removes a plug-in's observer.
  virtual int removeHookObserver(PIORVANE::HookObserver* observer) = 0;
  /// Registers an observer of right clicks on hooked entities.
  virtual void registerRightClickObserver(std::shared_ptr<HookRightClickObserver> observer) = 0;
  /// Removes a right-click observer.
  virtual void removeRightClickObserver(std::shared_ptr<HookRightClickObserver> observer) = 0;
};

} }
