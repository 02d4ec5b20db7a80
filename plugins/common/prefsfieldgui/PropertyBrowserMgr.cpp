#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Dictionary
{

namespace
{

constexpr double RADIANS_TO_DEGREES = 57.29577951308232;
constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
constexpr double KEEP_MAXIMUM_TOLERANCE = 1e-6;

}

PropertyBrowserMgr::~PropertyBrowserMgr() = default;

QVariant PropertyBrowserMgr::toEditorValue(const QVariant& stored) const
{
  return stored;
}

QVariant PropertyBrowserMgr::fromEditorValue(const QVariant& shown) const
{
  return shown;
}

DiameterPropertyBrowserMgr::DiameterPropertyBrowserMgr(double minimum, double maximum)
  : minimum_(minimum),
    maximum_(maximum)
{
}

QVariant DiameterPropertyBrowserMgr::toEditorValue(const QVariant& stored) const
{
  return QVariant(std::clamp(stored.toDouble() / 2.0, minimum_, maximum_));
}

QVariant DiameterPropertyBrowserMgr::fromEditorValue(const QVariant& shown) const
{
  return QVariant(shown.toDouble() * 2.0);
}

FilePropertyBrowserMgr::FilePropertyBrowserMgr(const QString& title, const QString& settingsKey,
  const QString& defaultDirectory, kelQt::FileSelectorWidget::FilterOptions filterOption)
  : PropertyBrowserMgrT([this] {
      return std::make_unique<UTILS::FileSelectorFactory>(title_, settingsKey_, defaultDirectory_, filterOption_);
    }),
    title_(title),
    settingsKey_(settingsKey),
    defaultDirectory_(defaultDirectory),
    filterOption_(filterOption)
{
}

HexPropertyBrowserMgr::HexPropertyBrowserMgr(int minimum, int maximum, int digits)
  : minimum_(minimum),
    maximum_(maximum),
    digits_(digits)
{
}

QVariant HexPropertyBrowserMgr::toEditorValue(const QVariant& stored) const
{
  return QVariant(QString("0x%1").arg(stored.toLongLong(), digits_, 16, QChar('0')));
}

QVariant HexPropertyBrowserMgr::fromEditorValue(const QVariant& shown) const
{
  bool converted = false;
  const qlonglong value = shown.toString().toLongLong(&converted, 16);
  if (!converted)
    return QVariant(0);
  return QVariant(static_cast<int>(std::clamp<qlonglong>(value, minimum_, maximum_)));
}

RadiansPropertyBrowserMgr::RadiansPropertyBrowserMgr(double minimum, double maximum, bool keepMaximum)
  : minimum_(minimum),
    maximum_(maximum),
    keepMaximum_(keepMaximum)
{
}

QVariant RadiansPropertyBrowserMgr::toEditorValue(const QVariant& stored) const
{
  double degrees = stored.toDouble() * RADIANS_TO_DEGREES;
  if (keepMaximum_ && std::fabs(degrees - maximum_) <= KEEP_MAXIMUM_TOLERANCE)
    return QVariant(maximum_);
  const double span = maximum_ - minimum_;
  if (span > 0 && std::isfinite(degrees))
  {
    degrees -= std::floor((degrees - minimum_) / span) * span;
    // Rounding can leave the value on the maximum itself, which wraps to the minimum.
    if (degrees >= maximum_)
      degrees = minimum_;
  }
  return QVariant(degrees);
}

QVariant RadiansPropertyBrowserMgr::fromEditorValue(const QVariant& shown) const
{
  return QVariant(shown.toDouble() * DEGREES_TO_RADIANS);
}

}
