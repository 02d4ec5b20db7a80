/*
 * Reads the drawing style of a line-of-bearing group into a style point with its time. Token
 * count, time and group are checked before the style fields are read.
 */
#include "plugins/filereader/asi/LOBDrawStyle.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "utils/text/StringConversion.h"

namespace AsiInterface
{

LOBDrawStyle::LOBDrawStyle(std::shared_ptr<ScenarioProvider> scenario)
  : LobParser(ASI_LOBDRAWSTYLE, std::move(scenario))
{
}

void LOBDrawStyle::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(8, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, style_.time) ||
      getLob_(tokens[1], lobId_) == nullptr)
    return;
  style_.color1 = readColor_(tokens[3]);
  style_.color2 = readColor_(tokens[4]);
  // The cast keeps the low 16 bits, so a value of hexadecimal 1F0F0 is stored as F0F0.
  style_.stipple1 = static_cast<uint16_t>(UTILS::stringConvertHexToUInt(std::string(tokens[5])));
  style_.stipple2 = static_cast<uint16_t>(UTILS::stringConvertHexToUInt(std::string(tokens[6])));
  // A bad width only warns; the time, colours and stipples read above stay in the style.
  if (!kelCore::isValidNumber(tokens[7], style_.pixelWidth, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid pixel width");
}

}
