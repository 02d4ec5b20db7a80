#pragma once

// The property browser: properties whose values their managers own, editor factories that create
// the widgets that edit them, and browsers that show properties as items. A property may have
// sub-properties and may be shown by several browsers; a manager deletes its properties when it is
// cleared or destroyed. GUI thread only.

#include <QIcon>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class QtAbstractPropertyManager;

/// One property: a name, a tool tip, enabled and modified flags, sub-properties, and a value that
/// its manager holds and writes as text.
class QtProperty
{
public:
  /// Takes the property out of its parents and browsers and tells its manager.
  virtual ~QtProperty();

  QList<QtProperty*> subProperties() const;
  QtAbstractPropertyManager* propertyManager() const;

  QString propertyName() const;
  void setPropertyName(const QString& name);
  QString toolTip() const;
  void setToolTip(const QString& toolTip);
  /// The help shown in what's-this mode.
  QString whatsThis() const;
  void setWhatsThis(const QString& text);
  bool isEnabled() const;
  void setEnabled(bool enabled);
  bool isModified() const;
  void setModified(bool modified);

  /// Whether the manager holds a value for the property (groups hold none).
  bool hasValue() const;
  QIcon valueIcon() const;
  QString valueText() const;
  QString displayText() const;

  /// Appends a sub-property; a property is never its own descendant and is added once.
  void addSubProperty(QtProperty* property);
  /// Inserts a sub-property after `after` (first for null).
  void insertSubProperty(QtProperty* property, QtProperty* after);
  void removeSubProperty(QtProperty* property);

protected:
  explicit QtProperty(QtAbstractPropertyManager* manager);
  /// Announces a change of the property's looks or value through its manager.
  void propertyChanged();

private:
  friend class QtAbstractPropertyManager;

  QtAbstractPropertyManager* manager_;
  QList<QtProperty*> subProperties_;
  QSet<QtProperty*> parents_;
  QString name_;
  QString toolTip_;
  QString whatsThis_;
  bool enabled_ = true;
  bool modified_ = false;
};

/// Creates and owns properties of one kind and holds their values.
class QtAbstractPropertyManager : public QObject
{
  Q_OBJECT

public:
  explicit QtAbstractPropertyManager(QObject* parent = nullptr);
  /// Deletes every property it created.
  ~QtAbstractPropertyManager() override;

  QSet<QtProperty*> properties() const;
  /// Deletes every property it created.
  void clear();
  /// A new property of this manager, initialised by it.
  QtProperty* addProperty(const QString& name = QString());

signals:
  void propertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after);
  void propertyChanged(QtProperty* property);
  void propertyRemoved(QtProperty* property, QtProperty* parent);
  void propertyDestroyed(QtProperty* property);

protected:
  virtual bool hasValue(const QtProperty* property) const;
  virtual QIcon valueIcon(const QtProperty* property) const;
  virtual QString valueText(const QtProperty* property) const;
  virtual QString displayText(const QtProperty* property) const;
  virtual QLineEdit::EchoMode echoMode(const QtProperty* property) const;
  /// Gives a new property its initial value.
  virtual void initializeProperty(QtProperty* property) = 0;
  /// Forgets the value of a property that is being deleted.
  virtual void uninitializeProperty(QtProperty* property);
  virtual QtProperty* createProperty();

private:
  friend class QtProperty;

  /// The properties it created and still holds, each under its own address.
  std::unordered_map<QtProperty*, std::unique_ptr<QtProperty>> properties_;
};

/// The non-template part of the editor factories.
class QtAbstractEditorFactoryBase : public QObject
{
  Q_OBJECT

public:
  /// An editor of the property with the parent, or null when the factory does not serve its manager.
  virtual QWidget* createEditor(QtProperty* property, QWidget* parent) = 0;

protected:
  explicit QtAbstractEditorFactoryBase(QObject* parent = nullptr) : QObject(parent) {}
  /// Stops serving the manager.
  virtual void breakConnection(QtAbstractPropertyManager* manager) = 0;

protected slots:
  virtual void managerDestroyed(QObject* manager) = 0;

private:
  friend class QtAbstractPropertyBrowser;
};

/// Creates editors for the properties of the managers of one kind that it serves.
template <class PropertyManager>
class QtAbstractEditorFactory : public QtAbstractEditorFactoryBase
{
public:
  explicit QtAbstractEditorFactory(QObject* parent = nullptr) : QtAbstractEditorFactoryBase(parent) {}

  QWidget* createEditor(QtProperty* property, QWidget* parent) override
  {
    PropertyManager* manager = propertyManager(property);
    return manager ? createEditor(manager, property, parent) : nullptr;
  }

  /// Serves the manager (once), until it is removed or destroyed.
  void addPropertyManager(PropertyManager* manager)
  {
    if (!manager || managers_.contains(manager))
      return;
    managers_.insert(manager);
    connectPropertyManager(manager);
    connect(manager, &QObject::destroyed, this, &QtAbstractEditorFactory::managerDestroyed);
  }

  void removePropertyManager(PropertyManager* manager)
  {
    if (!managers_.contains(manager))
      return;
    disconnect(manager, &QObject::destroyed, this, &QtAbstractEditorFactory::managerDestroyed);
    disconnectPropertyManager(manager);
    managers_.remove(manager);
  }

  QSet<PropertyManager*> propertyManagers() const { return managers_; }

