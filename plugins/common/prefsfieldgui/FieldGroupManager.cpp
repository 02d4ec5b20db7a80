/*
 * Keeps a tree of group properties for each browser and finds or builds the path asked for, one
 * part at a time. Top-level groups are looked up in a map by name, deeper ones among their
 * parent's children. Each browser has its own manager, so dropping its entry deletes its groups
 * without touching another browser's.
 */
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"

#include <QStringList>
#include "qtpropertybrowser/QtVariantProperty.h"

namespace Orvane::Dictionary
{

std::unique_ptr<FieldGroupManager> FieldGroupManager::instance_;

FieldGroupManager::BrowserGroups::BrowserGroups()
  : manager(std::make_unique<QtGroupPropertyManager>())
{
}

// Defined here because the header only forward-declares QtGroupPropertyManager, and deleting it
// through the unique_ptr needs the complete type.
FieldGroupManager::BrowserGroups::~BrowserGroups() = default;

FieldGroupManager::~FieldGroupManager() = default;

void FieldGroupManager::create()
{
  if (!instance_)
    instance_.reset(new FieldGroupManager);
}

FieldGroupManager* FieldGroupManager::instance()
{
  return instance_.get();
}

void FieldGroupManager::destroy()
{
  // Pointers from instance() dangle after this; instance() returns null until create() is called
  // again.
  instance_.reset();
}

QtProperty* FieldGroupManager::groupProperty(QtAbstractPropertyBrowser* browser, const std::string& groupPath)
{
  std::unique_ptr<BrowserGroups>& groups = browsers_[browser];
  if (!groups)
    groups = std::make_unique<BrowserGroups>();
  // Empty parts are kept: "A\\\\B" names an empty group between "A" and "B".
  const QStringList parts = QString::fromStdString(groupPath).split('\\', Qt::KeepEmptyParts);
  // Keeping empty parts also guarantees a first part: an empty path gives one empty name. "A\B"
  // takes A from the browser, then B from below A.
  QtProperty* current = getTopLevelGroup_(browser, *groups, parts.front());
  for (int i = 1; i < parts.size(); ++i)
    current = getSubProperty_(*groups, current, parts[i]);
  return current;
}

QtProperty* FieldGroupManager::getTopLevelGroup_(QtAbstractPropertyBrowser* browser, BrowserGroups& groups,
  const QString& name)
{
  if (QtProperty* group = groups.topLevel.value(name))
    return group;
  QtProperty* group = groups.manager->addProperty(name);
  browser->addProperty(group);
  groups.topLevel.insert(name, group);
  return group;
}

QtProperty* FieldGroupManager::getSubProperty_(BrowserGroups& groups, QtProperty* parent, const QString& name)
{
  const QList<QtProperty*> children = parent->subProperties();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
  {
    if ((*it)->propertyName() == name)
      return *it;
  }
  QtProperty* group = groups.manager->addProperty(name);
  parent->addSubProperty(group);
  return group;
}

void FieldGroupManager::removeBrowser(QtAbstractPropertyBrowser* browser)
{
  // The map is keyed by address, so an entry left behind would be taken for that of a later
  // browser at the same address.
  browsers_.erase(browser);
}

}
