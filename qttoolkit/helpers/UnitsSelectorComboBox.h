#pragma once

#include <memory>
#include <QComboBox>
#include "qttoolkit/helpers/UnitTypes.h"

namespace kelCore
{
class UnitsRegistry;
}

namespace kelQt
{

/**
 * A combo box offering the units of one family, from a units registry (its own default registry
 * unless one is handed in, which then stays the caller's), and holding one current unit. Setting a
 * unit of another family refills the box; setting a unit or choosing an entry announces the
 * current unit with unitsChanged. GUI thread only.
 */
class UnitsSelectorComboBox : public QComboBox
{
  Q_OBJECT
  Q_PROPERTY(kelCore::Units units READ units WRITE setUnits)

public:
  explicit UnitsSelectorComboBox(QWidget* parent = nullptr);
  ~UnitsSelectorComboBox() override;

  /// Uses the registry for the next refill; null means a new default registry of the selector's own.
  void setUnitsRegistry(const kelCore::UnitsRegistry* registry);
  /// The current unit; the invalid unit until one is set or chosen.
  kelCore::Units units() const;

public slots:
  /// Makes the unit current (nothing for a unit equal to it), refilling when its family differs.
  void setUnits(const kelCore::Units& units);

signals:
  void unitsChanged(const kelCore::Units& units);

private slots:
  void emitUnitsOnCurrentChange_(int newCurrent);

private:
  const kelCore::UnitsRegistry* registry_ = nullptr;
  /// The default units' registry, made when none is given.
  std::unique_ptr<const kelCore::UnitsRegistry> ownRegistry_;
  kelCore::Units units_;
};

}
