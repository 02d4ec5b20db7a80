#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

namespace kelQt { class ColorGradient; }

namespace Orvane { namespace Extensions {

/// The named colour gradients, as a table model, and the one the view's colour key shows.
class GradientManager : public QAbstractTableModel
{
  Q_OBJECT

public:
  using QAbstractTableModel::QAbstractTableModel;

  /// The named gradient; null when there is none.
  virtual const kelQt::ColorGradient* getGradient(const QString& name) const = 0;
  /// The names of all gradients.
  virtual QStringList getGradientNames() const = 0;
  /// Adds a gradient under the name: 0 added, any other value not.
  virtual int addGradient(const QString& name, const kelQt::ColorGradient& gradient) = 0;
  /// Shows the named gradient in the view's colour key over the value range.
  virtual void showGradientInKey(const QString& name, const QString& unitsLabel, double minimum, double maximum) = 0;
  /// The name of the gradient the colour key shows.
  virtual QString gradientKeyName() const = 0;

signals:
  /// A gradient was added.
  void gradientAdded(const QString& name);
  /// A gradient was removed.
  void gradientRemoved(const QString& name);
  /// A gradient was changed.
  void gradientUpdated(const QString& name);
  /// A gradient was renamed.
  void gradientRenamed(const QString& oldName, const QString& newName);
};

} }
