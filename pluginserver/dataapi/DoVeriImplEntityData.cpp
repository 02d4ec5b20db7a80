// Category data and generic data of the scenario's entities and of the scenario itself.

#include <cfloat>
#include "core/text/StringUtils.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/GenericDataSlice.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/GenericDataCommandExecution.h"
#include "pluginserver/server/CaughtExceptionReport.h"

namespace PIServer
{

namespace
{

// Callers test the result with empty(), so text made up only of white space counts as missing,
// just like an empty string, and " Color " is stored as "Color".
std::string trimmed(const std::string& text)
{
  return kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS);
}

/// Per tag (or category name), the value with the latest time not after the limit; among values of one
/// time the first one met wins.
template <class Record, class Iterator>
std::map<std::string, std::pair<double, std::string>> valuesAt(double limit, Iterator it)
{
  // Relies on the iterator handing out records in ascending time order. With limit 10 and one key
  // set to a at 2, b at 8 and c at 12, the entry starts as (2, a), is replaced by (8, b) because 8
  // > 2, and the loop ends at 12 before c is seen.
  std::map<std::string, std::pair<double, std::string>> values;
  while (const Record* record = it.next())
  {
    // Stops instead of skipping, because in time order nothing after this record can lie within
    // the limit. A record exactly at the limit still counts.
    if (record->time() > limit)
      break;
    for (const auto& entry : record->entry())
    {
      // try_emplace leaves an existing entry alone, so the strict comparison below decides about
      // replacement. A second entry for the same key in the same record has an equal time and is
      // therefore ignored.
      auto [found, inserted] = values.try_emplace(entry.key(), record->time(), entry.value());
      if (!inserted && record->time() > found->second.first)
        found->second = {record->time(), entry.value()};
    }
  }
  return values;
}

}

// Category data

int DoVeriImpl::addCategoryData(unsigned long id, DOVeri::PICategoryDataPoint const* point)
{
  if (!point)
  {
    errorMsg_("addCategoryData(): Must provide a data point.\n");
    return 1;
  }
  // Name and value are checked after trimming and before a transaction is opened, so unusable
  // input returns 1 without touching the store.
  const std::string name = trimmed(point->category);
  if (name.empty())
  {
    errorMsg_("addCategoryData(): Must specify a category.\n");
    return 1;
  }
  const std::string value = trimmed(point->value);
  if (value.empty())
  {
    errorMsg_("addCategoryData(): Must specify a value.\n");
    return 1;
  }
  if (!isValidTime_(point->time))
    return 1;
  try
  {
    // The transaction is declared inside the try block, so it is already destroyed when the
    // handler runs. Each exit before commit() leaves it uncommitted.
    kelData::DataStore::Transaction txn;
    // Id 0 stands for the scenario, which takes generic data but no category data here. The store
    // is not asked in that case, and the null pointer leads both refusals through one exit with
    // different messages.
    kelData::CategoryData* record = id == 0 ? nullptr : store_.addCategoryData(id, &txn);
    if (!record)
    {
      errorMsg_(id == 0 ? "addCategoryData(): cannot add category data to the scenario; must specify an entity.\n"
                        : "addCategoryData(): object does not exist.\n");
      return 1;
    }
    // The record is filled completely before the commit, so time, name and value take effect
    // together as one change.
    record->set_time(point->time);
    kelData::CategoryData::Entry* entry = record->add_entry();
    entry->set_key(name);
    entry->set_value(value);
    txn.commit();
  }
  catch (...)
  {
    // The store refused the change: the category value was not added.
    reportCaughtException("during addCategoryData execution: addCategoryData");
    return 1;
  }
  // The value is stored: a log that fails to take it is reported and the call still succeeds.
  try
  {
    if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
      logging->addCategoryData(clockGetTime(), id, point);
  }
  catch (...)
  {
    reportCaughtException("during addCategoryData execution: Live Logging");
  }
  return 0;
}

// Turns the trimmed name and value into the store's integer codes and removes the point with those
// codes at the given time. The result is whatever the store returns, while invalid input or an
// exception gives 1.
int DoVeriImpl::removeCategoryData(unsigned long id, DOVeri::PICategoryDataPoint const* point)
{
  if (!point)
  {
    errorMsg_("removeCategoryData(): data point is NULL.\n");
    return 1;
  }
  const std::string name = trimmed(point->category);
  if (name.empty())
  {
    errorMsg_("removeCategoryData(): Must specify a category.\n");
    return 1;
  }
  const std::string value = trimmed(point->value);
  if (value.empty())
  {
    errorMsg_("removeCategoryData(): Must specify a value.\n");
    return 1;
  }
  try
  {
    const kelData::CategoryNameManager& names = store_.categoryNameManager();
    return store_.removeCategoryDataPoint(id, names.nameToInt(name), names.valueToInt(value), point->time);
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl removeCategoryData");
  }
  return 1;
}

