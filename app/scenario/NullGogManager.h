/*
 * Answers GOG requests without keeping any state: lookups and loads give a null pointer and
 * observers are dropped. Scenario holds one so that its manager pointer is never null, and
 * recognises it by dynamic_cast when another manager is installed.
 */
#pragma once

#include "kelUtil/GogManager.h"

namespace Orvane { namespace Scenario {

/// The GOG manager in place until an extension installs one: it holds and loads nothing.
class NullGogManager final : public kelUtil::GogManager
{
public:
  std::shared_ptr<kelUtil::GogObject> getGog(const std::string&) const override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> getAttachedGog(const std::string&, uint64_t) const override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> getGogPtr(const kelUtil::GogObject*) const override { return nullptr; }
  // The vector is not cleared, so entries the caller left in it stay.
  void getLoadedGogs(std::vector<std::shared_ptr<kelUtil::GogObject>>&) const override {}
  void getProvisionalGogs(std::vector<std::shared_ptr<kelUtil::GogObject>>&) const override {}
  bool isValidGog(const kelUtil::GogObject*) const override { return false; }
  bool isProvisionalGog(const kelUtil::GogObject*) const override { return false; }
  std::shared_ptr<kelUtil::GogObject> loadGog(const std::string&, bool) override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> loadAttachedGog(const std::string&, uint64_t, bool) override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> loadGog(std::istream&, uint64_t) override { return nullptr; }
  int deleteGog(const kelUtil::GogObject*) override { return 1; }
  void deleteAllGogs() override {}
  // An observer added here is not carried over to a manager installed later.
  void addGogObserver(std::shared_ptr<GogChangeObserver>) override {}
  void removeGogObserver(std::shared_ptr<GogChangeObserver>) override {}
};

} }
