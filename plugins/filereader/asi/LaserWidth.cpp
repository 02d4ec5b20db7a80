/*
 * Reads a laser width line in stage one: the token count, time and laser are settled first, and
 * then the width is kept as an int beside them.
 */
#include "plugins/filereader/asi/LaserWidth.h"

#include <limits>
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LaserWidth::LaserWidth(std::shared_ptr<ScenarioProvider> scenario) : LaserParser(ASI_LASER_WIDTH, std::move(scenario))
{
}

void LaserWidth::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(4, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time_) ||
      getLaser_(tokens[1], laserId_) == nullptr)
    return;
  double width = 0.0;
  if (!kelCore::isValidNumber(tokens[3], width, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid width");
    return;
  }
  // Widths beyond the integer range are held at its ends rather than overflowing.
  const double limit = static_cast<double>(std::numeric_limits<int>::max());
  // The clamp comes before the cast because casting a double outside int's range is undefined.
  // With a 32-bit int, 3e9 becomes 2147483647, while -2.9 becomes -2.
  width_ = static_cast<int>(width > limit ? limit : (width < -limit ? -limit : width));
}

}
