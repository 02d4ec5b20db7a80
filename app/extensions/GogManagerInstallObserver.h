#pragma once

#include <memory>

namespace kelUtil { class GogManager; }

namespace Orvane { namespace Extensions {

/// Told whenever a GOG manager is installed in the scenario, also when the null default comes back.
class GogManagerInstallObserver
{
public:
  virtual ~GogManagerInstallObserver() = default;
  /// The manager installed now; never null.
  virtual void onGogManagerInstalled(std::shared_ptr<kelUtil::GogManager> manager) = 0;
};

} }
