#include "plugins/scenarioeditor/trackops/DecimateAlgorithm.h"

#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/PUDrawnPoints.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"

namespace QtSep
{

int DecimateAlgorithm::execute(unsigned long id, unsigned long* newId, bool mergeSourceCategory)
{
  if (newId)
    *newId = 0;
  DOVeri::PIPlatformPoint first;
  DOVeri::PIPlatformPoint last;
  if (DOVeri::getDataPoint(id, 0.0, &first, DOVeri::PI_RETRIEVE_FIRST) != 0 ||
      DOVeri::getDataPoint(id, 0.0, &last, DOVeri::PI_RETRIEVE_LAST) != 0)
    return 1;

  const std::string callSign = CommonMerge::GetPlatformCallSign(id);
  std::string copyCallSign;
  std::string sourceCallSign;
  chooseCallSigns_(callSign, copyCallSign, sourceCallSign);
  CommonMerge::SetPlatformCallSign(id, sourceCallSign);
  const DOVeri::UniqueID_t copy = CommonMerge::CreateEmptyPlatform(id, copyCallSign);
  const int result = copy == 0 ? 1 : fillCopy_(copy, id, first.time, last.time, mergeSourceCategory);
  if (result != 0)
  {
    // A copy holding the whole track or none, or a source renamed for nothing, would be left without a
    // word: the scenario goes back to what it was.
    if (copy != 0)
      DOVeri::removeEntity(copy, true);
    CommonMerge::SetPlatformCallSign(id, callSign);
    return result;
  }
  if (newId)
    *newId = copy;
  return 0;
}

int DecimateAlgorithm::fillCopy_(unsigned long copy, unsigned long source, double first, double last,
  bool mergeSourceCategory)
{
  PlatformMerge().mergePlatform(copy, source, first, last);
  if (mergeSourceCategory)
    CommonMerge::MergePlatformSourceCategoryData(copy, source, first);

  std::vector<DOVeri::PIPlatformPoint> points;
  if (DOVeri::getDataPoints(copy, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &points,
        DOVeri::PI_DEFAULT_REFFRAME) != 0 ||
      points.empty())
    return 1;
  // The thinning measures the track the host draws, one point a time; a time it keeps keeps all its points, so
  // that a turn written as two points at one time stays as the scene draws it.
  std::vector<DOVeri::PIPlatformPoint> kept;
  if (const int thinned = execute_(PUDrawnPoints::drawnPoints(points), kept))
    return thinned;
  kept = PUDrawnPoints::everyPointAtTheirTimes(kept, points);
  // What the host worked out from the positions it works out again over the longer legs of the points kept.
  WorkedOutMarks(copy).leaveToHost(kept);
  DOVeri::flushEntityData(copy, DOVeri::FLUSH_TSPI);
  return DOVeri::addDataPoints(copy, &kept);
}

void DecimateAlgorithm::chooseCallSigns_(const std::string& callSign, std::string& copy, std::string& source) const
{
  source = callSign;
  if (!appendToSource_)
    copy = callSign + algoSuffix_();
  else if (endsWithExtension_(callSign))
    copy = callSign.substr(0, callSign.size() - std::strlen(ORIGINAL_EXTENSION));
  else
  {
    copy = callSign;
    source = callSign + ORIGINAL_EXTENSION;
  }
}

bool DecimateAlgorithm::endsWithExtension_(const std::string& name)
{
  const size_t extension = std::strlen(ORIGINAL_EXTENSION);
  return name.size() > extension && name.compare(name.size() - extension, extension, ORIGINAL_EXTENSION) == 0;
}

void DecimateAlgorithm::setAppendToSource(bool appendToSource)
{
  appendToSource_ = appendToSource;
}

kelCore::Vec3 DecimateAlgorithm::pointToVec_(const DOVeri::PIPoint& point) const
{
  return kelCore::Vec3(point.x, point.y, point.z);
}

std::string DecimateAlgorithm::cleanName_(const std::string& name) const
{
  if (appendToSource_ && endsWithExtension_(name))
    return name.substr(0, name.size() - std::strlen(ORIGINAL_EXTENSION));
  return name;
}

std::string DecimateAlgorithm::formatValue_(double value)
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

}
