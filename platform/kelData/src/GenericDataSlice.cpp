/*
 * Keeps one message with the key and value pairs in force at the last update time. Each update
 * moves the KeyedValues helper and refills the message only when its values changed; a message
 * without entries is reported as null.
 */
#include "kelData/GenericDataSlice.h"

#include "src/KeyedValues.h"

namespace kelData {

GenericDataSlice::GenericDataSlice()
  : inForce_(std::make_unique<KeyedValues<GenericData>>())
{
}

GenericDataSlice::~GenericDataSlice() = default;

const GenericData* GenericDataSlice::current() const
{
  return current_.entry_size() == 0 ? nullptr : &current_;
}

void GenericDataSlice::update(double time)
{
  const bool recordsChanged = isDirty();
  if (!recordsChanged && numItems() == 0)
    return;  // nothing is in force, and nothing was at the last update
  MemoryDataSlice<GenericData>::update(time);
  if (!inForce_->update(*this, time, recordsChanged))
    return;
  current_.Clear();
  const KeyedValues<GenericData>::Values& values = inForce_->values();
  if (values.empty())
    return;
  // The newest contributing record's time, not the update time: records at 10 and 20, both in
  // force at 25, give 20.
  current_.set_time(inForce_->newestTime());
  for (const auto& entry : values)
  {
    GenericData::Entry* added = current_.add_entry();
    added->set_key(entry.first);
    added->set_value(entry.second.value);
  }
}

int GenericDataSlice::removeTag(const std::string& tag)
{
  EntryRemover<GenericData> remover([&tag](const GenericData&, const GenericData::Entry& entry) { return entry.key() == tag; });
  modify(&remover);
  return remover.result();
}

}
