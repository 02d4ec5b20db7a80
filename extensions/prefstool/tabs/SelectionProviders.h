#pragma once

#include <memory>
#include <vector>
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"

namespace kelQt { class EntityFilter; }

namespace Orvane::PrefsTool
{

/// Every entity of the store that all filters of the creator's vector accept, in the store's order; the vector is read on every call.
class FilteringSelectionsProvider : public Orvane::Dictionary::SelectionsProvider
{
  Q_OBJECT

public:
  FilteringSelectionsProvider(kelData::DataStore* dataStore,
    const std::vector<std::unique_ptr<kelQt::EntityFilter>>& filters);
  ~FilteringSelectionsProvider() override;
  kelData::DataStore* dataStore() const override;
  QList<uint64_t> selectedItems() const override;

private:
  kelData::DataStore* dataStore_;
  const std::vector<std::unique_ptr<kelQt::EntityFilter>>& filters_;
};

/// The window's flag that makes its tabs ignore the store's notifications of their own edits.
class CallbackFilter
{
public:
  virtual ~CallbackFilter();
  bool block() const { return block_; }
  /// Stores the flag; the previous one.
  bool setBlock(bool block);

private:
  bool block_ = false;
};

}
