#include "plugins/common/prefsfieldgui/SelectionsProvider.h"

#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace Orvane::Dictionary
{

SelectionsProvider::~SelectionsProvider() = default;

void SelectionsProvider::emitSelectionChanged_()
{
  emit selectionChanged(*this);
}

EntityTreeSelections::EntityTreeSelections(kelQt::EntityTreeComposite* composite, kelData::DataStore* dataStore)
{
  set(composite, dataStore);
}

EntityTreeSelections::~EntityTreeSelections() = default;

void EntityTreeSelections::set(kelQt::EntityTreeComposite* composite, kelData::DataStore* dataStore)
{
  if (composite == composite_ && dataStore == dataStore_)
    return;
  if (composite_)
    disconnect(composite_, &kelQt::EntityTreeComposite::itemsSelected, this, &EntityTreeSelections::emitSelectionChanged_);
  composite_ = composite;
  dataStore_ = dataStore;
  if (composite_)
    connect(composite_, &kelQt::EntityTreeComposite::itemsSelected, this, &EntityTreeSelections::emitSelectionChanged_);
  emitSelectionChanged_();
}

kelData::DataStore* EntityTreeSelections::dataStore() const
{
  return dataStore_;
}

QList<uint64_t> EntityTreeSelections::selectedItems() const
{
  return composite_ ? composite_->selectedItems() : QList<uint64_t>();
}

FieldGuiUpdateListener::~FieldGuiUpdateListener() = default;

}
