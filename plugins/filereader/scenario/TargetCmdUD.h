#pragma once

#include <cstdint>
#include <string>

class PlatformUD;
class ScenarioUD;

/**
 * The platform a beam points at from a time on: set to a platform (its id and call sign taken
 * from it), to an id alone, or to a call sign alone; the call sign "NULL" means no platform.
 * The target is resolved by id, then by call sign, after the scenario was read.
 */
class TargetCmdUD
{
public:
  TargetCmdUD(double time, PlatformUD* target);
  TargetCmdUD(double time, uint64_t targetId);
  TargetCmdUD(double time, const std::string& callsign);

  /// The platform (null means none: the call sign becomes "NULL").
  void setTarget(PlatformUD* target);
  void setId(uint64_t id);
  void setCallsign(const std::string& callsign);
  /// The target, looked up by id and then by call sign when not yet known; null for "NULL".
  PlatformUD* resolveTarget(const ScenarioUD* scenario);
  /// The target's id when resolved, else the stored one.
  uint64_t getId() const;
  /// The target's call sign when resolved, else the stored one.
  std::string getCallsign() const;
  bool operator==(const TargetCmdUD& other) const;

  double time() const { return time_; }
  PlatformUD* target() const { return target_; }

private:
  double time_;
  std::string callsign_;
  uint64_t targetId_ = 0;
  PlatformUD* target_ = nullptr;
};
