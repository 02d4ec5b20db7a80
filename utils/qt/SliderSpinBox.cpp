/*
 * Shows one number in a slider and a spin box. The spin box holds the value, limits and decimals;
 * the slider holds only a whole position, from 0 to a maximum that rescaleSlider_ derives from
 * them. setFromSlider_ and setFromSpinBox_ convert between the two, each blocking the signals of
 * the side it sets so that a change does not bounce back.
 */
#include <algorithm>
#include <cmath>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include "utils/qt/SliderSpinBox.h"

namespace UTILS
{

namespace
{
/// The most positions the slider is given.
constexpr double MAX_SLIDER_POSITIONS = 10000;
/// The most decimals the spin box shows.
constexpr int MAX_DECIMALS = 6;
}

SliderSpinBox::SliderSpinBox(QWidget* parent)
  : QWidget(parent),
    slider_(new QSlider(Qt::Horizontal, this)),
    spinBox_(new QDoubleSpinBox(this))
{
  spinBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  spinBox_->setAlignment(Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(slider_);
  layout->addWidget(spinBox_);

  spinBox_->setRange(0, 100);
  spinBox_->setValue(0);
  spinBox_->setSingleStep(1);
  spinBox_->setDecimals(0);
  slider_->setRange(0, 100);
  slider_->setValue(0);

  connect(slider_, &QSlider::valueChanged, this, &SliderSpinBox::setFromSlider_);
  connect(spinBox_, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SliderSpinBox::setFromSpinBox_);
  connect(spinBox_, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SliderSpinBox::valueChanged);
}

double SliderSpinBox::value() const
{
  return spinBox_->value();
}

double SliderSpinBox::minimum() const
{
  return spinBox_->minimum();
}

double SliderSpinBox::maximum() const
{
  return spinBox_->maximum();
}

double SliderSpinBox::singleStep() const
{
  return spinBox_->singleStep();
}

int SliderSpinBox::decimals() const
{
  return spinBox_->decimals();
}

QString SliderSpinBox::prefix() const
{
  return spinBox_->prefix();
}

QString SliderSpinBox::suffix() const
{
  return spinBox_->suffix();
}

bool SliderSpinBox::hasTracking() const
{
  return slider_->hasTracking();
}

bool SliderSpinBox::hasKeyboardTracking() const
{
  return spinBox_->keyboardTracking();
}

void SliderSpinBox::setValue(double value)
{
  value = std::min(std::max(value, minimum()), maximum());
  if (equal_(value, this->value()))
    return;
  spinBox_->setValue(value);
  emit valueChanged(value);
}

void SliderSpinBox::setMinimum(double minimum)
{
  if (equal_(minimum, this->minimum()))
    return;
  spinBox_->setMinimum(minimum);
  rescaleSlider_();
}

void SliderSpinBox::setMaximum(double maximum)
{
  if (equal_(maximum, this->maximum()))
    return;
  spinBox_->setMaximum(maximum);
  rescaleSlider_();
}

// Going from 0..100 to 200..300, the first call makes the spin box lift its maximum to 200 as
// well; rescaleSlider_ skips that empty range, and the second call sets the scale.
void SliderSpinBox::setRange(double minimum, double maximum)
{
  setMinimum(minimum);
  setMaximum(maximum);
}

// Compared at the current decimals, so set those first: at 0 decimals a step of 0.5 counts as
// equal to 1 and is passed over.
void SliderSpinBox::setSingleStep(double step)
{
  if (!equal_(step, singleStep()))
    spinBox_->setSingleStep(step);
}

void SliderSpinBox::setDecimals(int numDecimals)
{
  numDecimals = std::min(std::max(numDecimals, 0), MAX_DECIMALS);
  if (numDecimals == decimals())
    return;
  spinBox_->setDecimals(numDecimals);
  rescaleSlider_();
}

void SliderSpinBox::setPrefix(const QString& prefix)
{
  if (prefix != this->prefix())
    spinBox_->setPrefix(prefix);
}

void SliderSpinBox::setSuffix(const QString& suffix)
{
  if (suffix != this->suffix())
    spinBox_->setSuffix(suffix);
}

// Reaches the slider only: without tracking it reports a drag when the handle is released.
void SliderSpinBox::setTracking(bool tracking)
{
  slider_->setTracking(tracking);
}

void SliderSpinBox::setKeyboardTracking(bool tracking)
{
  spinBox_->setKeyboardTracking(tracking);
}

void SliderSpinBox::setFromSlider_(int index)
{
  if (slider_->maximum() == 0)
    return;
  // For 10 to 20 with one decimal the slider runs to 100, so position 25 gives 25 * 10 / 100 + 10
  // = 12.5.
  const double value = index * (maximum() - minimum()) / slider_->maximum() + minimum();
  if (equal_(value, this->value()))
    return;
  {
    const QSignalBlocker blocker(spinBox_);
    spinBox_->setValue(value);
  }
  emit valueChanged(value);
}

void SliderSpinBox::setFromSpinBox_(double value)
{
  if (minimum() >= maximum())
    return;
  const int position = static_cast<int>(std::round(slider_->maximum() * (value - minimum()) / (maximum() - minimum())));
  if (position == slider_->value())
    return;
  // The slider can be coarser than the value: over 0 to 1000 with two decimals it has 10000 steps
  // of 0.1, so 12.34 lands on position 123. Unblocked, the slider would send back 12.3 and
  // overwrite the 12.34.
  const QSignalBlocker blocker(slider_);
  slider_->setValue(position);
}

// Counts a difference below one unit of the last decimal as none: at 0 decimals 5.4 equals 5, but
// 6 does not.
bool SliderSpinBox::equal_(double a, double b) const
{
  return std::fabs(a - b) < std::pow(10.0, -decimals());
}

void SliderSpinBox::rescaleSlider_()
{
  if (minimum() >= maximum())
    return;
  const double positions = (maximum() - minimum()) * std::pow(10.0, decimals());
  {
    // A position the new range clamps still stands for the old scale: it must not reach the value.
    const QSignalBlocker blocker(slider_);
    // The cap is tested on the double, since a very wide range would overflow int in the cast.
    slider_->setRange(0, positions > MAX_SLIDER_POSITIONS ? static_cast<int>(MAX_SLIDER_POSITIONS) : static_cast<int>(positions));
  }
  // The same value now needs another position: going from 0 to 2 decimals over 0 to 100 moves 50
  // from position 50 to 5000.
  setFromSpinBox_(value());
}

}
