/*
 * Translates the names one module uses into keys under a group of a shared settings object and
 * forwards the calls to that object. Names pass through getFullPath_ on the way in, and observers
 * are registered inside wrappers that translate the names back on the way out. The underlying
 * settings know just the wrapper, so the lists kept here lead from an observer to its wrapper for
 * removal, for skipping and for the destructor. With an empty group name, observers are registered
 * as they are. Without underlying settings, calls do nothing and answer with an empty value or a
 * failure code.
 */
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsGroupMemento.h"

namespace kelQt {

namespace {

/// Registered with the underlying settings in place of an observer of the group.
class WrappedObserver : public Settings::Observer
{
public:
  WrappedObserver(const QString& prefix, Settings::ObserverPtr observer)
    : prefix_(prefix),
      observer_(std::move(observer))
  {
  }

  /// The group's observer this wrapper passes changes on to.
  Settings::Observer* wrapped() const
  {
    return observer_.get();
  }

protected:
  QString prefix_;
  Settings::ObserverPtr observer_;
};

/// Per-key registration: names inside the group lose the prefix, others become paths from the root.
class LocalWrappedObserver : public WrappedObserver
{
public:
  using WrappedObserver::WrappedObserver;

  void onSettingChange(const QString& name, const QVariant& value) override
  {
    // With prefix "Plot/", a change of "Plot/Grid/Color" is heard as "Grid/Color". A key outside
    // the group was registered with a leading "/", so "Display/Rate" is heard as "/Display/Rate".
    if (name.startsWith(prefix_))
      observer_->onSettingChange(name.mid(prefix_.size()), value);
    else
      observer_->onSettingChange("/" + name, value);
  }
};

/// Global registration: only keys inside the group are passed on, without the prefix.
class GlobalWrappedObserver : public WrappedObserver
{
public:
  using WrappedObserver::WrappedObserver;

