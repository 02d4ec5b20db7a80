#include "plugins/filewriter/asiwriter/AsiWriter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/GeoFilterClient.h"
#include "pluginapi/MovingPlatformRule.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/common/pluginutils/PUCullAngleDecimation.h"
#include "plugins/common/pluginutils/PUGetDataPoints.h"
#include "plugins/filewriter/asiwriter/AsiValueMaps.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/geofilters/GeoFilterInterface.h"

namespace FileWriterLib
{

namespace
{

/// Tables whose names begin with this are the host's own and never exported.
const std::string INTERNAL_TABLE_PREFIX = "__Internal_";
/// The time of a static point.
constexpr double STATIC_TIME = -1.0;

/// Writes each row of a table walk through the format.
class TableRowFunctorWriter : public PerDataTableRowFunctor
{
public:
  TableRowFunctorWriter(FileFormat& format, uint64_t tableId, const std::vector<uint64_t>& columnIds)
    : format_(format), tableId_(tableId), columnIds_(columnIds)
  {
  }

  bool operator()(const DataTableRowT& row) override
  {
    format_.writeTableData(tableId_, columnIds_, row);
    return true;
  }

private:
  FileFormat& format_;
  const uint64_t tableId_;
  const std::vector<uint64_t> columnIds_;
};

/// Whether a table walk meets a row; stops at the first.
class AnyRow : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT&) override
  {
    found = true;
    return false;
  }
  bool found = false;
};

/// The frame in which points are asked for: the system, no origin, WGS-84, true north.
DOVeri::PICoordReferenceFrame requestFrame(DOVeri::PICoordSystem_t system)
{
  return DOVeri::PICoordReferenceFrame(system, DOVeri::PI_INVALID_POINT, DOVeri::PI_VERTDATA_WGS84, 0.0,
    DOVeri::PI_MAGVAR_TRUE);
}

bool contains(const std::vector<uint64_t>& ids, uint64_t id)
{
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The beam's points in the span and its header; whether the beam is written: a beam with points in the span,
/// and a target beam even without.
bool beamContent(uint64_t beamId, double start, double end, std::vector<DOVeri::PIBeamPoint>& points,
  DOVeri::PIBeamHeader& header)
{
  PUGetDataPoints::beam(beamId, start, end, points);
  DOVeri::getHeader(beamId, &header);
  return !points.empty() || header.beamType == DOVeri::PI_BEAMTYPE_TARGET;
}

/// What a projector's lines hold.
struct ProjectorContent
{
  DOVeri::PIProjectorHeader header;
  std::string rasterFile;
  std::vector<DOVeri::PIProjectorPoint> points;
};

/// The projector's content in the span; whether the projector is written: one with a header, a raster file and
/// a field of view in the span.
bool projectorContent(uint64_t projectorId, double start, double end, ProjectorContent& content)
{
  if (DOVeri::getHeader(projectorId, &content.header) != 0)
    return false;
  DOVeri::getProjectorRasterFileName(projectorId, &content.rasterFile);
  return !content.rasterFile.empty() &&
    PUGetDataPoints::projector(projectorId, start, end, content.points) == 0 && !content.points.empty();
}

/// Whether the system expresses the points of a platform of the frame: the converter refuses NED, NWU and ENU
/// about an origin at a pole (a latitude of 90 degrees or beyond it), where they are not defined.
bool expresses(DOVeri::PICoordSystem_t system, const DOVeri::PICoordReferenceFrame& frame)
{
  const kelCore::Vec3 origin(frame.originLLA.x, frame.originLLA.y, frame.originLLA.z);
  kelCore::CoordinateConverter converter;
  converter.setReferenceOrigin(origin);
  kelCore::Coordinate converted;
  return converter.convert(kelCore::Coordinate(kelCore::COORD_SYS_LLA, origin), converted,
           coreCoordinateSystem(system)) == 0;
}

/// The system to ask the platform's points in for an export in the system: that one, or ECEF where it does not
/// express them about the platform's origin (the host then gives none in it), so that the export sees the points
/// and refuses them.
DOVeri::PICoordSystem_t fetchedSystem(uint64_t platformId, DOVeri::PICoordSystem_t system)
{
  DOVeri::PIPlatformPoint first;
  if (DOVeri::getDataPoint(platformId, 0.0, &first, DOVeri::PI_RETRIEVE_FIRST,
        requestFrame(DOVeri::PI_COORDSYS_ECEF)) != 0)
    return system;
  return expresses(system, first.referenceFrame) ? system : DOVeri::PI_COORDSYS_ECEF;
}

/// Whether the platform moves: its first point has a time, as the reader asks of a platform's first line.
bool moves(uint64_t platformId)
{
  const double first = DOVeri::getEarliestTime(platformId);
  return first != STATIC_TIME && first != DOVeri::PI_INVALID_DOUBLE;
}

}

