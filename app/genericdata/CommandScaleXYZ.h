#pragma once

#include <map>
#include "app/genericdata/TimedCommand.h"
#include "core/geodesy/Vec3.h"

namespace Orvane::Plugin {

/// "ORVANE_ScaleXYZ": per-platform scale factors along the model axes, interpolated over time and
/// written to the platform's scaleXYZ preference.
class CommandScaleXYZ : public TimedCommand
{
public:
  /// Stored where the platform has no XYZ scale from that time on.
  static const kelCore::Vec3 clearGenData_;

  explicit CommandScaleXYZ(kelData::DataStore& store);

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  void clearStorage() override { scales_.clear(); }

private:
  typedef std::map<double, kelCore::Vec3> Scales;

  void updateEntity_(uint64_t entityId, const Scales& scales, double time);

  kelData::DataStore& store_;
  std::map<uint64_t, Scales> scales_;
};

}
