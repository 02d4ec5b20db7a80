#pragma once

#include <memory>
#include <string>
#include <utility>
#include "kelData/GenericIterator.h"
#include "kelData/MemoryDataSlice.h"
#include "kelData/kelData.pb.h"

namespace kelData {

class CategoryNameManager;
template <class Record> class KeyedValues;

/// The category data of one entity (or of the scenario): its CategoryData
/// records in time order, and the category values in force at the store's time.
///
/// A value holds from its record's time on, until a later record of the entity
/// gives its category another value. Among records of one time, the first
/// committed gives the value. The values in force follow time incrementally
/// while it moves forward; moving back, or a change of the records, rebuilds
/// them from the records up to the time.
class CategoryDataSlice
{
public:
  /// A category value in force: the name and the value text.
  class NameValue
  {
  public:
    NameValue(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    /// The category name.
    const std::string& name() const { return name_; }
    /// The value text.
    const std::string& value() const { return value_; }

  private:
    std::string name_;
    std::string value_;
  };
  typedef std::shared_ptr<const NameValue> NameValuePtr;
  /// Walks the values in force, in ascending order of the names' text.
  typedef GenericIterator<NameValuePtr> Iterator;
  /// Reads every record, in time order.
  typedef VisitableDataSlice<CategoryData>::Visitor Visitor;
  /// Walks the records.
  typedef DataSlice<CategoryData>::Iterator RecordIterator;

  CategoryDataSlice();
  ~CategoryDataSlice();
  CategoryDataSlice(const CategoryDataSlice&) = delete;
  CategoryDataSlice& operator=(const CategoryDataSlice&) = delete;

  /// The number of records.
  size_t numItems() const;
  /// The time of the first record; DBL_MAX when there is none.
  double firstTime() const;
  /// The time of the last record; -DBL_MAX when there is none.
  double lastTime() const;
  /// Whether records changed since the last time update.
  bool isDirty() const;
  /// A record iterator before the first record not before `time`.
  RecordIterator lower_bound(double time) const;
  /// A record iterator after the last record not after `time`.
  RecordIterator upper_bound(double time) const;
  /// Hands every record to the visitor, in time order.
  void visit(Visitor* visitor) const;
  /// The values in force at the store's time; the iteration is a snapshot that later changes do not touch.
  Iterator current() const;

  /// Stores a record and takes it over (in time order; equal times keep their order). Null is ignored.
  void insert(CategoryData* record);
  /// Moves the values in force to `time`; true when they changed.
  bool update(double time);
  /// Removes every record.
  void flush();
  /// Removes the entries of that name and value at exactly `time`, and records left without
  /// entries; 0 when something was removed, 1 otherwise (also for codes `names` does not know).
  int removePoint(double time, int nameInt, int valueInt, const CategoryNameManager& names);

private:
  MemoryDataSlice<CategoryData> records_;
  std::unique_ptr<KeyedValues<CategoryData>> inForce_;
};

}
