#pragma once

#include "plugins/scenarioeditor/pointeditor/TaggedTextSource.h"

namespace QtSep
{

/// The category data of an entity: rows of time (static allowed), category name and value. The scenario
/// (id 0) has none: the source stays empty for it and writes nothing. A commit removes every item that
/// the host holds and adds one item per row.
class CategoryDataSource : public TaggedTextSource
{
  Q_OBJECT

public:
  explicit CategoryDataSource(const kelCore::UnitContextFormatter& formatter);

private:
  bool readsEntity_(uint64_t id) const override { return id != 0; }
  std::vector<TextPoint> readPoints_(uint64_t id) const override;
  bool replaceInHost_(const std::vector<TextPoint>& points) override;
};

}
