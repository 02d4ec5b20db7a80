/*
 * Pairs a store of time-ordered records, to which most calls are simply forwarded, with a table of
 * the values in force. update() brings both to a time, current() copies the table out, and
 * removePoint() edits only the stored records, so the table follows with the next update().
 */
#include "kelData/CategoryDataSlice.h"

#include <vector>
#include "kelData/CategoryNameManager.h"
#include "kelData/VectorIteratorImpl.h"
#include "src/KeyedValues.h"

namespace kelData {

CategoryDataSlice::CategoryDataSlice()
  : inForce_(std::make_unique<KeyedValues<CategoryData>>())
{
}

CategoryDataSlice::~CategoryDataSlice() = default;

size_t CategoryDataSlice::numItems() const { return records_.numItems(); }
double CategoryDataSlice::firstTime() const { return records_.firstTime(); }
double CategoryDataSlice::lastTime() const { return records_.lastTime(); }
bool CategoryDataSlice::isDirty() const { return records_.isDirty(); }
CategoryDataSlice::RecordIterator CategoryDataSlice::lower_bound(double time) const { return records_.lower_bound(time); }
CategoryDataSlice::RecordIterator CategoryDataSlice::upper_bound(double time) const { return records_.upper_bound(time); }
void CategoryDataSlice::visit(Visitor* visitor) const { records_.visit(visitor); }
void CategoryDataSlice::insert(CategoryData* record) { records_.insert(record); }
void CategoryDataSlice::flush() { records_.flush(); }

CategoryDataSlice::Iterator CategoryDataSlice::current() const
{
  // The pairs are copied into a list of their own, so an iterator keeps its contents when a later
  // update() changes the table.
  auto values = std::make_shared<std::vector<NameValuePtr>>();
  for (const auto& entry : inForce_->values())
    values->push_back(std::make_shared<const NameValue>(entry.first, entry.second.value));
  return Iterator(std::make_shared<VectorIteratorImpl<NameValuePtr>>(std::move(values)));
}

bool CategoryDataSlice::update(double time)
{
  // Read before records_.update() runs, so the table hears of changed records whatever that call
  // does to the flag.
  const bool recordsChanged = records_.isDirty();
  if (!recordsChanged && records_.numItems() == 0)
    return false;  // nothing is in force, and nothing was at the last update
  records_.update(time);
  return inForce_->update(records_, time, recordsChanged);
}

int CategoryDataSlice::removePoint(double time, int nameInt, int valueInt, const CategoryNameManager& names)
{
  // Codes are handed out from 1 on, so no stored entry can be meant by 0 or less.
  if (nameInt <= 0 || valueInt <= 0)
    return 1;
  // Comparing codes rather than texts applies the manager's case rule; the time has to be exactly
  // equal.
  EntryRemover<CategoryData> remover([&](const CategoryData& record, const CategoryData::Entry& entry) {
    return record.time() == time && names.nameToInt(entry.key()) == nameInt && names.valueToInt(entry.value()) == valueInt;
  });
  records_.modify(&remover);
  return remover.result();
}

}
