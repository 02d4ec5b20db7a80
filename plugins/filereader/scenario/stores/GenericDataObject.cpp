/*
 * Stores tag and value pairs by time stamp and works out which of them are current at a given
 * time. Records live in lists inside dataByTime_, while persistentIndex_ and currentValues_ hold
 * plain pointers to them, so any removal has to clean both before a record is destroyed. Adding a
 * value resolves its tag to an id, refuses duplicates and indexes persistent and clear values.
 * Updating to a time trims old stamps in live mode and then rebuilds the current list from the
 * index and a backward walk over the stamps.
 */
#include "plugins/filereader/scenario/stores/GenericDataObject.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>

#include "core/text/StringUtils.h"
#include "pluginapi/GenericDataKeys.h"

namespace
{

using namespace Orvane::Plugin;

/// The reserved keys in ascending id, 1 to 22.
constexpr const char* RESERVED_KEYS[] = {ORVANE_GD_DROPTRACK, ORVANE_GD_CHANGEICON, ORVANE_GD_CALLSIGN,
  ORVANE_GD_FONTCOLOR, ORVANE_GD_TRACKCOLOR, ORVANE_GD_OVERRIDECOLOR, ORVANE_GD_SCALELEVEL, ORVANE_GD_DYNAMICSCALE,
  ORVANE_GD_INFOTEXT, ORVANE_GD_SCREENTEXT, ORVANE_GD_TITLETEXT, ORVANE_GD_SCALEXYZ, ORVANE_GD_POLYGON_MODE,
  ORVANE_GD_POLYGON_STIPPLE, ORVANE_GD_CULL_FACE, ORVANE_GD_ALPHA_VOLUME, ORVANE_GD_SERVERSTATE, ORVANE_GD_DRAWMODE,
  ORVANE_GD_WIND_SPEED, ORVANE_GD_WIND_DIRECTION, ORVANE_GD_HBW, ORVANE_GD_VBW};

}

std::map<uint64_t, std::string> DefaultTagMap::tagMap_;
std::map<std::string, uint64_t> DefaultTagMap::stringTagMap_;

void DefaultTagMap::init_()
{
  for (size_t i = 0; i < std::size(RESERVED_KEYS); ++i)
    tagMap_[i + 1] = RESERVED_KEYS[i];
  for (const auto& entry : tagMap_)
    stringTagMap_[entry.second] = entry.first;
}

// The time limits start reversed, so the first value added sets both. The shared tag tables are
// filled on first use and then copied, which lets each store add tags of its own.
GenericDataObject::GenericDataObject(uint64_t entityId)
  : minTime_(std::numeric_limits<double>::max()), maxTime_(std::numeric_limits<double>::lowest()), id_(entityId)
{
  if (DefaultTagMap::tagMap_.empty())
    DefaultTagMap::init_();
  tagIdToName_ = DefaultTagMap::tagMap_;
  stringToTagMap_ = DefaultTagMap::stringTagMap_;
}

GenericDataObject::GenericDataObject(const GenericDataObject& other)
  : minTime_(std::numeric_limits<double>::max()), maxTime_(std::numeric_limits<double>::lowest()), id_(other.id_)
{
  *this = other;
}

// Copies the records and rebuilds everything that points to them, since the other store's pointers
// refer to its own records.
GenericDataObject& GenericDataObject::operator=(const GenericDataObject& other)
{
  if (&other == this)
    return *this;
  persistentIndex_.clear();
  // Emptying also resets the flags and time limits, so it has to come before they are copied.
  flush();
  tagIdToName_ = other.tagIdToName_;
  id_ = other.id_;
  nextTagId_ = other.nextTagId_;
  liveMode_ = other.liveMode_;
  hasClears_ = other.hasClears_;
  onlyPersistent_ = other.onlyPersistent_;
  minTime_ = other.minTime_;
  maxTime_ = other.maxTime_;
  pointLimit_ = other.pointLimit_;
  lastUpdateTime_ = other.lastUpdateTime_;
  timeLimit_ = other.timeLimit_;
  for (const auto& stamp : other.dataByTime_)
  {
    GenericDataRecordList& records = dataByTime_[stamp.first];
    for (const GenericDataRecord& record : stamp.second)
    {
      records.push_back(record);
      // The list keeps its elements in place as it grows, so the address stored in the index stays
      // valid.
      if (isIndexed_(record))
        persistentIndex_[record.item.tagId][stamp.first] = &records.back().item;
    }
  }
  recreateStringToTagMap_();
  currentValues_.clear();
  // The current values are computed afresh from the copied records for the same time.
  updateToTime_(lastUpdateTime_, &currentValues_);
  return *this;
}

GenericDataObject::~GenericDataObject()
{
  GenericDataObject::flush();
}

