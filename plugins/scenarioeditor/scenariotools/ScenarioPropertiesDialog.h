#pragma once

#include <cstdint>
#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace kelQt
{
class ColorWidget;
}

namespace QtSep
{

/**
 * "New Scenario" or "Edit Scenario": the reference year, origin, tangent plane, source, description,
 * classification with its colour, and wind. It fills its fields from the loaded scenario (or with the defaults
 * of a new one) and hands the values out; it writes nothing. A field shows the stored value even outside its
 * usual range, and until the user edits it the accessor returns the stored value exactly, not the value
 * rounded to the field's two decimals.
 */
class ScenarioPropertiesDialog : public QDialog
{
  Q_OBJECT

public:
  ScenarioPropertiesDialog(bool newScenario, QWidget* parent);

  int referenceYear() const;
  /// Latitude and longitude (radians) and altitude (metres).
  void referenceOrigin(double& latitude, double& longitude, double& altitude) const;
  /// X and Y (metres) and angle (radians).
  void tangentPlaneOffsets(double& x, double& y, double& angle) const;
  QString source() const;
  QString description() const;
  QString classification() const;
  /// Red in the top byte, alpha in the low byte.
  uint32_t classificationColor() const;
  /// Metres per second.
  double windSpeed() const;
  /// Radians.
  double windDirection() const;

private:
  /// A numeric field with the value it was loaded with, in storage units.
  struct Field
  {
    QDoubleSpinBox* box = nullptr;
    double scale = 1.0;   ///< shown units per stored unit
    double inverse = 1.0; ///< stored units per shown unit
    double stored = 0.0;
    double shown = 0.0;
  };

  /// Builds the field's spin box: right-aligned, two decimals.
  void makeField_(Field& field, const char* name, const QString& suffix, double minimum, double maximum, bool angle);
  /// Shows the stored value, widening the range to hold it; an unset value shows the range's start.
  static void load_(Field& field, double stored);
  /// The stored value while the field shows what it was loaded with, else the edited one.
  static double value_(const Field& field);

  QSpinBox* referenceYearSpinBox_;
  Field latitude_;
  Field longitude_;
  Field altitude_;
  Field xOffset_;
  Field yOffset_;
  Field angleOffset_;
  Field windSpeed_;
  Field windDirection_;
  QLineEdit* sourceLineEdit_;
  QLineEdit* descriptionLineEdit_;
  QLineEdit* classificationLineEdit_;
  kelQt::ColorWidget* classificationColorWidget_;
};

}
