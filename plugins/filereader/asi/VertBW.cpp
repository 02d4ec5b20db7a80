/*
 * Writes one beam's vertical width into its header, converted from degrees to radians. The beam is
 * looked up before the number is read, so a line wrong in both reports the beam.
 */
#include "plugins/filereader/asi/VertBW.h"

#include <cmath>
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

VertBW::VertBW(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_VERTBW, std::move(scenario)) {}

void VertBW::executeStage1(const std::vector<std::string_view>& tokens)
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
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid vertical beam width");
    return;
  }
  double width = degrees * 0.017453292519943295;
  // Compares the degrees as written, not the radians: 0.0000005 becomes 1 degree, while 0.00001 is
  // kept.
  if (std::fabs(degrees) < 1e-6)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid vertical beam width, setting to 1");
    width = 0.017453292519943295;
  }
  // The lambda touches only this field, so the rest of the header stays as other commands set it.
  changeHeader_(*beam, [width](DOVeri::PIBeamHeader& header) { header.verticalBeamWidth = width; });
}

}
