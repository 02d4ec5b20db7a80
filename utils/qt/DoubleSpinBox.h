#pragma once

#include <QDoubleSpinBox>

namespace UTILS
{

/**
 * A floating-point spin box that keeps its value at full precision but shows fewer decimals: the base
 * class's own decimals are set as high as it allows, so that values are never rounded to what is shown.
 */
class DoubleSpinBox : public QDoubleSpinBox
{
  Q_OBJECT
  Q_PROPERTY(int displayPrecision READ displayPrecision WRITE setDisplayPrecision)

public:
  explicit DoubleSpinBox(QWidget* parent = nullptr);

  /// Digits shown after the decimal point; 2 by default.
  int displayPrecision() const;
  /// Shows the value with the number of digits after the decimal point.
  void setDisplayPrecision(int precision);

  /// The locale's fixed-point text of the value with the display precision; without shown group
  /// separators, values of 1000 or more lose the locale's group separators.
  QString textFromValue(double value) const override;

private:
  int displayPrecision_ = 2;
};

}
