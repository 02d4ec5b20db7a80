/*
 * Copies a platform's track, its child entities and its attached data over a time span into
 * another platform. mergePlatform drives the work: it adds the points, then sends beams, lasers
 * and lob groups through pairChildren_, which finds or creates a destination partner with the
 * suffixed name for a source child and merges into it. Category data, generic data, data tables,
 * states and attached files follow. Colours, states, targets and similar timed values go through
 * writeSpanValues, which also brings in the value in force when the span begins. The source is
 * only read.
 */
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"

#include <algorithm>
#include <set>
#include <strings.h>
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTableCreateHelper.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/GenericDataKeys.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/TableColumnIterator.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace QtSep
{

namespace
{

using ColumnMap = std::map<DataColumnId_t, DataColumnId_t>;

/// Copies the cells of each visited source row that the destination table lacks at the row's time.
class MergeFunctor : public PerDataTableRowFunctor
{
public:
  MergeFunctor(DataTableId_t destinationTable, const ColumnMap* columns)
    : destinationTable_(destinationTable), columns_(columns)
  {
  }

  // Cells are judged one by one, not by row. If the destination has a cell at 5.0 in column A but
  // none in column B, a source row at 5.0 with both cells adds only the one for B. What the
  // destination already holds at that time is kept.
  bool operator()(const DataTableRowT& row) override
  {
    DataTableRowT merged;
    merged.time = row.time;
    {
      // The host copies a column on every new row while an iterator over it lives: this one goes first.
      DOVeri::TableColumnIterator existing;
      for (const auto& [column, cell] : row.cells)
      {
        const auto mapped = columns_->find(static_cast<DataColumnId_t>(column));
        // A column without a partner in the map, or an empty cell, adds nothing to the row.
        if (mapped == columns_->end() || cell == nullptr)
          continue;
        DOVeri::getDataTableColumnValueIterator(destinationTable_, mapped->second, row.time, &existing);
        // A cell at another time does not count as present. The times are compared exactly, so 5.0
        // and 5.001 are two different rows.
        if (existing.isValid() && existing.getTime() == row.time)
          continue;
        // The new row gets its own copy, because the visited cell belongs to the source's row.
        merged.addCell(static_cast<unsigned long>(mapped->second), cell->createCopy());
      }
    }
    // Without this check a source row whose cells are all present already would still be sent to
    // the destination as a row with no cells.
    if (!merged.cells.empty())
      DOVeri::addDataTableRow(destinationTable_, &merged);
    return true;
  }

private:
  DataTableId_t destinationTable_;
  // Borrowed from the caller, so the map has to outlive the walk over the rows.
  const ColumnMap* columns_;
};

// These overloads give writeSpanValues one way to read a time, whether the value is a structure
// with a time field or a pair that starts with its time.
double valueTime(const DOVeri::PILaserOffset& value) { return value.time; }
double valueTime(const DOVeri::PILobDrawStyle& value) { return value.time; }
template <typename Value>
double valueTime(const std::pair<double, Value>& value)
{
  return value.first;
}

/**
 * Writes the values that a span [begin, ...] of the time-ordered list needs: when the list starts before
 * begin, the value in force at begin is written at the carry-in time (its own time when negative), then
 * every value from begin on at its own time.
 */
template <typename Value, typename Write>
void writeSpanValues(const std::vector<Value>& values, double begin, bool carryStatic, Write write)
{
  if (values.empty())
    return;
  auto first = values.begin();
  // When the first value lies at or after begin, nothing was in force before the span, and the
  // loop below simply writes the whole list.
  if (begin > valueTime(*first))
  {
    // With values at 0, 5 and 12 and begin 8, this finds 12, so the value of 5 is carried in. It
    // is written at -1 if carryStatic is set and at its own time 5 if not; then 12 follows at 12.
    // If no value reaches begin, the search gives the end of the list, the last value is carried
    // and the loop below has nothing to write.
    first = std::find_if(values.begin(), values.end(), [begin](const Value& value) { return valueTime(value) >= begin; });
    // Stepping back by one stays inside the list, because the first value lies before begin and so
    // cannot be the one found.
    const Value& carried = *(first - 1);
    write(carried, carryStatic ? -1.0 : valueTime(carried));
  }
  for (; first != values.end(); ++first)
    write(*first, valueTime(*first));
}

// A laser is known by its name field, the other three kinds by their description. These overloads
// hide the difference from the templates below, and each reader needs a setter for the same field.
std::string childName(const DOVeri::PIBeamHeader& header) { return header.description; }
std::string childName(const DOVeri::PIGateHeader& header) { return header.description; }
std::string childName(const DOVeri::PILobHeader& header) { return header.description; }
std::string childName(const DOVeri::PILaserHeader& header) { return header.name; }
void setChildName(DOVeri::PIBeamHeader& header, const std::string& name) { header.description = name; }
void setChildName(DOVeri::PIGateHeader& header, const std::string& name) { header.description = name; }
void setChildName(DOVeri::PILobHeader& header, const std::string& name) { header.description = name; }
void setChildName(DOVeri::PILaserHeader& header, const std::string& name) { header.name = name; }

/// Enters each readable child's name with its id; the first of equal names stays.
template <typename Header>
void fillNames(const std::vector<DOVeri::UniqueID_t>& children, std::map<std::string, DOVeri::UniqueID_t>* names)
{
  for (const DOVeri::UniqueID_t child : children)
  {
    Header header;
    if (DOVeri::getHeader(child, &header) == 0)
      names->emplace(childName(header), child);
  }
}

/// The source child's header under its merge name; false when it cannot be read.
template <typename Header>
bool partnerHeader(DOVeri::UniqueID_t sourceChild, const std::string& suffix, Header* header)
{
  if (DOVeri::getHeader(sourceChild, header) != 0)
    return false;
  // The name has to be built just as createMergeName_ builds it. If the two differed, the next
  // merge would not find this child and would create another partner.
  setChildName(*header, childName(*header) + suffix);
  return true;
}

template <typename Point>
std::vector<Point> pointsOf(DOVeri::UniqueID_t entity, double begin, double end)
{
  std::vector<Point> points;
  DOVeri::getDataPoints(entity, begin, end, &points);
  return points;
}

/// Orders values by time alone, so a stable sort keeps the host's order of equal times.
bool compareAsTimeCategory(const DOVeri::PICategoryDataPoint& a, const DOVeri::PICategoryDataPoint& b)
{
  return a.time < b.time;
}

bool compareAsTimeGeneric(const DOVeri::PIGenericDataPoint& a, const DOVeri::PIGenericDataPoint& b)
{
  return a.time < b.time;
}

// Category points call their key and text by other names than generic points do. These overloads
// let needValue serve both.
const std::string& valueText(const DOVeri::PICategoryDataPoint& point) { return point.value; }
const std::string& valueText(const DOVeri::PIGenericDataPoint& point) { return point.data; }
const std::string& valueKey(const DOVeri::PICategoryDataPoint& point) { return point.category; }
const std::string& valueKey(const DOVeri::PIGenericDataPoint& point) { return point.tag; }

/// Whether the destination, whose values in force at begin the table holds, needs the point.
template <typename Point>
bool needValue(const std::map<std::string, const Point*>& table, const Point& point)
{
  // The caller passes a point at begin. Say the destination's value in force is "A", set at 3, and
  // begin is 10: a source value "A" at 10 changes nothing and is left out, while "B" at 10 is
  // needed. If the destination's own value lies exactly at 10, it wins, whatever the source holds.
  const auto entry = table.find(valueKey(point));
  if (entry == table.end())
    return true;
  if (entry->second->time == point.time)
    return false;
  return valueText(*entry->second) != valueText(point);
}

bool aliveAt(const DOVeri::PIGenericDataPoint& point, double time)
{
  // An expireTime of -1.0 stands for no expiry; any other is a length counted from the point's
  // time. The end itself no longer counts as alive: a point at 2 that expires after 5 is gone at
  // 7, since 7 > 7 is false.
  return point.expireTime == -1.0 || point.time + point.expireTime > time;
}

}

PlatformMerge::PlatformMerge() : mergeSuffix_(CommonMerge::MergeSuffix) {}

std::string PlatformMerge::mergeSuffix() const
{
  return mergeSuffix_;
}

void PlatformMerge::setMergeSuffix(const std::string& suffix)
{
  mergeSuffix_ = suffix;
}

std::string PlatformMerge::createMergeName_(const std::string& name) const
{
  return name + mergeSuffix_;
}

// The span limits everything except the attached files. The result speaks for the track points
// alone: children and data are merged even when the host refuses the points, and their failures do
// not show in the result.
bool PlatformMerge::mergePlatform(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  const std::vector<DOVeri::PIPlatformPoint> points = CommonMerge::PointsToCopy(source, begin, end, destination);
  // A single point at time -1.0 is a static position. It is not added to the destination's track,
  // and the merge of the points then counts as done.
  const bool staticSource = points.size() == 1 && points.front().time == -1.0;
  bool pointsTaken = true;
  // An empty list counts as success whatever the host answers, as there was nothing to take.
  if (!staticSource)
    pointsTaken = DOVeri::addDataPoints(destination, &points) == 0 || points.empty();
  mergeBeamsToPlatform_(destination, source, begin, end);
  mergeLasersToPlatform_(destination, source, begin, end);
  mergeLobGroupsToPlatform_(destination, source, begin, end);
  mergeCategoryData_(destination, source, begin, end);
  mergeDataTables_(destination, source, begin, end);
  mergeGenericData_(destination, source, begin, end);
  mergeStates_(destination, source, begin, end, false);
  mergePlatformGogs_(destination, source);
  return pointsTaken;
}

// The table of names comes by value because it grows during the walk. When two source children
// share a name, the first one creates the partner and the second one finds it in the table, so
// both end up in one destination child.
template <typename Header, typename Create, typename Merge>
void PlatformMerge::pairChildren_(NameTable names, const std::vector<DOVeri::UniqueID_t>& sourceChildren,
  const Header& preset, Create create, Merge merge) const
{
  for (const DOVeri::UniqueID_t child : sourceChildren)
  {
    Header header = preset;
    DOVeri::getHeader(child, &header);
    const std::string mergeName = createMergeName_(childName(header));
    // The look-up uses the suffixed name. A destination child that bears the plain name of the
    // source child is therefore not a partner and is left alone.
    const auto partner = names.find(mergeName);
    if (partner != names.end())
    {
      merge(partner->second, child, header);
      continue;
    }
    const DOVeri::UniqueID_t created = create(child);
    // An id of 0 means that no partner could be made. This child is passed over and the remaining
    // ones are still merged.
    if (created == 0)
      continue;
    names.emplace(mergeName, created);
    merge(created, child, header);
  }
}

// The names are entered as they stand in the destination, so partners from an earlier merge are
// found again with their suffix and reused. The three methods that follow do the same for gates,
// lasers and lob groups.
void PlatformMerge::getPlatformBeamNames_(DOVeri::UniqueID_t platform, NameTable* names) const
{
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(platform, &beams);
  fillNames<DOVeri::PIBeamHeader>(beams, names);
}

void PlatformMerge::getBeamGateNames_(DOVeri::UniqueID_t beam, NameTable* names) const
{
  std::vector<DOVeri::UniqueID_t> gates;
  DOVeri::getGateList(beam, &gates);
  fillNames<DOVeri::PIGateHeader>(gates, names);
}

void PlatformMerge::getPlatformLaserNames_(DOVeri::UniqueID_t platform, NameTable* names) const
{
  std::vector<DOVeri::UniqueID_t> lasers;
  DOVeri::getLaserList(platform, &lasers);
  fillNames<DOVeri::PILaserHeader>(lasers, names);
}

void PlatformMerge::getPlatformLobGroupNames_(DOVeri::UniqueID_t platform, NameTable* names) const
{
  std::vector<DOVeri::UniqueID_t> lobs;
  DOVeri::getLobList(platform, &lobs);
  fillNames<DOVeri::PILobHeader>(lobs, names);
}

DOVeri::UniqueID_t PlatformMerge::createEmptyBeam_(DOVeri::UniqueID_t platform, DOVeri::UniqueID_t sourceBeam) const
{
  DOVeri::PIBeamHeader header;
  if (!partnerHeader(sourceBeam, mergeSuffix_, &header))
    return 0;
  // Creating a beam takes a first point, so a placeholder of zeros at the clock's begin is passed
  // in. The flush below takes it out again; otherwise it would stay in the track as if it had come
  // from the source.
  const DOVeri::PIBeamPoint first(DOVeri::clockGetBegin(), 0.0, 0.0, 0.0);
  const DOVeri::UniqueID_t beam = DOVeri::createBeam(platform, &header, &first, true);
  if (beam != 0)
    DOVeri::flushEntityData(beam, DOVeri::FLUSH_RECURSIVE);
  return beam;
}

DOVeri::UniqueID_t PlatformMerge::createEmptyGate_(DOVeri::UniqueID_t beam, DOVeri::UniqueID_t sourceGate) const
{
  DOVeri::PIGateHeader header;
  if (!partnerHeader(sourceGate, mergeSuffix_, &header))
    return 0;
  // As with the beam, this point exists only for the creation and is flushed straight after it.
  const DOVeri::PIGatePoint first(DOVeri::clockGetBegin(), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  const DOVeri::UniqueID_t gate = DOVeri::createGate(beam, &header, &first, true);
  if (gate != 0)
    DOVeri::flushEntityData(gate, DOVeri::FLUSH_RECURSIVE);
  return gate;
}

DOVeri::UniqueID_t PlatformMerge::createEmptyLaser_(DOVeri::UniqueID_t platform,
  DOVeri::UniqueID_t sourceLaser) const
{
  DOVeri::PILaserHeader header;
  if (!partnerHeader(sourceLaser, mergeSuffix_, &header))
    return 0;
  // A laser is created from its header alone, as is a lob group below, so there is no placeholder
  // point to flush.
  return DOVeri::createLaser(platform, &header, 0);
}

DOVeri::UniqueID_t PlatformMerge::createEmptyLobGroup_(DOVeri::UniqueID_t platform,
  DOVeri::UniqueID_t sourceLob) const
{
  DOVeri::PILobHeader header;
  if (!partnerHeader(sourceLob, mergeSuffix_, &header))
    return 0;
  return DOVeri::createLob(platform, &header);
}

void PlatformMerge::mergeBeamsToPlatform_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(source, &beams);
  NameTable names;
  getPlatformBeamNames_(destination, &names);
  pairChildren_(std::move(names), beams, DOVeri::PIBeamHeader("UNKNOWN"),
    [&](DOVeri::UniqueID_t beam) { return createEmptyBeam_(destination, beam); },
    [&](DOVeri::UniqueID_t partner, DOVeri::UniqueID_t beam, const DOVeri::PIBeamHeader& header) {
      // The header is the source beam's, as read by pairChildren_. Its type decides whether
      // mergeBeam_ copies the beam's points.
      mergeBeam_(partner, beam, begin, end, header.beamType == DOVeri::PI_BEAMTYPE_TARGET);
    });
}

void PlatformMerge::mergeLasersToPlatform_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source,
  double begin, double end)
{
  std::vector<DOVeri::UniqueID_t> lasers;
  DOVeri::getLaserList(source, &lasers);
  NameTable names;
  getPlatformLaserNames_(destination, &names);
  pairChildren_(std::move(names), lasers, DOVeri::PILaserHeader(),
    [&](DOVeri::UniqueID_t laser) { return createEmptyLaser_(destination, laser); },
    [&](DOVeri::UniqueID_t partner, DOVeri::UniqueID_t laser, const DOVeri::PILaserHeader&) {
      mergeLaser_(partner, laser, begin, end);
    });
}

