/*
 * Holds the parts of the entity tabs that the shared template does not cover: flattening the
 * stored updates of bearing groups into point rows, and the tab of custom renderings. That tab
 * sets up three models, for commands, preferences and properties, and its refresh methods read the
 * store into rows and pass them to updateTo(). Its current state and stored data methods are
 * deliberate no-ops.
 */
#include "extensions/databrowser/EntityDataTabs.h"

namespace Orvane::DataBrowser
{

ProtobufItemModel::Rows LobGroupRecords::storedRows(const kelData::DataStore& s, uint64_t id)
{
  ProtobufItemModel::Rows rows;
  // A group without a slice gives an empty result, which clears the table when it is passed to
  // updateTo().
  const kelData::DataStore::LobGroupUpdateSlice* slice = s.lobGroupUpdateSlice(id);
  if (slice == nullptr)
    return rows;
  // The most negative double puts the iterator before the earliest update; numeric_limits::min()
  // would not do, being the smallest positive normal value.
  auto iterator = slice->lower_bound(-std::numeric_limits<double>::max());
  while (const kelData::LobGroupUpdate* update = iterator.next())
  {
    // Each point becomes a row under the same entity id: two updates with 3 and 2 points give five
    // rows. An update without points adds none.
    for (const kelData::LobGroupUpdatePoint& point : update->datapoints())
      rows.addRow(id, point);
  }
  return rows;
}

CustomRenderingDataTab::CustomRenderingDataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext, kelVis::ScenarioManager* scenarioManager)
  : ProtobufDataTab(panel, formatter, unitContext, scenarioManager)
{
  using Command = kelData::CustomRenderingCommand;
  // A command's fields are those of the preferences it changes, so the columns are made from the
  // preferences type, with the command's time put in front.
  ColumnList commands = fieldColumns<CommandFieldColumnDefinition<Command>>(kelData::CustomRenderingPrefs(), formatter);
  insertColumn(commands, 0, std::make_unique<TimeColumnDefinition<Command>>(formatter, unitContext));
  ColumnList properties =
    fieldColumns<PassThroughFieldColumnDefinition>(kelData::CustomRenderingProperties(), formatter);
  // The list is moved into the model below, so the returned pointer is kept to hand the column its
  // store later.
  propertiesNameColumn_ = insertColumn(properties, 0, std::make_unique<EntityNameColumnDefinition>(nullptr));

  commandsModel_ = new ProtobufItemModel(panel->commandsTree(), std::move(commands));
  preferencesModel_ = new ProtobufItemModel(panel->preferencesTree(),
    fieldColumns<PassThroughFieldColumnDefinition>(kelData::CustomRenderingPrefs(), formatter));
  propertiesModel_ = new ProtobufItemModel(panel->propertiesTree(), std::move(properties));
  // There is no stored data model, hence the null; only the commands go through the base's
  // sorting.
  setSortModels_(nullptr, commandsModel_);
  panel->preferencesTree()->setModel(preferencesModel_);
  panel->propertiesTree()->setModel(propertiesModel_);
  showCurrentState(false);
  showData(false);
}

bool CustomRenderingDataTab::hasCurrentState() const { return false; }
// Drops the argument and hides the section even when asked to show it.
void CustomRenderingDataTab::showCurrentState(bool) { ProtobufDataTab::showCurrentState(false); }
bool CustomRenderingDataTab::hasData() const { return false; }
void CustomRenderingDataTab::showData(bool) { ProtobufDataTab::showData(false); }

void CustomRenderingDataTab::refreshProperties_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const
{
  const ProtobufItemModel::Rows rows = recordRows(ids, [dataStore](uint64_t id, kelData::DataStore::Transaction* txn) {
    return dataStore->customRenderingProperties(id, txn);
  });
  // The column was built with a null store and must have the real one before the new rows appear.
  propertiesNameColumn_->setDataStore(dataStore);
  propertiesModel_->updateTo(rows);
}

void CustomRenderingDataTab::refreshPreferences_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const
{
  preferencesModel_->updateTo(recordRows(ids, [dataStore](uint64_t id, kelData::DataStore::Transaction* txn) {
    return dataStore->customRenderingPrefs(id, txn);
  }));
}

void CustomRenderingDataTab::refreshCurrentState_(kelData::DataStore*, const QList<uint64_t>&) const {}
void CustomRenderingDataTab::refreshData_(kelData::DataStore*, uint64_t) const {}

void CustomRenderingDataTab::refreshCommands_(kelData::DataStore* dataStore, uint64_t id) const
{
  commandsModel_->updateTo(newestFirst(id, dataStore->customRenderingCommandSlice(id)));
}

}
