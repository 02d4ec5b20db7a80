/*
 * Reads a beam's horizontal width in degrees and writes it in radians into the beam's header
 * through the shared header change.
 */
#include "plugins/filereader/asi/HorzBW.h"

#include <cmath>
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

HorzBW::HorzBW(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_HORZBW, std::move(scenario)) {}

void HorzBW::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  BeamEntity* beam = getBeam_(tokens[1], id);
  if (beam == nullptr)
    return;
  double degrees = 0.0;
  if (!kelCore::isValidNumber(tokens[2], degrees, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid horizontal beam width");
    return;
  }
  double width = degrees * 0.017453292519943295;
  // The test uses a tolerance, so tiny widths of either sign count as 0 too. A width of 90 passes
  // and is stored as about 1.5708.
  if (std::fabs(degrees) < 1e-6)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid horizontal beam width, setting to 360");
    width = 6.283185307179586;
  }
  // The width is captured by copy, so the function does not depend on this method's local
  // variable.
  changeHeader_(*beam, [width](DOVeri::PIBeamHeader& header) { header.horizontalBeamWidth = width; });
}

}
