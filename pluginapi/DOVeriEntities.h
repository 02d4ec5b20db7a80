#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginapi/PIPoint.h"

/**
 * The entities of the host's scenario: creating platforms, beams, gates,
 * line-of-bearing groups, lasers, projectors, custom renderings and generic
 * data entries; finding and listing them; reading and changing their headers,
 * offsets, scale, alias and interpolation flags; removing them. Identifiers
 * are 0 on failure. Int results are 0 for success unless a call says
 * otherwise; the projector calls answer 1 for success. Headers, points and
 * vectors are passed by address and filled by the host in place.
 */
namespace DOVeri
{

/// Creates a platform with its first point; its identifier, 0 when refused.
UniqueID_t createPlatform(const PIPlatformHeader* header, const PIPlatformPoint* dataPoint);
/// Creates a beam on a platform, drawn or not from the point's time; 0 when refused.
UniqueID_t createBeam(UniqueID_t hostPlat, const PIBeamHeader* header, const PIBeamPoint* dataPoint,
                      bool status = true);
/// Creates a gate on a beam; 0 when refused.
UniqueID_t createGate(UniqueID_t hostBeam, const PIGateHeader* header, const PIGatePoint* dataPoint,
                      bool status = true);
/// Creates a line-of-bearing group on a platform; 0 when refused.
UniqueID_t createLob(UniqueID_t hostPlat, const PILobHeader* header);
/// Creates a laser on a platform with the given original identifier; 0 when refused.
UniqueID_t createLaser(UniqueID_t hostPlat, const PILaserHeader* header, uint64_t originalId = 0);
/// Creates a projector on a platform or beam; 0 when refused.
UniqueID_t createProjector(UniqueID_t host, const PIProjectorHeader* header);
/// Creates a custom rendering on a platform, or on nothing with host 0; 0 when refused.
UniqueID_t createCustomRendering(UniqueID_t host, const PICustomRenderingHeader* header);
/// Adds one generic data entry to an entity, or to the scenario with identifier 0; 0 added, 1 failure
/// (also when not processed).
int createGenericData(UniqueID_t hostEntityOrScenario, const PIGenericDataPoint* dataPoint);

/// The entity's kind; PI_OBJECT_NONE for 0 or an unknown identifier.
PIScenarioObjectType_t getObjectType(UniqueID_t entityId);
/// The first platform of that name; 0 when none.
UniqueID_t findPlatform(const std::string& name);
/// The first beam of that name; 0 when none.
UniqueID_t findBeam(const std::string& name);
/// The first gate of that name; 0 when none.
UniqueID_t findGate(const std::string& name);
/// The first entity of that name, of any kind; 0 when none.
UniqueID_t findPlatformBeamOrGate(const std::string& name);

/// Replaces a platform's name, icon and original identifier.
void updateHeader(UniqueID_t platformId, const PIPlatformHeader* platHeader);
/// Replaces a beam's name, type, original identifier, missile-offset flag, widths and defined offsets.
void updateHeader(UniqueID_t beamId, const PIBeamHeader* beamHeader);
/// Replaces a gate's name, type and original identifier.
void updateHeader(UniqueID_t gateId, const PIGateHeader* gateHeader);
/// Replaces a line-of-bearing group's name, relative flag and original identifier.
void updateHeader(UniqueID_t lobId, const PILobHeader* lobHeader);
/// Replaces a projector's name and original identifier.
void updateHeader(UniqueID_t projectorId, const PIProjectorHeader* projectorHeader);
/// Replaces a custom rendering's description and original identifier.
void updateHeader(UniqueID_t customRenderingId, const PICustomRenderingHeader* customRenderingHeader);

/// Fills the header from the entity: 0 filled; 1 unknown entity, null header, or no host to ask.
int getHeader(UniqueID_t platformId, PIPlatformHeader* platHeader);
int getHeader(UniqueID_t beamId, PIBeamHeader* beamHeader);
int getHeader(UniqueID_t gateId, PIGateHeader* gateHeader);
int getHeader(UniqueID_t lobId, PILobHeader* lobHeader);
int getHeader(UniqueID_t laserId, PILaserHeader* laserHeader);
int getHeader(UniqueID_t projectorId, PIProjectorHeader* projectorHeader);
int getHeader(UniqueID_t customRenderingId, PICustomRenderingHeader* customRenderingHeader);

/// Puts the identifiers of all entities of the kind into vec; the number vec then holds.
int getPlatformList(std::vector<UniqueID_t>* vec);
int getBeamList(std::vector<UniqueID_t>* vec);
int getGateList(std::vector<UniqueID_t>* vec);
int getLaserList(std::vector<UniqueID_t>* vec);
int getLobList(std::vector<UniqueID_t>* vec);
int getProjectorList(std::vector<UniqueID_t>* vec);
int getCustomRenderingList(std::vector<UniqueID_t>* vec);
/// The same, only for the entities on that host (host 0 gives all of them).
int getBeamList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec);
int getGateList(UniqueID_t hostBeam, std::vector<UniqueID_t>* vec);
int getLaserList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec);
int getLobList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec);
int getProjectorList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec);
int getCustomRenderingList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec);
/// Every entity of every kind.
int getObjectList(std::vector<UniqueID_t>* vec);
/// Empties vec, then every owner of generic data (0 for the scenario); the count, -1 when not processed.
int getGenericDataList(std::vector<UniqueID_t>* vec);

