/*
 * Reads the angle keywords of beams and gates, with two templates that take their differences from
 * constant rows. BeamAngleKeyword finds the beam first and writes the angle straight into its
 * header during stage 1. OffsetAngleKeyword instead keeps the angle and id in the command, for
 * later use through its accessors. Both take degrees from token 2 and convert them to radians.
 */
#include "plugins/filereader/asi/AngleKeywords.h"

#include <cmath>
#include <type_traits>
#include "core/text/NumberUtils.h"
#include "core/time/Angle.h"
#include "plugins/filereader/asi/AsiKeywords.h"

namespace AsiInterface
{

// keyword, header field, invalid, zero, zero degrees
const BeamAngleRow AZIM_OFFSET_ROW{ASI_AZIMOFFSET, &DOVeri::PIBeamHeader::azimuthOffset, "Invalid azimuth offset",
                                   nullptr, 0.0};
const BeamAngleRow ELEV_OFFSET_ROW{ASI_ELEVOFFSET, &DOVeri::PIBeamHeader::elevationOffset,
                                   "Invalid elevation offset", nullptr, 0.0};
const BeamAngleRow HORZ_BW_ROW{ASI_HORZBW, &DOVeri::PIBeamHeader::horizontalBeamWidth,
                               "Invalid horizontal beam width", "Invalid horizontal beam width, setting to 360", 360.0};
const BeamAngleRow VERT_BW_ROW{ASI_VERTBW, &DOVeri::PIBeamHeader::verticalBeamWidth, "Invalid vertical beam width",
                               "Invalid vertical beam width, setting to 1", 1.0};

template <const BeamAngleRow& Row>
BeamAngleKeyword<Row>::BeamAngleKeyword(std::shared_ptr<ScenarioProvider> scenario)
  : BeamParser(Row.keyword, std::move(scenario))
{
}

template <const BeamAngleRow& Row>
void BeamAngleKeyword<Row>::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  BeamEntity* beam = getBeam_(tokens[1], id);
  if (beam == nullptr)
    return;
  double degrees = 0.0;
  // Parsing into a local and returning on failure leaves the header field as it was.
  if (!kelCore::isValidNumber(tokens[2], degrees, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, Row.invalid);
    return;
  }
  // The test is made in degrees, before conversion, and takes in tiny negative values too. Offsets
  // have a null zero text, so their 0 passes through unchanged.
  if (Row.zero != nullptr && std::fabs(degrees) < 1e-6)
  {
    setMessage(ZADezuri::NOTIFY_WARN, Row.zero);
    degrees = Row.zeroDegrees;
  }
  const double angle = degrees * kelCore::DEG2RAD;
  // Row is a template argument, so only the angle is captured. For example, 90 degrees is stored
  // as about 1.5708.
  changeHeader_(*beam, [angle](DOVeri::PIBeamHeader& header) { header.*Row.field = angle; });
}

// The member definitions are visible only here, so each row needs its instantiation in this list
// or its alias will not link.
template class BeamAngleKeyword<AZIM_OFFSET_ROW>;
template class BeamAngleKeyword<ELEV_OFFSET_ROW>;
template class BeamAngleKeyword<HORZ_BW_ROW>;
template class BeamAngleKeyword<VERT_BW_ROW>;

const OffsetAngleRow ROLL_OFFSET_ROW{ASI_ROLLOFFSET};
const OffsetAngleRow GATE_AZIM_OFFSET_ROW{ASI_GATEAZIMOFFSET};
const OffsetAngleRow GATE_ELEV_OFFSET_ROW{ASI_GATEELEVOFFSET};
const OffsetAngleRow GATE_ROLL_OFFSET_ROW{ASI_GATEROLLOFFSET};

template <typename Parser, const OffsetAngleRow& Row>
OffsetAngleKeyword<Parser, Row>::OffsetAngleKeyword(std::shared_ptr<ScenarioProvider> scenario)
  : Parser(Row.keyword, std::move(scenario))
{
}

template <typename Parser, const OffsetAngleRow& Row>
void OffsetAngleKeyword<Parser, Row>::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (this->validateNumberOfTokens_(3, tokens.size()))
    return;
  double degrees = 0.0;
  // The number is checked before the lookup, so a bad one leaves both angle_ and id_ at their
  // earlier values.
  if (!kelCore::isValidNumber(tokens[2], degrees, true))
  {
    this->setMessage(ZADezuri::NOTIFY_WARN, "Invalid angle");
    return;
  }
  angle_ = degrees * kelCore::DEG2RAD;
  // The branch not taken is discarded at compile time, so each Parser needs only its own lookup.
  // The returned pointer is not used, and angle_ stays set even if the lookup fails.
  if constexpr (std::is_same_v<Parser, BeamParser>)
    this->getBeam_(tokens[1], id_);
  else
    this->getGate_(tokens[1], id_);
}

template class OffsetAngleKeyword<BeamParser, ROLL_OFFSET_ROW>;
template class OffsetAngleKeyword<GateParser, GATE_AZIM_OFFSET_ROW>;
template class OffsetAngleKeyword<GateParser, GATE_ELEV_OFFSET_ROW>;
template class OffsetAngleKeyword<GateParser, GATE_ROLL_OFFSET_ROW>;

}