AsiWriter::AsiWriter()
  : inLintra_(PILintra::runningInLintra())
{
}

AsiWriter::~AsiWriter() = default;

int AsiWriter::write(const FileWriterPreferences& options)
{
  preferences_ = options;
  // Refused before anything is read or opened, on every road to the writer (an option page, a plug-in, a script),
  // so that an existing file stays as it was.
  if (const std::string refusal = spanRefusal(start_(), end_()); !refusal.empty())
  {
    ZADezuri::notify(refusal + "\n", ZADezuri::NOTIFY_ERROR);
    return -7;
  }
  std::vector<uint64_t> selected;
  preferences_.selectedPlatforms(selected);
  std::vector<std::string> filterNames;
  preferences_.getSelectedGeoFilters(filterNames);
  const std::vector<uint64_t> hostless = hostlessCustomRenderings_();
  wroteEntity_ = !hostless.empty();
  if (selected.empty() && filterNames.empty() && hostless.empty())
  {
    ZADezuri::debugPrint(
      "Unable to save file, no valid platforms or Geo-Filters selected, and no hostless custom renderings found.\n");
    return -3;
  }
  // The filters are looked up before the file is opened, so that an export without them leaves an existing
  // file as it was.
  Filters filters;
  if (!filterNames.empty() && !collectFilters_(filterNames, filters))
  {
    ZADezuri::debugPrint("Unable to save file, selected Geo-Filters do not exist.\n");
    return -4;
  }

  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  // Every platform selected together with geo-filters: every platform is filtered.
  if (!filterNames.empty() && !selected.empty() && platforms.size() == selected.size())
    selected.clear();
  selected_ = selected;
  filters_ = std::move(filters);

  std::vector<uint64_t> exported = selected_;
  if (!filters_.empty())
    for (const uint64_t id : platforms)
      if (!contains(selected_, id))
        exported.push_back(id);
  // The reader takes a file as a scenario of its own only where a platform moves or a custom rendering stands on
  // its own: the user hears before it is written that this one will be read onto a scenario only.
  if (hostless.empty() && std::none_of(exported.begin(), exported.end(), moves))
    ZADezuri::notify(ZADezuri::noMovingPlatform(preferences_.fileName()) + "\n", ZADezuri::NOTIFY_WARN);

  format_ = std::make_unique<AsiFormat>(preferences_, AsiOutputFile::Writing::SAVE);
  const int opened = format_->openFile(preferences_.fileName(), start_());
  if (opened != 0)
    return opened;
  format_->writeScenarioHeader(fileVersion_());

  for (const uint64_t id : exported)
  {
    const Points points = writtenPoints_(id);
    // A platform whose points the system cannot express fails the export: the file it was to replace stays as
    // it was, and no new one is left.
    if (!points.empty() && !expresses(preferences_.coordinateSystem(), points.front().referenceFrame))
    {
      format_->abandonFile();
      DOVeri::PIPlatformHeader header;
      DOVeri::getHeader(id, &header);
      ZADezuri::debugPrint("Unable to save file, platform \"" + header.callsign +
        "\" cannot be written in the chosen coordinate system, which is not defined about the platform's "
        "reference origin (NED, NWU and ENU are not defined at a pole).\n");
      return -6;
    }
    writePlatform_(id, points);
  }
  for (const uint64_t id : hostless)
    writeCustomRendering_(0, id);
  writeDataTables_(0);
  writeGenericData_(0);

  // An export that wrote no entity abandons its new file before it could replace the old one, which the
  // user is told stays as it was.
  int closed = 0;
  if (wroteEntity_)
    closed = format_->closeFile(end_());
  else
    format_->abandonFile();
  format_->getMediaFiles(mediaFiles_);
  viewFilename_ = format_->viewFilename();
  ruleFilename_ = format_->ruleFilename();
  format_->getFilenames(filenames_);
  if (closed != 0)
    return closed;
  if (!wroteEntity_)
  {
    ZADezuri::debugPrint("Unable to save file, no platforms were selected, no platforms passed the Geo-Filters, and "
                         "no hostless custom renderings were found.\n");
    return -5;
  }
  format_.reset();
  return 0;
}

