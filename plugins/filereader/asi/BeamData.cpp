/*
 * Parses one beam data line, telling its forms apart by token count and by the words "target" and
 * "body". Counts include the keyword: 5 tokens serve the target form, 6 a body beam with a length,
 * 7 or 8 azimuth, elevation and length. The beam's kind goes straight into the shared entity's
 * header, while point, colour and target flag stay in the command.
 */
#include "plugins/filereader/asi/BeamData.h"

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamData::BeamData(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_BEAMDATA, std::move(scenario)) {}

void BeamData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateRangeTokens_(5, 8, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time))
    return;
  BeamEntity* beam = getBeam_(tokens[1], beamId_);
  if (beam == nullptr)
    return;
  if (beam->name().empty())
    beam->setName("Beam " + std::to_string(beamId_));
  const size_t count = tokens.size();
  const bool targetWord = kelCore::caseCompare(tokens[4], "target") == 0;
  // The count is tested first because a 5-token line has no tokens[5].
  const bool bodyLength = count >= 6 && kelCore::caseCompare(tokens[5], "body") == 0;
  DOVeri::PIBeamType_t type = DOVeri::PI_BEAMTYPE_ABSOLUTE;
  if (targetWord)
    type = DOVeri::PI_BEAMTYPE_TARGET;
  else if (bodyLength || (count == 8 && kelCore::caseCompare(tokens[7], "body") == 0))
    type = DOVeri::PI_BEAMTYPE_BODY_AXIS;
  // BeamDataRAE reads this kind from the header in its own stage 1, so the value stored here
  // decides whether such a line is accepted.
  changeHeader_(*beam, [type](DOVeri::PIBeamHeader& header) { header.beamType = type; });
  color_ = readColor_(tokens[3]);
  if (count == 5)
  {
    if (targetWord)
    {
      point_.azimuth = point_.elevation = point_.length = 0.0;
      target_ = true;
    }
    return;
  }
  if (count == 6)
  {
    if (!bodyLength)
      return;
    double length = 0.0;
    if (!kelCore::isValidNumber(tokens[4], length, true))
    {
      setMessage(ZADezuri::NOTIFY_WARN, "Invalid length");
      return;
    }
    point_.azimuth = point_.elevation = 0.0;
    point_.length = length;
    return;
  }
  const bool degrees = scenario_->isDegrees();
  // The chain stops at the first bad value, so a line gives one message. In degrees, an azimuth of
  // -90 is stored as 3 pi/2 and an elevation of -90 as -pi/2.
  if (radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[4], point_.azimuth))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid azimuth");
  else if (radianConvert_(degrees, MINUS_PI_TO_PI, tokens[5], point_.elevation))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid elevation");
  else if (!kelCore::isValidNumber(tokens[6], point_.length, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid length");
}

}
