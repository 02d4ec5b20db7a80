/*
 * Links properties, the managers that own them and the browsers that show them as items. A change
 * to a property goes out as a signal of its manager; a browser watches the managers of the
 * properties it shows and turns these signals into created, changed or removed items. Managers own
 * their properties, a browser owns its top-level items, and each item owns its sub-items. One
 * property may have several items, so items_ lists them by property and watchedManagers_ counts
 * the shown items of each manager. Sub-properties must form no cycle, because items are created by
 * recursion over them.
 */
#include "qtpropertybrowser/QtPropertyBrowser.h"

#include <algorithm>

// The manager must not be null and must outlive the property: the destructor and the change
// signals use it without a check.
QtProperty::QtProperty(QtAbstractPropertyManager* manager)
  : manager_(manager)
{
}

QtProperty::~QtProperty()
{
  // Parents first drop the property, then its own sub-properties go, then its manager forgets it.
  const QSet<QtProperty*> parents = parents_;
  // Walks a copy, because removeSubProperty takes the parent out of parents_ during the loop. Each
  // call also makes the browsers drop the items shown below that parent.
  for (QtProperty* parent : parents)
    parent->removeSubProperty(this);
  // Only top-level items are left to remove at this point. The value is forgotten after the
  // signal, so listeners can still ask the manager for it.
  emit manager_->propertyDestroyed(this);
  manager_->uninitializeProperty(this);
  // Sub-properties are unlinked, not deleted; they belong to their own managers.
  for (QtProperty* child : subProperties_)
    child->parents_.remove(this);
  // A property that its user deletes leaves the manager's keeping here; one that the manager
  // deletes was handed over by it already.
  const auto held = manager_->properties_.find(this);
  if (held != manager_->properties_.end())
  {
    // The destructor is already running, so the entry must give up its pointer before it is
    // erased; otherwise erasing it would delete the property a second time.
    held->second.release();
    manager_->properties_.erase(held);
  }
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

// An equal name returns early, so that listeners hear of real changes only; the other setters do
// the same.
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
  // Null, the property itself and a sub-property already present are ignored without a signal.
  if (!property || property == this || subProperties_.contains(property))
    return;
  // A property never becomes its own descendant.
  QList<QtProperty*> pending = property->subProperties_;
  // Searches everything below the new property for this one. With B under A and C under B, adding
  // A to C visits B, then finds C and refuses.
  while (!pending.isEmpty())
  {
    QtProperty* descendant = pending.takeFirst();
    if (descendant == this)
      return;
    pending += descendant->subProperties_;
  }
  // An `after` at index 2 gives position 3, and null gives 0. An `after` that is not a
  // sub-property gives -1 + 1 = 0 too, which the next check tells apart from null and refuses.
  const int position = after ? subProperties_.indexOf(after) + 1 : 0;
  if (after && position == 0)
    return;
  subProperties_.insert(position, property);
  property->parents_.insert(this);
  // The parent's manager sends the signal, not the manager of the inserted property: a browser
  // that shows the parent is sure to watch the former, but may not yet watch the latter.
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
  // The derived part of the manager is gone here, so uninitializeProperty reaches only the base
  // version. A derived manager whose override must run has to call clear() in its own destructor.
  clear();
}

QSet<QtProperty*> QtAbstractPropertyManager::properties() const
{
  QSet<QtProperty*> result;
  result.reserve(static_cast<int>(properties_.size()));
  for (const auto& held : properties_)
    result.insert(held.first);
  return result;
}

void QtAbstractPropertyManager::clear()
{
  // Each round starts again at begin(), because the property's destructor erases its entry and so
  // invalidates an iterator to it.
  while (!properties_.empty())
  {
    // The entry stays while the property is destroyed, so that it is still listed while the
    // browsers hear of its destruction; its destructor removes the entry.
    const std::unique_ptr<QtProperty> property = std::move(properties_.begin()->second);
  }
}

