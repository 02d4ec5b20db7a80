#pragma once

#include <string>
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/ObjectHeaderUD.h"

/// What describes a line-of-bearing group: its description and whether its bearings are relative
/// to the host or absolute.
class LOBGroupHeaderUD : public ObjectHeaderUD
{
public:
  /// The description "LOB <id>", relative bearings.
  explicit LOBGroupHeaderUD(uint64_t uniqueId);
  /// Copies id and type, and the description unless it is empty.
  LOBGroupHeaderUD(const LOBGroupHeaderUD& other);
  LOBGroupHeaderUD& operator=(const LOBGroupHeaderUD& other);
  virtual ~LOBGroupHeaderUD() = default;

  std::string description() const { return description_; }
  /// 93 for an empty text (nothing changes), else 0.
  int setDescription(const std::string& text);
  UTILS::LOBGroupType_t type() const { return type_; }
  int setType(UTILS::LOBGroupType_t type);

private:
  std::string description_;
  UTILS::LOBGroupType_t type_ = UTILS::LGT_RELATIVE;
};
