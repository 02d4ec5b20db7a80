#include "plugins/scenarioeditor/trackops/DecimateAlgorithm.h"

#include <cstring>
#include <locale>
#include <sstream>

namespace QtSep
{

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
  const size_t extension = std::strlen(ORIGINAL_EXTENSION);
  if (appendToSource_ && name.size() > extension && name.compare(name.size() - extension, extension,
                                                       ORIGINAL_EXTENSION) == 0)
    return name.substr(0, name.size() - extension);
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
