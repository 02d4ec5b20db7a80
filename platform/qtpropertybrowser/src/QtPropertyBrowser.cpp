#include "qtpropertybrowser/QtPropertyBrowser.h"

QtProperty::QtProperty(QtAbstractPropertyManager* manager)
  : manager_(manager)
{
}

QtProperty::~QtProperty()
{
  // Parents first drop the property, then its own sub-properties go, then its manager forgets it.
  const QSet<QtProperty*> parents = parents_;
  for (QtProperty* parent : parents)
    parent->removeSubProperty(this);
  emit manager_->propertyDestroyed(this);
  manager_->uninitializeProperty(this);
  for (QtProperty* child : subProperties_)
    child->parents_.remove(this);
  manager_->properties_.remove(this);
}

QList<QtProperty*> QtProperty::subProperties() const
{
  return subProperties_;
}

QtAbstractPropertyManager* QtProperty::propertyManager() const
{
  return manager_;
}

QString QtProperty::propertyName() const
{
  return name_;
}

void QtProperty::setPropertyName(const QString& name)
{
  if (name == name_)
    return;
  name_ = name;
  propertyChanged();
}

QString QtProperty::toolTip() const
{
  return toolTip_;
}

void QtProperty::setToolTip(const QString& toolTip)
{
  if (toolTip == toolTip_)
    return;
  toolTip_ = toolTip;
  propertyChanged();
}

QString QtProperty::whatsThis() const
{
  return whatsThis_;
}

void QtProperty::setWhatsThis(const QString& text)
{
  if (text == whatsThis_)
    return;
  whatsThis_ = text;
  propertyChanged();
}

bool QtProperty::isEnabled() const
{
  return enabled_;
}

void QtProperty::setEnabled(bool enabled)
{
  if (enabled == enabled_)
    return;
  enabled_ = enabled;
  propertyChanged();
}

bool QtProperty::isModified() const
{
  return modified_;
}

void QtProperty::setModified(bool modified)
{
  if (modified == modified_)
    return;
  modified_ = modified;
  propertyChanged();
}

bool QtProperty::hasValue() const
{
  return manager_->hasValue(this);
}

QIcon QtProperty::valueIcon() const
{
  return manager_->valueIcon(this);
}

QString QtProperty::valueText() const
{
  return manager_->valueText(this);
}

QString QtProperty::displayText() const
{
  return manager_->displayText(this);
}

void QtProperty::addSubProperty(QtProperty* property)
{
  insertSubProperty(property, subProperties_.isEmpty() ? nullptr : subProperties_.last());
}

void QtProperty::insertSubProperty(QtProperty* property, QtProperty* after)
{
  if (!property || property == this || subProperties_.contains(property))
    return;
  // A property never becomes its own descendant.
  QList<QtProperty*> pending = property->subProperties_;
  while (!pending.isEmpty())
  {
    QtProperty* descendant = pending.takeFirst();
    if (descendant == this)
      return;
    pending += descendant->subProperties_;
  }
  const int position = after ? subProperties_.indexOf(after) + 1 : 0;
  if (after && position == 0)
    return;
  subProperties_.insert(position, property);
  property->parents_.insert(this);
  emit manager_->propertyInserted(property, this, position > 0 ? subProperties_.at(position - 1) : nullptr);
}

void QtProperty::removeSubProperty(QtProperty* property)
{
  if (!subProperties_.removeOne(property))
    return;
  property->parents_.remove(this);
  emit manager_->propertyRemoved(property, this);
}

void QtProperty::propertyChanged()
{
  emit manager_->propertyChanged(this);
}

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject* parent)
  : QObject(parent)
{
}

QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
  clear();
}

QSet<QtProperty*> QtAbstractPropertyManager::properties() const
{
  return properties_;
}

void QtAbstractPropertyManager::clear() const
{
  while (!properties_.isEmpty())
    delete *properties_.begin();
}