void PlatformMerge::mergeLobGroupsToPlatform_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source,
  double begin, double end)
{
  std::vector<DOVeri::UniqueID_t> lobs;
  DOVeri::getLobList(source, &lobs);
  NameTable names;
  getPlatformLobGroupNames_(destination, &names);
  pairChildren_(std::move(names), lobs, DOVeri::PILobHeader(""),
    [&](DOVeri::UniqueID_t lob) { return createEmptyLobGroup_(destination, lob); },
    [&](DOVeri::UniqueID_t partner, DOVeri::UniqueID_t lob, const DOVeri::PILobHeader&) {
      mergeLobGroup_(partner, lob, begin, end);
    });
}

// The part that beams, gates, lasers and lob groups have in common. mergePlatform calls the same
// three methods itself, so a further kind of attached data has to be added in both places.
void PlatformMerge::mergeEntityData_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  mergeCategoryData_(destination, source, begin, end);
  mergeGenericData_(destination, source, begin, end);
  mergeDataTables_(destination, source, begin, end);
}

void PlatformMerge::mergeBeam_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end,
  bool targetBeam)
{
  // The points of a target beam are not copied; what it is aimed at comes over with mergeTargets_
  // below.
  if (!targetBeam)
  {
    for (const DOVeri::PIBeamPoint& point : pointsOf<DOVeri::PIBeamPoint>(source, begin, end))
      DOVeri::addDataPoint(destination, &point);
  }
  mergeEntityData_(destination, source, begin, end);
  mergeColors_(destination, source, begin, end, false);
  mergeStates_(destination, source, begin, end, false);
  mergeTargets_(destination, source, begin, end);
  std::vector<DOVeri::UniqueID_t> gates;
  DOVeri::getGateList(source, &gates);
  NameTable names;
  getBeamGateNames_(destination, &names);
  // Gates hang on the beam, so they are paired within the destination beam and not across the
  // whole platform. This can run only now that the destination beam exists.
  pairChildren_(std::move(names), gates, DOVeri::PIGateHeader("UNKNOWN"),
    [&](DOVeri::UniqueID_t gate) { return createEmptyGate_(destination, gate); },
    [&](DOVeri::UniqueID_t partner, DOVeri::UniqueID_t gate, const DOVeri::PIGateHeader&) {
      mergeGate_(partner, gate, begin, end);
    });
}

