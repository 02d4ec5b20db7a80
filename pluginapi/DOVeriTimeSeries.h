#pragma once

#include <utility>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"

/**
 * The time-tagged data of the host's entities: adding and reading data
 * points of every kind, bulk platform points, laser, line-of-bearing and
 * projector data, the visibility, tracking, colour and target states over
 * time, history lengths, data time spans and flushing. Points and containers
 * are passed by address and read or appended to by the host in place; output
 * containers are appended to, not cleared, unless a call says so. Int results
 * are 0 for success, except the projector calls (1 for success). In the state
 * calls a time of -1 means the current scenario time.
 */
namespace DOVeri
{

/// Adds one platform point: 0 added, 1 invalid or refused, 2 rejected by a pre-authorisation call-back
/// (also when not processed).
int addDataPoint(UniqueID_t platformId, const PIPlatformPoint* dataPoint);
/// Adds one beam point: 0 added, nonzero failure.
int addDataPoint(UniqueID_t beamId, const PIBeamPoint* dataPoint);
/// Adds one gate point: 0 added, nonzero failure.
int addDataPoint(UniqueID_t gateId, const PIGatePoint* dataPoint);
/// Adds one line-of-bearing point: 0 added, nonzero failure.
int addDataPoint(UniqueID_t lobId, const PILobPoint* dataPoint);

/// Fills the point found at time by method, expressed in refFrame: 0 filled; 1 none found, failure, null point
/// or no host to ask.
int getDataPoint(UniqueID_t platformId, double time, PIPlatformPoint* dataPoint,
                 DOVeriRetrievalMethod_t method = PI_RETRIEVE_INTERPOLATE,
                 PICoordReferenceFrame refFrame = PICoordReferenceFrame(PI_COORDSYS_LLA));
int getDataPoint(UniqueID_t beamId, double time, PIBeamPoint* dataPoint,
                 DOVeriRetrievalMethod_t method = PI_RETRIEVE_INTERPOLATE);
int getDataPoint(UniqueID_t gateId, double time, PIGatePoint* dataPoint,
                 DOVeriRetrievalMethod_t method = PI_RETRIEVE_INTERPOLATE);
int getDataPoint(UniqueID_t laserId, double time, PILaserPoint* dataPoint,
                 DOVeriRetrievalMethod_t method = PI_RETRIEVE_INTERPOLATE);
int getDataPoint(UniqueID_t projectorId, double time, PIProjectorPoint* dataPoint,
                 DOVeriRetrievalMethod_t method = PI_RETRIEVE_INTERPOLATE);
/// Appends every generic data point of the entity; 0 done, 1 failure, null vector or no host to ask.
int getDataPoints(UniqueID_t genericDataOwnerId, std::vector<PIGenericDataPoint>* points);
/// Empties the vector, then one point per tag with its value at time (the current values for a negative time).
int getDataPoints(UniqueID_t genericDataOwnerId, double time, std::vector<PIGenericDataPoint>* points);

/// The number of data points of the entity.
int getNumberDataPoints(UniqueID_t entityId);
/// The entity's history length in points; identifier 0 gives the scenario-wide default.
int getHistoryLengthPoints(UniqueID_t objectId);
void setHistoryLengthPoints(UniqueID_t objectId, int newLength);
/// The entity's history length in seconds; identifier 0 gives the scenario-wide default.
double getHistoryLengthSeconds(UniqueID_t objectId);
void setHistoryLengthSeconds(UniqueID_t objectId, double newLength);
/// Time of the entity's first data (identifier 0: the scenario's); the unset marker when there is none.
double getEarliestTime(UniqueID_t objectId);
/// Time of the entity's last data, likewise.
double getLatestTime(UniqueID_t objectId);

/// Whether the entity is drawn at that time.
PIVisibilityStatus_t getStatus(UniqueID_t entityId, double time = -1);
/// Switches drawing on or off from that time.
void setStatus(UniqueID_t entityId, PIVisibilityStatus_t status, double time = -1);
/// A platform's tracking status at that time.
PITrackingStatus_t getTrackingStatus(UniqueID_t platformId, double time = -1);
void setTrackingStatus(UniqueID_t platformId, PITrackingStatus_t status, double time = -1);
/// The entity's colour at that time; 0 for a kind without colour.
PIColor_t getColor(UniqueID_t entityId, double time = -1);
void setColor(UniqueID_t entityId, PIColor_t newColor, double time = -1);
/// The target platform of a beam, or of a gate's host beam, at that time; 0 for other kinds.
UniqueID_t getTarget(UniqueID_t entityId, double time = -1);
void setTarget(UniqueID_t entityId, UniqueID_t newTarget, double time = -1);

/// Adds the points of one platform; the sum of the per-point results, -1 for a null or empty vector.
int addDataPoints(UniqueID_t platId, const std::vector<PIPlatformPoint>* vec);
/// Adds points of several platforms; the sum of the per-point results, 1 for a null or empty vector.
int addDataPoints(const std::vector<PIPlatformPointAndID_t>* vec);
/// Adds points of several platforms by identifier; the sum of the per-point results, 1 for a null or empty map.
int addDataPoints(const PIPlatformIDPointMap_t* dataMap);
/// Removes time-tagged data of the entity by mode; 0 done, 1 failure.
int flushEntityData(UniqueID_t entityId, FlushType flushType = FLUSH_RECURSIVE);

/// Adds a laser orientation point; 0 added, 1 failure.
int addLaserOriDataPoint(UniqueID_t laserId, const PILaserPoint* dataPoint);
/// Laser range from that time; 0 added, 1 failure.
int addLaserMaxRangeDataPoint(UniqueID_t laserId, double time, double maxRange);
/// Laser line width from that time; 0 added, 1 failure (also when not processed).
int addLaserWidthDataPoint(UniqueID_t laserId, double time, int width);
/// Laser position offset from the offset's time; 0 added, 1 failure (also when not processed).
int addLaserOffsetDataPoint(UniqueID_t laserId, const PILaserOffset* offset);

/// Appends the platform points in [startTime, endTime], expressed in refFrame; 0 done, 1 failure.
int getDataPoints(UniqueID_t platformId, double startTime, double endTime, std::vector<PIPlatformPoint>* points,
                  PICoordReferenceFrame refFrame = PICoordReferenceFrame(PI_COORDSYS_LLA));
/// Appends the beam points in the range; 0 done, 1 failure (target beams have none).
int getDataPoints(UniqueID_t beamId, double startTime, double endTime, std::vector<PIBeamPoint>* points);
int getDataPoints(UniqueID_t gateId, double startTime, double endTime, std::vector<PIGatePoint>* points);
int getDataPoints(UniqueID_t laserId, double startTime, double endTime, std::vector<PILaserPoint>* points);
int getDataPoints(UniqueID_t lobId, double startTime, double endTime, std::vector<PILobPoint>* points);
int getDataPoints(UniqueID_t projectorId, double startTime, double endTime, std::vector<PIProjectorPoint>* points);
/// Appends, in ascending order, the times in [startTime, endTime] of the platform's points whose velocity the host
/// worked out from the positions, as the point came without one; 0 done, 1 failure. A platform's points written
/// again with these velocities left unset have them worked out again from their new neighbours.
int getCalculatedVelocityTimes(UniqueID_t platformId, double startTime, double endTime, std::vector<double>* times);
/// The same for the points whose orientation the host worked out from the positions, as the point came without one
/// while Generate Orientation was on; written again with it left unset, each is worked out again and marked so.
int getCalculatedOrientationTimes(UniqueID_t platformId, double startTime, double endTime, std::vector<double>* times);
/// Appends, for each of the platform's points in [startTime, endTime], in the order getDataPoints gives them, its time
/// and what the host worked out at it (WorkedOut values or'ed, 0 for none); 0 done, 1 failure. Each of the points of
/// one time has its own, where the times above tell those of the last.
int getWorkedOutMarks(UniqueID_t platformId, double startTime, double endTime,
                      std::vector<std::pair<double, int>>* marks);
/// Appends the (time, width) pairs of a laser in the range; 0 done, 1 failure.
int getLaserWidths(UniqueID_t laserId, double startTime, double endTime, std::vector<std::pair<double, int>>* widths);
/// Appends the (time, range) pairs of a laser in the range; 0 done, 1 failure.
int getLaserMaxRange(UniqueID_t laserId, double startTime, double endTime,
                     std::vector<std::pair<double, double>>* ranges);
/// Appends the laser offsets in the range; 0 done, 1 failure.
int getLaserOffsets(UniqueID_t laserId, double startTime, double endTime, std::vector<PILaserOffset>* offsets);
/// Appends the draw styles of a line-of-bearing group in the range; 0 done, 1 failure.
int getLobDrawStyles(UniqueID_t lobId, double startTime, double endTime, std::vector<PILobDrawStyle>* styles);
/// Adds a draw style from the style's time; 0 added, 1 failure.
int addLobDrawStyle(UniqueID_t lobId, const PILobDrawStyle* drawStyle);

/// Appends (time, target) for each target change of a beam, or of a gate's host beam, in the range.
void getTargets(UniqueID_t entityId, double startTime, double endTime,
                std::vector<std::pair<double, UniqueID_t>>* targets);
/// Appends (time, drawn) for each on/off change in the range.
void getStates(UniqueID_t entityId, double startTime, double endTime, std::vector<std::pair<double, bool>>* states);
/// Appends (time, colour) for each colour change in the range.
void getColors(UniqueID_t entityId, double startTime, double endTime,
               std::vector<std::pair<double, PIColor_t>>* colors);

/// Projector field of view in degrees from that time; 1 added, 0 failure.
int addProjectorFOV(UniqueID_t projectorId, double time, double fovDeg);
/// Switches the projector on or off from that time; 1 done, 0 when not processed.
int addProjectorOnOff(UniqueID_t projectorId, double time, bool on);

}
