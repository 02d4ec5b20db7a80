#pragma once

#include <memory>
#include <QWidget>
#include "qttoolkit/widgets/DockWidget.h"

class QTabWidget;
class QTimer;
namespace kelCore { class Clock; class TextFormatter; class TimeStamp; }
namespace kelData { class DataStore; }
namespace kelQt { class BoundIntegerSetting; }
namespace Orvane::Extensions { class ServiceProvider; }
namespace UTILS { class UnitContext; }

namespace Orvane::DataBrowser
{

class DataTableTab;
class DisplayUnits;
class GenericDataTab;
class Ui_ScenarioPropertiesTab;

/**
 * The scenario's properties as a table of fields and values: source, classification, description,
 * the clock's time span, the reference year and frame, the number of platforms and the data limits.
 * It is built again on every change of the properties, the platforms, the clock's bounds or mode,
 * and by a refresh button that works in live mode only.
 */
class ScenarioPropertiesTab : public QWidget
{
  Q_OBJECT

public:
  /// The store and clock may be null.
  ScenarioPropertiesTab(kelData::DataStore* dataStore, kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
    const UTILS::UnitContext* unitContext, QWidget* parent);
  ~ScenarioPropertiesTab() override;

  /// Shows the properties of the store's scenario; the id is not used.
  void fillTab(kelData::DataStore* dataStore, uint64_t id);

public slots:
  /// Builds the table again; without properties in the store the rows stay.
  void propertiesUpdate();

private:
  class TimeModeObserver;

  void updateVisibility_();
  /// The time text with the zone it is written in.
  QString timeText_(const kelCore::TimeStamp& time) const;

  std::unique_ptr<Ui_ScenarioPropertiesTab> ui_;
  const kelCore::TextFormatter& formatter_;
  const UTILS::UnitContext* unitContext_;
  kelData::DataStore* dataStore_;
  kelCore::Clock* const clock_;
  std::shared_ptr<TimeModeObserver> modeObserver_;
};

/**
 * The dock window of the scenario's own data: its properties, generic data and data tables. While
 * the generic data or data table page is current, a timer refreshes it; a time picked in a page
 * moves an editable clock there.
 */
class ScenarioData : public kelQt::DockWidget
{
  Q_OBJECT

public:
  explicit ScenarioData(Orvane::Extensions::ServiceProvider& provider);
  ~ScenarioData() override;

private slots:
  void setScenarioTime_(double newTime);
  void updateDataList_();
  void updateDynamicTabs_();
  void updateTabs_();

private:
  class TimeModeObserver;
  class DataStoreTimeListener;
  class DataStorePropertiesListener;

  /// Refills the data table and generic data pages outside live mode.
  void refreshTabs_();

  Orvane::Extensions::ServiceProvider& provider_;
  const std::unique_ptr<DisplayUnits> units_;
  std::shared_ptr<DataStoreTimeListener> timeListener_;
  std::shared_ptr<DataStorePropertiesListener> propertiesListener_;
  GenericDataTab* genericDataTab_;
  ScenarioPropertiesTab* propertiesTab_;
  DataTableTab* dataTableTab_;
  QTabWidget* tabs_;
  QTimer* updateTimer_;
  std::unique_ptr<kelQt::BoundIntegerSetting> updateTimeout_;
  std::shared_ptr<TimeModeObserver> modeObserver_;
};

}
