/*
 * Gives each property browser its own pair of property manager and editor factory and makes the
 * field properties in it. getProperty creates the pair on a browser's first request through
 * newManagerFactoryPair_, which asks the subclass's createManagerFactory_ for the two objects and
 * connects the listener; later requests reuse the pair. The subclasses here differ in the manager
 * and factory they build and in the limits or texts they pass on. When a browser is destroyed,
 * browserDestroyed drops its pair and the group manager's record of it.
 */
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"

#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"

namespace Orvane::Dictionary
{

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
  // For an unknown browser operator[] adds a null entry, which the block below fills. The listener
  // counts in that block alone; one passed with a later request for the same browser is ignored.
  std::unique_ptr<ManagerFactoryPair>& pair = pairs_[browser];
  if (!pair)
  {
    pair = newManagerFactoryPair_(listener);
    // Kept with its full type, because the destroyed signal hands over a plain QObject pointer
    // that can no longer be cast down.
    pair->browser = browser;
    browser->setFactoryForManager(pair->manager.get(), pair->factory.get());
    connect(browser, &QObject::destroyed, this, &PropertyBrowserMgr::browserDestroyed);
  }
  // The pair stays stored even when the type is refused, so a later request with a supported type
  // finds it.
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
  // Connected before the manager has any property, so the listener misses no value change.
  if (listener)
    connect(pair->manager.get(), &QtVariantPropertyManager::valueChanged, listener, &FieldGuiUpdateListener::onValueChanged);
  return pair;
}

void PropertyBrowserMgr::browserDestroyed(QObject* browser)
{
  // The map is keyed by QObject address, so the lookup works although just the QObject part of the
  // browser still exists.
  const auto pair = pairs_.find(browser);
  if (pair == pairs_.end())
    return;
  // Only the browser's address is left by now, which the group manager's record is filed under.
  QtAbstractPropertyBrowser* const address = pair->second->browser;
  pairs_.erase(pair);
  // The test covers a browser destroyed when no group manager exists; getProperty, in contrast,
  // needs one.
  if (FieldGroupManager::instance())
    FieldGroupManager::instance()->removeBrowser(address);
}

DiameterPropertyBrowserMgr::DiameterPropertyBrowserMgr(double minimum, double maximum)
  : minimum_(minimum),
    maximum_(maximum)
{
}

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> DiameterPropertyBrowserMgr::createManagerFactory_()
{
  return std::make_unique<ManagerFactoryPair>(std::make_unique<DiameterPropertyManager>(minimum_, maximum_),
    std::make_unique<DiameterToRadiusFactory>(minimum_, maximum_));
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

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> HexPropertyBrowserMgr::createManagerFactory_()
{
  // Base 16, padded with '0' to the number of digits. The limits go to the editor factory alone.
  return std::make_unique<ManagerFactoryPair>(
    std::make_unique<HexPropertyManager>("0x", digits_, 16, QChar('0'), QString()),
    std::make_unique<HexEditorFactory>(minimum_, maximum_, digits_));
}

RadiansPropertyBrowserMgr::RadiansPropertyBrowserMgr(double minimum, double maximum, bool keepMaximum)
  : minimum_(minimum),
    maximum_(maximum),
    keepMaximum_(keepMaximum)
{
}

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> RadiansPropertyBrowserMgr::createManagerFactory_()
{
  // The manager and the editor factory get the same range and flag, so that both work from one
  // rule for an angle at the maximum.
  return std::make_unique<ManagerFactoryPair>(
    std::make_unique<RadiansPropertyManager>(minimum_, maximum_, keepMaximum_),
    std::make_unique<RadiansToDegreesFactory>(minimum_, maximum_, keepMaximum_));
}

}
