/*
 * Fills the tables of an entity panel and puts sort proxies between the models and the trees. A
 * fill and a timer tick share one refresh of properties, preferences and current state; a fill for
 * a single entity goes on to stored data and commands. The subclass supplies the models and the
 * refresh steps, and after a change of units the models are reset in place, without a new fill.
 */
#include <QSortFilterProxyModel>
#include <QTreeView>
#include "extensions/databrowser/DataTab.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "extensions/databrowser/ProtobufItemModel.h"

namespace Orvane::DataBrowser
{

namespace
{

/// A proxy that sorts by the column's sort value.
QSortFilterProxyModel* newSortModel(QObject* parent, QAbstractItemModel* source)
{
  auto* proxy = new QSortFilterProxyModel(parent);
  proxy->setSourceModel(source);
  proxy->setSortRole(EntityDataGui::SORT_ROLE);
  return proxy;
}

/// Shows the proxy in the tree, sortable.
void showSorted(QTreeView* tree, QSortFilterProxyModel* proxy)
{
  // The model goes in first: enabling sorting sorts at once by the header's current column, which
  // needs the proxy in place.
  tree->setModel(proxy);
  tree->setSortingEnabled(true);
}

}

DataTab::DataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
  kelVis::ScenarioManager* scenarioManager)
  : formatter_(formatter),
    unitContext_(unitContext),
    scenarioManager_(scenarioManager),
    panel_(panel)
{
}

// Defined here because the header merely forward-declares the proxy class, and the unique pointers
// need its full type to delete it.
DataTab::~DataTab() = default;

EntityDataGui* DataTab::tab_() const { return panel_; }

void DataTab::setSortModels_(QAbstractItemModel* dataModel, QAbstractItemModel* commandsModel)
{
  if (dataModel != nullptr)
  {
    // Without a parent the proxy belongs to the unique pointer alone; a later call replaces and
    // deletes it.
    dataSortModel_.reset(newSortModel(nullptr, dataModel));
    showSorted(panel_->dataTree(), dataSortModel_.get());
  }
  if (commandsModel != nullptr)
  {
    commandsSortModel_.reset(newSortModel(nullptr, commandsModel));
    showSorted(panel_->commandsTree(), commandsSortModel_.get());
  }
}

void DataTab::setCurrentStateModel_(QAbstractItemModel* model)
{
  if (model != nullptr)
    showSorted(panel_->currentStateTree(), newSortModel(model, model));
}

void ProtobufDataTab::fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids)
{
  // An empty selection leaves the panel as it was last filled.
  if (ids.isEmpty())
    return;
  refreshCurrent_(dataStore, ids);
  tab_()->currentStateTree()->resizeColumnToContents(0);
  if (ids.size() > 1)
  {
    // Returning after this skips reading both tables, which keep their earlier rows behind the
    // hidden sections.
    showCommands(false);
    showData(false);
    return;
  }
  refreshData_(dataStore, ids.front());
  // The count and the column widths come after the refresh, since they depend on the rows just
  // read.
  tab_()->updateStoredDataPointCount();
  tab_()->dataTree()->resizeColumnToContents(0);
  refreshCommands_(dataStore, ids.front());
  tab_()->commandsTree()->resizeColumnToContents(0);
}

void ProtobufDataTab::timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids)
{
  if (!ids.isEmpty())
    refreshCurrent_(dataStore, ids);
}

void ProtobufDataTab::refreshCurrent_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const
{
  // The properties hand the store to the name columns that the current state shows.
  refreshProperties_(dataStore, ids);
  refreshPreferences_(dataStore, ids);
  refreshCurrentState_(dataStore, ids);
}

void ProtobufDataTab::updateTables()
{
  for (ProtobufItemModel* model : {commandsModel_, currentStateModel_, dataModel_, preferencesModel_, propertiesModel_})
  {
    if (model != nullptr)
      model->reset();
  }
}

bool ProtobufDataTab::hasProperties() const { return true; }
void ProtobufDataTab::showProperties(bool show) { tab_()->showProperties(show); }
bool ProtobufDataTab::hasPreferences() const { return true; }
void ProtobufDataTab::showPreferences(bool show) { tab_()->showPreferences(show); }
bool ProtobufDataTab::hasCurrentState() const { return true; }
void ProtobufDataTab::showCurrentState(bool show) { tab_()->showCurrentState(show); }
bool ProtobufDataTab::hasData() const { return true; }
void ProtobufDataTab::showData(bool show) { tab_()->showData(show); }
bool ProtobufDataTab::hasCommands() const { return true; }
void ProtobufDataTab::showCommands(bool show) { tab_()->showCommands(show); }

}
