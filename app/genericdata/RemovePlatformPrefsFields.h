#pragma once

#include <string>
#include <vector>
#include "kelData/DataStore.h"

namespace Orvane::Plugin {

/**
 * Takes fields back out of an entity's stored platform commands: clears each named field of a
 * command's preference update (a dotted path of the preference message, "commonPrefs.name"), and
 * the messages around it that become empty. 1 for a message that is no platform command, -1 when
 * the update carries nothing any more, else 0.
 */
class RemovePlatformPrefsFields : public kelData::DataStore::PlatformCommandSlice::Modifier
{
public:
  explicit RemovePlatformPrefsFields(std::vector<std::string> fields);
  int modify(google::protobuf::Message& message) override;

private:
  std::vector<std::string> fields_;
};

}
