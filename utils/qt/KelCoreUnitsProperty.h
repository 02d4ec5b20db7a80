#pragma once

#include <QList>
#include <QMap>
#include "qtpropertybrowser/QtPropertyBrowser.h"
#include "qttoolkit/helpers/UnitTypes.h"

namespace kelCore
{
class UnitsRegistry;
}

namespace kelQt
{
class UnitsSelectorComboBox;
}

namespace UTILS
{

/// Properties whose value is a unit of measure, unitless at first; the value text is the unit's name.
class KelCoreUnitsPropertyManager : public QtAbstractPropertyManager
{
  Q_OBJECT

public:
  explicit KelCoreUnitsPropertyManager(QObject* parent = nullptr);
  ~KelCoreUnitsPropertyManager() override;

  /// The property's unit; unitless for a property of another manager.
  const kelCore::Units& value(const QtProperty* property) const;

signals:
  void valueChanged(QtProperty* property, const kelCore::Units& units);

public slots:
  /// A unit of other scale, offset or family replaces the property's; names alone change nothing.
  void setValue(QtProperty* property, const kelCore::Units& units);

protected:
  QString valueText(const QtProperty* property) const override;
  void initializeProperty(QtProperty* property) override;
  void uninitializeProperty(QtProperty* property) override;

private:
  QMap<const QtProperty*, kelCore::Units> values_;
};

/// Units selector combo boxes of units properties, sharing the factory's registry (each its own
/// default registry without one), kept in step with their properties both ways.
class KelCoreUnitsSelectorFactory : public QtAbstractEditorFactory<KelCoreUnitsPropertyManager>
{
  Q_OBJECT

public:
  explicit KelCoreUnitsSelectorFactory(const kelCore::UnitsRegistry* registry, QObject* parent = nullptr);
  ~KelCoreUnitsSelectorFactory() override;

protected:
  void connectPropertyManager(KelCoreUnitsPropertyManager* manager) override;
  QWidget* createEditor(KelCoreUnitsPropertyManager* manager, QtProperty* property, QWidget* parent) override;
  void disconnectPropertyManager(KelCoreUnitsPropertyManager* manager) override;

private slots:
  void setGuiValue_(QtProperty* property, const kelCore::Units& units);
  void setValue_(const kelCore::Units& units);
  void removeEditor_(QObject* editor);

private:
  QMap<QtProperty*, QList<kelQt::UnitsSelectorComboBox*>> editors_;
  QMap<kelQt::UnitsSelectorComboBox*, QtProperty*> properties_;
  const kelCore::UnitsRegistry* registry_;
};

}