void GenericDataObject::flush()
{
  dataByTime_.clear();
  currentValues_.clear();
  persistentIndex_.clear();
  hasClears_ = false;
  onlyPersistent_ = true;
  minTime_ = std::numeric_limits<double>::max();
  maxTime_ = std::numeric_limits<double>::lowest();
}

bool GenericDataObject::isClearValue(const std::string& value)
{
  return kelCore::caseCompare(value, Orvane::Plugin::ORVANE_GD_CLEAR) == 0 || kelCore::caseCompare(value, "NULL") == 0;
}

// Clear values are indexed whatever their duration, so that they supersede an older persistent
// value of their tag.
bool GenericDataObject::isIndexed_(const GenericDataRecord& record)
{
  return record.duration < 0.0 || isClearValue(record.item.value);
}

int GenericDataObject::addState(const std::string& tag, const std::string& value, double time, double duration)
{
  const std::string tagName = kelCore::removeQuotes(tag);
  std::string text = kelCore::removeQuotes(value);
  if (tagName.empty())
    return 1;
  if (time < 0.0)
    return 2;
  if (text.empty())
    text = " ";
  if (duration > 0.0)
    onlyPersistent_ = false;

  GenericDataRecordList& records = dataByTime_[time];
  const uint64_t tagId = findOrCreateTag_(tagName);
  const bool clear = isClearValue(text);
  // Clear values have their own duplicate test: it looks at the latest stamp holding the tag, and
  // the duration plays no part.
  if (clear)
  {
    hasClears_ = true;
    // The latest time stamp that holds the tag decides: the same clear value there is a repeat.
    for (auto stamp = dataByTime_.rbegin(); stamp != dataByTime_.rend(); ++stamp)
    {
      bool holdsTag = false;
      for (const GenericDataRecord& record : stamp->second)
      {
        if (record.item.tagId != tagId)
          continue;
        holdsTag = true;
        if (record.item.value == text)
          return 3;
      }
      if (holdsTag)
        break;
    }
  }
  else if (doesItemExist_(tagId, text, time, duration))
    return 3;

  records.push_back(GenericDataRecord{duration, GenericDataItem{tagId, text}});
  minTime_ = std::min(minTime_, time);
  maxTime_ = std::max(maxTime_, time);
  // A second indexed value for the same tag and time takes over the index entry, while the earlier
  // record stays in the list.
  if (duration < 0.0 || clear)
    persistentIndex_[tagId][time] = &records.back().item;
  return 0;
}

// Persistent values are looked up in the index. For others the duration counts too: the same text
// at time 10 with durations 5 and 8 is kept twice.
bool GenericDataObject::doesItemExist_(uint64_t tagId, const std::string& value, double time, double duration) const
{
  if (duration < 0.0)
  {
    const auto tag = persistentIndex_.find(tagId);
    if (tag == persistentIndex_.end())
      return false;
    const auto entry = tag->second.find(time);
    return entry != tag->second.end() && entry->second->value == value;
  }
  const auto stamp = dataByTime_.find(time);
  if (stamp == dataByTime_.end())
    return false;
  for (const GenericDataRecord& record : stamp->second)
    if (record.item.tagId == tagId && record.duration == duration)
      return record.item.value == value;
  return false;
}

void GenericDataObject::unindex_(const GenericDataItem& item, double time)
{
  const auto tag = persistentIndex_.find(item.tagId);
  if (tag == persistentIndex_.end())
    return;
  const auto entry = tag->second.find(time);
  // The entry may already belong to a newer record with the same tag and time, so it is dropped
  // only if it points to this item.
  if (entry == tag->second.end() || entry->second != &item)
    return;
  tag->second.erase(entry);
  if (tag->second.empty())
    persistentIndex_.erase(tag);
}

// Index and current values give up their pointers before the record is erased. An emptied time
// stamp goes too, because limitByPoints counts stamps.
int GenericDataObject::removeState(uint64_t tagId, const std::string& value, double time, double duration)
{
  const auto stamp = dataByTime_.find(time);
  if (stamp == dataByTime_.end())
    return 1;
  GenericDataRecordList& records = stamp->second;
  const auto record = std::find_if(records.begin(), records.end(), [&](const GenericDataRecord& r) {
    return r.duration == duration && r.item.tagId == tagId && r.item.value == value;
  });
  if (record == records.end())
    return 1;
  if (isIndexed_(*record))
    unindex_(record->item, time);
  // The current values must not keep a reference to the removed item.
  currentValues_.erase(std::remove(currentValues_.begin(), currentValues_.end(), &record->item), currentValues_.end());
  records.erase(record);
  if (records.empty())
    dataByTime_.erase(stamp);
  return 0;
}

// Switching live mode off keeps the data, but the limits no longer apply.
void GenericDataObject::setLiveMode(bool liveMode)
{
  liveMode_ = liveMode;
  if (liveMode)
    flush();
}

