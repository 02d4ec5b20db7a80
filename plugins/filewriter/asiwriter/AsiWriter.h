#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/format/FileWriter.h"
#include "utils/geofilters/GeoFilter.h"

namespace FileWriterLib
{

/**
 * Exports the host's scenario over the options' time span into one ASI file. The selected platforms are
 * written whole; every other platform only with its points inside one of the selected geo-filters (each
 * point once); platforms are followed by everything that hangs on them. Custom renderings without a host,
 * and the scenario's own tables and generic data, are written too. An export that writes no entity leaves
 * no new file. After an export that wrote its file, or found that no entity passed the selection, the writer
 * names the view, rule, media and other files that the file refers to.
 */
class AsiWriter : public FileWriter
{
public:
  AsiWriter();
  ~AsiWriter() override;
  AsiWriter(const AsiWriter&) = delete;
  AsiWriter& operator=(const AsiWriter&) = delete;

  /// 0 on success; −1 or −2 when the file cannot be opened, −2 also when it could not be written
  /// completely; −3 nothing to export; −4 none of the selected geo-filters exists (checked before the file is
  /// opened, so nothing is written); −5 nothing passed the selection (the new file is abandoned: an old file
  /// stays as it was and no new one is left); −6 a platform to be written has a reference origin about which the
  /// chosen system is not defined, as NED, NWU and ENU are not at a pole (the new file is abandoned likewise); −7 the
  /// span's end comes before its start (told, and checked before the file is opened, so nothing is written).
  int write(const FileWriterPreferences& options) override;

  std::string viewFilename() const;
  std::string ruleFilename() const;
  void getMediaFiles(std::vector<std::string>& files) const;
  void getFilenames(std::vector<std::string>& files) const;

private:
  using Points = std::vector<DOVeri::PIPlatformPoint>;
  using Filters = std::vector<std::unique_ptr<UTILS::GeoFilter>>;

  /// Copies of the host's filters whose names are selected; false without the geo-filter service.
  static bool collectFilters_(const std::vector<std::string>& names, Filters& filters);
  /// The custom renderings without a host that live inside the span.
  std::vector<uint64_t> hostlessCustomRenderings_() const;
  /// 24 when the export writes a projector or a custom rendering that hangs on a host, else 21: a reader of
  /// version 21 knows no projector as the host of tables and data.
  int fileVersion_() const;
  /// Whether the export writes the entity: the entity has content in the span and its host is written. The
  /// version and the writers decide by the same conditions.
  bool written_(uint64_t id) const;
  /// The points the export writes of the platform: those of the span of a selected platform, those inside the
  /// filters of any other; none when the platform is not written. In the export's system, or in ECEF where that
  /// system does not express them, which the export refuses.
  Points writtenPoints_(uint64_t platformId) const;
  /// The platform's points of the span in the system, culled when the options say so.
  Points platformPoints_(uint64_t platformId, DOVeri::PICoordSystem_t system) const;
  static Points pointsToCoordSys_(const Points& points, DOVeri::PICoordSystem_t source,
    DOVeri::PICoordSystem_t target);

  void writePlatform_(uint64_t platformId, const Points& points);
  void writeBeam_(uint64_t hostId, uint64_t beamId);
  void writeGate_(uint64_t beamId, uint64_t gateId, double horizontalWidth, double verticalWidth);
  void writeLaser_(uint64_t hostId, uint64_t laserId);
  void writeLob_(uint64_t hostId, uint64_t lobId);
  void writeProjector_(uint64_t hostId, uint64_t projectorId);
  void writeCustomRendering_(uint64_t hostId, uint64_t customRenderingId);
  void writeColors_(DOVeri::PIScenarioObjectType_t kind, uint64_t id);
  /// The entity's states in force; a beam or gate gives the time of its first point, where the state in force
  /// there is written.
  void writeStates_(DOVeri::PIScenarioObjectType_t kind, uint64_t id, std::optional<double> firstPoint = std::nullopt);
  /// The owner's data tables, category data and generic data.
  void writeOwnedData_(uint64_t ownerId);
  void writeDataTables_(uint64_t ownerId);
  void writeGenericData_(uint64_t ownerId);

  /// Whether the entity is shown within the span, its ends included.
  bool inSpan_(uint64_t id) const;
  double start_() const;
  double end_() const;

  FileWriterPreferences preferences_;
  /// The platforms written whole, and the filters that every other platform's points pass to be written.
  std::vector<uint64_t> selected_;
  Filters filters_;
  std::unique_ptr<AsiFormat> format_;
  const bool inLintra_;
  /// Whether a platform or a hostless custom rendering went into the current export.
  bool wroteEntity_ = false;
  std::string viewFilename_;
  std::string ruleFilename_;
  std::vector<std::string> mediaFiles_;
  std::vector<std::string> filenames_;
};

}