std::string AsiWriter::viewFilename() const
{
  return viewFilename_;
}

std::string AsiWriter::ruleFilename() const
{
  return ruleFilename_;
}

void AsiWriter::getMediaFiles(std::vector<std::string>& files) const
{
  files = mediaFiles_;
}

void AsiWriter::getFilenames(std::vector<std::string>& files) const
{
  files = filenames_;
}

bool AsiWriter::collectFilters_(const std::vector<std::string>& names, Filters& filters)
{
  PluginUtils::GeoFilterClient client;
  client.bind();
  UTILS::GeoFilterInterface* service = client.getInterface();
  if (service != nullptr)
  {
    for (const UTILS::GeoFilter* filter : service->getGeoFilters())
      if (filter != nullptr && std::find(names.begin(), names.end(), filter->getName()) != names.end())
        filters.emplace_back(filter->clone());
  }
  client.unbind();
  return !filters.empty();
}

std::vector<uint64_t> AsiWriter::hostlessCustomRenderings_() const
{
  std::vector<uint64_t> all;
  DOVeri::getCustomRenderingList(&all);
  std::vector<uint64_t> hostless;
  for (const uint64_t id : all)
    if (DOVeri::getObjectHost(id) == 0 && inSpan_(id))
      hostless.push_back(id);
  return hostless;
}

int AsiWriter::fileVersion_() const
{
  std::vector<uint64_t> projectors;
  DOVeri::getProjectorList(&projectors);
  std::vector<uint64_t> renderings;
  DOVeri::getCustomRenderingList(&renderings);
  const auto writtenOnAHost = [this](uint64_t id) { return DOVeri::getObjectHost(id) != 0 && written_(id); };
  const bool written = std::any_of(projectors.begin(), projectors.end(), writtenOnAHost) ||
    std::any_of(renderings.begin(), renderings.end(), writtenOnAHost);
  return written ? 24 : 21;
}

bool AsiWriter::written_(uint64_t id) const
{
  const uint64_t host = DOVeri::getObjectHost(id);
  switch (DOVeri::getObjectType(id))
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    return !writtenPoints_(id).empty();
  case DOVeri::PI_OBJECT_BEAM:
  {
    std::vector<DOVeri::PIBeamPoint> points;
    DOVeri::PIBeamHeader header;
    return beamContent(id, start_(), end_(), points, header) && written_(host);
  }
  case DOVeri::PI_OBJECT_PROJECTOR:
  {
    ProjectorContent content;
    return PIORVANE::runningInORVANE10() && projectorContent(id, start_(), end_(), content) && written_(host);
  }
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return inSpan_(id) && (host == 0 || (PIORVANE::runningInORVANE10() && written_(host)));
  default:
    return false;
  }
}

AsiWriter::Points AsiWriter::writtenPoints_(uint64_t platformId) const
{
  const DOVeri::PICoordSystem_t system = fetchedSystem(platformId, preferences_.coordinateSystem());
  if (contains(selected_, platformId))
    return platformPoints_(platformId, system);
  Points inside;
  if (filters_.empty())
    return inside;
  for (const DOVeri::PIPlatformPoint& point : platformPoints_(platformId, DOVeri::PI_COORDSYS_LLA))
  {
    const bool passes = std::any_of(filters_.begin(), filters_.end(), [&point](const auto& filter) {
      return filter->inRegion(point.position.x, point.position.y, point.position.z);
    });
    if (passes)
      inside.push_back(point);
  }
  if (!inside.empty() && system != DOVeri::PI_COORDSYS_LLA)
    inside = pointsToCoordSys_(inside, DOVeri::PI_COORDSYS_LLA, system);
  return inside;
}

AsiWriter::Points AsiWriter::platformPoints_(uint64_t platformId, DOVeri::PICoordSystem_t system) const
{
  Points points;
  if (!preferences_.isCullEnabled())
  {
    PUGetDataPoints::platform(platformId, start_(), end_(), points, requestFrame(system));
    return points;
  }
  Points fetched;
  PUGetDataPoints::platform(platformId, start_(), end_(), fetched, requestFrame(DOVeri::PI_COORDSYS_ECEF));
  if (fetched.empty())
    return points;
  PUCullAngleDecimation cull(std::fabs(preferences_.cullAngle() * kelCore::DEG2RAD), true);
  Points kept;
  if (cull.execute(fetched, kept) == 0 && !kept.empty())
    points = pointsToCoordSys_(kept, DOVeri::PI_COORDSYS_ECEF, system);
  return points;
}

