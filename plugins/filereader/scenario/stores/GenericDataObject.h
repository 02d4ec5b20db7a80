#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

/// Tag ids of the reserved generic-data keys that the host interprets; the same in every store.
enum GenericDataKeyId : uint64_t
{
  ORVANE_GD_DROPTRACK_KEY = 1,
  ORVANE_GD_CHANGEICON_KEY = 2,
  ORVANE_GD_CALLSIGN_KEY = 3,
  ORVANE_GD_FONTCOLOR_KEY = 4,
  ORVANE_GD_TRACKCOLOR_KEY = 5,
  ORVANE_GD_OVERRIDECOLOR_KEY = 6,
  ORVANE_GD_SCALELEVEL_KEY = 7,
  ORVANE_GD_DYNAMICSCALE_KEY = 8,
  ORVANE_GD_INFOTEXT_KEY = 9,
  ORVANE_GD_SCREENTEXT_KEY = 10,
  ORVANE_GD_TITLETEXT_KEY = 11,
  ORVANE_GD_SCALEXYZ_KEY = 12,
  ORVANE_GD_POLYGON_MODE_KEY = 13,
  ORVANE_GD_POLYGON_STIPPLE_KEY = 14,
  ORVANE_GD_CULL_FACE_KEY = 15,
  ORVANE_GD_ALPHA_VOLUME_KEY = 16,
  ORVANE_GD_SERVERSTATE_KEY = 17,
  ORVANE_GD_DRAWMODE_KEY = 18,
  ORVANE_GD_WIND_SPEED_KEY = 19,
  ORVANE_GD_WIND_DIRECTION_KEY = 20,
  ORVANE_GD_HBW_KEY = 21,
  ORVANE_GD_VBW_KEY = 22
};

/// One generic-data value: the tag id and the value text.
struct GenericDataItem
{
  uint64_t tagId = 0;
  std::string value;
};

/// One value offered at a time stamp, with its duration in seconds (below 0: until replaced).
struct GenericDataRecord
{
  double duration = 0.0;
  GenericDataItem item;
};

/// The records of one time stamp, in the order they were added.
typedef std::list<GenericDataRecord> GenericDataRecordList;

/// The table of the reserved keys (ids 1 to 22), shared by every store and filled by the first one built.
class DefaultTagMap
{
public:
  static std::map<uint64_t, std::string> tagMap_;
  static std::map<std::string, uint64_t> stringTagMap_;
  /// Fills both maps from the table of reserved keys.
  static void init_();
};

/// The generic data of one entity (or, with id 0, of the scenario): tag/value pairs stamped with a
/// time and a duration. A value with a negative duration is persistent and holds until its tag gets a
/// newer persistent or clear value; a value with a duration of 0 or more is current from its time until
/// time + duration (exclusive), so a duration of 0 is never current; a clear value ("ClearGenData" or
/// "NULL" in any case) ends what its tag held before. The persistent and clear values are indexed per
/// tag, so the current persistent value of a tag is one ordered search. Tags are ids with a two-way name
/// table: the reserved keys have the ids 1 to 22, other tags get ids from 2000 in order of first use.
/// In live mode an update to a later time first trims the oldest time stamps by count and by age.
/// Not thread-safe; the shared default table is filled by the first store built, without a lock.
class GenericDataObject
{
public:
  /// An empty store for the entity (0 for the scenario) with the reserved tags.
  explicit GenericDataObject(uint64_t entityId);
  /// A deep copy, as by assignment.
  GenericDataObject(const GenericDataObject& other);
  GenericDataObject& operator=(const GenericDataObject& other);
  virtual ~GenericDataObject();

  /// Removes every value and time stamp; keeps the id, the tags, the live mode and the limits.
  virtual void flush();
  /// Adds a value (tag and value lose one layer of outer quotes; an empty value becomes " "): 0 added,
  /// 1 empty tag, 2 time below 0, 3 refused as a duplicate.
  virtual int addState(const std::string& tag, const std::string& value, double time, double duration);
  /// Removes the first value of exactly that tag id, value, time and duration: 0, or 1 when there is none.
  virtual int removeState(uint64_t tagId, const std::string& value, double time, double duration);
  /// Sets live mode; switching it on empties the store.
  virtual void setLiveMode(bool liveMode);

  /// The values current at the time, recomputed unless the time is the last one and `force` is false.
  const std::vector<const GenericDataItem*>& updateToTime(double time, bool force);
  /// Appends the values current at the time to `values` (persistent ones by ascending tag id, then the
  /// expiring ones from the latest time stamp back); nothing for an empty store or a null list.
  void updateToTime_(double time, std::vector<const GenericDataItem*>* values) const;

  /// The tag's name; " " for an unknown id.
  std::string getTag(uint64_t tagId) const;
  /// The id of exactly that name; 0 for an unknown name.
  uint64_t getTagId(const std::string& name) const;

  /// In live mode, removes the earliest time stamps until at most `count` remain (0: no limit); the number removed.
  uint64_t limitByPoints(uint64_t count);
  /// In live mode, removes the time stamps older than the latest time ever added minus `seconds` (0 or less: no limit).
  uint64_t limitByTime(double seconds);
  /// limitByPoints with the point limit, then limitByTime with the time limit; the number removed.
  uint64_t limitValues();

  /// The limits applied in live mode: time stamps kept, and seconds kept behind the latest time.
  void setPointLimit(uint64_t count) { pointLimit_ = count; }
  void setTimeLimit(double seconds) { timeLimit_ = seconds; }

  /// The values by time stamp, ascending.
  const std::map<double, GenericDataRecordList>& dataByTime() const { return dataByTime_; }
  /// The owner's entity id.
  uint64_t id() const { return id_; }
  /// The smallest and largest time ever added (the largest and lowest finite double before the first).
  double minTime() const { return minTime_; }
  double maxTime() const { return maxTime_; }
  bool liveMode() const { return liveMode_; }

  /// True for "ClearGenData" and "NULL" in any case.
  static bool isClearValue(const std::string& value);

protected:
  uint64_t findOrCreateTag_(const std::string& name);
  void recreateStringToTagMap_();
  /// The duplicate test of a value that is not a clear value.
  bool doesItemExist_(uint64_t tagId, const std::string& value, double time, double duration) const;

private:
  /// True when the record's value is indexed per tag: a persistent value or any clear value.
  static bool isIndexed_(const GenericDataRecord& record);
  /// Removes the index entry of the tag at the time when it refers to the item.
  void unindex_(const GenericDataItem& item, double time);
  /// Removes the earliest time stamp with its records.
  void removeEarliestStamp_();

protected:
  // Derived stores rewrite values and rename tags in place.
  std::map<double, GenericDataRecordList> dataByTime_;
  std::map<uint64_t, std::string> tagIdToName_;

private:
  std::map<std::string, uint64_t> stringToTagMap_;
  double minTime_;
  double maxTime_;
  uint64_t id_;
  uint64_t nextTagId_ = 2000;
  bool hasClears_ = false;
  bool onlyPersistent_ = true;
  std::vector<const GenericDataItem*> currentValues_;
  double lastUpdateTime_ = -1.0;
  bool liveMode_ = false;
  uint64_t pointLimit_ = 0;
  double timeLimit_ = 0.0;
  std::map<uint64_t, std::map<double, const GenericDataItem*>> persistentIndex_;
};
