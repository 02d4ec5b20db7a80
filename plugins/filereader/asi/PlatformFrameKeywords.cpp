/*
 * Implements the keywords that each change one part of a platform's reference frame, through a
 * shared template. The first stage checks the row's token count, finds the platform and copies its
 * frame; the row's read_ edits the copy, which is stored only on success. The read_
 * specialisations must come before the instantiations at the end of the file.
 */
#include "plugins/filereader/asi/PlatformFrameKeywords.h"

#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/PlatformEntity.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

// keyword, tokens
const PlatformFrameRow PLATFORM_COORD_SYSTEM_ROW{ASI_PLATFORMCOORDSYSTEM, 3};
// A count of 3 leaves one value after the keyword and the platform id, in tokens[2]; 5 leaves
// three. Each read_ indexes its tokens without a check and relies on this count.
const PlatformFrameRow PLATFORM_MAGNETIC_VARIANCE_ROW{ASI_PLATFORMMAGNETVARIANCE, 3};
const PlatformFrameRow PLATFORM_VERTICAL_DATUM_ROW{ASI_PLATFORMVERTICALDATUM, 3};
const PlatformFrameRow PLATFORM_REFERENCE_LLA_ROW{ASI_PLATFORMREFLLA, 5};
const PlatformFrameRow PLATFORM_REFERENCE_TIME_ECI_ROW{ASI_PLATFORMREFERENCETIMEECI, 3};
const PlatformFrameRow PLATFORM_TANGENT_PLANE_OFFSET_ROW{ASI_PLATFORMTANGENTPLANEOFFSET, 5};

template <>
bool PlatformCoordSystem::read_(const std::vector<std::string_view>& tokens, DOVeri::PICoordReferenceFrame& frame)
{
  return setCoordinateSystem_(tokens[2], frame);
}

template <>
bool PlatformMagneticVariance::read_(const std::vector<std::string_view>& tokens,
                                     DOVeri::PICoordReferenceFrame& frame)
{
  return setMagneticVariance_(tokens[2], frame);
}

template <>
bool PlatformVerticalDatum::read_(const std::vector<std::string_view>& tokens, DOVeri::PICoordReferenceFrame& frame)
{
  return setVerticalDatum_(tokens[2], frame);
}

template <>
bool PlatformReferenceLla::read_(const std::vector<std::string_view>& tokens, DOVeri::PICoordReferenceFrame& frame)
{
  // The angles go through the degree reader whatever the scenario's angle setting. A failure at a
  // later token leaves the frame partly filled, which does not matter: it is the caller's copy,
  // dropped when this returns true.
  if (kelCore::getAngleFromDegreeString(tokens[2], true, frame.originLLA.x) == 0 &&
      kelCore::getAngleFromDegreeString(tokens[3], true, frame.originLLA.y) == 0 &&
      kelCore::isValidNumber(tokens[4], frame.originLLA.z, true))
    return false;
  setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
  return true;
}

template <>
bool PlatformReferenceTimeEci::read_(const std::vector<std::string_view>& tokens,
                                     DOVeri::PICoordReferenceFrame& frame)
{
  double seconds = 0.0;
  if (!kelCore::isValidNumber(tokens[2], seconds, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting only 1 double argument");
    return true;
  }
  // Both ends are accepted, so 86400 passes and 86401 is replaced. This case warns but still
  // returns false, so the frame is stored, unlike a token that is not a number.
  if (seconds < 0.0 || seconds > 86400.0)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid Platform ECI reference time value, valid range is 0 to 86400");
    DOVeri::PICoordReferenceFrame scenarioFrame;
    scenario_->referenceFrame(scenarioFrame);
    seconds = scenarioFrame.referenceTimeECI;
  }
  frame.referenceTimeECI = seconds;
  return false;
}

template <>
bool PlatformTangentPlaneOffset::read_(const std::vector<std::string_view>& tokens,
                                       DOVeri::PICoordReferenceFrame& frame)
{
  // The offsets are plain numbers; only the rotation goes through the degree reader.
  if (kelCore::isValidNumber(tokens[2], frame.tpXOffset, true) &&
      kelCore::isValidNumber(tokens[3], frame.tpYOffset, true) &&
      kelCore::getAngleFromDegreeString(tokens[4], true, frame.tpAngle) == 0)
    return false;
  setMessage(ZADezuri::NOTIFY_ERROR, "Invalid coordinates");
  return true;
}

template <const PlatformFrameRow& Row>
PlatformFrameKeyword<Row>::PlatformFrameKeyword(std::shared_ptr<ScenarioProvider> scenario)
  : PlatformParser(Row.keyword, std::move(scenario))
{
}

template <const PlatformFrameRow& Row>
void PlatformFrameKeyword<Row>::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(Row.tokens, tokens.size()))
    return;
  uint64_t platformId = 0;
  PlatformEntity* platform = getPlatform_(tokens[1], platformId);
  if (platform == nullptr)
    return;
  // Starting from the current frame keeps what earlier lines set: a tangent-plane line after a
  // reference-origin line keeps that origin.
  DOVeri::PICoordReferenceFrame frame;
  platform->referenceFrame(frame);
  if (!read_(tokens, frame))
    platform->setReferenceFrame(frame);
}

template <const PlatformFrameRow& Row>
bool PlatformFrameKeyword<Row>::canDelayStage1() const
{
  return false;
}

// The template's members are defined only in this source file, so a new keyword needs a row, a
// read_ specialisation and an instantiation here.
template class PlatformFrameKeyword<PLATFORM_COORD_SYSTEM_ROW>;
template class PlatformFrameKeyword<PLATFORM_MAGNETIC_VARIANCE_ROW>;
template class PlatformFrameKeyword<PLATFORM_VERTICAL_DATUM_ROW>;
template class PlatformFrameKeyword<PLATFORM_REFERENCE_LLA_ROW>;
template class PlatformFrameKeyword<PLATFORM_REFERENCE_TIME_ECI_ROW>;
template class PlatformFrameKeyword<PLATFORM_TANGENT_PLANE_OFFSET_ROW>;

}
