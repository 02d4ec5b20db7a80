#pragma once

#include <string>
#include <QList>
#include "extensions/prefstool/tabs/PreferencesTab.h"
#include "extensions/prefstool/tabs/SelectionProviders.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "qtpropertybrowser/QtVariantProperty.h"

/// A fixed list of ids of a store.
class FixedSelections : public Orvane::Dictionary::SelectionsProvider
{
public:
  explicit FixedSelections(kelData::DataStore* store) : store_(store) {}
  kelData::DataStore* dataStore() const override { return store_; }
  QList<uint64_t> selectedItems() const override { return ids; }
  QList<uint64_t> ids;

private:
  kelData::DataStore* store_;
};

/// A preferences tab whose properties can be found by field name.
class PropertyLookupTab : public Orvane::PrefsTool::PreferencesTab
{
public:
  using PreferencesTab::PreferencesTab;

  /// The property of the field; null when the tab has none.
  QtVariantProperty* property(const std::string& name) const
  {
    return dynamic_cast<QtVariantProperty*>(propertyToName_.key(name, nullptr));
  }

  /// The field names of a group's properties, in the group's order.
  QStringList fieldsOf(QtProperty* group) const
  {
    QStringList names;
    for (QtProperty* property : group->subProperties())
      names.append(QString::fromStdString(propertyToName_.value(property)));
    return names;
  }
};
