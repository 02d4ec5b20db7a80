/*
 * Answers hook calls without keeping any state: status calls give 1 and observers are dropped.
 */
#pragma once

#include "app/extensions/HookManager.h"

namespace Orvane { namespace Extensions {

/// No entity is hooked and nothing can be.
class NullHookManager : public HookManager
{
public:
  // The vector is not cleared, so entries the caller left in it remain.
  void getEntityHooks(std::vector<uint64_t>&) override {}
  int setEntityHooked(uint64_t, bool) override { return 1; }
  bool isEntityHooked(uint64_t) override { return false; }
  int unhookAllEntities() override { return 1; }
  int registerHookObserver(PluginClientData*, PIORVANE::HookObserver*) override { return 1; }
  int removeHookObserver(PIORVANE::HookObserver*) override { return 1; }
  // Keeps no reference, so registering does not prolong the observer's life.
  void registerRightClickObserver(std::shared_ptr<HookRightClickObserver>) override {}
  void removeRightClickObserver(std::shared_ptr<HookRightClickObserver>) override {}
};

} }
