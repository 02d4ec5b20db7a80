#include "plugins/filewriter/hdf5/scenario/HDF5Format.h"
#include "core/text/AtomicFileWriter.h"
#include "core/time/Calendar.h"
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/format/SaveFailure.h"
#include "pluginapi/ZADezuriApplication.h"
#include "utils/files/FilePathSubstitution.h"
#include "utils/text/StringConversion.h"
#include <string>
#include <vector>

namespace PUHDF5
{

const std::string STREAMING_FORMAT = "HDF5 ORVANE Streaming Format";
const std::string CURRENT_STREAMING_VERSION = "1.0";
const std::string HDF5_LIBRARY = "HDF5 Library Version";
const std::string HOST_APPLICATION = "Host Application";
const std::string HOST_APPLICATION_VERSION = "Host Application Version";
const std::string PLUGIN_VERSION = "Host Application Plug-in Version";
const std::string SCENARIO_IDENTIFIER = "Scenario Identifier";

}

namespace FileWriterLib
{

namespace
{

/// Whether the reader, given the dataset, reads its rows of fixed size to the end; false where the dataset is of
/// another shape than the reader's, or a block does not read.
bool readsToTheEnd(HDF5BufferedRead& reader, hid_t dataSet)
{
  if (!reader.Open(dataSet))
    return false;
  const int entries = reader.GetNumberOfEntries();
  const int block = reader.GetEntriesPerChunk();
  std::vector<unsigned char> rows(static_cast<size_t>(block) * static_cast<size_t>(reader.GetSizeOfEntry()));
  for (int read = 0; read < entries;)
  {
    const int got = reader.GetData(rows.data(), block);
    if (got == 0)
      return false;
    read += got;
  }
  return true;
}

/// Whether the dataset holds texts of variable length, which read to the end; the string reader closes it.
bool textsReadToTheEnd(hid_t dataSet)
{
  HDF5VariableStringBufferedRead reader;
  if (!reader.Open(dataSet))
    return false;
  const int entries = reader.GetNumberOfEntries();
  for (int read = 0; read < entries;)
  {
    std::vector<std::string> block;
    reader.GetData(block, reader.GetEntriesPerChunk());
    if (block.empty())
      return false;
    read += static_cast<int>(block.size());
  }
  return true;
}

/// Whether the dataset `name` below `group` reads whole, a block at a time, as the HDF5 tools read it: the rows of a
/// compound table or of numbers, the rows of an array, or texts. Each reader takes the datasets of its shape only and
/// closes the dataset it is given, so each is given the dataset opened anew. A dataset of another shape, which this
/// writer never makes, counts as not read.
bool readsWhole(hid_t group, const char* name)
{
  const auto opened = [group, name] { return H5Dopen2(group, name, H5P_DEFAULT); };
  HDF5BufferedRead rows;
  HDF5ArrayBufferedRead arrays;
  return readsToTheEnd(rows, opened()) || readsToTheEnd(arrays, opened()) || textsReadToTheEnd(opened());
}

/// Whether every dataset of the file reads whole (readsWhole), below every group that its links reach; an object that
/// does not open, or is neither a group nor a dataset, counts as not read.
bool tablesRead(hid_t file)
{
  bool allRead = true;
  const auto visit = [](hid_t group, const char* name, const H5L_info_t* link, void* all) -> herr_t {
    if (link->type != H5L_TYPE_HARD)
      return 0;
    const hid_t object = H5Oopen(group, name, H5P_DEFAULT);
    const H5I_type_t type = H5Iget_type(object);
    H5Oclose(object);
    const bool read = type == H5I_GROUP || (type == H5I_DATASET && readsWhole(group, name));
    *static_cast<bool*>(all) = read;
    return read ? 0 : 1;
  };
  return H5Lvisit(file, H5_INDEX_NAME, H5_ITER_NATIVE, visit, &allRead) >= 0 && allRead;
}

/// Stores paths with a known installation directory replaced by its environment-variable token.
class LoggingFilenameFormatter : public PUHDF5::FilenameFormatter
{
public:
  LoggingFilenameFormatter() { substitution_.setCaseSensitive(true); }

  std::string format(const std::string& path) const override { return substitution_.contract(path); }
  std::vector<std::string> format(const std::vector<std::string>& paths) const override
  {
    std::vector<std::string> result;
    result.reserve(paths.size());
    for (const std::string& path : paths)
      result.push_back(substitution_.contract(path));
    return result;
  }

private:
  UTILS::FilePathSubstitution substitution_;
};

/// The three parts of a version joined by ".".
std::string joined(long major, long minor, long release)
{
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release);
}

}