QtProperty* QtAbstractPropertyManager::addProperty(const QString& name)
{
  QtProperty* property = createProperty();
  if (!property)
    return nullptr;
  // A name that is not empty already emits propertyChanged here, before the property is listed in
  // properties_ or has its initial value.
  property->setPropertyName(name);
  // From here on the manager owns the property.
  properties_.emplace(property, property);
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
  // The call is virtual, so a manager that overrides only valueText changes the display text as
  // well.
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

QList<QtBrowserItem*> QtBrowserItem::children() const
{
  QList<QtBrowserItem*> result;
  result.reserve(static_cast<int>(children_.size()));
  for (const std::unique_ptr<QtBrowserItem>& child : children_)
    result << child.get();
  return result;
}

int QtBrowserItem::indexOf_(const QtBrowserItem* child) const
{
  const auto held = std::find_if(children_.begin(), children_.end(),
    [child](const std::unique_ptr<QtBrowserItem>& own) { return own.get() == child; });
  return held == children_.end() ? -1 : static_cast<int>(held - children_.begin());
}

// The caller becomes the owner: letting the result go deletes the item and everything below it.
std::unique_ptr<QtBrowserItem> QtBrowserItem::takeChild_(const QtBrowserItem* child)
{
  const int position = indexOf_(child);
  if (position < 0)
    return nullptr;
  std::unique_ptr<QtBrowserItem> taken = std::move(children_[position]);
  children_.erase(children_.begin() + position);
  return taken;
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
  topLevelItems_.clear();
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
  const auto entry = topLevelItems_.find(property);
  return entry == topLevelItems_.end() ? nullptr : entry->second.get();
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::topLevelItems() const
{
  QList<QtBrowserItem*> result;
  for (QtProperty* property : topLevelProperties_)
    result << topLevelItem(property);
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
  // One factory may serve several managers; the unique connection keeps the slot from running once
  // for each of them.
  connect(factory, &QObject::destroyed, this, &QtAbstractPropertyBrowser::slotFactoryDestroyed_,
    Qt::UniqueConnection);
}

void QtAbstractPropertyBrowser::unsetFactoryForManager(QtAbstractPropertyManager* manager)
{
  // The connection must stay while another manager still uses the factory. With managers A and B
  // on one factory, unsetting A keeps it and unsetting B then drops it. The factory itself goes on
  // serving the manager.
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
  if (!property || topLevelItems_.count(property))
    return nullptr;
  // Unlike insertSubProperty, an unknown `after` is not refused: its index -1 gives position 0, so
  // the property goes first.
  const int position = after ? topLevelProperties_.indexOf(after) + 1 : 0;
  QtBrowserItem* afterItem = position > 0 ? topLevelItem(topLevelProperties_.at(position - 1)) : nullptr;
  topLevelProperties_.insert(position, property);
  std::unique_ptr<QtBrowserItem> item(new QtBrowserItem(this, property, nullptr));
  // The item enters topLevelItems_ only after this call, so topLevelItem() still returns null for
  // it while itemInserted runs.
  showItem_(item.get(), afterItem);
  return topLevelItems_.emplace(property, std::move(item)).first->second.get();
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty* property)
{
  const auto entry = topLevelItems_.find(property);
  if (entry == topLevelItems_.end())
    return;
  topLevelProperties_.removeOne(property);
  // The local pointer keeps the item alive until removeItem_ has announced its removal, although
  // the browser no longer lists it.
  const std::unique_ptr<QtBrowserItem> item = std::move(entry->second);
  topLevelItems_.erase(entry);
  removeItem_(item.get());
}

QtBrowserItem* QtAbstractPropertyBrowser::createSubItem_(QtProperty* property, QtBrowserItem* parent,
  QtBrowserItem* after)
{
  const int position = after ? parent->indexOf_(after) + 1 : 0;
  QtBrowserItem* item = parent->children_.emplace(parent->children_.begin() + position,
    std::unique_ptr<QtBrowserItem>(new QtBrowserItem(this, property, parent)))->get();
  showItem_(item, after);
  return item;
}

void QtAbstractPropertyBrowser::showItem_(QtBrowserItem* item, QtBrowserItem* after)
{
  // The item is filed and its manager watched before it is announced, and it is announced before
  // its sub-items, so that a derived browser knows the parent when a child arrives.
  items_[item->property_].append(item);
  watch_(item->property_->propertyManager());
  itemInserted(item, after);
  QtBrowserItem* previous = nullptr;
  for (QtProperty* child : item->property_->subProperties())
    previous = createSubItem_(child, item, previous);
}

void QtAbstractPropertyBrowser::removeItem_(QtBrowserItem* item)
{
  // Each call deletes the last sub-item and shortens the list, which ends the loop.
  while (!item->children_.empty())
    removeItem_(item->children_.back().get());
  // Done before the item goes, so that currentItem_ never points to a deleted item.
  if (item == currentItem_)
    setCurrentItem(nullptr);
  itemRemoved(item);
  // Holds a sub-item until the function returns, since the lines below still read its property.
  const std::unique_ptr<QtBrowserItem> removed = item->parent_ ? item->parent_->takeChild_(item) : nullptr;
  QList<QtBrowserItem*>& list = items_[item->property_];
  list.removeOne(item);
  if (list.isEmpty())
    items_.remove(item->property_);
  unwatch_(item->property_->propertyManager());
}

void QtAbstractPropertyBrowser::watch_(QtAbstractPropertyManager* manager)
{
  // Counts items, not properties: three items of one manager give a count of 3 but a single set of
  // connections, so each signal is handled once.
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
  // Cuts every connection from the manager to this browser, including any that a derived class
  // made itself.
  disconnect(manager, nullptr, this, nullptr);
}

void QtAbstractPropertyBrowser::slotPropertyInserted_(QtProperty* property, QtProperty* parent, QtProperty* after)
{
  // value() returns a copy of the list, so creating items, which changes items_, does not disturb
  // the loop. A parent shown twice gets two new sub-items.
  for (QtBrowserItem* parentItem : items_.value(parent))
  {
    QtBrowserItem* afterItem = nullptr;
    for (const std::unique_ptr<QtBrowserItem>& child : parentItem->children_)
      if (child->property_ == after)
        afterItem = child.get();
    createSubItem_(property, parentItem, afterItem);
  }
}

void QtAbstractPropertyBrowser::slotPropertyRemoved_(QtProperty* property, QtProperty* parent)
{
  for (QtBrowserItem* parentItem : items_.value(parent))
    for (const std::unique_ptr<QtBrowserItem>& child : parentItem->children_)
      if (child->property_ == property)
      {
        // The loop must stop after this call, which erases the element from the children_ it runs
        // over. A parent item has at most one sub-item for a property.
        removeItem_(child.get());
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
  // Does nothing for a property without a top-level item; its sub-items went when its destructor
  // left the parents.
  removeProperty(property);
}

QWidget* QtAbstractPropertyBrowser::createEditor(QtProperty* property, QWidget* parent)
{
  // A null property looks up the null manager, for which setFactoryForManager registers no
  // factory, so the result is null.
  QtAbstractEditorFactoryBase* factory = factories_.value(property ? property->propertyManager() : nullptr);
  return factory ? factory->createEditor(property, parent) : nullptr;
}