void PlatformMerge::mergeGate_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end)
{
  for (const DOVeri::PIGatePoint& point : pointsOf<DOVeri::PIGatePoint>(source, begin, end))
    DOVeri::addDataPoint(destination, &point);
  mergeEntityData_(destination, source, begin, end);
  mergeColors_(destination, source, begin, end, false);
  mergeStates_(destination, source, begin, end, false);
  mergeTargets_(destination, source, begin, end);
}

// Lasers differ from beams and gates in two ways: their points go in through a call of their own,
// and their colours and states are handled as static values, so what is carried in is written at
// -1.
void PlatformMerge::mergeLaser_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  for (const DOVeri::PILaserPoint& point : pointsOf<DOVeri::PILaserPoint>(source, begin, end))
    DOVeri::addLaserOriDataPoint(destination, &point);
  mergeEntityData_(destination, source, begin, end);
  mergeColors_(destination, source, begin, end, true);
  mergeStates_(destination, source, begin, end, true);
  mergeLaserMaxRange_(destination, source, begin, end);
  mergeLaserWidth_(destination, source, begin, end);
  mergeLaserOffset_(destination, source, begin, end);
}

// Lob groups take their states as static values, as lasers do, but their draw styles below are
// carried in at their own time.
void PlatformMerge::mergeLobGroup_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  for (const DOVeri::PILobPoint& point : pointsOf<DOVeri::PILobPoint>(source, begin, end))
    DOVeri::addDataPoint(destination, &point);
  mergeEntityData_(destination, source, begin, end);
  mergeStates_(destination, source, begin, end, true);
  mergeLobGroupDrawStyles_(destination, source, begin, end);
}