HDF5Format::HDF5Format(kelCore::AtomicFileWriter::LaterFile laterFile)
  : laterFile_(laterFile),
    formatter_(std::make_unique<LoggingFilenameFormatter>())
{
}

HDF5Format::~HDF5Format()
{
  // A file left open ends at the caller's current scenario time.
  if (file_)
    closeFile(scenarioTime_);
}

int HDF5Format::openFile(const std::string& fileName, double startTime)
{
  auto file = std::make_unique<HDF5File>(fileName, HDF5_COMPRESSION_DEFLATE, H5P_DEFAULT, laterFile_);
  if (file->GetError() != 0)
  {
    ZADezuri::debugPrint(saveFailureHeading(file->createCause()));
    if (!file->createFailure().empty())
      ZADezuri::debugPrint(kelCore::AtomicFileWriter::failure(fileName, file->createFailure()) + "\n");
    return -2;
  }
  file_ = std::move(file);
  scenarioIdentifier_.clear();
  startTime_ = startTime;
  lastFlush_.reset();
  flushedThrough_ = -1.0;
  flushAfterNextPoint_ = false;
  tables_ = std::make_unique<PUHDF5::Tables>(file_.get(), *formatter_);
  return 0;
}

int HDF5Format::closeFile(double endTime)
{
  if (!file_)
  {
    ZADezuri::debugPrint("Unable to close file, no file opened.\n");
    return -1;
  }
  writePlatformHeaders();
  tables_->writeScenario(startTime_, endTime);
  addMetaData();
  tables_.reset();
  file_->Close();
  const bool failed = file_->GetError() != 0;
  // A live log that stops on a fault keeps what it wrote, which the failed file holds alone.
  incompleteFilename_ = file_->keepIncomplete();
  replaceFailure_ = file_->replaceFailure();
  file_.reset();
  registry_.clear();
  platforms_.clear();
  if (failed)
  {
    ZADezuri::debugPrint(replaceFailure_.empty() ? "Unable to save file, the file could not be written completely.\n"
                                                 : replaceFailure_ + "\n");
    return -2;
  }
  return 0;
}

void HDF5Format::writePlatformHeaders()
{
  for (const PlatformInfo& platform : platforms_)
    tables_->writePlatformHeader(platform.id, platform.firstTime, platform.lastTime,
      static_cast<uint64_t>(platform.numPoints), platform.frame);
}

void HDF5Format::addMetaData()
{
  PUHDF5::StringTable* strings = tables_->stringTable();
  HDF5AttributeList names;
  HDF5ConversionList layout;
  layout.reserve(2);
  int rowLength = 0;
  names.emplace_back("Tag", "", "", 0);
  layout.emplace_back(UTILS::VT_UINT32, &rowLength, nullptr);
  names.emplace_back("Data", "", "", 0);
  layout.emplace_back(UTILS::VT_UINT32, &rowLength, &layout.back());
  const PUHDF5::CustomTable table(file_.get(), names, layout, "MetaData");
  const auto addRow = [&](const std::string& tag, const std::string& data) {
    const uint32_t row[2] = {strings->addString(tag, false), strings->addString(data, false)};
    table.table()->WriteRow(reinterpret_cast<const char*>(row));
  };
  unsigned major = 0, minor = 0, release = 0;
  H5get_libversion(&major, &minor, &release);
  int pluginMajor = 0, pluginMinor = 0, pluginRevision = 0;
  ZADezuri::getApplicationPluginVersion(pluginMajor, pluginMinor, pluginRevision);
  addRow(PUHDF5::STREAMING_FORMAT, PUHDF5::CURRENT_STREAMING_VERSION);
  addRow(PUHDF5::HDF5_LIBRARY, joined(major, minor, release));
  addRow(PUHDF5::HOST_APPLICATION, ZADezuri::getApplicationName());
  addRow(PUHDF5::HOST_APPLICATION_VERSION, UTILS::stringConvertToString(ZADezuri::getApplicationVersion(), 1, false));
  addRow(PUHDF5::PLUGIN_VERSION, joined(pluginMajor, pluginMinor, pluginRevision));
  if (!scenarioIdentifier_.empty())
    addRow(PUHDF5::SCENARIO_IDENTIFIER, scenarioIdentifier_);
}

int HDF5Format::addComment(const std::string&)
{
  return 0;
}