AsiWriter::Points AsiWriter::pointsToCoordSys_(const Points& points, DOVeri::PICoordSystem_t source,
  DOVeri::PICoordSystem_t target)
{
  const DOVeri::PICoordReferenceFrame& first = points.front().referenceFrame;
  kelCore::CoordinateConverter converter;
  converter.setReferenceOrigin(first.originLLA.x, first.originLLA.y, first.originLLA.z);
  converter.setTangentPlaneOffsets(first.tpXOffset, first.tpYOffset, first.tpAngle);
  DOVeri::PICoordReferenceFrame frame = first;
  frame.coordSystem = target;
  Points converted;
  converted.reserve(points.size());
  for (const DOVeri::PIPlatformPoint& point : points)
  {
    DOVeri::PIPlatformPoint given = point;
    given.referenceFrame.coordSystem = source;
    kelCore::Coordinate output;
    converter.convert(coreCoordinate(given), output, coreCoordinateSystem(target));
    const kelCore::Vec3& position = output.position();
    const kelCore::Vec3& orientation = output.orientation();
    const kelCore::Vec3& velocity = output.velocity();
    converted.emplace_back(point.time, DOVeri::PIPoint(position[0], position[1], position[2]),
      output.hasOrientation() ? DOVeri::PIPoint(orientation[0], orientation[1], orientation[2])
                              : DOVeri::PI_INVALID_POINT,
      output.hasVelocity() ? DOVeri::PIPoint(velocity[0], velocity[1], velocity[2]) : DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, frame);
  }
  return converted;
}

void AsiWriter::writePlatform_(uint64_t platformId, const Points& points)
{
  if (points.empty())
    return;
  wroteEntity_ = true;
  format_->writePlatformHeader(platformId, points.front().referenceFrame);
  format_->writeAttachedGOG(platformId);
  for (const DOVeri::PIPlatformPoint& point : points)
    format_->writePlatformPoint(platformId, point);
  writeOwnedData_(platformId);
  std::vector<uint64_t> children;
  DOVeri::getBeamList(platformId, &children);
  for (const uint64_t beam : children)
    writeBeam_(platformId, beam);
  if (!inLintra_)
  {
    children.clear();
    DOVeri::getLaserList(platformId, &children);
    for (const uint64_t laser : children)
      writeLaser_(platformId, laser);
    children.clear();
    DOVeri::getLobList(platformId, &children);
    for (const uint64_t lob : children)
      writeLob_(platformId, lob);
  }
  if (PIORVANE::runningInORVANE10())
  {
    children.clear();
    DOVeri::getProjectorList(platformId, &children);
    for (const uint64_t projector : children)
      writeProjector_(platformId, projector);
    children.clear();
    DOVeri::getCustomRenderingList(platformId, &children);
    for (const uint64_t rendering : children)
      writeCustomRendering_(platformId, rendering);
  }
}

void AsiWriter::writeBeam_(uint64_t hostId, uint64_t beamId)
{
  std::vector<DOVeri::PIBeamPoint> points;
  DOVeri::PIBeamHeader header;
  if (!beamContent(beamId, start_(), end_(), points, header))
    return;
  format_->writeBeamHeader(hostId, beamId);
  std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
  if (PUGetDataPoints::targets(beamId, start_(), end_(), targets) == 0)
    for (const auto& target : targets)
      format_->writeTarget(beamId, target.first, target.second);
  writeStates_(DOVeri::PI_OBJECT_BEAM, beamId, points.empty() ? std::nullopt : std::optional(points.front().time));
  writeColors_(DOVeri::PI_OBJECT_BEAM, beamId);
  for (const DOVeri::PIBeamPoint& point : points)
    format_->writeBeamData(beamId, point);
  writeOwnedData_(beamId);
  std::vector<uint64_t> children;
  DOVeri::getGateList(beamId, &children);
  for (const uint64_t gate : children)
    writeGate_(beamId, gate, header.horizontalBeamWidth, header.verticalBeamWidth);
  if (PIORVANE::runningInORVANE10())
  {
    children.clear();
    DOVeri::getProjectorList(beamId, &children);
    for (const uint64_t projector : children)
      writeProjector_(beamId, projector);
  }
}