void PlatformMerge::mergeColors_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end, bool staticValues)
{
  std::vector<std::pair<double, PIColor_t>> colors;
  // The list is read from the start of the scenario and not from begin, because the colour in
  // force at begin may have been set long before. The flag decides two things that belong
  // together: whether the query reaches back to -1, and whether the carried value is written
  // there. With begin 10, a colour set at 4 goes to -1 for a laser and stays at 4 for a beam.
  DOVeri::getColors(source, staticValues ? -1.0 : 0.0, end, &colors);
  writeSpanValues(colors, begin, staticValues,
    [destination](const auto& color, double time) { DOVeri::setColor(destination, color.second, time); });
}

void PlatformMerge::mergeStates_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end, bool staticValues)
{
  std::vector<std::pair<double, bool>> states;
  // The same rule as for colours: reading from the start makes the state in force at begin known.
  // A platform's own states come through here too, as values that are not static.
  DOVeri::getStates(source, staticValues ? -1.0 : 0.0, end, &states);
  writeSpanValues(states, begin, staticValues, [destination](const auto& state, double time) {
    DOVeri::setStatus(destination, state.second ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
  });
}

void PlatformMerge::mergeTargets_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
  DOVeri::getTargets(source, 0.0, end, &targets);
  // The target's id is written unchanged, so the partner aims at the same entity as the source
  // does, not at a merged counterpart of it.
  writeSpanValues(targets, begin, false,
    [destination](const auto& target, double time) { DOVeri::setTarget(destination, target.second, time); });
}

