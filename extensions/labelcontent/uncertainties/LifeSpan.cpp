/*
 * Replaces an entity's stored data-draw settings by new ones computed from its row times:
 * writeLifeSpan first clears the old settings through a modifier, then stores each switch from
 * dataDrawSwitches in a transaction of its own.
 */
#include "extensions/labelcontent/uncertainties/LifeSpan.h"
#include "extensions/labelcontent/uncertainties/RowTimes.h"

namespace Orvane { namespace CustomUncertainties {

int RemoveDataDrawCommand::modify(google::protobuf::Message& message)
{
  auto* command = dynamic_cast<kelData::CustomRenderingCommand*>(&message);
  if (command == nullptr)
    return 1;
  if (!command->has_updateprefs() || !command->updateprefs().has_commonprefs() ||
      !command->updateprefs().commonprefs().has_datadraw())
    return 0;
  kelData::CustomRenderingPrefs* prefs = command->mutable_updateprefs();
  prefs->mutable_commonprefs()->clear_datadraw();
  // A serialized size of 0 means that no field is left set. The emptied submessage must then be
  // cleared too, since its bare presence would still count in the size of prefs.
  if (prefs->commonprefs().ByteSizeLong() != 0)
    return 0;
  prefs->clear_commonprefs();
  return prefs->ByteSizeLong() == 0 ? -1 : 0;
}

void addDataDraw(kelData::DataStore& store, kelData::ObjectId id, double time, bool on)
{
  kelData::DataStore::Transaction txn;
  kelData::CustomRenderingCommand* command = store.addCustomRenderingCommand(id, &txn);
  if (command == nullptr)
    return;
  command->set_time(time);
  command->mutable_updateprefs()->mutable_commonprefs()->set_datadraw(on);
  txn.commit();
}

void writeLifeSpan(kelData::DataStore& store, kelData::ObjectId id, const std::vector<double>& rowTimes, double persistence)
{
  // Removal has to come first, or it would take out the switches just added as well.
  RemoveDataDrawCommand remove;
  store.modifyCustomRenderingCommandSlice(id, &remove);
  for (const DataDrawSwitch& change : dataDrawSwitches(rowTimes, persistence))
    addDataDraw(store, id, change.first, change.second);
}

} }
