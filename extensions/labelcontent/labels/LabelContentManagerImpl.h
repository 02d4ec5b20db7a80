#pragma once

#include <memory>
#include "kelVis/LabelContentManager.h"

namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace LabelContent {

class LabelEnvironment;
class PythonInterpreter;

/// Makes every entity's label callback over one label environment and one
/// label-script interpreter. Each callback keeps the manager alive, so a
/// label never outlives what it formats with.
class LabelContentManagerImpl : public kelVis::LabelContentManager
{
public:
  explicit LabelContentManagerImpl(const Orvane::Extensions::ServiceProvider& provider);

  osg::ref_ptr<kelVis::LabelContentCallback> createLabelContentCallback(kelData::ObjectId id) override;
  /// Empties the label scripts' GlobalCache.
  void reset();

protected:
  ~LabelContentManagerImpl() override;

private:
  class ManagedLabel;

  std::unique_ptr<LabelEnvironment> environment_;
  std::unique_ptr<PythonInterpreter> interpreter_;
};

} }
