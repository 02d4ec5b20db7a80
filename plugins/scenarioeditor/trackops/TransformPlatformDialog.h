#pragma once

#include <map>
#include <memory>
#include <vector>
#include <QDialog>
#include <QStringList>
#include "core/geodesy/CoordinateSystem.h"

class QCheckBox;
class QDoubleSpinBox;

namespace QtSep
{

class Ui_TransformPlatformDialog;

/**
 * The modal dialog of "Transform Platform...": one coordinate system and, for each of the ten point
 * components (time, three position components, three orientation angles, three velocity components),
 * whether it is transformed and its multiplication and addition values. OK is enabled while a ticked
 * row changes something. The rows are labelled in the terms of the chosen system.
 */
class TransformPlatformDialog : public QDialog
{
  Q_OBJECT

public:
  /// One component's widgets; the dialog owns them.
  struct Row
  {
    Row(QCheckBox* check, QDoubleSpinBox* multiplication, QDoubleSpinBox* addition)
      : check(check), multiplication(multiplication), addition(addition)
    {
    }

    QCheckBox* check;
    QDoubleSpinBox* multiplication;
    QDoubleSpinBox* addition;
  };

  /// One component's choice: value times multiplication plus addition when ticked.
  struct Coefficients
  {
    Coefficients(bool ticked, double multiplication, double addition)
      : ticked(ticked), multiplication(multiplication), addition(addition)
    {
    }

    bool ticked;
    double multiplication;
    double addition;
  };

  explicit TransformPlatformDialog(QWidget* parent);
  ~TransformPlatformDialog() override;
  TransformPlatformDialog(const TransformPlatformDialog&) = delete;
  TransformPlatformDialog& operator=(const TransformPlatformDialog&) = delete;

  /// The chosen system; LLA while none is chosen.
  kelCore::CoordinateSystem coordinateSystem() const;
  /// Appends the ten rows' choices in component order.
  void getCoefficients(std::vector<Coefficients>& coefficients) const;

private slots:
  void updateLabels_();
  void updateEnable_();

private:
  /// Stores "Time" and the nine labels as the system's row texts.
  void addLabels_(kelCore::CoordinateSystem system, const QString& first, const QString& second,
    const QString& third, const QString& yaw, const QString& pitch, const QString& roll, const QString& xVelocity,
    const QString& yVelocity, const QString& zVelocity);

  std::unique_ptr<Ui_TransformPlatformDialog> ui_;
  std::vector<Row> rows_;
  std::map<kelCore::CoordinateSystem, QStringList> labels_;
};

}
