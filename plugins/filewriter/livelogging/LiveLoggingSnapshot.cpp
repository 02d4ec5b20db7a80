// The start of a run reads the host's current entities and their states, so that the file describes the
// scenario as it is when logging starts: one model object per host entity, each with its current values.

#include <vector>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "plugins/filewriter/streaming/Beams.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/LasersAndLobs.h"
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/Projector.h"
#include "plugins/filewriter/streaming/Tables.h"

namespace FileWriterLib
{

namespace
{
/// Lasers keep colours and states from time -1 on; other objects from time 0.
double historyStart(const Entity& entity)
{
  return entity.type() == DOVeri::PI_OBJECT_LASER ? -1.0 : 0.0;
}

// Wraps the host's list calls, which fill a vector through a pointer, so that their result can be
// looped over directly. The return code is dropped; a vector left empty just means no passes
// through the loop.
std::vector<DOVeri::UniqueID_t> idsOf(int (*list)(DOVeri::UniqueID_t, std::vector<DOVeri::UniqueID_t>*),
  DOVeri::UniqueID_t host)
{
  std::vector<DOVeri::UniqueID_t> ids;
  list(host, &ids);
  return ids;
}
}

// Works from the top down: a platform is stored before its beams, lasers, lobs and projectors are
// made, and a beam before its gates, because each child is constructed with a reference to its
// host. Each object is also registered before its details are read.
void LiveLoggingAdapter::getAllEntities_()
{
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  DOVeri::PICoordReferenceFrame lla;
  lla.coordSystem = DOVeri::PI_COORDSYS_LLA;
  for (const DOVeri::UniqueID_t id : platforms)
  {
    auto* platform = new Platform(*format_, id, loggingStart_);
    DOVeri::PIPlatformPoint last;
    // Only a last point at exactly time -1 is added here. A platform whose last point is at 95,
    // with a start at 100, gets no point from this pass.
    if (DOVeri::getDataPoint(id, 0.0, &last, DOVeri::PI_RETRIEVE_LAST, lla) == 0 && last.time == -1.0)
      platform->addData(last, loggingStart_);
    // The map owns the platform from here on, and the raw pointer stays usable for the rest of the
    // pass. An object stored earlier under the same id is deleted.
    entities_[id].reset(platform);
    getCategory_(*platform);
    getGeneric_(*platform);
    getTables_(*platform);

    for (const DOVeri::UniqueID_t beamId : idsOf(DOVeri::getBeamList, id))
    {
      DOVeri::PIBeamHeader header;
      DOVeri::getHeader(beamId, &header);
      ChildEntity* beam = nullptr;
      if (header.beamType == DOVeri::PI_BEAMTYPE_TARGET)
      {
        auto* target = new BeamTarget(*format_, beamId, *platform);
        std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
        DOVeri::getTargets(beamId, 0.0, loggingStart_, &targets);
        // Only the latest target matters, and it is stamped with the start time: with targets set
        // at 20 and 60 and a start at 100, the one from 60 is added at 100. This relies on the
        // host listing them in time order.
        if (!targets.empty())
          target->addTarget(loggingStart_, targets.back().second);
        beam = target;
      }
      else
        beam = new BeamRae(*format_, beamId, *platform);
      addChild_(*platform, beam);
      // The readers are member function pointers held in one list, so a reader added here must
      // have the same signature, taking an Entity reference and returning nothing.
      for (auto reader : {&LiveLoggingAdapter::getCategory_, &LiveLoggingAdapter::getGeneric_,
             &LiveLoggingAdapter::getColor_, &LiveLoggingAdapter::getState_, &LiveLoggingAdapter::getTables_})
        (this->*reader)(*beam);
      for (const DOVeri::UniqueID_t gateId : idsOf(DOVeri::getGateList, beamId))
      {
        // A gate's host is its beam, not the platform, so it is made inside the beam loop.
        auto* gate = new Gate(*format_, gateId, *beam);
        addChild_(*beam, gate);
        for (auto reader : {&LiveLoggingAdapter::getCategory_, &LiveLoggingAdapter::getGeneric_,
               &LiveLoggingAdapter::getColor_, &LiveLoggingAdapter::getState_, &LiveLoggingAdapter::getTables_})
          (this->*reader)(*gate);
      }
      // Projectors can hang on a beam as well as on a platform, so both are asked for theirs.
      getProjectors_(*beam);
    }
    for (const DOVeri::UniqueID_t laserId : idsOf(DOVeri::getLaserList, id))
    {
      auto* laser = new Laser(*format_, laserId, *platform);
      addChild_(*platform, laser);
      for (auto reader : {&LiveLoggingAdapter::getCategory_, &LiveLoggingAdapter::getGeneric_,
             &LiveLoggingAdapter::getColor_, &LiveLoggingAdapter::getState_, &LiveLoggingAdapter::getLaserMaxRange_,
             &LiveLoggingAdapter::getLaserWidth_, &LiveLoggingAdapter::getLaserOffset_, &LiveLoggingAdapter::getTables_})
        (this->*reader)(*laser);
    }
    // Lobs are read for their draw style, but not for colour or state as beams, gates and lasers
    // are.
    for (const DOVeri::UniqueID_t lobId : idsOf(DOVeri::getLobList, id))
    {
      auto* lob = new Lob(*format_, lobId, *platform);
      addChild_(*platform, lob);
      for (auto reader : {&LiveLoggingAdapter::getCategory_, &LiveLoggingAdapter::getGeneric_,
             &LiveLoggingAdapter::getLobDrawStyle_, &LiveLoggingAdapter::getTables_})
        (this->*reader)(*lob);
    }
    getProjectors_(*platform);
  }
}

// Passes on each table's id, owner and name; no rows are read here. A non-zero result from the
// host leaves the entity without tables.
void LiveLoggingAdapter::getTables_(Entity& entity)
{
  std::vector<DataTableId_t> tables;
  if (DOVeri::getAllDataTableIDs(entity.uniqueId(), &tables) != 0)
    return;
  for (const DataTableId_t table : tables)
    addTable_(table, entity, DOVeri::getDataTableName(table));
}

void LiveLoggingAdapter::getGeneric_(Entity& entity)
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(entity.uniqueId(), &points);
  for (const DOVeri::PIGenericDataPoint& point : points)
  {
    // Each point ends up in exactly one of three places, as the delay is moved. With a start at
    // 100, a point at 90 that expires after 30 goes to addGeneric, one at 90 with expiry 0 or -1
    // becomes an initial value, and one at exactly 100 goes to addDelay.
    auto delay = std::make_unique<GenericDataDelay>(*format_, entity.uniqueId(), point);
    // Data that expires is written for what is left of its life; data that does not, set before the start,
    // is the value of its tag at the start, as category data is (the last one of each tag).
    if (point.expireTime > 0.0)
      entity.addGeneric(std::move(delay));
    else if (point.time < loggingStart_)
      entity.updateInitial(std::move(delay));
    else
      entity.addDelay(std::move(delay));
  }
}