int HDF5Format::addScenarioIdentifier(const std::string& identifier)
{
  scenarioIdentifier_ = identifier;
  return 0;
}

double HDF5Format::scenarioTime() const
{
  return scenarioTime_;
}

void HDF5Format::setScenarioTime(double time)
{
  // What a flush writes was logged up to the time before this one.
  const double logged = scenarioTime_;
  scenarioTime_ = time;
  // The fix that comes with this time is flushed too: flushed only with the next time, a slow feed's fix would wait
  // for the next fix, and a run's first fix for the first flush.
  if (flushIfDue(logged))
    flushAfterNextPoint_ = true;
}

void HDF5Format::flushWhenDue()
{
  flushIfDue(scenarioTime_);
}

bool HDF5Format::flushIfDue(double logged)
{
  if (!file_)
    return false;
  // A clock set back flushes at once instead of waiting until it reads the time of the last flush again.
  const double now = kelCore::getSystemTime();
  if (lastFlush_ && now >= *lastFlush_ && now < *lastFlush_ + FLUSH_INTERVAL)
    return false;
  flush(logged);
  return true;
}

void HDF5Format::flushNow()
{
  if (file_)
    flush(scenarioTime_);
}

void HDF5Format::flush(double logged)
{
  lastFlush_ = kelCore::getSystemTime();
  // A flush that fails fails the file, which writeFailed tells at once and the close tells again.
  if (file_->flush())
    flushedThrough_ = logged;
}

bool HDF5Format::writeFailed() const
{
  return file_ && file_->GetError() != 0;
}

HDF5Format::Kept HDF5Format::keptIn(const std::string& file)
{
  H5open();
  H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
  const hid_t access = H5Pcreate(H5P_FILE_ACCESS);
  H5Pset_file_locking(access, false, true);
  const hid_t opened = H5Fopen(file.c_str(), H5F_ACC_RDONLY, access);
  H5Pclose(access);
  if (opened < 0)
    return Kept::UNREADABLE;
  // The close writes MetaData after everything else. A file that a kill left is what its last flush wrote where each
  // of its tables reads; one killed during a flush may open and then fail in a table.
  const bool closed = H5Lexists(opened, "MetaData", H5P_DEFAULT) > 0;
  const bool flushed = !closed && tablesRead(opened);
  H5Fclose(opened);
  return closed ? Kept::CLOSED : flushed ? Kept::UP_TO_LAST_FLUSH : Kept::UNREADABLE;
}

void HDF5Format::writeScenarioHeader(int)
{
}

void HDF5Format::getMediaFiles(std::vector<std::string>&) const
{
}

std::string HDF5Format::viewFilename() const
{
  return {};
}

std::string HDF5Format::ruleFilename() const
{
  return {};
}

void HDF5Format::getFilenames(std::vector<std::string>&) const
{
}

bool HDF5Format::isRegistered(uint64_t id) const
{
  return registry_.count(id) != 0;
}

void HDF5Format::writeHeader(uint64_t ownerId, uint64_t id, HeaderWriter write)
{
  if (tables_ && !isRegistered(id))
    registry_[id] = ((*tables_).*write)(ownerId, id);
}

void HDF5Format::writePlatformHeader(uint64_t platformId, const DOVeri::PICoordReferenceFrame& frame)
{
  if (!tables_ || isRegistered(platformId))
    return;
  registry_[platformId] = platforms_.size();
  platforms_.push_back({platformId, frame, -1.0, -1.0, 0});
}

void HDF5Format::writeAttachedGOG(uint64_t platformId)
{
  if (isRegistered(platformId))
    tables_->writeAttachedGog(platformId);
}

void HDF5Format::writePlatformPoint(uint64_t platformId, const DOVeri::PIPlatformPoint& point)
{
  const auto entry = registry_.find(platformId);
  if (entry == registry_.end() || entry->second >= platforms_.size())
    return;
  PlatformInfo& platform = platforms_[entry->second];
  if (platform.firstTime == -1.0 || platform.firstTime > point.time)
    platform.firstTime = point.time;
  if (point.time > platform.lastTime)
    platform.lastTime = point.time;
  ++platform.numPoints;
  tables_->writePlatformData(platformId, point);
  if (flushAfterNextPoint_)
  {
    flushAfterNextPoint_ = false;
    file_->flush();
  }
}

void HDF5Format::writeBeamHeader(uint64_t hostId, uint64_t beamId)
{
  writeHeader(hostId, beamId, &PUHDF5::Tables::writeBeamHeader);
}

