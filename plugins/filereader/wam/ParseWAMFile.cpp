#include "plugins/filereader/wam/ParseWAMFile.h"

#include <algorithm>
#include <iostream>
#include "core/time/Exception.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/WAMConversion.h"
#include "plugins/filereader/wam/WAMLibrary.h"
#include "plugins/filereader/wam/WAMMappingFile.h"

namespace
{

/// The earliest year of any point of the library; 1970 when no track has a point.
int earliestYear(const WAMLib::WAMLibrary& library)
{
  bool found = false;
  int year = 1970;
  for (const auto& platform : library.platforms)
  {
    for (const auto& point : platform->points)
    {
      year = found ? std::min(year, static_cast<int>(point->year)) : point->year;
      found = true;
    }
  }
  return year;
}

}

int ParseWAMFile(const std::string& path, ScenarioUD* scenario, std::vector<std::string>* messages,
  bool reportAllTracks, double maximumSpeed)
{
  WAMPrefs prefs;
  prefs.maximumSpeed = maximumSpeed;
  prefs.reportAllTracks = reportAllTracks;
  WAMModelMap modelMap;
  const std::string mappingFile = findWAMMappingFile();
  if (!mappingFile.empty())
    readWAMMappingFile(mappingFile, maximumSpeed, prefs, modelMap);

  std::cout << "\nParsing WAM File : " << path << std::endl;
  WAMLib::WAMLibrary library;
  int parsed = 0;
  try
  {
    parsed = library.parseFile(path, prefs.rejectZeroQuality);
  }
  catch (const kelCore::TimeException&)
  {
    // The exception has reported its text on the notification stream.
    parsed = 1;
  }
  if (parsed != 0)
  {
    std::cerr << "File encountered errors while loading: " << path << "\n\n";
    return 1;
  }

  scenario->setCoordSystem(UTILS::CS_LLA);
  scenario->dataFormat.degreeAngles = true;
  // A scenario that holds the platforms of a file read into it before keeps its set-up: its reference year dates
  // this file's points too, so that the earlier file's stay where they were.
  if (scenario->platforms.empty())
  {
    scenario->setReferenceYear(earliestYear(library));
    scenario->setClassification(prefs.classification, prefs.classificationColor);
    scenario->setDesc(path);
  }

  if (convertWAMFile(scenario, library, modelMap, messages, prefs) != 0)
  {
    std::cerr << "\nFile processing errors occurred while loading: " << path << "\n\n";
    return 1;
  }
  return 0;
}
