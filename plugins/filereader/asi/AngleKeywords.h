#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/asi/BeamParser.h"
#include "plugins/filereader/asi/GateParser.h"
#include "pluginapi/DOVeriHeaders.h"

namespace AsiInterface
{

class ScenarioProvider;

/// What sets one beam header angle apart from the others; the rows are in AngleKeywords.cpp.
struct BeamAngleRow
{
  const std::string& keyword;
  /// The header's field the angle goes to, in radians.
  double DOVeri::PIBeamHeader::*field;
  /// The error when the angle is not a number.
  const char* invalid;
  /// The warning for an angle of 0 (below 1e-6 degrees), which then becomes zeroDegrees; null where 0 is kept.
  const char* zero;
  double zeroDegrees;
};

/**
 * An angle of a beam's header: "<keyword> <beam id> <degrees>", not wrapped.
 * The beam must be declared before; the angle is written to the row's field
 * of the header in radians.
 */
template <const BeamAngleRow& Row>
class BeamAngleKeyword : public BeamParser
{
public:
  explicit BeamAngleKeyword(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

extern const BeamAngleRow AZIM_OFFSET_ROW;
extern const BeamAngleRow ELEV_OFFSET_ROW;
extern const BeamAngleRow HORZ_BW_ROW;
extern const BeamAngleRow VERT_BW_ROW;

/// The azimuth offset of a beam from its platform.
using AzimOffset = BeamAngleKeyword<AZIM_OFFSET_ROW>;
/// The elevation offset of a beam from its platform.
using ElevOffset = BeamAngleKeyword<ELEV_OFFSET_ROW>;
/// The horizontal width of a beam; a width of 0 becomes 360 degrees with a warning.
using HorzBW = BeamAngleKeyword<HORZ_BW_ROW>;
/// The vertical width of a beam; a width of 0 becomes 1 degree with a warning.
using VertBW = BeamAngleKeyword<VERT_BW_ROW>;

/// What sets one beam or gate offset apart from the others; the rows are in AngleKeywords.cpp.
/// The template argument is a row, not the keyword string itself: the compiler names a string argument
/// differently from file to file, and the instantiations would not link.
struct OffsetAngleRow
{
  const std::string& keyword;
};

/**
 * An angular offset of a beam or gate that the second stage sends:
 * "<keyword> <id> <degrees>", kept in radians. An angle that is not a number
 * is the warning "Invalid angle"; then the beam or gate (of the Parser's
 * kind) is looked up, which reports a missing one.
 */
template <typename Parser, const OffsetAngleRow& Row>
class OffsetAngleKeyword : public Parser
{
public:
  explicit OffsetAngleKeyword(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The beam's or gate's file id.
  uint64_t id() const { return id_; }
  /// The offset in radians.
  double angle() const { return angle_; }

protected:
  uint64_t id_ = 0;
  double angle_ = 0.0;
};

extern const OffsetAngleRow ROLL_OFFSET_ROW;
extern const OffsetAngleRow GATE_AZIM_OFFSET_ROW;
extern const OffsetAngleRow GATE_ELEV_OFFSET_ROW;
extern const OffsetAngleRow GATE_ROLL_OFFSET_ROW;

/// The roll offset of a beam.
using RollOffset = OffsetAngleKeyword<BeamParser, ROLL_OFFSET_ROW>;
/// The azimuth offset of a gate.
using GateAzimOffset = OffsetAngleKeyword<GateParser, GATE_AZIM_OFFSET_ROW>;
/// The elevation offset of a gate.
using GateElevOffset = OffsetAngleKeyword<GateParser, GATE_ELEV_OFFSET_ROW>;
/// The roll offset of a gate.
using GateRollOffset = OffsetAngleKeyword<GateParser, GATE_ROLL_OFFSET_ROW>;

}
