#pragma once

#include <cstdint>
#include <QList>
#include <QObject>
#include <QVariant>

class QtProperty;
namespace kelData { class DataStore; }
namespace kelQt { class EntityTreeComposite; }

namespace Orvane::Dictionary
{

/// The entities a preference edit applies to, as the preference trees, strategies and editors see them.
class SelectionsProvider : public QObject
{
  Q_OBJECT

public:
  ~SelectionsProvider() override;
  /// The store the ids belong to.
  virtual kelData::DataStore* dataStore() const = 0;
  /// The ids, in the provider's order.
  virtual QList<uint64_t> selectedItems() const = 0;

signals:
  void selectionChanged(const Orvane::Dictionary::SelectionsProvider& provider);

protected slots:
  void emitSelectionChanged_();
};

/// The selection of an entity list.
class EntityTreeSelections : public SelectionsProvider
{
  Q_OBJECT

public:
  EntityTreeSelections(kelQt::EntityTreeComposite* composite, kelData::DataStore* dataStore);
  ~EntityTreeSelections() override;

  /// Follows the list and store; a changed pair reconnects and announces the selection once.
  void set(kelQt::EntityTreeComposite* composite, kelData::DataStore* dataStore);
  kelData::DataStore* dataStore() const override;
  /// The list's selected ids; empty without a list.
  QList<uint64_t> selectedItems() const override;

private:
  kelQt::EntityTreeComposite* composite_ = nullptr;
  kelData::DataStore* dataStore_ = nullptr;
};

/// Hears every value change of a field editor; the property managers of a tree report to it.
class FieldGuiUpdateListener : public QObject
{
  Q_OBJECT

public:
  ~FieldGuiUpdateListener() override;
  /// The entities an edit applies to; may be null.
  virtual const SelectionsProvider* currentSelections() const = 0;

public slots:
  virtual void onValueChanged(QtProperty* property, const QVariant& value) = 0;
};

}