// Appends one point per entry, so a record with three entries gives three points of the same time.
// The vector is not cleared first, and the returned count covers what it held on entry. A return
// of 0 can mean either an error or no data.
int DoVeriImpl::retrieveAllCategoryData(unsigned long id, std::vector<DOVeri::PICategoryDataPoint>* points)
{
  if (!points)
  {
    errorMsg_("retrieveAllCategoryData(): data points is NULL.\n");
    return 0;
  }
  const kelData::CategoryDataSlice* slice = store_.categoryDataSlice(id);
  if (!slice)
  {
    errorMsg_("retrieveAllCategoryData(): object does not exist.\n");
    return 0;
  }
  // The lowest finite double as lower bound makes the walk start at the earliest record, negative
  // times included.
  auto it = slice->lower_bound(-DBL_MAX);
  while (const kelData::CategoryData* record = it.next())
  {
    // A point has to carry a time, so a record without one is left out.
    if (!record->has_time())
      continue;
    for (const kelData::CategoryData::Entry& entry : record->entry())
      points->emplace_back(record->time(), entry.key(), entry.value());
  }
  return static_cast<int>(points->size());
}

// Has two sources: the history up to the clock's time when the caller asks for data time and
// visual time is active, otherwise the store's current values. The map is not cleared, and the
// returned count is its full size after merging.
int DoVeriImpl::retrieveCurrentCategoryData(unsigned long id, std::map<std::string, std::string>* values,
                                            bool useDataTime)
{
  if (!values)
  {
    errorMsg_("retrieveCurrentCategoryData(): data points is NULL.\n");
    return 0;
  }
  // The scenario has no category data, so this is an empty result and not an error: no message is
  // issued and the map stays as it was.
  if (id == 0)
    return 0;
  const kelData::CategoryDataSlice* slice = store_.categoryDataSlice(id);
  if (!slice)
  {
    errorMsg_("retrieveCurrentCategoryData(): object does not exist.\n");
    return 0;
  }
  if (useDataTime && clockIsVisualTimeActive())
  {
    // Assignment overwrites a value the caller's map already holds for the name, unlike the
    // emplace in the other branch.
    for (auto& [name, timedValue] : valuesAt<kelData::CategoryData>(clockGetTime(), slice->lower_bound(-DBL_MAX)))
      (*values)[name] = timedValue.second;
  }
  else
  {
    // The store's current values fill in what the caller's map does not hold yet: a value it holds stays.
    kelData::CategoryDataSlice::Iterator it = slice->current();
    while (it.hasNext())
    {
      const kelData::CategoryDataSlice::NameValuePtr pair = it.next();
      values->emplace(pair->name(), pair->value());
    }
  }
  return static_cast<int>(values->size());
}

// Walks from name codes to value codes and translates both back to strings. A name without values
// still gets an entry with an empty set.
int DoVeriImpl::retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>* categories)
{
  if (!categories)
    return 0;
  const kelData::CategoryNameManager& names = store_.categoryNameManager();
  std::vector<int> nameCodes;
  names.allCategoryNameInts(nameCodes);
  std::vector<int> valueCodes;
  for (const int nameCode : nameCodes)
  {
    // The sets belong to the caller.
    auto* values = new std::set<std::string>;
    valueCodes.clear();
    names.allValueIntsInCategory(nameCode, valueCodes);
    for (const int valueCode : valueCodes)
      values->insert(names.valueIntToString(valueCode));
    (*categories)[names.nameIntToString(nameCode)] = values;
  }
  return static_cast<int>(categories->size());
}

// Returns 0 on success even if nothing matches, and 1 for a null list or a filter that cannot be
// parsed. The list is emptied before parsing, so after a parse failure it holds no ids from an
// earlier call.
int DoVeriImpl::getEntitiesByCategoryString(std::string const& filter, std::vector<unsigned long>* ids)
{
  if (!ids)
    return 1;
  ids->clear();
  kelData::CategoryFilter categoryFilter(&store_);
  if (!categoryFilter.deserialize(filter, regExpFactory_))
  {
    errorMsg_("getEntitiesByCategoryString(): invalid category string: " + filter + "\n");
    return 1;
  }
  kelData::DataStore::IdList candidates;
  store_.idList(&candidates, kelData::ALL);
  for (const kelData::ObjectId id : candidates)
  {
    if (categoryFilter.match(id))
      ids->push_back(id);
  }
  return 0;
}

