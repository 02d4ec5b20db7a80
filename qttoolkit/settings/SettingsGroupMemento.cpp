/*
 * Replays recorded values through the plain setValue call of whatever settings it is given,
 * carrying no metadata along with them.
 */
#include "qttoolkit/settings/SettingsGroupMemento.h"

namespace kelQt {

SettingsGroupMemento::SettingsGroupMemento(std::map<QString, QVariant> values)
  : values_(std::move(values))
{
}

int SettingsGroupMemento::restore(Settings& settings) const
{
  for (const auto& entry : values_)
    settings.setValue(entry.first, entry.second);
  return 0;
}

const std::map<QString, QVariant>& SettingsGroupMemento::values() const
{
  return values_;
}

}
