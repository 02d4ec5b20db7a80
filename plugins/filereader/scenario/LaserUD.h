#pragma once

#include <string>
#include <vector>
#include "plugins/filereader/scenario/ObjectUD.h"
#include "plugins/filereader/scenario/stores/Laser.h"

class PlatformUD;

/**
 * A laser of the scenario model: a Laser of the laser store, with its attribute table of
 * on/off, orientation, maximum range, width, colour and position offset, that the scenario can
 * treat like every other entity. Its identity and on/off values are those of its Laser part; the
 * scenario, as the laser store, owns it.
 */
class LaserUD : public ObjectUD, public Laser
{
public:
  LaserUD(ScenarioUD* scenario, const std::string& name, const uint64_t& id);
  LaserUD(const LaserUD&) = delete;
  /// The entity part, every field and the attribute table of the other, and its host platform.
  LaserUD& operator=(const LaserUD& other);
  ~LaserUD() override = default;

  /// The laser id.
  uint64_t UniqueID() const override { return getLaserID(); }
  /// Leaves the id alone: the laser store keys its lasers by the id they were created with.
  void SetUniqueID(uint64_t) override {}
  uint64_t GetOriginalID() const override { return getOriginalID(); }
  void SetOriginalID(uint64_t id) override { setOriginalID(id); }
  /// The laser name.
  std::string Desc() const override { return getLaserName(); }
  ErrorCodesUD SetDesc(const std::string& name) override;
  /// False, with a message, without id or without a registered host platform.
  bool Valid(const DataFormatUD* format) const override;
  /// The on/off value of the latest update; false when there is none.
  bool Active() const override;
  /// The on/off value of the attribute table at or before the time; false when there is none
  /// (`on` untouched), with a message on standard error for a column the table does not hold.
  bool ActiveAtTime(const double& time, bool& on) const override;
  /// An on/off value of the attribute table.
  void AddOnOffCmd(double time, bool on) override;
  /// 1: a laser's lines are taken in by the laser keyword handler.
  ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber) override;
  /// Writes the laser and its attribute rows inside the save window (the values in force at the
  /// window start first, at time -1); nothing without host or when static.
  void Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const override;

  PlatformUD* hostPlatform() const { return hostPlatform_; }
  void setHostPlatform(PlatformUD* platform) { hostPlatform_ = platform; }

private:
  PlatformUD* hostPlatform_ = nullptr;
};