QtProperty* QtAbstractPropertyManager::addProperty(const QString& name)
{
  QtProperty* property = createProperty();
  if (!property)
    return nullptr;
  property->setPropertyName(name);
  properties_.insert(property);
  initializeProperty(property);
  return property;
}

bool QtAbstractPropertyManager::hasValue(const QtProperty*) const
{
  return true;
}

QIcon QtAbstractPropertyManager::valueIcon(const QtProperty*) const
{
  return QIcon();
}

QString QtAbstractPropertyManager::valueText(const QtProperty*) const
{
  return QString();
}

QString QtAbstractPropertyManager::displayText(const QtProperty* property) const
{
  return valueText(property);
}

QLineEdit::EchoMode QtAbstractPropertyManager::echoMode(const QtProperty*) const
{
  return QLineEdit::Normal;
}

void QtAbstractPropertyManager::uninitializeProperty(QtProperty*)
{
}

QtProperty* QtAbstractPropertyManager::createProperty()
{
  return new QtProperty(this);
}

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget* parent)
  : QWidget(parent)
{
}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
  // Derived browsers are gone by now: their items are dropped without announcements. Managers and
  // factories no longer reach the browser, so that those who hear of its destruction may delete them.
  for (auto manager = watchedManagers_.keyBegin(); manager != watchedManagers_.keyEnd(); ++manager)
    disconnect(*manager, nullptr, this, nullptr);
  for (QtAbstractEditorFactoryBase* factory : factories_)
    disconnect(factory, nullptr, this, nullptr);
  for (const QList<QtBrowserItem*>& list : items_)
    qDeleteAll(list);
}

QList<QtProperty*> QtAbstractPropertyBrowser::properties() const
{
  return topLevelProperties_;
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::items(QtProperty* property) const
{
  return items_.value(property);
}

QtBrowserItem* QtAbstractPropertyBrowser::topLevelItem(QtProperty* property) const
{
  return topLevelItems_.value(property);
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::topLevelItems() const
{
  QList<QtBrowserItem*> result;
  for (QtProperty* property : topLevelProperties_)
    result << topLevelItems_.value(property);
  return result;
}

void QtAbstractPropertyBrowser::clear()
{
  while (!topLevelProperties_.isEmpty())
    removeProperty(topLevelProperties_.last());
}

void QtAbstractPropertyBrowser::registerFactory_(QtAbstractPropertyManager* manager,
  QtAbstractEditorFactoryBase* factory)
{
  factories_.insert(manager, factory);
  connect(factory, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryDestroyed_,
    Qt::UniqueConnection);
}

void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager* manager)
{
  if (QtAbstractEditorFactoryBase* factory = factories_.take(manager))
    if (!factories_.values().contains(factory))
      disconnect(factory, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryDestroyed_);
}

void QtAbstractPropertyBrowser::slotFactoryDestroyed_(QObject* factory)
{
  for (auto it = factories_.begin(); it != factories_.end();)
    it = static_cast<QObject*>(it.value()) == factory ? factories_.erase(it) : std::next(it);
}

QtBrowserItem* QtAbstractPropertyBrowser::currentItem() const
{
  return currentItem_;
}

void QtAbstractPropertyBrowser::setCurrentItem(QtBrowserItem* item)
{
  if (item == currentItem_)
    return;
  currentItem_ = item;
  emit currentItemChanged(item);
}

QtBrowserItem* QtAbstractPropertyBrowser::addProperty(QtProperty* property)
{
  return insertProperty(property, topLevelProperties_.isEmpty() ? nullptr : topLevelProperties_.last());
}

QtBrowserItem* QtAbstractPropertyBrowser::insertProperty(QtProperty* property, QtProperty* after)
{
  if (!property || topLevelItems_.contains(property))
    return nullptr;
  const int position = after ? topLevelProperties_.indexOf(after) + 1 : 0;
  QtBrowserItem* afterItem = position > 0 ? topLevelItems_.value(topLevelProperties_.at(position - 1)) : nullptr;
  topLevelProperties_.insert(position, property);
  QtBrowserItem* item = createItem_(property, nullptr, afterItem);
  topLevelItems_.insert(property, item);
  return item;
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty* property)
{
  if (!topLevelItems_.contains(property))
    return;
  topLevelProperties_.removeOne(property);
  removeItem_(topLevelItems_.take(property));
}

QtBrowserItem* QtAbstractPropertyBrowser::createItem_(QtProperty* property, QtBrowserItem* parent,
  QtBrowserItem* after)
{
  auto* item = new QtBrowserItem(this, property, parent);
  if (parent)
    parent->children_.insert(after ? parent->children_.indexOf(after) + 1 : 0, item);
  items_[property].append(item);
  watch_(property->propertyManager());
  itemInserted(item, after);
  QtBrowserItem* previous = nullptr;
  for (QtProperty* child : property->subProperties())
    previous = createItem_(child, item, previous);
  return item;
}

void QtAbstractPropertyBrowser::removeItem_(QtBrowserItem* item)
{
  while (!item->children_.isEmpty())
    removeItem_(item->children_.last());
  if (item == currentItem_)
    setCurrentItem(nullptr);
  itemRemoved(item);
  if (item->parent_)
    item->parent_->children_.removeOne(item);
  QList<QtBrowserItem*>& list = items_[item->property_];
  list.removeOne(item);
  if (list.isEmpty())
    items_.remove(item->property_);
  unwatch_(item->property_->propertyManager());
  delete item;
}

void QtAbstractPropertyBrowser::watch_(QtAbstractPropertyManager* manager)
{
  if (watchedManagers_[manager]++ > 0)
    return;
  connect(manager, &QtAbstractPropertyManager::propertyInserted, this,
    &QtAbstractPropertyBrowser::slotPropertyInserted_);
  connect(manager, &QtAbstractPropertyManager::propertyRemoved, this,
    &QtAbstractPropertyBrowser::slotPropertyRemoved_);
  connect(manager, &QtAbstractPropertyManager::propertyChanged, this,
    &QtAbstractPropertyBrowser::slotPropertyChanged_);
  connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
    &QtAbstractPropertyBrowser::slotPropertyDestroyed_);
}

