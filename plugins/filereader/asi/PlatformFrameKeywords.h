#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/asi/PlatformParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// What sets one platform frame keyword apart from the others; the rows are in PlatformFrameKeywords.cpp.
struct PlatformFrameRow
{
  const std::string& keyword;
  /// The tokens of a line, the keyword included.
  size_t tokens;
};

/**
 * A keyword that changes the reference frame of a platform's later data
 * lines: "<keyword> <platform id> <values>".
 * The platform must be declared before; its frame is changed only when all
 * the line's values can be read. What a row reads is its read_, in
 * PlatformFrameKeywords.cpp. Its stage 1 stays on the reader thread, as the
 * platform's later data lines read the frame.
 */
template <const PlatformFrameRow& Row>
class PlatformFrameKeyword : public PlatformParser
{
public:
  explicit PlatformFrameKeyword(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

private:
  /// Reads the line's values into the frame; true after reporting why they cannot be read.
  bool read_(const std::vector<std::string_view>& tokens, DOVeri::PICoordReferenceFrame& frame);
};

extern const PlatformFrameRow PLATFORM_COORD_SYSTEM_ROW;
extern const PlatformFrameRow PLATFORM_MAGNETIC_VARIANCE_ROW;
extern const PlatformFrameRow PLATFORM_VERTICAL_DATUM_ROW;
extern const PlatformFrameRow PLATFORM_REFERENCE_LLA_ROW;
extern const PlatformFrameRow PLATFORM_REFERENCE_TIME_ECI_ROW;
extern const PlatformFrameRow PLATFORM_TANGENT_PLANE_OFFSET_ROW;

/// The coordinate system.
using PlatformCoordSystem = PlatformFrameKeyword<PLATFORM_COORD_SYSTEM_ROW>;
/// The magnetic variance.
using PlatformMagneticVariance = PlatformFrameKeyword<PLATFORM_MAGNETIC_VARIANCE_ROW>;
/// The vertical datum.
using PlatformVerticalDatum = PlatformFrameKeyword<PLATFORM_VERTICAL_DATUM_ROW>;
/// The reference origin: latitude and longitude in degrees, altitude in metres.
using PlatformReferenceLla = PlatformFrameKeyword<PLATFORM_REFERENCE_LLA_ROW>;
/// The inertial reference time, 0 to 86400 seconds (the scenario's outside, with a warning).
using PlatformReferenceTimeEci = PlatformFrameKeyword<PLATFORM_REFERENCE_TIME_ECI_ROW>;
/// The tangent-plane offsets and rotation (degrees).
using PlatformTangentPlaneOffset = PlatformFrameKeyword<PLATFORM_TANGENT_PLANE_OFFSET_ROW>;

}
