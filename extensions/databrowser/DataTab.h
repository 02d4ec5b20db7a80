#pragma once

#include <memory>
#include "extensions/databrowser/DataBrowserTab.h"

class QAbstractItemModel;
class QSortFilterProxyModel;
namespace kelCore { class TextFormatter; }
namespace kelVis { class ScenarioManager; }
namespace UTILS { class UnitContext; }

namespace Orvane::DataBrowser
{

class EntityDataGui;
class ProtobufItemModel;

/// A data tab over an entity data panel: it keeps what its subclasses format with and puts sort
/// proxies between their stored-data, commands and current-state models and the panel's tables.
class DataTab : public DataBrowserTab
{
public:
  /// The scenario manager may be null; the tab then shows no current state.
  DataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
    kelVis::ScenarioManager* scenarioManager);
  ~DataTab() override;

  DataTab(const DataTab&) = delete;
  DataTab& operator=(const DataTab&) = delete;

  /// Shows the tables again after a change of units or formats, without reading the store.
  virtual void updateTables() = 0;

  /// The panel, not owned.
  EntityDataGui* tab_() const;

protected:
  /// Sorts the stored data and commands tables (either model may be null) by their sort values.
  void setSortModels_(QAbstractItemModel* dataModel, QAbstractItemModel* commandsModel);
  /// Sorts the current state table by its sort values; the proxy goes with the model.
  void setCurrentStateModel_(QAbstractItemModel* model);

  const kelCore::TextFormatter& formatter_;
  const UTILS::UnitContext& unitContext_;
  kelVis::ScenarioManager* const scenarioManager_;

private:
  EntityDataGui* const panel_;
  std::unique_ptr<QSortFilterProxyModel> dataSortModel_;
  std::unique_ptr<QSortFilterProxyModel> commandsSortModel_;
};

/// A data tab whose five sections are protobuf row tables. The subclass makes the models and
/// reads the rows; this class decides which sections are refreshed when.
class ProtobufDataTab : public DataTab
{
public:
  using DataTab::DataTab;

  /// Properties, preferences and current state of every entity; stored data and commands only
  /// for a single entity, else those sections are hidden.
  void fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids) override;
  /// Properties, preferences and current state only.
  void timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids) override;
  void updateTables() override;

  bool hasProperties() const override;
  void showProperties(bool show) override;
  bool hasPreferences() const override;
  void showPreferences(bool show) override;
  bool hasCurrentState() const override;
  void showCurrentState(bool show) override;
  bool hasData() const override;
  void showData(bool show) override;
  bool hasCommands() const override;
  void showCommands(bool show) override;

protected:
  virtual void refreshProperties_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const = 0;
  virtual void refreshPreferences_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const = 0;
  virtual void refreshCurrentState_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const = 0;
  virtual void refreshData_(kelData::DataStore* dataStore, uint64_t id) const = 0;
  virtual void refreshCommands_(kelData::DataStore* dataStore, uint64_t id) const = 0;

  /// The models, made by the subclass with the panel's tables as parents; null where it has none.
  ProtobufItemModel* commandsModel_ = nullptr;
  ProtobufItemModel* currentStateModel_ = nullptr;
  ProtobufItemModel* dataModel_ = nullptr;
  ProtobufItemModel* preferencesModel_ = nullptr;
  ProtobufItemModel* propertiesModel_ = nullptr;

private:
  void refreshCurrent_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const;
};

}