void PlatformMerge::mergeLaserMaxRange_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  std::vector<std::pair<double, double>> ranges;
  DOVeri::getLaserMaxRange(source, -1.0, end, &ranges);
  // Range, width and offset exist for lasers alone, so these three methods take no flag: they read
  // from -1 and carry the value in force at begin to -1.
  writeSpanValues(ranges, begin, true, [destination](const auto& range, double time) {
    DOVeri::addLaserMaxRangeDataPoint(destination, time, range.second);
  });
}

void PlatformMerge::mergeLaserWidth_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  std::vector<std::pair<double, int>> widths;
  DOVeri::getLaserWidths(source, -1.0, end, &widths);
  writeSpanValues(widths, begin, true, [destination](const auto& width, double time) {
    DOVeri::addLaserWidthDataPoint(destination, time, width.second);
  });
}

void PlatformMerge::mergeLaserOffset_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  std::vector<DOVeri::PILaserOffset> offsets;
  DOVeri::getLaserOffsets(source, -1.0, end, &offsets);
  writeSpanValues(offsets, begin, true, [destination](const DOVeri::PILaserOffset& offset, double time) {
    // The offset holds its time inside itself, so a new one is built with the time that
    // writeSpanValues chose.
    const DOVeri::PILaserOffset written(time, offset.x, offset.y, offset.z);
    DOVeri::addLaserOffsetDataPoint(destination, &written);
  });
}

