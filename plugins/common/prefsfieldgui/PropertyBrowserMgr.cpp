#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"

#include <algorithm>
#include <cmath>
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"

namespace Orvane::Dictionary
{

namespace
{

constexpr double RADIANS_TO_DEGREES = 57.29577951308232;
constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
constexpr double KEEP_MAXIMUM_TOLERANCE = 1e-6;

}

PropertyBrowserMgr::ManagerFactoryPair::ManagerFactoryPair(std::unique_ptr<QtVariantPropertyManager> manager,
  std::unique_ptr<QtAbstractEditorFactory<QtVariantPropertyManager>> factory)
  : factory(std::move(factory)),
    manager(std::move(manager))
{
}

PropertyBrowserMgr::PropertyBrowserMgr() = default;

PropertyBrowserMgr::~PropertyBrowserMgr() = default;

QtVariantProperty* PropertyBrowserMgr::getProperty(QtAbstractPropertyBrowser* browser,
  FieldGuiUpdateListener* listener, int valueType, const FieldDictionary::Field& field, const std::string& groupPath)
{
  std::unique_ptr<ManagerFactoryPair>& pair = pairs_[browser];
  if (!pair)
  {
    pair = newManagerFactoryPair_(listener);
    pair->browser = browser;
    browser->setFactoryForManager(pair->manager.get(), pair->factory.get());
    connect(browser, SIGNAL(destroyed(QObject*)), this, SLOT(browserDestroyed(QObject*)));
  }
  if (!pair->manager->isPropertyTypeSupported(valueType))
    return nullptr;
  QtVariantProperty* property = pair->manager->addProperty(valueType, QString::fromStdString(field.friendlyName()));
  const QString tooltip = QString::fromStdString(field.tooltip());
  property->setToolTip(tooltip);
  property->setWhatsThis(tooltip);
  FieldGroupManager::instance()->groupProperty(browser, groupPath)->addSubProperty(property);
  return property;
}

QtVariantPropertyManager* PropertyBrowserMgr::propertyManager(const QtAbstractPropertyBrowser* browser) const
{
  const auto pair = pairs_.find(browser);
  return pair == pairs_.end() ? nullptr : pair->second->manager.get();
}

QtAbstractEditorFactory<QtVariantPropertyManager>* PropertyBrowserMgr::editorFactory(
  const QtAbstractPropertyBrowser* browser) const
{
  const auto pair = pairs_.find(browser);
  return pair == pairs_.end() ? nullptr : pair->second->factory.get();
}

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> PropertyBrowserMgr::newManagerFactoryPair_(
  FieldGuiUpdateListener* listener)
{
  std::unique_ptr<ManagerFactoryPair> pair = createManagerFactory_();
  if (listener)
    connect(pair->manager.get(), SIGNAL(valueChanged(QtProperty*, QVariant)), listener,
      SLOT(onValueChanged(QtProperty*, QVariant)));
  return pair;
}

void PropertyBrowserMgr::browserDestroyed(QObject* browser)
{
  const auto pair = pairs_.find(browser);
  if (pair == pairs_.end())
    return;
  // Only the browser's address is left by now, which the group manager's record is filed under.
  QtAbstractPropertyBrowser* const address = pair->second->browser;
  pairs_.erase(pair);
  if (FieldGroupManager::instance())
    FieldGroupManager::instance()->removeBrowser(address);
}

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
  : title_(title),
    settingsKey_(settingsKey),
    defaultDirectory_(defaultDirectory),
    filterOption_(filterOption)
{
}

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> FilePropertyBrowserMgr::createManagerFactory_()
{
  return std::make_unique<ManagerFactoryPair>(std::make_unique<QtVariantPropertyManager>(),
    std::make_unique<UTILS::FileSelectorFactory>(title_, settingsKey_, defaultDirectory_, filterOption_));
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