void QtAbstractPropertyBrowser::unwatch_(QtAbstractPropertyManager* manager)
{
  if (--watchedManagers_[manager] > 0)
    return;
  watchedManagers_.remove(manager);
  disconnect(manager, nullptr, this, nullptr);
}

void QtAbstractPropertyBrowser::slotPropertyInserted_(QtProperty* property, QtProperty* parent, QtProperty* after)
{
  for (QtBrowserItem* parentItem : items_.value(parent))
  {
    QtBrowserItem* afterItem = nullptr;
    for (QtBrowserItem* child : parentItem->children_)
      if (child->property_ == after)
        afterItem = child;
    createItem_(property, parentItem, afterItem);
  }
}

void QtAbstractPropertyBrowser::slotPropertyRemoved_(QtProperty* property, QtProperty* parent)
{
  for (QtBrowserItem* parentItem : items_.value(parent))
    for (QtBrowserItem* child : parentItem->children_)
      if (child->property_ == property)
      {
        removeItem_(child);
        break;
      }
}

void QtAbstractPropertyBrowser::slotPropertyChanged_(QtProperty* property)
{
  for (QtBrowserItem* item : items_.value(property))
    itemChanged(item);
}

void QtAbstractPropertyBrowser::slotPropertyDestroyed_(QtProperty* property)
{
  removeProperty(property);
}

QWidget* QtAbstractPropertyBrowser::createEditor(QtProperty* property, QWidget* parent)
{
  QtAbstractEditorFactoryBase* factory = factories_.value(property ? property->propertyManager() : nullptr);
  return factory ? factory->createEditor(property, parent) : nullptr;
}