// Builds a filter for a single name and value and runs it over the entities of the requested
// kinds. A name or value the store does not know is a valid question with an empty answer, hence 0
// and not an error.
int DoVeriImpl::getEntitiesByCategoryAndValue(std::string const& name, std::string const& value,
                                              DOVeri::PIScenarioObjectType_t kinds, std::vector<unsigned long>* ids)
{
  if (!ids)
    return 1;
  ids->clear();
  const kelData::CategoryNameManager& names = store_.categoryNameManager();
  const int nameCode = names.nameToInt(name);
  if (nameCode == kelData::CategoryNameManager::NO_CATEGORY_NAME)
    return 0;
  const int valueCode = names.valueToInt(value);
  // Two special strings may go on to the filter even when their lookup gives NO_CATEGORY_VALUE.
  // Any other text with that code is an unknown value, and continuing would make the filter search
  // for the special code instead.
  if (valueCode == kelData::CategoryNameManager::NO_CATEGORY_VALUE &&
      value != kelData::CategoryNameManager::NO_CATEGORY_VALUE_AT_TIME_STR &&
      value != kelData::CategoryNameManager::UNLISTED_CATEGORY_VALUE_STR)
    return 0;
  // The plug-in's kind bits, several at once, as the store's.
  static const std::pair<int, int> KINDS[] = {
    {DOVeri::PI_OBJECT_PLATFORM, kelData::PLATFORM}, {DOVeri::PI_OBJECT_BEAM, kelData::BEAM},
    {DOVeri::PI_OBJECT_GATE, kelData::GATE},         {DOVeri::PI_OBJECT_LASER, kelData::LASER},
    {DOVeri::PI_OBJECT_PROJECTOR, kelData::PROJECTOR}, {DOVeri::PI_OBJECT_LOB, kelData::LOB_GROUP},
    {DOVeri::PI_OBJECT_CUSTOM_RENDERING, kelData::CUSTOM_RENDERING}};
  // Starts from NONE so that bits can be added one by one: platform and beam together give
  // PLATFORM | BEAM. Bits missing from the table add nothing, and if no bit is known the mask
  // stays NONE.
  int mask = kelData::NONE;
  if (kinds == 0 || (kinds & DOVeri::PI_OBJECT_ALL) != 0)
    mask = kelData::ALL;
  else
  {
    for (const auto& [plugin, stored] : KINDS)
      mask |= (kinds & plugin) != 0 ? stored : 0;
  }
  kelData::CategoryFilter categoryFilter(&store_);
  categoryFilter.setValue(nameCode, valueCode, true);
  kelData::DataStore::IdList candidates;
  store_.idList(&candidates, mask);
  for (const kelData::ObjectId id : candidates)
  {
    if (categoryFilter.match(id))
      ids->push_back(id);
  }
  return 0;
}

// Generic data

int DoVeriImpl::createGenericData(unsigned long id, DOVeri::PIGenericDataPoint const* point)
{
  try
  {
    if (!point)
    {
      errorMsg_("createGenericData(): dataPoint is NULL.\n");
      return 1;
    }
    const std::string tag = trimmed(point->tag);
    if (tag.empty())
    {
      errorMsg_("createGenericData(): Must specify a tag.\n");
      return 1;
    }
    // The record is built outside the store first, because the command handler needs it before the
    // transaction begins.
    kelData::GenericData built;
    built.set_time(nowIfNegative_(point->time));
    built.set_expiretime(point->expireTime);
    kelData::GenericData::Entry* entry = built.add_entry();
    entry->set_key(tag);
    entry->set_value(trimmed(point->data));

    // The record is stored whatever the commands make of it, so a command stays visible as generic data.
    if (genericDataCommands_)
    {
      // Starts as "not executed", so a handler that throws is treated like one that did not take
      // the data. The exception is reported and the record is still stored.
      int executed = 1;
      try
      {
        executed = genericDataCommands_->execute(id, built);
      }
      catch (...)
      {
        reportCaughtException("during generic data command handler execution");
      }
      // A negative expire time means none was requested. With 5.0 and a tag no command accepted
      // the message appears; with -1.0, or when execute() returned 0, it does not.
      if (executed != 0 && point->expireTime >= 0.0)
        infoMsg_("createGenericData(): Unsupported expire time detected. Generic Data will not expire. Tag: [" +
                 point->tag + "]\n");
    }

    try
    {
      kelData::DataStore::Transaction txn;
      kelData::GenericData* record = store_.addGenericData(id, &txn);
      if (!record)
      {
        errorMsg_("createGenericData(): Unable to add generic data\n");
        return 1;
      }
      // CopyFrom replaces the whole content of the new record, so time, expire time and the single
      // entry arrive together before the commit.
      record->CopyFrom(built);
      txn.commit();
    }
    catch (...)
    {
      reportCaughtException("while adding generic data to data store");
      return 1;
    }
    if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
      logging->createGenericData(clockGetTime(), id, point);
  }
  catch (...)
  {
    reportCaughtException("during DoVeriImpl createGenericData");
    return 1;
  }
  return 0;
}

