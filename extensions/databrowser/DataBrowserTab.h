#pragma once

#include <cstdint>
#include <QList>
#include <QMetaType>
#include <QObject>

namespace kelData { class DataStore; }

namespace Orvane::DataBrowser
{

/// One page of the data browser window: it shows the selected entities and says which of the five
/// sections (properties, preferences, current state, stored data, commands) it has.
class DataBrowserTab
{
public:
  virtual ~DataBrowserTab() = default;

  /// Shows the entities, all of the sections it has.
  virtual void fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids) = 0;
  /// Refreshes what changes with the clock; called on each tick of the window's update timer.
  virtual void timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids) = 0;

  virtual bool hasProperties() const = 0;
  virtual void showProperties(bool show) = 0;
  virtual bool hasPreferences() const = 0;
  virtual void showPreferences(bool show) = 0;
  virtual bool hasCurrentState() const = 0;
  virtual void showCurrentState(bool show) = 0;
  virtual bool hasData() const = 0;
  virtual void showData(bool show) = 0;
  virtual bool hasCommands() const = 0;
  virtual void showCommands(bool show) = 0;
};

}

Q_DECLARE_METATYPE(Orvane::DataBrowser::DataBrowserTab*)
Q_DECLARE_INTERFACE(Orvane::DataBrowser::DataBrowserTab, "DataBrowserTab")
