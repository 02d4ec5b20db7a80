#pragma once

#include <vector>
#include "kelData/DataStore.h"
#include "kelData/ObjectType.h"

namespace Orvane { namespace CustomUncertainties {

/// Takes the data-draw settings out of an entity's custom-rendering commands:
/// a command that carried nothing else is dropped, one that also changed
/// other preferences keeps those.
class RemoveDataDrawCommand : public kelData::DataStore::CustomRenderingCommandSlice::Modifier
{
public:
  /// 1 for a message that is not a custom-rendering command, -1 for a command
  /// left empty, 0 for any other.
  int modify(google::protobuf::Message& message) override;
};

/// Switches a custom-rendering entity on and off along the time line, so that
/// it is drawn for `persistence` seconds after each of its ascending
/// `rowTimes` (-1: from the first row on): the data-draw settings stored for
/// the entity are removed, then one command per switch is added.
void writeLifeSpan(kelData::DataStore& store, kelData::ObjectId id, const std::vector<double>& rowTimes, double persistence);

/// Adds a custom-rendering command at `time` that sets the entity's data draw
/// to `on`; nothing when the store gives no command for the entity.
void addDataDraw(kelData::DataStore& store, kelData::ObjectId id, double time, bool on);

} }