void PlatformMerge::mergeLobGroupDrawStyles_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source,
  double begin, double end)
{
  std::vector<DOVeri::PILobDrawStyle> styles;
  DOVeri::getLobDrawStyles(source, 0.0, end, &styles);
  writeSpanValues(styles, begin, false, [destination](const DOVeri::PILobDrawStyle& style, double time) {
    // Copying the whole style and replacing its time keeps the other fields as they are.
    DOVeri::PILobDrawStyle written = style;
    written.time = time;
    DOVeri::addLobDrawStyle(destination, &written);
  });
}

// Attached files come as a plain list without times, so this step takes no span: the whole list
// goes to the destination even when only a part of the track is merged.
void PlatformMerge::mergePlatformGogs_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source)
{
  std::vector<std::string> files;
  PIORVANE::getAttachedGOGFiles(source, &files);
  for (const std::string& file : files)
    PIORVANE::loadGOGFile(file, destination, true);
}

// Works in three steps: find what the destination holds at begin, copy the source values of the
// span, then bring in at begin those source values that were set earlier and still hold. Both
// tables point into the local lists, so the lists must not change once the tables are filled.
void PlatformMerge::mergeCategoryData_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  using Table = std::map<std::string, const DOVeri::PICategoryDataPoint*>;
  std::vector<DOVeri::PICategoryDataPoint> held;
  DOVeri::retrieveAllCategoryData(destination, &held);
  std::stable_sort(held.begin(), held.end(), compareAsTimeCategory);
  Table inForce;
  std::set<std::string> staticNames;
  // The list is in time order, so a later point replaces an earlier one and inForce ends with the
  // last value of each category at or before begin. Static values, at -1, are noted apart and do
  // not count as in force.
  for (const DOVeri::PICategoryDataPoint& point : held)
  {
    if (point.time == -1.0)
      staticNames.insert(point.category);
    else if (point.time <= begin)
      inForce[point.category] = &point;
    else if (point.time > end)
      break;
  }
  std::vector<DOVeri::PICategoryDataPoint> values;
  DOVeri::retrieveAllCategoryData(source, &values);
  std::stable_sort(values.begin(), values.end(), compareAsTimeCategory);
  Table carry;
  for (const DOVeri::PICategoryDataPoint& point : values)
  {
    if (point.time == -1.0)
    {
      // Static values are copied whatever the span is, unless the destination has a static value
      // of that category already.
      if (staticNames.count(point.category) == 0)
        DOVeri::addCategoryData(destination, &point);
    }
    else if (point.time < begin)
      carry[point.category] = &point;
    else if (point.time == begin)
    {
      // A value exactly at begin replaces whatever was set before it, so the earlier one must not
      // be carried in as well.
      carry.erase(point.category);
      if (needValue(inForce, point))
        DOVeri::addCategoryData(destination, &point);
    }
    else if (point.time <= end)
      DOVeri::addCategoryData(destination, &point);
    else
      break;
  }
  // This waits until the loop is over, because a value at begin can still remove an entry. A
  // source value "A" set at 4 is written at 10 when begin is 10, but only if the destination does
  // not show "A" there already.
  for (const auto& [category, point] : carry)
  {
    DOVeri::PICategoryDataPoint copy = *point;
    copy.time = begin;
    if (needValue(inForce, copy))
      DOVeri::addCategoryData(destination, &copy);
  }
}

