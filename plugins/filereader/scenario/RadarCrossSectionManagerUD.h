#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RadarCrossSectionUD;

/**
 * The radar-cross-section tables of one scenario, keyed twice: by file name, so that platforms
 * naming one file share one table (owned here), and by platform id, so that a platform finds its
 * table. Clearing a platform never deletes a table; the tables go with the manager.
 */
class RadarCrossSectionManagerUD
{
public:
  RadarCrossSectionManagerUD();
  RadarCrossSectionManagerUD(const RadarCrossSectionManagerUD&) = delete;
  RadarCrossSectionManagerUD& operator=(const RadarCrossSectionManagerUD&) = delete;
  ~RadarCrossSectionManagerUD();

  /// The table of the file (already resolved by the caller; the directory is not used) for the
  /// platform: a known file's table, given to a platform without one; a new file's table, read
  /// unless `nameOnly`, which replaces the platform's. Null for an empty name or a file that
  /// cannot be read (the platform then has none).
  RadarCrossSectionUD* addRadarCrossSection(const std::string& fileName, const std::string& directory,
    uint64_t platformId, bool nameOnly);
  /// The platform's table, or null.
  RadarCrossSectionUD* findRadarCrossSection(uint64_t platformId) const;
  /// The table of the file, or null.
  RadarCrossSectionUD* findRadarCrossSection(const std::string& fileName) const;
  /// The platform no longer has a table; the table stays.
  void clearRadarCrossSection(uint64_t platformId);
  /// The file names of every table, in byte order.
  void getFilenames(std::vector<std::string>& fileNames) const;

private:
  std::map<uint64_t, RadarCrossSectionUD*> byId_;
  std::map<std::string, std::unique_ptr<RadarCrossSectionUD>> byFile_;
};
