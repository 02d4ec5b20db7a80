/*
 * Keeps a cached double in step with one settings key and, once bound, with a spin box. An edit in
 * the box goes through setValue to the settings; after construction the cache moves only when
 * updateValue_ receives the reported change, and valueChanged then updates the box. Binding fits
 * the box to the metadata before it shows the value.
 */
#include <cmath>
#include <limits>
#include <QDoubleSpinBox>
#include "qttoolkit/settings/BoundDoubleSetting.h"

namespace kelQt {

double BoundDoubleSetting::singleStep(double lo, double hi, int decimals)
{
  const double range = hi - lo;
  // The logarithm below needs a positive range, so empty and reversed ranges leave here.
  if (range <= 0 || decimals < 0)
    return 0;
  // For 0 to 50 the logarithm is about 1.7, rounded up to 2, so the step is 100 / 1000 = 0.1. For
  // 0 to 1 it is 0.001, which with two decimals is raised to 0.01.
  const double step = std::pow(10.0, std::ceil(std::log10(range))) / 1000;
  const double smallest = std::pow(10.0, -decimals);
  return step > smallest ? step : smallest;
}

BoundDoubleSetting::BoundDoubleSetting(QObject* parent, Settings& settings, const QString& variableName,
  const Settings::MetaData& metaData)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_(metaData).toDouble())
{
}

BoundDoubleSetting::BoundDoubleSetting(QObject* parent, Settings& settings, const QString& variableName)
  : BoundSetting(parent, settings, variableName),
    value_(readValue_().toDouble())
{
}

double BoundDoubleSetting::value() const
{
  return value_;
}

void BoundDoubleSetting::bindTo(QDoubleSpinBox* spinBox, bool populateToolTip, bool populateLimits)
{
  Settings::MetaData metaData;
  if ((populateToolTip || populateLimits) && metaData_(metaData) == 0)
  {
    if (populateToolTip)
      spinBox->setToolTip(metaData.toolTip());
    if (populateLimits)
    {
      // A missing limit leaves the box's own limit and counts as unbounded for the step.
      const double lowest = std::numeric_limits<double>::lowest();
      const double highest = std::numeric_limits<double>::max();
      double lo = lowest;
      double hi = highest;
      if (metaData.minValue().isValid())
      {
        lo = metaData.minValue().toDouble();
        spinBox->setMinimum(lo);
      }
      if (metaData.maxValue().isValid())
      {
        hi = metaData.maxValue().toDouble();
        spinBox->setMaximum(hi);
      }
      spinBox->setDecimals(metaData.numDecimals());
      // The exact comparisons work because lo and hi still hold these very constants unless a
      // limit replaced them. With either limit missing, the box keeps the step it had.
      if (lo != lowest && hi != highest)
        spinBox->setSingleStep(singleStep(lo, hi, metaData.numDecimals()));
    }
  }
  // Connected only after the initial sync, so that a value the box clamps is not written back.
  spinBox->setValue(value_);
  connect(spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &BoundDoubleSetting::setValue);
  connect(this, &BoundDoubleSetting::valueChanged, spinBox, &QDoubleSpinBox::setValue);
}

void BoundDoubleSetting::setValue(double v)
{
  if (v != value_)
    writeValue_(v);
}

void BoundDoubleSetting::updateValue_(const QVariant& value)
{
  if (replaceCache_(value_, value.toDouble()))
    emit valueChanged(value_);
}

}
