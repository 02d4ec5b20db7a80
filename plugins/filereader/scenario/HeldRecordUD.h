#pragma once

#include <memory>
#include <utility>

/**
 * A record an entity of the scenario model refers to (its header, its generic data): the entity
 * holds it while no scenario has taken it (a record made with the entity, or an entity's copy)
 * and refers to it throughout. Once a scenario registers the entity it takes the record into its
 * map, which owns it from then on; the entity goes on referring to it.
 */
template <typename Record>
class HeldRecordUD
{
public:
  HeldRecordUD() = default;
  /// Holds the record (may be null) and refers to it.
  explicit HeldRecordUD(std::unique_ptr<Record> record) : held_(std::move(record)), record_(held_.get()) {}

  /// A held copy of the record, or nothing for null.
  static HeldRecordUD copyOf(const Record* record)
  {
    return HeldRecordUD(record ? std::make_unique<Record>(*record) : nullptr);
  }

  /// The record referred to (not owned by the caller), or null.
  Record* get() const { return record_; }
  Record* operator->() const { return record_; }
  explicit operator bool() const { return record_ != nullptr; }
  /// Refers to a record kept elsewhere; a held record other than it is freed, as nothing else refers to it.
  void refer(Record* record)
  {
    if (record != held_.get())
      held_.reset();
    record_ = record;
  }
  /// The held record for the scenario that registers the entity (null when none is held); the
  /// entity still refers to it.
  std::unique_ptr<Record> take() { return std::move(held_); }

private:
  std::unique_ptr<Record> held_;
  Record* record_ = nullptr;
};