// The command side is told first, if there is one, and then the tag is removed from the store.
// Only the store's result reaches the caller.
int DoVeriImpl::deleteGenericData(unsigned long id, std::string const& tag)
{
  if (genericDataCommands_)
    genericDataCommands_->remove(id, tag);
  return store_.removeGenericDataTag(id, tag);
}

// Lists the full history, one point per entry, appended to what the vector already holds. An
// expire time of -1.0 marks a record that has none.
int DoVeriImpl::getDataPoints(unsigned long id, std::vector<DOVeri::PIGenericDataPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): generic data vector is NULL.\n");
    return 1;
  }
  const kelData::GenericDataSlice* slice = store_.genericDataSlice(id);
  if (!slice)
  {
    errorMsg_("getDataPoints(): generic data does not exist.\n");
    return 1;
  }
  auto it = slice->lower_bound(-DBL_MAX);
  while (const kelData::GenericData* record = it.next())
  {
    if (!record->has_time())
      continue;
    const double expiry = record->has_expiretime() ? record->expiretime() : -1.0;
    for (const kelData::GenericData::Entry& entry : record->entry())
      points->emplace_back(record->time(), expiry, entry.key(), entry.value());
  }
  return 0;
}

// Gives at most one point per tag, ordered by tag, each with the time at which its value was set
// and not the time asked for. Unlike the overload without a time, it clears the vector first.
int DoVeriImpl::getDataPoints(unsigned long id, double time, std::vector<DOVeri::PIGenericDataPoint>* points)
{
  if (!points)
  {
    errorMsg_("getDataPoints(): NULL genericDataVector argument.\n");
    return 1;
  }
  points->clear();
  const kelData::GenericDataSlice* slice = store_.genericDataSlice(id);
  if (!slice)
  {
    errorMsg_("getDataPoints(): generic data does not exist.\n");
    return 1;
  }
  // A negative time asks for the current data. That call appends, which is why the vector has to
  // be cleared before this point.
  if (time < 0.0)
    return getCurrentGenericData(id, points, true);
  // valuesAt keeps only time and value, so the expire time is reported as -1.0 even if the record
  // had one.
  for (auto& [tag, timedValue] : valuesAt<kelData::GenericData>(time, slice->lower_bound(-DBL_MAX)))
    points->emplace_back(timedValue.first, -1.0, tag, timedValue.second);
  return 0;
}

// In data time the result is gathered per tag across many records, and finding none is still
// success. Otherwise it comes from the slice's single current record, whose entries share one time
// and expiry, and a missing record gives 1.
int DoVeriImpl::getCurrentGenericData(unsigned long id, std::vector<DOVeri::PIGenericDataPoint>* points,
                                      bool useDataTime)
{
  if (!points)
  {
    errorMsg_("getCurrentGenericData(): generic data vector is NULL.\n");
    return 1;
  }
  const kelData::GenericDataSlice* slice = store_.genericDataSlice(id);
  if (!slice)
  {
    errorMsg_("getCurrentGenericData(): generic data does not exist.\n");
    return 1;
  }
  if (useDataTime && clockIsVisualTimeActive())
  {
    for (auto& [tag, timedValue] : valuesAt<kelData::GenericData>(clockGetTime(), slice->lower_bound(-DBL_MAX)))
      points->emplace_back(timedValue.first, -1.0, tag, timedValue.second);
    return 0;
  }
  const kelData::GenericData* current = slice->current();
  if (!current)
  {
    errorMsg_("getCurrentGenericData(): generic data does not exist.\n");
    return 1;
  }
  const double expiry = current->has_expiretime() ? current->expiretime() : -1.0;
  for (const kelData::GenericData::Entry& entry : current->entry())
    points->emplace_back(current->time(), expiry, entry.key(), entry.value());
  return 0;
}

int DoVeriImpl::getGenericDataList(std::vector<unsigned long>* ids)
{
  if (!ids)
  {
    errorMsg_("getGenericDataList(): Object list is NULL.\n");
    return 0;
  }
  kelData::DataStore::IdList candidates;
  store_.idList(&candidates, kelData::ALL);
  // The scenario is added by hand as id 0, so its own generic data is checked too. It comes last
  // in the result.
  candidates.push_back(0);
  ids->clear();
  for (const kelData::ObjectId candidate : candidates)
  {
    const kelData::GenericDataSlice* slice = store_.genericDataSlice(candidate);
    const kelData::GenericData* current = slice ? slice->current() : nullptr;
    // An object is listed only if its current record holds at least one entry; having a slice is
    // not enough.
    if (current && current->entry_size() > 0)
      ids->push_back(candidate);
  }
  return static_cast<int>(ids->size());
}

}