void PlatformMerge::getGenericDataNoCallsign_(DOVeri::UniqueID_t entity,
  std::vector<DOVeri::PIGenericDataPoint>* out) const
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(entity, &points);
  for (DOVeri::PIGenericDataPoint& point : points)
  {
    // The call sign is left out whatever the case of its tag, so the destination keeps its own.
    // Both sides are read through this filter, so the tag plays no part in the comparison either.
    if (strcasecmp(point.tag.c_str(), Orvane::Plugin::ORVANE_GD_CALLSIGN) != 0)
      out->push_back(std::move(point));
  }
}

// Follows the same three steps as mergeCategoryData_, with expiry added and without a special case
// for static values: a point at -1 is treated like any other that lies before begin.
void PlatformMerge::mergeGenericData_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  using Table = std::map<std::string, const DOVeri::PIGenericDataPoint*>;
  std::vector<DOVeri::PIGenericDataPoint> held;
  getGenericDataNoCallsign_(destination, &held);
  std::stable_sort(held.begin(), held.end(), compareAsTimeGeneric);
  Table inForce;
  for (const DOVeri::PIGenericDataPoint& point : held)
  {
    if (point.time <= begin)
    {
      // A value that has run out by begin is not in force there, so it must not keep a source
      // value from being written.
      if (aliveAt(point, begin))
        inForce[point.tag] = &point;
    }
    else if (point.time > end)
      break;
  }
  std::vector<DOVeri::PIGenericDataPoint> values;
  getGenericDataNoCallsign_(source, &values);
  std::stable_sort(values.begin(), values.end(), compareAsTimeGeneric);
  Table carry;
  for (const DOVeri::PIGenericDataPoint& point : values)
  {
    if (point.time < begin)
    {
      // An expired source value is not entered, since carrying it in would bring it back to life
      // at begin.
      if (aliveAt(point, begin))
        carry[point.tag] = &point;
    }
    else if (point.time == begin)
    {
      carry.erase(point.tag);
      if (needValue(inForce, point))
        DOVeri::createGenericData(destination, &point);
    }
    else if (point.time <= end)
      DOVeri::createGenericData(destination, &point);
    else
      break;
  }
  for (const auto& [tag, point] : carry)
  {
    DOVeri::PIGenericDataPoint copy = *point;
    copy.time = begin;
    // The copy starts later, so its length is cut by the same amount and the end stays where it
    // was. A point at 4 with length 10, carried to begin 10, keeps 10 - (10 - 4) = 4 and still
    // ends at 14. The value -1.0 is left alone, because subtracting from it would lose its meaning
    // of no expiry.
    if (copy.expireTime != -1.0)
      copy.expireTime -= begin - point->time;
    if (needValue(inForce, copy))
      DOVeri::createGenericData(destination, &copy);
  }
}

