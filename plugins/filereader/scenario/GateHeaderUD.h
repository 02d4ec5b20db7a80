#pragma once

#include <string>
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/ObjectHeaderUD.h"

/// What does not change over a gate's life: its description, gate type and angular offsets (radians).
class GateHeaderUD : public ObjectHeaderUD
{
public:
  /// The description "Gate <id>", type UNKNOWN, no offsets.
  explicit GateHeaderUD(uint64_t uniqueId);
  virtual ~GateHeaderUD() = default;

  /// 85 for an empty text.
  ErrorCodesUD SetDesc(const std::string& description);
  /// 29 for an empty text; a name of no gate type gives UNKNOWN.
  ErrorCodesUD SetGateType(const std::string& name);
  const std::string& Desc() const { return description_; }

  UTILS::GateType_t gateType = UTILS::GT_UNKNOWN;
  double azimuthOffset = 0.0;
  double elevationOffset = 0.0;
  double rollOffset = 0.0;

private:
  std::string description_;
};