  void onSettingChange(const QString& name, const QVariant& value) override
  {
    if (name.startsWith(prefix_))
      observer_->onSettingChange(name.mid(prefix_.size()), value);
  }
};

/// The first wrapper of the list that passes changes on to the observer; null when there is none.
Settings::ObserverPtr findWrapper(const QList<Settings::ObserverPtr>& wrappers, const Settings::ObserverPtr& observer)
{
  for (const auto& wrapper : wrappers)
  {
    // The cast relies on the lists holding nothing but the wrappers made by the two addObserver
    // methods. Observers are matched by address, and a null observer matches nothing because no
    // wrapper is made for one.
    if (static_cast<const WrappedObserver*>(wrapper.get())->wrapped() == observer.get())
      return wrapper;
  }
  return nullptr;
}

}

SettingsGroup::SettingsGroup(Settings* settings, const QString& groupName)
  : settings_(settings),
    group_(groupName)
{
  // The closing "/" keeps prefix tests exact: "Plot/" does not match the key "Plotter/Color". An
  // empty name stays empty, which the other methods take as the sign for passing observers
  // through.
  if (!group_.isEmpty() && !group_.endsWith('/'))
    group_ += '/';
}

SettingsGroup::~SettingsGroup()
{
  if (!settings_)
    return;
  for (auto it = localObservers_.constBegin(); it != localObservers_.constEnd(); ++it)
  {
    // The map is keyed by the names as callers gave them, so each must be expanded again to reach
    // the key it was registered under.
    const QString fullPath = getFullPath_(it.key());
    for (const auto& wrapper : it.value())
      settings_->removeObserver(fullPath, wrapper);
  }
  for (const auto& wrapper : globalObservers_)
    settings_->removeObserver(wrapper);
}

void SettingsGroup::clear()
{
  if (settings_)
    settings_->clear();
}

void SettingsGroup::resetDefaults()
{
  if (settings_)
    settings_->resetDefaults();
}

void SettingsGroup::resetDefaults(const QString& name)
{
  if (settings_)
    settings_->resetDefaults(getFullPath_(name));
}

void SettingsGroup::setValue(const QString& name, const QVariant& value)
{
  if (settings_)
    settings_->setValue(getFullPath_(name), value);
}

void SettingsGroup::setValue(const QString& name, const QVariant& value, const MetaData& metaData, ObserverPtr observer)
{
  if (!settings_)
    return;
  // The observer is held back here because the underlying settings must get its wrapper, which
  // addObserver makes after the write.
  settings_->setValue(getFullPath_(name), value, metaData, nullptr);
  addObserver(name, observer);
}

void SettingsGroup::setValue(const QString& name, const QVariant& value, ObserverPtr skipObserver)
{
  if (!settings_)
    return;
  if (group_.isEmpty())
  {
    settings_->setValue(name, value, skipObserver);
    return;
  }
  ObserverPtr wrapper;
  // Skipping compares addresses, so the underlying settings need the wrapper. It is looked up
  // under the name exactly as given: "Grid" and "/Plot/Grid" are separate entries even when they
  // lead to the same key.
  if (skipObserver && getObserver_(name, skipObserver, wrapper) == 0)
    settings_->setValue(getFullPath_(name), value, wrapper);
  else
    settings_->setValue(getFullPath_(name), value);
}

QVariant SettingsGroup::value(const QString& name) const
{
  return settings_ ? settings_->value(getFullPath_(name)) : QVariant();
}

QVariant SettingsGroup::value(const QString& name, const MetaData& metaData, ObserverPtr observer)
{
  if (!settings_)
    return QVariant();
  const QVariant result = settings_->value(getFullPath_(name), metaData, nullptr);
  addObserver(name, observer);
  return result;
}

QVariant SettingsGroup::value(const QString& name, ObserverPtr observer)
{
  if (!settings_)
    return QVariant();
  const QVariant result = settings_->value(getFullPath_(name));
  // When the underlying settings are a SettingsModel, a registration for a key that does not exist
  // yet waits there until the key is created.
  addObserver(name, observer);
  return result;
}

bool SettingsGroup::contains(const QString& name) const
{
  return settings_ && settings_->contains(getFullPath_(name));
}

void SettingsGroup::saveWidget(QWidget* widget)
{
  if (settings_)
    settings_->saveWidget(widget);
}

void SettingsGroup::loadWidget(QWidget* widget)
{
  if (settings_)
    settings_->loadWidget(widget);
}

QStringList SettingsGroup::allNames() const
{
  return settings_ ? settings_->allNames() : QStringList();
}

int SettingsGroup::setMetaData(const QString& name, const MetaData& metaData)
{
  return settings_ ? settings_->setMetaData(getFullPath_(name), metaData) : 1;
}

int SettingsGroup::metaData(const QString& name, MetaData& metaData) const
{
  return settings_ ? settings_->metaData(getFullPath_(name), metaData) : 1;
}

int SettingsGroup::addObserver(const QString& name, ObserverPtr observer)
{
  if (!settings_)
    return 1;
  // Nothing to register counts as success; the setValue and value overloads pass their observer on
  // unchecked and depend on this.
  if (!observer)
    return 0;
  if (group_.isEmpty())
    return settings_->addObserver(name, observer);
  // A new wrapper per call: each registration is heard, and removed, on its own.
  const ObserverPtr wrapper = std::make_shared<LocalWrappedObserver>(group_, observer);
  localObservers_[name].append(wrapper);
  return settings_->addObserver(getFullPath_(name), wrapper);
}

int SettingsGroup::removeObserver(const QString& name, ObserverPtr observer)
{
  if (!settings_ || !observer)
    return 1;
  if (group_.isEmpty())
    return settings_->removeObserver(name, observer);
  ObserverPtr wrapper;
  if (getObserver_(name, observer, wrapper) != 0)
    return 1;
  const int result = settings_->removeObserver(getFullPath_(name), wrapper);
  // The wrapper's address is unique to one registration, so a second registration of the same
  // observer stays. An emptied list may remain in the map; a later search in it finds nothing.
  localObservers_[name].removeOne(wrapper);
  return result;
}

void SettingsGroup::addObserver(ObserverPtr observer)
{
  if (!settings_ || !observer)
    return;
  if (group_.isEmpty())
  {
    settings_->addObserver(observer);
    return;
  }
  const ObserverPtr wrapper = std::make_shared<GlobalWrappedObserver>(group_, observer);
  // Keeping the wrapper lets removeObserver and the destructor find this registration again, since
  // the caller knows just its own observer.
  globalObservers_.append(wrapper);
  settings_->addObserver(wrapper);
}

int SettingsGroup::removeObserver(ObserverPtr observer)
{
  if (!settings_)
    return 1;
  if (group_.isEmpty())
    return settings_->removeObserver(observer);
  const ObserverPtr wrapper = findWrapper(globalObservers_, observer);
  if (!wrapper)
    return 1;
  const int result = settings_->removeObserver(wrapper);
  globalObservers_.removeOne(wrapper);
  return result;
}

QString SettingsGroup::fileName() const
{
  return settings_ ? settings_->fileName() : QString();
}

Settings::Memento* SettingsGroup::createMemento() const
{
  std::map<QString, QVariant> values;
  if (settings_)
  {
    // Names from allNames are compared without a leading "/", so a group given as "/Plot" must
    // lose it first. An empty prefix matches every name.
    const QString prefix = group_.startsWith('/') ? group_.mid(1) : group_;
    for (const QString& name : settings_->allNames())
    {
      // The leading "/" makes every recorded name a path from the root when restored into a group.
      if (name.startsWith(prefix))
        values["/" + name] = settings_->value(name);
    }
  }
  return new SettingsGroupMemento(std::move(values));
}

QString SettingsGroup::getFullPath_(const QString& name) const
{
  // In the group "Plot/", "Grid" becomes "Plot/Grid" while "/Display/Rate" becomes "Display/Rate".
  if (name.startsWith('/'))
    return name.mid(1);
  return group_ + name;
}

int SettingsGroup::getObserver_(const QString& name, ObserverPtr observer, ObserverPtr& wrapper) const
{
  // Looking up with constFind adds no empty list for an unknown name. The output wrapper is left
  // untouched unless one is found.
  const auto it = localObservers_.constFind(name);
  if (it == localObservers_.constEnd())
    return 1;
  const ObserverPtr found = findWrapper(it.value(), observer);
  if (!found)
    return 1;
  wrapper = found;
  return 0;
}

}