void AsiWriter::writeGate_(uint64_t beamId, uint64_t gateId, double horizontalWidth, double verticalWidth)
{
  std::vector<DOVeri::PIGatePoint> points;
  PUGetDataPoints::gate(gateId, start_(), end_(), points);
  DOVeri::PIGateHeader header;
  DOVeri::getHeader(gateId, &header);
  if (points.empty() && header.gateType != DOVeri::PI_GATETYPE_TARGET)
    return;
  format_->writeGateHeader(beamId, gateId);
  writeStates_(DOVeri::PI_OBJECT_GATE, gateId, points.empty() ? std::nullopt : std::optional(points.front().time));
  writeColors_(DOVeri::PI_OBJECT_GATE, gateId);
  for (const DOVeri::PIGatePoint& point : points)
    format_->writeGateData(gateId, point, horizontalWidth, verticalWidth);
  writeOwnedData_(gateId);
}

void AsiWriter::writeLaser_(uint64_t hostId, uint64_t laserId)
{
  std::vector<DOVeri::PILaserPoint> points;
  PUGetDataPoints::laser(laserId, start_(), end_(), points);
  if (points.empty())
    return;
  format_->writeLaserHeader(hostId, laserId);
  std::vector<std::pair<double, double>> ranges;
  PUGetDataPoints::laserMaxRange(laserId, start_(), end_(), ranges);
  for (const auto& range : ranges)
    format_->writeLaserMaxRange(laserId, range.first, range.second);
  std::vector<std::pair<double, int>> widths;
  PUGetDataPoints::laserWidth(laserId, start_(), end_(), widths);
  for (const auto& width : widths)
    format_->writeLaserWidth(laserId, width.first, width.second);
  std::vector<DOVeri::PILaserOffset> offsets;
  PUGetDataPoints::laserOffset(laserId, start_(), end_(), offsets);
  for (const DOVeri::PILaserOffset& offset : offsets)
    format_->writeLaserOffset(laserId, offset);
  writeStates_(DOVeri::PI_OBJECT_LASER, laserId);
  writeColors_(DOVeri::PI_OBJECT_LASER, laserId);
  for (const DOVeri::PILaserPoint& point : points)
    format_->writeLaserData(laserId, point);
  writeOwnedData_(laserId);
}

void AsiWriter::writeLob_(uint64_t hostId, uint64_t lobId)
{
  std::vector<DOVeri::PILobPoint> points;
  PUGetDataPoints::lob(lobId, start_(), end_(), points);
  if (points.empty())
    return;
  format_->writeLobHeader(hostId, lobId);
  std::vector<DOVeri::PILobDrawStyle> styles;
  PUGetDataPoints::lobDrawStyle(lobId, start_(), end_(), styles);
  for (const DOVeri::PILobDrawStyle& style : styles)
    format_->writeLobDrawStyle(lobId, style);
  for (const DOVeri::PILobPoint& point : points)
    format_->writeLobData(lobId, point);
  writeOwnedData_(lobId);
}

void AsiWriter::writeProjector_(uint64_t hostId, uint64_t projectorId)
{
  ProjectorContent content;
  if (!projectorContent(projectorId, start_(), end_(), content))
    return;
  format_->writeProjectorInitialization(hostId, projectorId, content.header.name, content.rasterFile,
    DOVeri::getProjectorInterpolateFov(projectorId));
  writeStates_(DOVeri::PI_OBJECT_PROJECTOR, projectorId);
  for (const DOVeri::PIProjectorPoint& point : content.points)
    format_->writeProjectorData(projectorId, point.time, point.fov * kelCore::RAD2DEG);
  writeOwnedData_(projectorId);
}

void AsiWriter::writeCustomRendering_(uint64_t hostId, uint64_t customRenderingId)
{
  if (!inSpan_(customRenderingId))
    return;
  format_->writeCustomRenderingHeader(hostId, customRenderingId);
  writeColors_(DOVeri::PI_OBJECT_CUSTOM_RENDERING, customRenderingId);
  writeOwnedData_(customRenderingId);
}

void AsiWriter::writeColors_(DOVeri::PIScenarioObjectType_t kind, uint64_t id)
{
  std::vector<std::pair<double, PIColor_t>> colors;
  if (PUGetDataPoints::colors(kind, id, start_(), end_(), colors) != 0)
    return;
  // Of the colours at one time only the last is in force, and a colour that repeats the one in force before it
  // changes nothing: a file that gives a point after a later one sets the colour in force again. The host keeps
  // a colour read where it changes only, so writing the changes alone makes an export read back export the same
  // colours.
  std::optional<PIColor_t> inForce;
  for (size_t i = 0; i < colors.size(); ++i)
  {
    const bool lastAtItsTime = i + 1 == colors.size() || colors[i + 1].first != colors[i].first;
    if (lastAtItsTime && inForce != colors[i].second)
    {
      format_->writeColor(kind, id, colors[i].first, colors[i].second);
      inForce = colors[i].second;
    }
  }
}