  /// The served manager of the property, or null.
  PropertyManager* propertyManager(QtProperty* property) const
  {
    QtAbstractPropertyManager* manager = property ? property->propertyManager() : nullptr;
    for (PropertyManager* served : managers_)
      if (served == manager)
        return served;
    return nullptr;
  }

protected:
  virtual void connectPropertyManager(PropertyManager* manager) = 0;
  virtual QWidget* createEditor(PropertyManager* manager, QtProperty* property, QWidget* parent) = 0;
  virtual void disconnectPropertyManager(PropertyManager* manager) = 0;

  void managerDestroyed(QObject* manager) override
  {
    for (PropertyManager* served : managers_)
      if (static_cast<QObject*>(served) == manager)
      {
        managers_.remove(served);
        return;
      }
  }

  void breakConnection(QtAbstractPropertyManager* manager) override
  {
    for (PropertyManager* served : managers_)
      if (served == manager)
      {
        removePropertyManager(served);
        return;
      }
  }

private:
  QSet<PropertyManager*> managers_;
};

class QtAbstractPropertyBrowser;

/// One showing of a property in a browser, below the item of its parent property.
class QtBrowserItem
{
public:
  QtProperty* property() const { return property_; }
  QtBrowserItem* parent() const { return parent_; }
  /// The sub-items, in the order they are shown; the item owns them.
  QList<QtBrowserItem*> children() const;
  QtAbstractPropertyBrowser* browser() const { return browser_; }

private:
  friend class QtAbstractPropertyBrowser;
  QtBrowserItem(QtAbstractPropertyBrowser* browser, QtProperty* property, QtBrowserItem* parent)
    : browser_(browser), property_(property), parent_(parent) {}

  /// The position of the sub-item, or -1 when it is not one of this item's.
  int indexOf_(const QtBrowserItem* child) const;
  /// Takes the sub-item out of the children and hands it over; null when it is not one of them.
  std::unique_ptr<QtBrowserItem> takeChild_(const QtBrowserItem* child);

  QtAbstractPropertyBrowser* browser_;
  QtProperty* property_;
  QtBrowserItem* parent_;
  std::vector<std::unique_ptr<QtBrowserItem>> children_;
};

/// Shows properties with their sub-properties as browser items and opens their editors through the
/// factories set for their managers.
class QtAbstractPropertyBrowser : public QWidget
{
  Q_OBJECT

public:
  explicit QtAbstractPropertyBrowser(QWidget* parent = nullptr);
  ~QtAbstractPropertyBrowser() override;

  /// The top-level properties, in order.
  QList<QtProperty*> properties() const;
  /// Every item of the property.
  QList<QtBrowserItem*> items(QtProperty* property) const;
  QtBrowserItem* topLevelItem(QtProperty* property) const;
  QList<QtBrowserItem*> topLevelItems() const;
  /// Removes every top-level property.
  void clear();

  /// Makes the factory create the editors of the manager's properties in this browser.
  template <class PropertyManager>
  void setFactoryForManager(PropertyManager* manager, QtAbstractEditorFactory<PropertyManager>* factory)
  {
    unsetFactoryForManager(manager);
    if (!manager || !factory)
      return;
    factory->addPropertyManager(manager);
    registerFactory_(manager, factory);
  }
  void unsetFactoryForManager(QtAbstractPropertyManager* manager);

  QtBrowserItem* currentItem() const;
  void setCurrentItem(QtBrowserItem* item);

signals:
  void currentItemChanged(QtBrowserItem* current);

public slots:
  QtBrowserItem* addProperty(QtProperty* property);
  /// Inserts a top-level property after `after` (first for null); null when it is already shown.
  QtBrowserItem* insertProperty(QtProperty* property, QtProperty* after);
  void removeProperty(QtProperty* property);

protected:
  /// A new item, to be shown after `afterItem` (first among its siblings for null).
  virtual void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) = 0;
  /// The item is about to be deleted.
  virtual void itemRemoved(QtBrowserItem* item) = 0;
  /// The item's property changed.
  virtual void itemChanged(QtBrowserItem* item) = 0;
  /// An editor of the property from the factory of its manager; null without one.
  virtual QWidget* createEditor(QtProperty* property, QWidget* parent);

private slots:
  void slotPropertyInserted_(QtProperty* property, QtProperty* parent, QtProperty* after);
  void slotPropertyRemoved_(QtProperty* property, QtProperty* parent);
  void slotPropertyChanged_(QtProperty* property);
  void slotPropertyDestroyed_(QtProperty* property);
  void slotFactoryDestroyed_(QObject* factory);

private:
  void registerFactory_(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory);
  /// A new sub-item of `parent`, shown after `after` (first for null).
  QtBrowserItem* createSubItem_(QtProperty* property, QtBrowserItem* parent, QtBrowserItem* after);
  /// Files and announces a new item, then creates the items of its property's sub-properties.
  void showItem_(QtBrowserItem* item, QtBrowserItem* after);
  /// Removes the item's sub-items, announces its removal and forgets it; a sub-item leaves its
  /// parent and is deleted, a top-level item is the caller's to delete.
  void removeItem_(QtBrowserItem* item);
  void watch_(QtAbstractPropertyManager* manager);
  void unwatch_(QtAbstractPropertyManager* manager);

  QList<QtProperty*> topLevelProperties_;
  /// The item of each top-level property; each item owns its sub-items.
  std::map<QtProperty*, std::unique_ptr<QtBrowserItem>> topLevelItems_;
  QMap<QtProperty*, QList<QtBrowserItem*>> items_;
  QMap<QtAbstractPropertyManager*, int> watchedManagers_;
  QMap<QtAbstractPropertyManager*, QtAbstractEditorFactoryBase*> factories_;
  QtBrowserItem* currentItem_ = nullptr;
};
