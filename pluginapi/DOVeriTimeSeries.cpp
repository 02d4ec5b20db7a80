/*
 * Turns typed calls on time-tagged entity data into requests to the host. Single points, states,
 * colours, targets and history lengths travel in a PI_DATA_STRUCT that the helpers of the unnamed
 * namespace fill and send; bulk, range, laser, projector and flush calls travel as lists of ints,
 * doubles and pointers. Points and containers cross as untyped addresses, so the object kind,
 * selector or request code sent along must match the type behind the pointer. Nothing is kept
 * between calls, and several calls preset the result slot so that an unanswered request still
 * yields a defined result.
 */
#include "pluginapi/DOVeriTimeSeries.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/DOVeriFailureQuery.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataStruct.h"

using PIBase::CatchAllRequest;

namespace DOVeri
{

namespace
{

/// The preset of addDataPoint: a point that reached no host reports what a rejected one does.
constexpr int32_t ADD_NOT_PROCESSED = 2;
/// The retrieval field of the generic data reads: all points, or the values at one time.
constexpr int32_t GENERIC_ALL_POINTS = -1;
// Shares its value with PI_RETRIEVE_INTERPOLATE; the object kind sent along decides which of the
// two is meant.
constexpr int32_t GENERIC_AT_TIME = 0;

// First int of a bulk add. It tells the host which container type the pointer addresses, so each
// value belongs to one addDataPoints overload.
enum AddPointsSelector : int32_t
{
  ADD_POINTS_OF_PLATFORM = 0,
  ADD_POINTS_WITH_IDS = 1,
  ADD_POINTS_MAP = 2
};

// First int of a laser add. It also settles where the value travels: in a struct behind the second
// pointer (orientation, offset), in the second double (range) or in the third int (width).
enum LaserSelector : int32_t
{
  LASER_ORIENTATION = 1,
  LASER_MAX_RANGE = 2,
  LASER_WIDTH = 3,
  LASER_OFFSET = 4
};

// First int of a range read. The output crosses as void*, so the compiler cannot check that a
// selector goes with its vector type; a new value needs a wrapper that fixes both together.
enum RangeSelector : int32_t
{
  RANGE_PLATFORM = 0,
  RANGE_BEAM = 1,
  RANGE_GATE = 2,
  RANGE_LASER = 3,
  RANGE_LASER_WIDTHS = 4,
  RANGE_LASER_MAX_RANGE = 5,
  RANGE_LASER_OFFSETS = 6,
  RANGE_LOB = 7,
  RANGE_LOB_DRAW_STYLES = 8,
  RANGE_PROJECTOR = 9,
  RANGE_CALCULATED_VELOCITY_TIMES = 10,
  RANGE_CALCULATED_ORIENTATION_TIMES = 11,
  RANGE_WORKED_OUT_MARKS = 12
};

// First int of a projector request. The two values share a request code but not a layout: the
// field of view needs a second double, the switch a third int.
enum ProjectorSelector : int32_t
{
  PROJECTOR_FOV = 3,
  PROJECTOR_ON_OFF = 4
};

constexpr int32_t FLUSH_ENTITY = 0;
constexpr int32_t LOB_DRAW_STYLE_ADD = 0;

// Sends a point of any supported kind under one request code; the kind in objectType tells the
// host how to read the untyped pointer, so it must match the struct passed.
int addPoint(PIScenarioObjectType_t kind, UniqueID_t entityId, const void* dataPoint)
{
  PI_DATA_STRUCT record;
  record.id = entityId;
  record.pointer2 = const_cast<void*>(dataPoint);
  record.objectType = kind;
  // Serves both ways: preset here and read back after handle, so without a reply the caller gets 2
  // and not 0, which would mean added.
  record.int1 = ADD_NOT_PROCESSED;
  handle(PI_SERVERFUNC_DATA_ADDDATAPOINT, &record);
  return record.int1;
}

/// A point read (code 256); a null output is a failure without asking.
int getPoint(PIScenarioObjectType_t kind, UniqueID_t entityId, double time, void* output, int32_t method,
             PICoordReferenceFrame* refFrame = nullptr)
{
  if (!output)
    return 1;
  PI_DATA_STRUCT record;
  record.id = entityId;
  record.time = time;
  record.pointer2 = output;
  record.int1 = method;
  record.objectType = kind;
  // Stays null except for platform points, the one kind here that is read in a chosen reference
  // frame.
  record.pointer1 = refFrame;
  return sendFailureQuery(PI_SERVERFUNC_DATA_GETDATAPOINT, record);
}

/// A request about one entity (and a time) that answers in a field of the record.
PI_DATA_STRUCT& entityRequest(PIServerFunctions_t code, PI_DATA_STRUCT& record)
{
  handle(code, &record);
  // This is the record the caller declared, so the reference stays valid after the return and the
  // reply field can be read from it directly.
  return record;
}

// Fills the fields the entity requests share and returns the same record for chaining. Setters
// write their value through the returned reference before sending; getters pass it straight to
// entityRequest. The default time of 0.0 serves calls that send no time of their own.
PI_DATA_STRUCT& withEntity(PI_DATA_STRUCT& record, UniqueID_t entityId, double time = 0.0)
{
  record.id = entityId;
  record.time = time;
  return record;
}

/// A catch-all request answered in ints[1].
int resultRequest(PIServerFunctions_t code, std::vector<int32_t> ints, std::vector<void*> pointers,
               std::vector<double> doubles = {})
{
  // The caller's second int is both the preset and the reply slot, so each list needs at least two
  // ints. Left unanswered, it reports failure: 1 in the range, laser and flush calls, 0 in the
  // projector calls.
  return CatchAllRequest(code).ints(std::move(ints)).pointers(std::move(pointers)).doubles(std::move(doubles)).send().ints[1];
}

/// A range read (code 273): ints [selector, 1], doubles [start, end], pointers [&id, output (, frame)].
int rangeRequest(RangeSelector selector, UniqueID_t entityId, double startTime, double endTime, void* output,
                 PICoordReferenceFrame* refFrame = nullptr)
{
  // Points to this function's own copy of the identifier, which lives until the request has
  // returned. The frame is added only when given, so the list has two or three entries.
  std::vector<void*> pointers = {&entityId, output};
  if (refFrame)
    pointers.push_back(refFrame);
  // Beam points from 10 to 20 go out as ints [1, 1] and doubles [10, 20]; the second 1 is the
  // failure preset.
  return resultRequest(PI_SERVERFUNC_DATA_GETDATAPOINTS, {selector, 1}, std::move(pointers), {startTime, endTime});
}

/// A change list (codes 270 to 272): no selector, doubles [start, end], pointers [&id, output].
void changesRequest(PIServerFunctions_t code, UniqueID_t entityId, double startTime, double endTime, void* output)
{
  // The request code alone tells the three lists apart, so output must have the element type of
  // that code. No result is read back, hence the void callers.
  CatchAllRequest(code).doubles({startTime, endTime}).pointers({&entityId, output}).send();
}

}

// The overload picked by the point type settles the object kind, so callers never state it.
int addDataPoint(UniqueID_t platformId, const PIPlatformPoint* dataPoint)
{
  return addPoint(PI_OBJECT_PLATFORM, platformId, dataPoint);
}

int addDataPoint(UniqueID_t beamId, const PIBeamPoint* dataPoint)
{
  return addPoint(PI_OBJECT_BEAM, beamId, dataPoint);
}

int addDataPoint(UniqueID_t gateId, const PIGatePoint* dataPoint)
{
  return addPoint(PI_OBJECT_GATE, gateId, dataPoint);
}

int addDataPoint(UniqueID_t lobId, const PILobPoint* dataPoint)
{
  return addPoint(PI_OBJECT_LOB, lobId, dataPoint);
}

// The frame is taken by value and passed by address: the host sees this call's copy, which lives
// until getPoint returns.
int getDataPoint(UniqueID_t platformId, double time, PIPlatformPoint* dataPoint, DOVeriRetrievalMethod_t method,
                 PICoordReferenceFrame refFrame)
{
  return getPoint(PI_OBJECT_PLATFORM, platformId, time, dataPoint, method, &refFrame);
}

int getDataPoint(UniqueID_t beamId, double time, PIBeamPoint* dataPoint, DOVeriRetrievalMethod_t method)
{
  return getPoint(PI_OBJECT_BEAM, beamId, time, dataPoint, method);
}

int getDataPoint(UniqueID_t gateId, double time, PIGatePoint* dataPoint, DOVeriRetrievalMethod_t method)
{
  return getPoint(PI_OBJECT_GATE, gateId, time, dataPoint, method);
}

int getDataPoint(UniqueID_t laserId, double time, PILaserPoint* dataPoint, DOVeriRetrievalMethod_t method)
{
  return getPoint(PI_OBJECT_LASER, laserId, time, dataPoint, method);
}

int getDataPoint(UniqueID_t projectorId, double time, PIProjectorPoint* dataPoint, DOVeriRetrievalMethod_t method)
{
  return getPoint(PI_OBJECT_PROJECTOR, projectorId, time, dataPoint, method);
}

// The -1 in the retrieval field asks for all points; the time is filled with -1.0 and names no
// moment to read at.
int getDataPoints(UniqueID_t genericDataOwnerId, std::vector<PIGenericDataPoint>* points)
{
  return getPoint(PI_OBJECT_GENERICDATA, genericDataOwnerId, -1.0, points, GENERIC_ALL_POINTS);
}

// Sends the same request as the overload above, but with 0 in the retrieval field and a real time.
int getDataPoints(UniqueID_t genericDataOwnerId, double time, std::vector<PIGenericDataPoint>* points)
{
  return getPoint(PI_OBJECT_GENERICDATA, genericDataOwnerId, time, points, GENERIC_AT_TIME);
}

int getNumberDataPoints(UniqueID_t entityId)
{
  PI_DATA_STRUCT record;
  return entityRequest(PI_SERVERFUNC_DATA_GETNUMBERDATAPOINTS, withEntity(record, entityId)).int1;
}

int getHistoryLengthPoints(UniqueID_t objectId)
{
  PI_DATA_STRUCT record;
  return entityRequest(PI_SERVERFUNC_DATA_GETHISTORYLENGTHPOINTS, withEntity(record, objectId)).int1;
}

void setHistoryLengthPoints(UniqueID_t objectId, int newLength)
{
  PI_DATA_STRUCT record;
  withEntity(record, objectId).int1 = newLength;
  entityRequest(PI_SERVERFUNC_DATA_SETHISTORYLENGTHPOINTS, record);
}

// The length comes back in the time field, not in int1 as the length in points does.
double getHistoryLengthSeconds(UniqueID_t objectId)
{
  PI_DATA_STRUCT record;
  return entityRequest(PI_SERVERFUNC_DATA_GETHISTORYLENGTHSECONDS, withEntity(record, objectId)).time;
}

// The last argument of withEntity is elsewhere a moment; here that field carries the new length
// itself.
void setHistoryLengthSeconds(UniqueID_t objectId, double newLength)
{
  PI_DATA_STRUCT record;
  entityRequest(PI_SERVERFUNC_DATA_SETHISTORYLENGTHSECONDS, withEntity(record, objectId, newLength));
}

// Presets the time with the unset marker, so an unanswered request reads as no data and not as
// time 0.
double getEarliestTime(UniqueID_t objectId)
{
  PI_DATA_STRUCT record;
  return entityRequest(PI_SERVERFUNC_DATA_GETEARLIESTTIME, withEntity(record, objectId, PI_INVALID_DOUBLE)).time;
}

double getLatestTime(UniqueID_t objectId)
{
  PI_DATA_STRUCT record;
  return entityRequest(PI_SERVERFUNC_DATA_GETLATESTTIME, withEntity(record, objectId, PI_INVALID_DOUBLE)).time;
}

// The time is forwarded unchanged, so the default of -1 is left for the host to resolve.
PIVisibilityStatus_t getStatus(UniqueID_t entityId, double time)
{
  PI_DATA_STRUCT record;
  return PIVisibilityStatus_t(entityRequest(PI_SERVERFUNC_DATA_GETSTATUS, withEntity(record, entityId, time)).int1);
}

void setStatus(UniqueID_t entityId, PIVisibilityStatus_t status, double time)
{
  PI_DATA_STRUCT record;
  withEntity(record, entityId, time).int1 = status;
  entityRequest(PI_SERVERFUNC_DATA_SETSTATUS, record);
}

PITrackingStatus_t getTrackingStatus(UniqueID_t platformId, double time)
{
  PI_DATA_STRUCT record;
  return PITrackingStatus_t(
    entityRequest(PI_SERVERFUNC_DATA_GETTRACKINGSTATUS, withEntity(record, platformId, time)).int1);
}

void setTrackingStatus(UniqueID_t platformId, PITrackingStatus_t status, double time)
{
  PI_DATA_STRUCT record;
  withEntity(record, platformId, time).int1 = status;
  entityRequest(PI_SERVERFUNC_DATA_SETTRACKINGSTATUS, record);
}

// Colours travel in int2, while the visibility and tracking states use int1; getter and setter
// must agree on the field.
PIColor_t getColor(UniqueID_t entityId, double time)
{
  PI_DATA_STRUCT record;
  return PIColor_t(entityRequest(PI_SERVERFUNC_DATA_GETCOLOR, withEntity(record, entityId, time)).int2);
}

void setColor(UniqueID_t entityId, PIColor_t newColor, double time)
{
  PI_DATA_STRUCT record;
  withEntity(record, entityId, time).int2 = int32_t(newColor);
  entityRequest(PI_SERVERFUNC_DATA_SETCOLOR, record);
}

// The id field names the entity asked about, so the target comes back in id2.
UniqueID_t getTarget(UniqueID_t entityId, double time)
{
  PI_DATA_STRUCT record;
  return entityRequest(PI_SERVERFUNC_DATA_GETTARGET, withEntity(record, entityId, time)).id2;
}

void setTarget(UniqueID_t entityId, UniqueID_t newTarget, double time)
{
  PI_DATA_STRUCT record;
  withEntity(record, entityId, time).id2 = newTarget;
  entityRequest(PI_SERVERFUNC_DATA_SETTARGET, record);
}

// Sends the identifier first, then the vector. The two overloads below send the container alone,
// as its entries carry their own identifiers.
int addDataPoints(UniqueID_t platId, const std::vector<PIPlatformPoint>* vec)
{
  return resultRequest(PI_SERVERFUNC_DATA_ADDDATAPOINTS, {ADD_POINTS_OF_PLATFORM, 1},
                    {&platId, const_cast<std::vector<PIPlatformPoint>*>(vec)});
}

int addDataPoints(const std::vector<PIPlatformPointAndID_t>* vec)
{
  return resultRequest(PI_SERVERFUNC_DATA_ADDDATAPOINTS, {ADD_POINTS_WITH_IDS, 1},
                    {const_cast<std::vector<PIPlatformPointAndID_t>*>(vec)});
}

int addDataPoints(const PIPlatformIDPointMap_t* dataMap)
{
  return resultRequest(PI_SERVERFUNC_DATA_ADDDATAPOINTS, {ADD_POINTS_MAP, 1}, {const_cast<PIPlatformIDPointMap_t*>(dataMap)});
}

// The mode follows the selector and the result slot, so the default recursive flush sends ints [0,
// 1, 0].
int flushEntityData(UniqueID_t entityId, FlushType flushType)
{
  return resultRequest(PI_SERVERFUNC_DATA_FLUSHDATA, {FLUSH_ENTITY, 1, flushType}, {&entityId});
}

// Sends no doubles, because the point holds its own time.
int addLaserOriDataPoint(UniqueID_t laserId, const PILaserPoint* dataPoint)
{
  return resultRequest(PI_SERVERFUNC_DATA_LASERDATA, {LASER_ORIENTATION, 1},
                    {&laserId, const_cast<PILaserPoint*>(dataPoint)});
}

// The doubles go in the order time, range; as both have one type, a swap would still compile.
int addLaserMaxRangeDataPoint(UniqueID_t laserId, double time, double maxRange)
{
  return resultRequest(PI_SERVERFUNC_DATA_LASERDATA, {LASER_MAX_RANGE, 1}, {&laserId}, {time, maxRange});
}

// The width is an int and so follows the result slot: width 4 at time 12.5 goes out as ints [3, 1,
// 4] and doubles [12.5].
int addLaserWidthDataPoint(UniqueID_t laserId, double time, int width)
{
  return resultRequest(PI_SERVERFUNC_DATA_LASERDATA, {LASER_WIDTH, 1, width}, {&laserId}, {time});
}

int addLaserOffsetDataPoint(UniqueID_t laserId, const PILaserOffset* offset)
{
  return resultRequest(PI_SERVERFUNC_DATA_LASERDATA, {LASER_OFFSET, 1}, {&laserId, const_cast<PILaserOffset*>(offset)});
}

int getDataPoints(UniqueID_t platformId, double startTime, double endTime, std::vector<PIPlatformPoint>* points,
                  PICoordReferenceFrame refFrame)
{
  return rangeRequest(RANGE_PLATFORM, platformId, startTime, endTime, points, &refFrame);
}

int getDataPoints(UniqueID_t beamId, double startTime, double endTime, std::vector<PIBeamPoint>* points)
{
  return rangeRequest(RANGE_BEAM, beamId, startTime, endTime, points);
}

int getDataPoints(UniqueID_t gateId, double startTime, double endTime, std::vector<PIGatePoint>* points)
{
  return rangeRequest(RANGE_GATE, gateId, startTime, endTime, points);
}

int getDataPoints(UniqueID_t laserId, double startTime, double endTime, std::vector<PILaserPoint>* points)
{
  return rangeRequest(RANGE_LASER, laserId, startTime, endTime, points);
}

int getDataPoints(UniqueID_t lobId, double startTime, double endTime, std::vector<PILobPoint>* points)
{
  return rangeRequest(RANGE_LOB, lobId, startTime, endTime, points);
}

int getDataPoints(UniqueID_t projectorId, double startTime, double endTime, std::vector<PIProjectorPoint>* points)
{
  return rangeRequest(RANGE_PROJECTOR, projectorId, startTime, endTime, points);
}

int getCalculatedVelocityTimes(UniqueID_t platformId, double startTime, double endTime, std::vector<double>* times)
{
  return rangeRequest(RANGE_CALCULATED_VELOCITY_TIMES, platformId, startTime, endTime, times);
}

// Has the same output type as getCalculatedVelocityTimes, so only the selector, 11 against 10,
// tells the two requests apart.
int getCalculatedOrientationTimes(UniqueID_t platformId, double startTime, double endTime, std::vector<double>* times)
{
  return rangeRequest(RANGE_CALCULATED_ORIENTATION_TIMES, platformId, startTime, endTime, times);
}

int getWorkedOutMarks(UniqueID_t platformId, double startTime, double endTime,
                      std::vector<std::pair<double, int>>* marks)
{
  return rangeRequest(RANGE_WORKED_OUT_MARKS, platformId, startTime, endTime, marks);
}

// The element type equals that of getWorkedOutMarks; the selector alone makes the int a width.
int getLaserWidths(UniqueID_t laserId, double startTime, double endTime, std::vector<std::pair<double, int>>* widths)
{
  return rangeRequest(RANGE_LASER_WIDTHS, laserId, startTime, endTime, widths);
}

int getLaserMaxRange(UniqueID_t laserId, double startTime, double endTime,
                     std::vector<std::pair<double, double>>* ranges)
{
  return rangeRequest(RANGE_LASER_MAX_RANGE, laserId, startTime, endTime, ranges);
}

int getLaserOffsets(UniqueID_t laserId, double startTime, double endTime, std::vector<PILaserOffset>* offsets)
{
  return rangeRequest(RANGE_LASER_OFFSETS, laserId, startTime, endTime, offsets);
}

int getLobDrawStyles(UniqueID_t lobId, double startTime, double endTime, std::vector<PILobDrawStyle>* styles)
{
  return rangeRequest(RANGE_LOB_DRAW_STYLES, lobId, startTime, endTime, styles);
}

int addLobDrawStyle(UniqueID_t lobId, const PILobDrawStyle* drawStyle)
{
  return resultRequest(PI_SERVERFUNC_DATA_LOBDRAWSTYLE, {LOB_DRAW_STYLE_ADD, 1},
                    {&lobId, const_cast<PILobDrawStyle*>(drawStyle)});
}

void getTargets(UniqueID_t entityId, double startTime, double endTime,
                std::vector<std::pair<double, UniqueID_t>>* targets)
{
  changesRequest(PI_SERVERFUNC_DATA_GETTARGETS, entityId, startTime, endTime, targets);
}

void getStates(UniqueID_t entityId, double startTime, double endTime, std::vector<std::pair<double, bool>>* states)
{
  changesRequest(PI_SERVERFUNC_DATA_GETSTATES, entityId, startTime, endTime, states);
}

void getColors(UniqueID_t entityId, double startTime, double endTime,
               std::vector<std::pair<double, PIColor_t>>* colors)
{
  changesRequest(PI_SERVERFUNC_DATA_GETCOLORS, entityId, startTime, endTime, colors);
}

// Presets the result with 0, because projector calls report 1 for success and a preset of 1 would
// make an unanswered request look added. A field of 30 degrees at time 10 sends ints [3, 0] and
// doubles [10, 30].
int addProjectorFOV(UniqueID_t projectorId, double time, double fovDeg)
{
  return resultRequest(PI_SERVERFUNC_DATA_PROJECTOR, {PROJECTOR_FOV, 0}, {&projectorId}, {time, fovDeg});
}

// The state is the third int, so switching on sends ints [4, 0, 1] and switching off [4, 0, 0].
int addProjectorOnOff(UniqueID_t projectorId, double time, bool on)
{
  return resultRequest(PI_SERVERFUNC_DATA_PROJECTOR, {PROJECTOR_ON_OFF, 0, on ? 1 : 0}, {&projectorId}, {time});
}

}