void AsiWriter::writeStates_(DOVeri::PIScenarioObjectType_t kind, uint64_t id, std::optional<double> firstPoint)
{
  std::vector<std::pair<double, bool>> states;
  if (PUGetDataPoints::states(kind, id, start_(), end_(), states) != 0)
    return;
  // The reader draws a new beam or gate from the first point the file gives it, whatever state the file gave
  // it before. The store can hold states before a beam's or gate's first point (a file whose first line of it
  // gave a point that was refused) or none until after it (a file that gives it a point before the first it
  // gave); the export, whose points are in time order, states the state in force at the first point there, off
  // before the first state, so that it reads back as it was.
  if (firstPoint)
  {
    const auto after = std::upper_bound(states.begin(), states.end(), *firstPoint,
      [](double time, const std::pair<double, bool>& state) { return time < state.first; });
    const bool stated = after != states.begin() && std::prev(after)->first == *firstPoint;
    if (!stated)
      states.insert(after, {*firstPoint, after != states.begin() && std::prev(after)->second});
  }
  // Of the states at one time only the last is in force. The reader makes a new beam or gate drawn from its
  // first point, and the store keeps that beside the file's own state at that time; writing the state in force
  // alone writes each time once. A state that repeats the one in force before it changes nothing, and the host
  // keeps none such; the state at the first point is written whatever came before, as it overrides the one the
  // reader gives the new beam or gate there. So an export read back exports the same states.
  std::optional<bool> inForce;
  for (size_t i = 0; i < states.size(); ++i)
  {
    const auto& [time, on] = states[i];
    const bool lastAtItsTime = i + 1 == states.size() || states[i + 1].first != time;
    if (lastAtItsTime && (inForce != on || time == firstPoint))
    {
      format_->writeState(kind, id, time, on);
      inForce = on;
    }
  }
}

void AsiWriter::writeOwnedData_(uint64_t ownerId)
{
  writeDataTables_(ownerId);
  std::vector<DOVeri::PICategoryDataPoint> categories;
  if (PUGetDataPoints::categoryData(ownerId, start_(), end_(), categories) == 0)
    for (const DOVeri::PICategoryDataPoint& point : categories)
      format_->writeCategoryData(ownerId, point);
  writeGenericData_(ownerId);
}

void AsiWriter::writeDataTables_(uint64_t ownerId)
{
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(ownerId, &tables);
  for (const DataTableId_t table : tables)
  {
    const std::string name = DOVeri::getDataTableName(table);
    if (name.compare(0, INTERNAL_TABLE_PREFIX.size(), INTERNAL_TABLE_PREFIX) == 0)
      continue;
    // The reader makes a table at its first row: a table without a row in force in the span is left out, as
    // its header alone would read back as no table.
    AnyRow rows;
    PUGetDataPoints::dataTableRows(ownerId, table, start_(), end_(), rows);
    if (!rows.found)
      continue;
    std::vector<uint64_t> columnIds;
    const auto id = static_cast<uint64_t>(table);
    format_->writeTableInitialization(ownerId, id, id, name, columnIds);
    if (columnIds.empty())
      continue;
    TableRowFunctorWriter writer(*format_, id, columnIds);
    PUGetDataPoints::dataTableRows(ownerId, table, start_(), end_(), writer);
  }
}

void AsiWriter::writeGenericData_(uint64_t ownerId)
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  if (PUGetDataPoints::genericData(ownerId, start_(), end_(), points) == 0)
    for (const DOVeri::PIGenericDataPoint& point : points)
      format_->writeGenericData(ownerId, point);
}

bool AsiWriter::inSpan_(uint64_t id) const
{
  // The span's ends belong to it, as they do for points: a custom rendering that an export of this span wrote
  // reads back shown from the span's start, or to its end, and is written again.
  return DOVeri::getEarliestTime(id) <= end_() && DOVeri::getLatestTime(id) >= start_();
}

double AsiWriter::start_() const
{
  return preferences_.startTime();
}

double AsiWriter::end_() const
{
  return preferences_.endTime();
}

}
