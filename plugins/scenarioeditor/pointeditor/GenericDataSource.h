#pragma once

#include "plugins/scenarioeditor/pointeditor/TaggedTextSource.h"

namespace QtSep
{

/// The generic data of an entity, or of the scenario under id 0: rows of time, tag and data, where the
/// data may be empty. A commit deletes every tag that the host holds and creates one item per row.
class GenericDataSource : public TaggedTextSource
{
  Q_OBJECT

public:
  explicit GenericDataSource(const kelCore::UnitContextFormatter& formatter);

private:
  bool readsEntity_(uint64_t) const override { return true; }
  std::vector<TextPoint> readPoints_(uint64_t id) const override;
  bool replaceInHost_(const std::vector<TextPoint>& points) override;
};

}
