/*
 * Follows each dotted path from the preference update down to its last field, then clears from
 * there back up. A path that is not set is skipped, and the work ends early once the update is
 * empty.
 */
#include "app/genericdata/RemovePlatformPrefsFields.h"
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "app/genericdata/GenericDataValues.h"

namespace Orvane::Plugin {

RemovePlatformPrefsFields::RemovePlatformPrefsFields(std::vector<std::string> fields) : fields_(std::move(fields)) {}

int RemovePlatformPrefsFields::modify(google::protobuf::Message& message)
{
  auto* command = dynamic_cast<kelData::PlatformCommand*>(&message);
  if (!command)
    return 1;
  if (!command->has_updateprefs())
    return 0;
  google::protobuf::Message* prefs = command->mutable_updateprefs();
  for (const std::string& path : fields_)
  {
    // The messages along the path, and the field of each that leads on.
    std::vector<std::pair<google::protobuf::Message*, const google::protobuf::FieldDescriptor*>> chain;
    google::protobuf::Message* current = prefs;
    bool present = true;
    for (const std::string& name : splitFields(path, ".", true))
    {
      const google::protobuf::FieldDescriptor* field = current->GetDescriptor()->FindFieldByName(name);
      // The presence test comes before MutableMessage, which would otherwise create an empty
      // message along the path. HasField accepts singular fields only, so no path may run through
      // a repeated one.
      if (!field || !current->GetReflection()->HasField(*current, field))
      {
        present = false;
        break;
      }
      chain.emplace_back(current, field);
      if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
        current = current->GetReflection()->MutableMessage(current, field);
    }
    if (!present || chain.empty())
      continue;
    // If commonPrefs holds just a name, "commonPrefs.name" clears the name, finds commonPrefs at
    // size 0 and clears that too. If it also holds a label colour, the walk stops after the name.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
      it->first->GetReflection()->ClearField(it->first, it->second);
      if (it->first == prefs || it->first->ByteSizeLong() != 0)
        break;
    }
    if (prefs->ByteSizeLong() == 0)
      return -1;
  }
  return 0;
}

}
