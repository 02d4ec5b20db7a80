/*
 * Shares radar-cross-section tables between platforms: one map owns a table per file name, the
 * other points platforms at these tables. Adding a file looks in the first map, loads or just
 * names a new table when the file is unknown, and then links the platform. Because tables are not
 * removed while the manager lives, the plain pointers in the platform map stay valid.
 */
#include "plugins/filereader/scenario/RadarCrossSectionManagerUD.h"

#include "plugins/filereader/scenario/RadarCrossSectionUD.h"

RadarCrossSectionManagerUD::RadarCrossSectionManagerUD() = default;

RadarCrossSectionManagerUD::~RadarCrossSectionManagerUD() = default;

RadarCrossSectionUD* RadarCrossSectionManagerUD::addRadarCrossSection(const std::string& fileName,
  const std::string& /*directory*/, uint64_t platformId, bool nameOnly)
{
  if (fileName.empty())
    return nullptr;
  const auto known = byFile_.find(fileName);
  if (known != byFile_.end())
  {
    // A platform that has an entry keeps it.
    byId_.emplace(platformId, known->second.get());
    return known->second.get();
  }
  auto table = std::make_unique<RCSLUTUD>();
  if (nameOnly)
    table->setFileName(fileName);
  else if (table->LoadRCSFile(fileName) != 0)
  {
    // A failed load also drops the platform's earlier link. The new table was not stored yet, so
    // it is destroyed on return.
    byId_.erase(platformId);
    return nullptr;
  }
  // The plain pointer is taken before the move below empties the owning one.
  RadarCrossSectionUD* kept = table.get();
  byFile_[fileName] = std::move(table);
  byId_[platformId] = kept;
  return kept;
}

RadarCrossSectionUD* RadarCrossSectionManagerUD::findRadarCrossSection(uint64_t platformId) const
{
  const auto entry = byId_.find(platformId);
  return entry == byId_.end() ? nullptr : entry->second;
}

RadarCrossSectionUD* RadarCrossSectionManagerUD::findRadarCrossSection(const std::string& fileName) const
{
  const auto entry = byFile_.find(fileName);
  return entry == byFile_.end() ? nullptr : entry->second.get();
}

void RadarCrossSectionManagerUD::clearRadarCrossSection(uint64_t platformId)
{
  // No entry is left behind: a later known file is then given to the platform.
  byId_.erase(platformId);
}

void RadarCrossSectionManagerUD::getFilenames(std::vector<std::string>& fileNames) const
{
  fileNames.clear();
  for (const auto& entry : byFile_)
  {
    const kelCore::RadarCrossSection* table = entry.second->table();
    if (table && !table->fileName().empty())
      fileNames.push_back(table->fileName());
  }
}
