#pragma once

#include <memory>
#include <string>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelVis/ElevationQueryProxy.h"
#include "kelVis/StatsTimer.h"
#include "extensions/labelcontent/labels/EntityLabelCallback.h"
#include "extensions/labelcontent/labels/UnitRegistryBridge.h"

namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace LabelContent {

/// What the labels of one label owner share: the unit context that every
/// label rewrites and the formatter over it, kept at the unit registry's
/// reference year, datum converter, time format and time precision; the
/// terrain queries of heights above terrain; the statistics timer that
/// measures the labels; and the entity data and scene.
class LabelEnvironment
{
public:
  /// The labels of `provider`'s scenario, timed under `timerName` on its main view.
  LabelEnvironment(const Orvane::Extensions::ServiceProvider& provider, const std::string& timerName);
  ~LabelEnvironment();

  LabelEnvironment(const LabelEnvironment&) = delete;
  LabelEnvironment& operator=(const LabelEnvironment&) = delete;

  const LabelSources& sources() const { return sources_; }
  const kelCore::TextFormatter& formatter() const { return formatter_; }
  kelCore::UnitContext& units() { return units_; }
  kelVis::ElevationQueryProxy* elevation() { return elevation_.get(); }
  kelVis::StatsTimer& statsTimer() { return statsTimer_; }

private:
  kelCore::UnitContextAdapter units_;
  kelCore::UnitContextFormatter formatter_;
  kelVis::StatsTimer statsTimer_;
  std::unique_ptr<kelVis::ElevationQueryProxy> elevation_;
  LabelSources sources_;
  std::unique_ptr<UnitRegistryBridge> registry_;
};

} }