// Hands over the points in the host's order, so the last one of a tag is the one that stands.
void LiveLoggingAdapter::getCategory_(Entity& entity)
{
  std::vector<DOVeri::PICategoryDataPoint> points;
  DOVeri::retrieveAllCategoryData(entity.uniqueId(), &points);
  for (const DOVeri::PICategoryDataPoint& point : points)
    entity.updateInitial(std::make_unique<CategoryDataDelay>(*format_, entity.uniqueId(), point));
}

// Takes the last colour set up to the start and keeps its own time: with changes at 10 and 40 and
// a start at 100, the colour is recorded at 40. With no colour in that span nothing is set.
void LiveLoggingAdapter::getColor_(Entity& entity)
{
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(entity.uniqueId(), historyStart(entity), loggingStart_, &colors);
  if (!colors.empty())
    entity.updateInitial(std::make_unique<ColorDelay>(*format_, entity.uniqueId(), colors.back().first, entity.type(),
      colors.back().second));
}

// Follows the same rule as getColor_, and serves projectors too. For a laser the search has to
// begin at -1, or a state set at that time would be missed.
void LiveLoggingAdapter::getState_(Entity& entity)
{
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(entity.uniqueId(), historyStart(entity), loggingStart_, &states);
  if (!states.empty())
    entity.updateInitial(std::make_unique<StateDelay>(*format_, entity.uniqueId(), states.back().first, entity.type(),
      states.back().second));
}

// Searches from -1 directly, because historyStart would give 0 for a lob and pass over a style set
// at -1.
void LiveLoggingAdapter::getLobDrawStyle_(Entity& lob)
{
  std::vector<DOVeri::PILobDrawStyle> styles;
  DOVeri::getLobDrawStyles(lob.uniqueId(), -1.0, loggingStart_, &styles);
  if (!styles.empty())
    lob.updateInitial(std::make_unique<LobDrawStyleDelay>(*format_, lob.uniqueId(), styles.back()));
}

// Called for lasers only, so the fixed -1 matches what historyStart gives for them. The last range
// up to the start wins and keeps its time.
void LiveLoggingAdapter::getLaserMaxRange_(Entity& laser)
{
  std::vector<std::pair<double, double>> ranges;
  DOVeri::getLaserMaxRange(laser.uniqueId(), -1.0, loggingStart_, &ranges);
  if (!ranges.empty())
    laser.updateInitial(
      std::make_unique<LaserMaxRangeDelay>(*format_, laser.uniqueId(), ranges.back().first, ranges.back().second));
}

void LiveLoggingAdapter::getLaserWidth_(Entity& laser)
{
  std::vector<std::pair<double, int>> widths;
  DOVeri::getLaserWidths(laser.uniqueId(), -1.0, loggingStart_, &widths);
  if (!widths.empty())
    laser.updateInitial(
      std::make_unique<LaserWidthDelay>(*format_, laser.uniqueId(), widths.back().first, widths.back().second));
}

// The offset record is passed on whole, so there is no separate time argument as there is for
// range and width.
void LiveLoggingAdapter::getLaserOffset_(Entity& laser)
{
  std::vector<DOVeri::PILaserOffset> offsets;
  DOVeri::getLaserOffsets(laser.uniqueId(), -1.0, loggingStart_, &offsets);
  if (!offsets.empty())
    laser.updateInitial(std::make_unique<LaserOffsetDelay>(*format_, laser.uniqueId(), offsets.back()));
}

// Runs after the host is registered, and reads only the state of each projector.
void LiveLoggingAdapter::getProjectors_(Entity& host)
{
  for (const DOVeri::UniqueID_t id : idsOf(DOVeri::getProjectorList, host.uniqueId()))
  {
    auto* projector = new Projector(*format_, id, host, "");
    addChild_(host, projector);
    getState_(*projector);
  }
}

}