/// Position offset of a platform, beam or line-of-bearing group, metres; unset for other kinds.
PIPoint getObjectOffset(UniqueID_t entityId);
/// Sets that offset.
void setObjectOffset(UniqueID_t entityId, const PIPoint& offset);
/// The host entity; 0 for a platform, a hostless custom rendering or an unknown identifier.
UniqueID_t getObjectHost(UniqueID_t entityId);

/// The original identifier of an entity of any kind; 0 when unknown.
uint64_t getOriginalId(UniqueID_t entityId);
/// Removes every generic data entry of the tag from the entity or scenario; 0 done.
int deleteGenericData(UniqueID_t hostEntityOrScenario, const std::string& tag);
/// The entity's alias; empty when it has none.
std::string getObjectAlias(UniqueID_t entityId);
/// Sets the entity's alias; 0 done, 1 failure.
int setObjectAlias(UniqueID_t entityId, const std::string& newAlias);
/// Removes the entity; a live scenario may only hide it unless forceDelete is set.
void removeEntity(UniqueID_t entityId, bool forceDelete = false);
/// Same as removeEntity.
void removePlatformBeamOrGate(UniqueID_t entityId, bool forceDelete = false);

/// Orientation offset of a platform (yaw, pitch, roll) or of a beam or gate (azimuth, elevation, roll).
PIPoint getPlatformOrientationOffset(UniqueID_t platId);
/// Sets it for a platform, beam or gate.
void setPlatformOrientationOffset(UniqueID_t platId, const PIPoint& offset);
/// Same as getPlatformOrientationOffset.
PIPoint getObjectOrientationOffset(UniqueID_t entityId);
/// Same as setPlatformOrientationOffset.
void setObjectOrientationOffset(UniqueID_t entityId, const PIPoint& oriOffset);

/// Writes a platform's three scale factors; other kinds leave x, y and z untouched.
void getPlatformScale(UniqueID_t platformId, double* x, double* y, double* z);
/// Sets a platform's three scale factors.
void setPlatformScale(UniqueID_t platformId, double x = 1.0, double y = 1.0, double z = 1.0);

/// The interpolation flag of a platform, beam, gate or projector; true when not processed.
bool getPlatformInterpolate(UniqueID_t platId);
/// Sets that flag.
void setPlatformInterpolate(UniqueID_t platId, bool setFlag);
bool getBeamInterpolatePosition(UniqueID_t beamId);
bool getGateInterpolatePosition(UniqueID_t gateId);
/// The projector's flag governs its field of view.
bool getProjectorInterpolateFov(UniqueID_t projectorID);
void setBeamInterpolatePosition(UniqueID_t beamId, bool setFlag);
void setGateInterpolatePosition(UniqueID_t gateId, bool setFlag);
void setProjectorInterpolateFov(UniqueID_t projectorId, bool setFlag);

/// Creates a projector on the first platform, else beam, named hostName; 1 done and *newId written, 0 failure.
int addProjector(const std::string& hostName, const std::string& projectorName, UniqueID_t* newId);
/// Removes the projector; 1 done, 0 when not processed.
int removeProjector(UniqueID_t projectorId);
/// The image file the projector shows; 1 done, 0 failure.
int setProjectorRasterFileName(UniqueID_t projectorId, const std::string& rasterFileName);
/// Shows a texture the host holds under that identifier; 1 done, 0 failure.
int setProjectorRasterID(UniqueID_t projectorId, long textureId);
/// Writes the projector's image file name; 1 done, 0 failure.
int getProjectorRasterFileName(UniqueID_t projectorId, std::string* rasterFileName);

/// Fills the frame with the scenario's coordinate frame; 0 done, 1 failure.
int getScenarioCoordReferenceFrame(PICoordReferenceFrame* refFrame);
/// Accepted and ignored by the host.
void commitObject(UniqueID_t entityId);

/// Azimuth offset of a beam or gate, radians; 0 when none.
double getAzimuthOffset(UniqueID_t beamOrGateId);
void setAzimuthOffset(UniqueID_t beamOrGateId, double offsetInRad);
/// Elevation offset of a beam or gate, radians; 0 when none.
double getElevationOffset(UniqueID_t beamOrGateId);
void setElevationOffset(UniqueID_t beamOrGateId, double offsetInRad);

/// Sets the radar cross section pattern file of a platform.
void setPlatformRCSPatternFileName(UniqueID_t platId, const std::string& filename);
/// That file name; empty for other kinds.
std::string getPlatformRCSPatternFileName(UniqueID_t platId);

/// Appends every entity with that original identifier; the number appended, 0 when vec is null.
int findObjectsByOriginalID(uint64_t originalID, std::vector<UniqueID_t>* vec);
/// Empties vec and puts every entity of that one kind and name; 0 done, 1 failure (also when not processed).
int findObject(PIScenarioObjectType_t objType, const std::string& name, std::vector<UniqueID_t>* vec);

}