// The returned list belongs to the store and is overwritten by the next update. Values added since
// the last call at the same time show up only with force.
const std::vector<const GenericDataItem*>& GenericDataObject::updateToTime(double time, bool force)
{
  if (time == lastUpdateTime_ && !force)
    return currentValues_;
  // Trimming happens only when time moves forward, and before the list is rebuilt, so that no
  // value from a removed stamp is collected.
  if (time > lastUpdateTime_)
    limitValues();
  lastUpdateTime_ = time;
  currentValues_.clear();
  updateToTime_(time, &currentValues_);
  return currentValues_;
}

void GenericDataObject::updateToTime_(double time, std::vector<const GenericDataItem*>* values) const
{
  if (dataByTime_.empty() || values == nullptr)
    return;
  for (const auto& tag : persistentIndex_)
  {
    // Finds the latest entry at or before the time: with entries at 10 and 20, time 15 lands on 20
    // and steps back to 10. A time before the first entry yields nothing. A clear value found this
    // way is listed itself.
    auto entry = tag.second.upper_bound(time);
    if (entry != tag.second.begin())
      values->push_back(std::prev(entry)->second);
  }
  // Without clear values or positive durations the index already holds the whole answer, so the
  // walk is skipped.
  if (liveMode_ && onlyPersistent_ && !hasClears_)
    return;

  std::set<uint64_t> cleared;
  for (auto stamp = std::make_reverse_iterator(dataByTime_.upper_bound(time)); stamp != dataByTime_.rend(); ++stamp)
  {
    // The clears of a stamp are collected before its values are examined. Walking backward, a
    // clear thus hides values of its tag at the same or an earlier time, while later ones are
    // already listed. It also hides the clear record itself, which the index has supplied.
    if (hasClears_)
      for (const GenericDataRecord& record : stamp->second)
        if (isClearValue(record.item.value))
          cleared.insert(record.item.tagId);
    for (const GenericDataRecord& record : stamp->second)
    {
      if (hasClears_ && cleared.count(record.item.tagId) != 0)
        continue;
      // Persistent values came from the index. A value at 10 with duration 5 is current at 14.9
      // and no longer at 15.
      if (record.duration < 0.0 || !(stamp->first + record.duration > time))
        continue;
      values->push_back(&record.item);
    }
  }
}

std::string GenericDataObject::getTag(uint64_t tagId) const
{
  const auto entry = tagIdToName_.find(tagId);
  return entry == tagIdToName_.end() ? " " : entry->second;
}

uint64_t GenericDataObject::getTagId(const std::string& name) const
{
  const auto entry = stringToTagMap_.find(name);
  return entry == stringToTagMap_.end() ? 0 : entry->second;
}

// An id of 0 means unknown, so no tag may ever get it. The first tag outside the reserved ones
// gets 2000, the next 2001.
uint64_t GenericDataObject::findOrCreateTag_(const std::string& name)
{
  const uint64_t known = getTagId(name);
  if (known != 0)
    return known;
  const uint64_t id = nextTagId_++;
  tagIdToName_[id] = name;
  stringToTagMap_[name] = id;
  return id;
}

// Names are entered by ascending id, so if two ids share a name, the higher one wins.
void GenericDataObject::recreateStringToTagMap_()
{
  stringToTagMap_.clear();
  for (const auto& entry : tagIdToName_)
    stringToTagMap_[entry.second] = entry.first;
}

// Needs at least one time stamp, which both callers check. The recorded smallest and largest times
// stay as they were.
void GenericDataObject::removeEarliestStamp_()
{
  const auto stamp = dataByTime_.begin();
  for (const GenericDataRecord& record : stamp->second)
  {
    if (isIndexed_(record))
      unindex_(record.item, stamp->first);
    currentValues_.erase(std::remove(currentValues_.begin(), currentValues_.end(), &record.item), currentValues_.end());
  }
  dataByTime_.erase(stamp);
}

// Counts time stamps, not records: with five stamps and a count of 3, the two earliest go with all
// their values.
uint64_t GenericDataObject::limitByPoints(uint64_t count)
{
  if (!liveMode_ || count == 0)
    return 0;
  uint64_t removed = 0;
  while (dataByTime_.size() > count)
  {
    removeEarliestStamp_();
    ++removed;
  }
  return removed;
}

uint64_t GenericDataObject::limitByTime(double seconds)
{
  if (!liveMode_ || seconds <= 0.0)
    return 0;
  // With a latest time of 100 and 30 seconds the cutoff is 70; a stamp at exactly 70 stays.
  const double cutoff = maxTime_ - seconds;
  uint64_t removed = 0;
  while (!dataByTime_.empty() && dataByTime_.begin()->first < cutoff)
  {
    removeEarliestStamp_();
    ++removed;
  }
  return removed;
}

uint64_t GenericDataObject::limitValues()
{
  const uint64_t byPoints = limitByPoints(pointLimit_);
  return byPoints + limitByTime(timeLimit_);
}
