#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class GateEntity;
class ScenarioProvider;

/**
 * The base of the gate keywords: the shared scenario, the lookup of the gate
 * a line names, the reading of gate extents and ranges, and the creation of
 * the gate in the host by its first data point.
 */
class GateParser : public BaseParser
{
public:
  GateParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario);

protected:
  /// Reads the gate id of the token into id and finds the gate; null after reporting why.
  GateEntity* getGate_(std::string_view token, uint64_t& id);
  /// Creates the gate in the host with its first point and sends the lines held for it; true after an error.
  bool createGate_(GateEntity* gate, const DOVeri::PIGatePoint& firstPoint);
  /// Reads an angular width or height: -1 for 0 or less, else radians in (0, 2 pi]; true when not a number.
  bool readExtent_(std::string_view token, double& value) const;
  /// A centroid outside the range limits moves to the middle of the range.
  static void fixCentroid_(DOVeri::PIGatePoint& point);

  std::shared_ptr<ScenarioProvider> scenario_;
};

}