void PlatformMerge::mergeDataTables_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
  double end)
{
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(source, &tables);
  for (const DataTableId_t table : tables)
    mergeDataTable_(destination, table, begin, end);
}

// Tables are matched by name, and so are their columns. The table is found or created first, then
// the map from source to destination columns is completed, and only then are the rows walked,
// since the functor skips cells without a mapped column.
void PlatformMerge::mergeDataTable_(DOVeri::UniqueID_t destination, DataTableId_t sourceTable, double begin,
  double end)
{
  const std::string name = DOVeri::getDataTableName(sourceTable);
  std::vector<DataColumnId_t> sourceColumns;
  DOVeri::getDataTableColumns(sourceTable, &sourceColumns);
  // A table without columns has no cells to merge.
  if (sourceColumns.empty())
    return;
  DataTableId_t destinationTable = 0;
  // The host's calls do not agree on their results: this one and the column name query give 1 for
  // success, while addDataTableColumn further down gives 0.
  if (DOVeri::findDataTable(destination, name, &destinationTable) != 1)
  {
    std::string columnName;
    UTILS::UnitType_t units = UTILS::CU_UNKNOWN;
    UTILS::VariableType_t storage = UTILS::VT_UNKNOWN;
    // The new table starts with the source's first column. The others are added below, where this
    // one is found by its name and not added twice.
    DOVeri::getDataTableColumnName(sourceTable, sourceColumns.front(), &columnName);
    DOVeri::getDataTableColumnUnits(sourceTable, sourceColumns.front(), &units);
    DOVeri::getDataTableColumnStorageType(sourceTable, sourceColumns.front(), &storage);
    DOVeri::DOVeriTableCreateHelper helper(name);
    helper.addColumn(columnName, storage, units);
    try
    {
      destinationTable = helper.create(destination);
    }
    catch (const DOVeri::DOVeriTableCreateHelper::CreateException&)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "The data table " << name << " could not be created on "
                                                << getEntityName(destination) << "; its rows were not merged.\n";
      // Only this table is given up; mergeDataTables_ goes on with the next one.
      return;
    }
  }
  // The columns are read back from the destination, so that a table found and a table just created
  // are handled alike.
  std::map<std::string, DataColumnId_t> columnsByName;
  std::vector<DataColumnId_t> destinationColumns;
  DOVeri::getDataTableColumns(destinationTable, &destinationColumns);
  for (const DataColumnId_t column : destinationColumns)
  {
    std::string columnName;
    if (DOVeri::getDataTableColumnName(destinationTable, column, &columnName) == 1)
      columnsByName[columnName] = column;
  }
  ColumnMap columns;
  for (const DataColumnId_t column : sourceColumns)
  {
    std::string columnName;
    DOVeri::getDataTableColumnName(sourceTable, column, &columnName);
    const auto paired = columnsByName.find(columnName);
    if (paired != columnsByName.end())
    {
      columns[column] = paired->second;
      continue;
    }
    UTILS::UnitType_t units = UTILS::CU_UNKNOWN;
    UTILS::VariableType_t storage = UTILS::VT_UNKNOWN;
    DOVeri::getDataTableColumnUnits(sourceTable, column, &units);
    DOVeri::getDataTableColumnStorageType(sourceTable, column, &storage);
    DataColumnId_t added = 0;
    // A column the destination refuses stays unmapped, so its cells are skipped.
    if (DOVeri::addDataTableColumn(destinationTable, &added, columnName, storage, units) == 0)
      columns[column] = added;
  }
  MergeFunctor functor(destinationTable, &columns);
  // The functor and the map are locals that serve this one walk. Only rows in the span are
  // visited: unlike the timed values above, a table has nothing carried in from before begin.
  DOVeri::forEachDataTableRow(sourceTable, begin, end, &functor);
}

}
