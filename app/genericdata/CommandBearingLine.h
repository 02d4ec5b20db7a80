#pragma once

#include <string>
#include "app/genericdata/LineCommand.h"
#include "app/genericdata/LineStyle.h"

namespace kelVis { class ScenarioManager; }

namespace Orvane::Plugin {

/// One entry of a bearing line's timeline: the look and the bearing from the host.
struct BearingLineData : LineStyle
{
  /// Metres.
  float range = 10000.f;
  /// Radians clockwise from north.
  float azimuth = 0.f;
  /// Radians above the horizontal plane.
  float elevation = 0.f;

  bool setRange(const std::string& text);
  /// Degrees.
  bool setAzimuth(const std::string& text);
  /// Degrees.
  bool setElevation(const std::string& text);
  /// Writes "ORVANE_BearingLine: Invalid <token> token <value>".
  void printWarning(const std::string& token, const std::string& value) const;
};

/// "ORVANE_BearingLine": animated lines from the entity that carries the generic data along an
/// azimuth and elevation for a range.
class CommandBearingLine : public LineCommand<BearingLineData>
{
public:
  typedef BearingLineData Data;

  CommandBearingLine(kelVis::ScenarioManager& scenarioManager, kelData::DataStore& store);

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void update(double time) override;

  /// Fills the record from the value; false when the value holds no token.
  bool parseBearingLine_(const std::string& value, Data& record) const;

private:
  void updateLine_(AnimatedLine& line, double time, uint64_t hostId);

  kelVis::ScenarioManager& scenarioManager_;
};

}