void HDF5Format::writeBeamData(uint64_t beamId, const DOVeri::PIBeamPoint& point)
{
  if (isRegistered(beamId))
    tables_->writeBeamData(beamId, point);
}

void HDF5Format::writeGateHeader(uint64_t beamId, uint64_t gateId)
{
  writeHeader(beamId, gateId, &PUHDF5::Tables::writeGateHeader);
}

void HDF5Format::writeGateData(uint64_t gateId, DOVeri::PIGatePoint point, double, double)
{
  if (isRegistered(gateId))
    tables_->writeGateData(gateId, point);
}

void HDF5Format::writeLaserHeader(uint64_t hostId, uint64_t laserId)
{
  writeHeader(hostId, laserId, &PUHDF5::Tables::writeLaserHeader);
}

void HDF5Format::writeLaserData(uint64_t laserId, const DOVeri::PILaserPoint& point)
{
  if (isRegistered(laserId))
    tables_->writeLaserData(laserId, point);
}

void HDF5Format::writeLaserMaxRange(uint64_t laserId, double time, double maxRange)
{
  if (isRegistered(laserId))
    tables_->writeLaserMaxRange(laserId, time, maxRange);
}

void HDF5Format::writeLaserWidth(uint64_t laserId, double time, int width)
{
  if (isRegistered(laserId))
    tables_->writeLaserWidth(laserId, time, width);
}

void HDF5Format::writeLaserOffset(uint64_t laserId, DOVeri::PILaserOffset offset)
{
  if (isRegistered(laserId))
    tables_->writeLaserOffset(laserId, offset);
}

void HDF5Format::writeLobHeader(uint64_t hostId, uint64_t lobId)
{
  writeHeader(hostId, lobId, &PUHDF5::Tables::writeLobHeader);
}

void HDF5Format::writeLobData(uint64_t lobId, const DOVeri::PILobPoint& point)
{
  if (isRegistered(lobId))
    tables_->writeLobData(lobId, point);
}

void HDF5Format::writeLobDrawStyle(uint64_t lobId, const DOVeri::PILobDrawStyle& style)
{
  if (isRegistered(lobId))
    tables_->writeLobDrawStyle(lobId, style);
}

void HDF5Format::writeTableInitialization(uint64_t ownerId, uint64_t hostTableId, uint64_t fileTableId,
  const std::string& tableName, std::vector<uint64_t>& columnIds)
{
  columnIds.clear();
  if (tables_)
    tables_->writeDataTableHeader(ownerId, hostTableId, fileTableId, tableName, columnIds);
}

void HDF5Format::writeTableData(uint64_t fileTableId, const std::vector<uint64_t>& columnIds, const DataTableRowT& row)
{
  if (tables_)
    tables_->writeDataTableRow(fileTableId, columnIds, row);
}

void HDF5Format::writeProjectorInitialization(uint64_t hostId, uint64_t projectorId, const std::string&,
  const std::string&, bool)
{
  // The tables writer asks the host for the projector's header and raster file itself.
  writeHeader(hostId, projectorId, &PUHDF5::Tables::writeProjectorHeader);
}

void HDF5Format::writeProjectorData(uint64_t projectorId, double time, double fieldOfView)
{
  if (isRegistered(projectorId))
    tables_->writeProjectorData(projectorId, time, fieldOfView);
}

void HDF5Format::writeProjectorOnOff(uint64_t projectorId, double time, bool on)
{
  writeState(DOVeri::PI_OBJECT_PROJECTOR, projectorId, time, on);
}

void HDF5Format::writeCustomRenderingHeader(uint64_t hostId, uint64_t customRenderingId)
{
  writeHeader(hostId, customRenderingId, &PUHDF5::Tables::writeCustomRenderingHeader);
}

void HDF5Format::writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point)
{
  if (isRegistered(id))
    tables_->writeCategoryData(id, point);
}

void HDF5Format::writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point)
{
  if (isRegistered(id))
    tables_->writeGenericData(id, point);
}

void HDF5Format::writeColor(DOVeri::PIScenarioObjectType_t, uint64_t id, double time, uint32_t color)
{
  if (isRegistered(id))
    tables_->writeColorData(id, time, color);
}

void HDF5Format::writeState(DOVeri::PIScenarioObjectType_t, uint64_t id, double time, bool on)
{
  if (tables_)
    tables_->writeStateData(id, time, on);
}

void HDF5Format::writeTarget(uint64_t beamId, double time, uint64_t targetId)
{
  if (tables_)
    tables_->writeTargetData(beamId, time, targetId);
}

}
