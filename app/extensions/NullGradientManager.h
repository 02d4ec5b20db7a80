/*
 * Answers as a gradient manager that holds nothing: both sizes are zero, lookups give null or
 * empty values, and no call leaves any state behind.
 */
#pragma once

#include "pluginapi/GradientManager.h"

namespace Orvane { namespace Extensions {

/// An empty model without gradients that never signals.
class NullGradientManager : public GradientManager
{
  Q_OBJECT

public:
  int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
  int columnCount(const QModelIndex& = QModelIndex()) const override { return 0; }
  QVariant data(const QModelIndex&, int = Qt::DisplayRole) const override { return {}; }
  const kelQt::ColorGradient* getGradient(const QString&) const override { return nullptr; }
  QStringList getGradientNames() const override { return {}; }
  // Gives 1 without storing the gradient, so a getGradient for the same name afterwards still
  // gives null.
  int addGradient(const QString&, const kelQt::ColorGradient&) override { return 1; }
  void showGradientInKey(const QString&, const QString&, double, double) override {}
  QString gradientKeyName() const override { return {}; }
};

} }
