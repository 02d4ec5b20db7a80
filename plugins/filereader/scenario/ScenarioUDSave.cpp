// The scenario written back as ASI text, version 24: header lines, the scenario's generic data,
// every platform with what it hosts, then the scenario's data tables and projectors.

#include <filesystem>
#include <sstream>
#include "core/text/AtomicFileWriter.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioSaveHelpers.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/support/SdkAdapter.h"
#include "utils/asilines/AsiScenarioLines.h"

namespace
{
constexpr int SAVED_VERSION = 24;
}

ErrorCodesUD ScenarioUD::save(const std::string& path, UTILS::ECoordSystemType system, bool useScenarioFrame,
  bool skipScenarioData)
{
  if (path.empty() || !isValid())
    return UD_SCEN_INVALID_FOR_SAVE;

  // An existing path that is no regular file (a folder, a device) is not written. Otherwise the
  // text goes to a new file in the same folder that replaces the target only when complete, so a
  // failed save leaves an existing file, and the model's saved settings, as they were.
  std::error_code ignored;
  const bool writable = !std::filesystem::exists(path, ignored) || std::filesystem::is_regular_file(path, ignored);
  const double keptVersion = version;
  const bool keptFrame = dataFormat.useScenarioFrame;
  std::ostringstream text;
  save(text, system, useScenarioFrame, skipScenarioData);
  std::string error;
  if (writable && kelCore::AtomicFileWriter().write(path, text.str(), error))
  {
    setFilename(path);
    return UD_NO_ERROR;
  }
  version = keptVersion;
  dataFormat.useScenarioFrame = keptFrame;
  writeErrorStreamUD("\n\nERROR!  Could not open output file (" + path + ").\n\n");
  return UD_SAVE_OPEN_FAILED;
}

ErrorCodesUD ScenarioUD::save(std::ostream& stream, UTILS::ECoordSystemType system, bool useScenarioFrame,
  bool skipScenarioData)
{
  dataFormat.useScenarioFrame = useScenarioFrame;
  const UTILS::ECoordSystemType keptSystem = dataFormat.coordSystem;
  dataFormat.coordSystem = system;
  setVersion(SAVED_VERSION);
  const std::string& sep = dataFormat.separator;

  // The reference altitude goes back as held: the loader keeps the "RefLLA" altitude as written,
  // so converting it into the vertical datum here would move the origin by the datum's offset on
  // every save.
  saveASIScenarioRequired(stream, refOrigin.referenceLat(), refOrigin.referenceLon(), refOrigin.referenceAlt(),
    sdkAdapter::toCoordinateSystem(dataFormat.coordSystem), dataFormat.referenceYear, dataFormat.eciRefTime,
    refOrigin.tangentPlaneXOffset(), refOrigin.tangentPlaneYOffset(), refOrigin.tangentPlaneRotation(), sep,
    SAVED_VERSION);
  if (!classification.empty())
    saveASIClassification(stream, classification, classificationColor, sep);
  saveASIScenarioWinds(stream, windAngle, windSpeed, sep);

  saveASIExternalFiles(stream, &dedMapFiles, EFT_DEDMAP, sep);
  saveASIExternalFiles(stream, &gogFiles, EFT_GOGFILE, sep);
  saveASIExternalFiles(stream, &wvsMapFiles, EFT_WVSMAP, sep);
  saveASIExternalFiles(stream, viewFile, EFT_VIEWFILE, sep);
  saveASIExternalFiles(stream, &imageFiles, EFT_IMAGEFILE, sep);
  saveASIExternalFiles(stream, &mediaFiles, EFT_MEDIAFILE, sep);
  saveASIExternalFiles(stream, &generalFiles, EFT_FILE, sep);
  saveASIExternalFiles(stream, itConfigFile, EFT_ITCONFIGFILE, sep);
  saveASIExternalFiles(stream, ruleFile, EFT_RULEFILE, sep);
  // The sound file the loader read goes back with the other external files.
  if (soundFile)
    saveASISoundFiles(stream, soundFile->fileName, soundFile->startTime, soundFile->endTime, sep);

  if (!desc.empty())
    saveASIScenarioInfo(stream, desc, sep);
  saveASIMagneticVariance(stream, dataFormat.magneticVariance, dataFormat.magneticVarianceValue, sep);
  saveASIVerticalDatum(stream, dataFormat.verticalDatum, dataFormat.verticalDatumValue, sep);
  saveASIDegreeAngles(stream, dataFormat.degreeAngles, sep);
  stream << "\n";

  if (scenarioGenericData && !skipScenarioData)
  {
    scenarioGenericData->save(stream, &dataFormat);
    stream << "\n";
  }
  for (const auto& entry : platforms)
    entry.second->Save(stream, &dataFormat, skipScenarioData);
  // A custom rendering without a host is written on its own, with host id 0, as the loader reads it.
  for (const auto& entry : customRenderings)
    if (entry.second && !entry.second->hostPlatform())
      entry.second->Save(stream, &dataFormat, skipScenarioData);
  stream << "\n";

  if (!skipScenarioData)
  {
    if (scenarioTables)
    {
      const SaveAsiDataTableFunctor saveTable(&stream, &dataFormat);
      for (const auto& entry : scenarioTables->tables())
        if (entry.second && !saveTable(scenarioTables, entry.second))
          break;
      stream << "\n";
    }
    if (projectorManager)
    {
      const SaveAsiProjectorFunctor saveProjector(this, &stream, &dataFormat);
      for (const auto& entry : projectorManager->projectorsById())
        if (!saveProjector(entry.second.get()))
          break;
    }
  }
  dataFormat.coordSystem = keptSystem;
  return UD_NO_ERROR;
}
