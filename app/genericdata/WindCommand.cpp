/*
 * Parses numbers into a timeline and, at each time update, writes the one in force into the
 * scenario properties; subclasses supply the conversion and the write.
 */
#include "app/genericdata/WindCommand.h"
#include "app/genericdata/TimedData.h"
#include "kelNotify/Notify.h"
#include "core/text/NumberUtils.h"

namespace Orvane::Plugin {

WindCommand::WindCommand(kelData::DataStore& store, const char* what) : store_(store), what_(what) {}

void WindCommand::execute(uint64_t, const kelData::GenericData& data, const std::string&, const std::string&)
{
  const std::string& value = data.entry(0).value();
  // A clear value adds no entry, so an earlier number stays in force.
  if (isGdClear(value))
    return;
  double number = 0.0;
  if (!kelCore::isValidNumber(value, number, true))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Failed to parse " << what_ << " from generic data command "
        << value << "\n";
    return;
  }
  // A second number for the same time replaces the first.
  values_[data.time()] = convert_(number);
  limitData(values_, store_);
}

void WindCommand::update(double time)
{
  // Before the first entry the properties are left as they are.
  const double* value = valueInForce(values_, time);
  if (!value)
    return;
  kelData::DataStore::Transaction txn;
  if (kelData::ScenarioProperties* properties = store_.mutable_scenarioProperties(&txn))
  {
    apply_(*properties, *value);
    txn.commit();
  }
}

}
