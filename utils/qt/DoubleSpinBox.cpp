#include <cmath>
#include "utils/qt/DoubleSpinBox.h"

namespace UTILS
{

DoubleSpinBox::DoubleSpinBox(QWidget* parent)
  : QDoubleSpinBox(parent)
{
  // The base class limits this to the most decimals a double can carry.
  setDecimals(1000);
}

int DoubleSpinBox::displayPrecision() const
{
  return displayPrecision_;
}

void DoubleSpinBox::setDisplayPrecision(int precision)
{
  displayPrecision_ = precision;
  // Setting the value redraws the text with the new precision.
  setValue(value());
}

QString DoubleSpinBox::textFromValue(double value) const
{
  QString text = locale().toString(value, 'f', displayPrecision_);
  if (!isGroupSeparatorShown() && std::fabs(value) >= 1000)
    text.remove(locale().groupSeparator());
  return text;
}

}
