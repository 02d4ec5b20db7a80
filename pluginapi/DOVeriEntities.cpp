/*
 * Lets a plug-in create, find, list, change and remove the entities of a scenario by sending
 * requests to the host; nothing is cached on this side. Some calls fill a PI_DATA_STRUCT record
 * and pass it to handle with a function code, others build a CatchAllRequest of integers, doubles,
 * strings and pointers, mostly with a selector in ints[0]. The functions for single kinds add
 * little more than the kind and share the helpers at the top. Answers come back in the record, in
 * the request's slots or through the pointers sent, so a value preset before sending is what the
 * caller sees if the host writes nothing.
 */
#include "pluginapi/DOVeriEntities.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/DOVeriFailureQuery.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataStruct.h"

using PIBase::CatchAllRequest;

namespace DOVeri
{

namespace
{

/// The status of a new beam or gate as the create request carries it.
constexpr int32_t DRAWN = 1;
// Kept apart from 0, the status create sends for kinds that have no draw status. createBeam with
// status false therefore sends -1.
constexpr int32_t NOT_DRAWN = -1;
/// Result slots that start from the call's failure value.
constexpr UniqueID_t GENERIC_DATA_NOT_ADDED = 1;
// findObject uses this both as the preset of its result slot and as its own answer to a null list.
constexpr int32_t FIND_FAILED = 1;

// Goes into ints[0] of an alias request; the value is agreed with the receiver, as in the selector
// enums below.
enum AliasSelector : int32_t
{
  ALIAS_GET = 0,
  ALIAS_SET = 1
};

// Even values read and odd values write. Platforms and other objects have separate pairs although
// the requests are laid out alike, so the two must not be mixed up.
enum OrientationOffsetSelector : int32_t
{
  ORI_OFFSET_GET_PLATFORM = 0,
  ORI_OFFSET_SET_PLATFORM = 1,
  ORI_OFFSET_GET_OBJECT = 2,
  ORI_OFFSET_SET_OBJECT = 3
};

enum InterpolateSelector : int32_t
{
  INTERPOLATE_GET = 0,
  INTERPOLATE_SET = 1
};

// The gap between 2 and 5 must stay, since these are the receiver's operation codes and not a
// running count.
enum ProjectorSelector : int32_t
{
  PROJECTOR_ADD = 1,
  PROJECTOR_REMOVE = 2,
  PROJECTOR_SET_RASTER_FILE = 5,
  PROJECTOR_SET_RASTER_ID = 6,
  PROJECTOR_GET_RASTER_FILE = 7
};

// Even values read, odd values write; both travel under the same function code.
enum AzElOffsetSelector : int32_t
{
  AZEL_GET_AZIMUTH = 0,
  AZEL_SET_AZIMUTH = 1,
  AZEL_GET_ELEVATION = 2,
  AZEL_SET_ELEVATION = 3
};

// Setting is 0 and reading is 1 here, the reverse of the alias and interpolate selectors.
enum RcsSelector : int32_t
{
  RCS_SET_FILE = 0,
  RCS_GET_FILE = 1
};

// The two searches share a function code but answer differently: the first only appends to the
// list, the second also reports a status in ints[1].
enum FindSelector : int32_t
{
  FIND_BY_ORIGINAL_ID = 0,
  FIND_BY_KIND_AND_NAME = 1
};

// Single operations of four different function codes. Equal numbers don't clash, because a
// selector has a meaning only together with its function code.
constexpr int32_t ORIGINAL_ID_GET = 0;
constexpr int32_t GENERIC_DATA_DELETE = 0;
constexpr int32_t ORIGIN_GET_REFERENCE_FRAME = 7;
constexpr int32_t SCENARIO_PROPERTY_COMMIT = 2;

// The kind bit each header stands for.
constexpr PIScenarioObjectType_t kindOf(const PIPlatformHeader*) { return PI_OBJECT_PLATFORM; }
constexpr PIScenarioObjectType_t kindOf(const PIBeamHeader*) { return PI_OBJECT_BEAM; }
constexpr PIScenarioObjectType_t kindOf(const PIGateHeader*) { return PI_OBJECT_GATE; }
constexpr PIScenarioObjectType_t kindOf(const PILobHeader*) { return PI_OBJECT_LOB; }
constexpr PIScenarioObjectType_t kindOf(const PILaserHeader*) { return PI_OBJECT_LASER; }
constexpr PIScenarioObjectType_t kindOf(const PIProjectorHeader*) { return PI_OBJECT_PROJECTOR; }
constexpr PIScenarioObjectType_t kindOf(const PICustomRenderingHeader*) { return PI_OBJECT_CUSTOM_RENDERING; }

/// A create request (code 248) of the kind on the host; returns the new identifier.
UniqueID_t create(PIScenarioObjectType_t kind, UniqueID_t host, const void* header, const void* dataPoint,
                  int32_t status = 0, UniqueID_t preset = 0)
{
  PI_DATA_STRUCT record;
  record.objectType = kind;
  record.pointer1 = const_cast<void*>(header);
  record.pointer2 = const_cast<void*>(dataPoint);
  record.id2 = host;
  // Only beams and gates pass a draw status; for the other kinds this stays 0.
  record.int1 = status;
  // The id field is the output slot. Left unwritten by the host, it returns the preset: 0 for
  // entities, 1 for generic data.
  record.id = preset;
  handle(PI_SERVERFUNC_DATA_CREATEOBJECT, &record);
  return record.id;
}

/// A find request (code 215) of the kind and name.
UniqueID_t findByName(PIScenarioObjectType_t kind, const std::string& name)
{
  PI_DATA_STRUCT record;
  record.text = name;
  record.objectType = kind;
  handle(PI_SERVERFUNC_DATA_FINDOBJECT, &record);
  // The id field is not set before sending, so without an answer the caller gets whatever a fresh
  // record holds.
  return record.id;
}

/// A list request (code 220) of the kind on the host (0: every host); the count the host answers.
int listOf(PIScenarioObjectType_t kind, UniqueID_t host, std::vector<UniqueID_t>* vec, int32_t preset = 0)
{
  PI_DATA_STRUCT record;
  record.pointer1 = vec;
  record.objectType = kind;
  record.id = host;
  // This field carries the preset in and the count out. The identifiers themselves go into the
  // vector behind pointer1.
  record.int1 = preset;
  handle(PI_SERVERFUNC_DATA_GETOBJECTLIST, &record);
  return record.int1;
}

// Sends a changed header to the host. The kind comes from the static type of the header pointer
// through the kindOf overloads, which never read the header itself. A further header type needs
// its own kindOf overload before it can be used here or in getHeaderOf.
template <typename Header>
void updateHeaderOf(UniqueID_t entityId, const Header* header)
{
  PI_DATA_STRUCT record;
  record.id = entityId;
  record.pointer1 = const_cast<Header*>(header);
  record.objectType = kindOf(header);
  handle(PI_SERVERFUNC_DATA_UPDATEHEADER, &record);
}

/// A header read (code 250); a null header is a failure without asking.
template <typename Header>
int getHeaderOf(UniqueID_t entityId, Header* header)
{
  // The host fills the caller's header through this pointer, so there must be something to write
  // to.
  if (!header)
    return 1;
  PI_DATA_STRUCT record;
  record.id = entityId;
  record.pointer1 = header;
  record.objectType = kindOf(header);
  return sendFailureQuery(PI_SERVERFUNC_DATA_GETHEADER, record);
}

PIPoint getOrientationOffset(OrientationOffsetSelector selector, UniqueID_t entityId)
{
  // Starts as the invalid point, so an entity the host doesn't answer for is not mistaken for one
  // with a zero offset.
  PIPoint offset = PI_INVALID_POINT;
  CatchAllRequest(PI_SERVERFUNC_DATA_ORIOFFSET).ints({selector}).pointers({&entityId, &offset}).send();
  return offset;
}

// The offset is taken by value because the public setters hold a const reference, while the
// request needs the address of a mutable object. The copy lives until send returns.
void setOrientationOffset(OrientationOffsetSelector selector, UniqueID_t entityId, PIPoint offset)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_ORIOFFSET).ints({selector}).pointers({&entityId, &offset}).send();
}

/// A projector request (code 260) answered in ints[1], preset 0.
int projectorRequest(ProjectorSelector selector, std::vector<void*> pointers, std::vector<std::string> strings = {})
{
  // The status slot starts at 0, so that is what the projector calls return if the host writes
  // nothing. Any output of the operation goes through the pointers instead.
  return CatchAllRequest(PI_SERVERFUNC_DATA_PROJECTOR)
    .ints({selector, 0})
    .pointers(std::move(pointers))
    .strings(std::move(strings))
    .send()
    .ints[1];
}

double getAzElOffset(AzElOffsetSelector selector, UniqueID_t entityId)
{
  // The one double sent makes room for the answer, which is read from the same slot. Without an
  // answer the offset reads as 0.0, just like an entity that has none.
  return CatchAllRequest(PI_SERVERFUNC_DATA_AZELOFFSET).ints({selector}).doubles({0.0}).pointers({&entityId}).send().doubles[0];
}

void setAzElOffset(AzElOffsetSelector selector, UniqueID_t entityId, double offsetInRad)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_AZELOFFSET).ints({selector}).doubles({offsetInRad}).pointers({&entityId}).send();
}

}

UniqueID_t createPlatform(const PIPlatformHeader* header, const PIPlatformPoint* dataPoint)
{
  // Platforms are created on host 0, where a beam passes its platform and a gate its beam.
  return create(PI_OBJECT_PLATFORM, 0, header, dataPoint);
}

UniqueID_t createBeam(UniqueID_t hostPlat, const PIBeamHeader* header, const PIBeamPoint* dataPoint, bool status)
{
  return create(PI_OBJECT_BEAM, hostPlat, header, dataPoint, status ? DRAWN : NOT_DRAWN);
}

UniqueID_t createGate(UniqueID_t hostBeam, const PIGateHeader* header, const PIGatePoint* dataPoint, bool status)
{
  return create(PI_OBJECT_GATE, hostBeam, header, dataPoint, status ? DRAWN : NOT_DRAWN);
}

UniqueID_t createLob(UniqueID_t hostPlat, const PILobHeader* header)
{
  // The call takes no first data point, so that slot of the record is null, as it is for
  // projectors and custom renderings.
  return create(PI_OBJECT_LOB, hostPlat, header, nullptr);
}

UniqueID_t createLaser(UniqueID_t hostPlat, const PILaserHeader* header, uint64_t originalId)
{
  // The data point slot carries the address of the original identifier here. The receiver has to
  // interpret pointer2 according to the kind, so this argument can't be swapped for a
  // PILaserPoint.
  return create(PI_OBJECT_LASER, hostPlat, header, &originalId);
}

UniqueID_t createProjector(UniqueID_t host, const PIProjectorHeader* header)
{
  return create(PI_OBJECT_PROJECTOR, host, header, nullptr);
}

UniqueID_t createCustomRendering(UniqueID_t host, const PICustomRenderingHeader* header)
{
  return create(PI_OBJECT_CUSTOM_RENDERING, host, header, nullptr);
}

int createGenericData(UniqueID_t hostEntityOrScenario, const PIGenericDataPoint* dataPoint)
{
  // Generic data has no header, and the id field serves as a status, not as an identifier. It
  // starts at 1 for not added and is narrowed to int for the caller.
  return int(create(PI_OBJECT_GENERICDATA, hostEntityOrScenario, nullptr, dataPoint, 0, GENERIC_DATA_NOT_ADDED));
}

PIScenarioObjectType_t getObjectType(UniqueID_t entityId)
{
  PI_DATA_STRUCT record;
  record.id = entityId;
  handle(PI_SERVERFUNC_DATA_GETOBJECTTYPE, &record);
  // The kind comes back in int1, not in the objectType field that other requests use to send it.
  return PIScenarioObjectType_t(record.int1);
}

UniqueID_t findPlatform(const std::string& name)
{
  return findByName(PI_OBJECT_PLATFORM, name);
}

UniqueID_t findBeam(const std::string& name)
{
  return findByName(PI_OBJECT_BEAM, name);
}

UniqueID_t findGate(const std::string& name)
{
  return findByName(PI_OBJECT_GATE, name);
}

UniqueID_t findPlatformBeamOrGate(const std::string& name)
{
  // The kind sent is PI_OBJECT_ALL, so the request itself doesn't confine the search to the three
  // kinds in the function's name.
  return findByName(PI_OBJECT_ALL, name);
}

// In this overload family the header's type decides which kind is sent, whatever the identifier
// refers to, so the two must belong together. Lasers can be read with getHeader below but have no
// overload here.
void updateHeader(UniqueID_t platformId, const PIPlatformHeader* platHeader) { updateHeaderOf(platformId, platHeader); }
void updateHeader(UniqueID_t beamId, const PIBeamHeader* beamHeader) { updateHeaderOf(beamId, beamHeader); }
void updateHeader(UniqueID_t gateId, const PIGateHeader* gateHeader) { updateHeaderOf(gateId, gateHeader); }
void updateHeader(UniqueID_t lobId, const PILobHeader* lobHeader) { updateHeaderOf(lobId, lobHeader); }
void updateHeader(UniqueID_t projectorId, const PIProjectorHeader* projectorHeader)
{
  updateHeaderOf(projectorId, projectorHeader);
}
void updateHeader(UniqueID_t customRenderingId, const PICustomRenderingHeader* customRenderingHeader)
{
  updateHeaderOf(customRenderingId, customRenderingHeader);
}

int getHeader(UniqueID_t platformId, PIPlatformHeader* platHeader) { return getHeaderOf(platformId, platHeader); }
int getHeader(UniqueID_t beamId, PIBeamHeader* beamHeader) { return getHeaderOf(beamId, beamHeader); }
int getHeader(UniqueID_t gateId, PIGateHeader* gateHeader) { return getHeaderOf(gateId, gateHeader); }
int getHeader(UniqueID_t lobId, PILobHeader* lobHeader) { return getHeaderOf(lobId, lobHeader); }
int getHeader(UniqueID_t laserId, PILaserHeader* laserHeader) { return getHeaderOf(laserId, laserHeader); }
int getHeader(UniqueID_t projectorId, PIProjectorHeader* projectorHeader)
{
  return getHeaderOf(projectorId, projectorHeader);
}
int getHeader(UniqueID_t customRenderingId, PICustomRenderingHeader* customRenderingHeader)
{
  return getHeaderOf(customRenderingId, customRenderingHeader);
}

// The count returned is the one the host reports, not one worked out from the vector.
int getPlatformList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_PLATFORM, 0, vec); }
int getBeamList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_BEAM, 0, vec); }
int getGateList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_GATE, 0, vec); }
int getLaserList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_LASER, 0, vec); }
int getLobList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_LOB, 0, vec); }
int getProjectorList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_PROJECTOR, 0, vec); }
int getCustomRenderingList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_CUSTOM_RENDERING, 0, vec); }
// A hostPlat of 0 makes this the same request as the overload without a host, so getBeamList(0,
// vec) lists the beams of every platform.
int getBeamList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_BEAM, hostPlat, vec); }
int getGateList(UniqueID_t hostBeam, std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_GATE, hostBeam, vec); }
int getLaserList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_LASER, hostPlat, vec); }
int getLobList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_LOB, hostPlat, vec); }
int getProjectorList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec)
{
  return listOf(PI_OBJECT_PROJECTOR, hostPlat, vec);
}
int getCustomRenderingList(UniqueID_t hostPlat, std::vector<UniqueID_t>* vec)
{
  return listOf(PI_OBJECT_CUSTOM_RENDERING, hostPlat, vec);
}
int getObjectList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_ALL, 0, vec); }
// The count starts at -1 here and at 0 in the other lists, so an unanswered request can be told
// from an empty result.
int getGenericDataList(std::vector<UniqueID_t>* vec) { return listOf(PI_OBJECT_GENERICDATA, 0, vec, -1); }

PIPoint getObjectOffset(UniqueID_t entityId)
{
  PI_DATA_STRUCT record;
  record.id = entityId;
  handle(PI_SERVERFUNC_DATA_GETOFFSET, &record);
  // x, y and z travel in value1 to value3, in the same order setObjectOffset uses.
  return PIPoint(record.value1, record.value2, record.value3);
}

void setObjectOffset(UniqueID_t entityId, const PIPoint& offset)
{
  PI_DATA_STRUCT record;
  record.id = entityId;
  record.value1 = offset.x;
  record.value2 = offset.y;
  record.value3 = offset.z;
  handle(PI_SERVERFUNC_DATA_SETOFFSET, &record);
}

UniqueID_t getObjectHost(UniqueID_t entityId)
{
  PI_DATA_STRUCT record;
  record.id = entityId;
  handle(PI_SERVERFUNC_DATA_GETHOST, &record);
  // The id field names the entity asked about and id2 brings its host back, the field in which
  // create sends the host.
  return record.id2;
}

uint64_t getOriginalId(UniqueID_t entityId)
{
  // Without an answer the result is 0, the same as for an entity whose original identifier is 0.
  uint64_t originalId = 0;
  CatchAllRequest(PI_SERVERFUNC_DATA_ORIGINALID).ints({ORIGINAL_ID_GET}).pointers({&entityId, &originalId}).send();
  return originalId;
}

int deleteGenericData(UniqueID_t hostEntityOrScenario, const std::string& tag)
{
  // Goes out under the delete code, whereas removeEntity uses the remove code. The tag picks the
  // data of the given host, and the slot that starts at 1 is returned as the status.
  return CatchAllRequest(PI_SERVERFUNC_DATA_DELETEOBJECT)
    .ints({GENERIC_DATA_DELETE, 1})
    .pointers({&hostEntityOrScenario})
    .strings({tag})
    .send()
    .ints[1];
}

std::string getObjectAlias(UniqueID_t entityId)
{
  // One string has to be sent along because the answer is read from strings[0]; with an empty list
  // there would be no such element.
  return CatchAllRequest(PI_SERVERFUNC_DATA_ALIAS).ints({ALIAS_GET}).pointers({&entityId}).strings({""}).send().strings[0];
}

int setObjectAlias(UniqueID_t entityId, const std::string& newAlias)
{
  // The slot after the selector starts at 1 and is returned as it stands unless the host
  // overwrites it.
  return CatchAllRequest(PI_SERVERFUNC_DATA_ALIAS)
    .ints({ALIAS_SET, 1})
    .pointers({&entityId})
    .strings({newAlias})
    .send()
    .ints[1];
}

void removeEntity(UniqueID_t entityId, bool forceDelete)
{
  // The force flag sits in ints[0], where most other requests have their selector, so no selector
  // may be put in front of it.
  CatchAllRequest(PI_SERVERFUNC_DATA_REMOVEOBJECT).ints({forceDelete ? 1 : 0}).pointers({&entityId}).send();
}

void removePlatformBeamOrGate(UniqueID_t entityId, bool forceDelete)
{
  // The kind isn't checked, so this removes whatever entity the identifier names, exactly as
  // removeEntity does.
  removeEntity(entityId, forceDelete);
}

PIPoint getPlatformOrientationOffset(UniqueID_t platId)
{
  return getOrientationOffset(ORI_OFFSET_GET_PLATFORM, platId);
}

void setPlatformOrientationOffset(UniqueID_t platId, const PIPoint& offset)
{
  setOrientationOffset(ORI_OFFSET_SET_PLATFORM, platId, offset);
}

PIPoint getObjectOrientationOffset(UniqueID_t entityId)
{
  return getOrientationOffset(ORI_OFFSET_GET_OBJECT, entityId);
}

void setObjectOrientationOffset(UniqueID_t entityId, const PIPoint& oriOffset)
{
  setOrientationOffset(ORI_OFFSET_SET_OBJECT, entityId, oriOffset);
}

void getPlatformScale(UniqueID_t platformId, double* x, double* y, double* z)
{
  // The host writes straight through the caller's three pointers. If it doesn't answer, they keep
  // their old contents, and no status is returned to show it, so callers should initialise them
  // first.
  CatchAllRequest(PI_SERVERFUNC_DATA_GETPLATFORMSCALE).pointers({&platformId, x, y, z}).send();
}

void setPlatformScale(UniqueID_t platformId, double x, double y, double z)
{
  // The factors are sent as doubles here, while the read above takes them back through pointers.
  // Each direction has its own function code, so neither needs a selector.
  CatchAllRequest(PI_SERVERFUNC_DATA_SETPLATFORMSCALE).doubles({x, y, z}).pointers({&platformId}).send();
}

bool getPlatformInterpolate(UniqueID_t platId)
{
  // The flag starts at 1, so interpolation reads as on when the host writes nothing. Any nonzero
  // answer counts as on.
  return CatchAllRequest(PI_SERVERFUNC_DATA_ENTITYINTERPPOS).ints({INTERPOLATE_GET, 1}).pointers({&platId}).send().ints[1] != 0;
}

void setPlatformInterpolate(UniqueID_t platId, bool setFlag)
{
  CatchAllRequest(PI_SERVERFUNC_DATA_ENTITYINTERPPOS).ints({INTERPOLATE_SET, setFlag ? 1 : 0}).pointers({&platId}).send();
}

// The beam, gate and projector calls send the platform request unchanged, and the identifier alone
// tells the host which entity is meant. A change to the platform functions therefore affects them
// all.
bool getBeamInterpolatePosition(UniqueID_t beamId) { return getPlatformInterpolate(beamId); }
bool getGateInterpolatePosition(UniqueID_t gateId) { return getPlatformInterpolate(gateId); }
bool getProjectorInterpolateFov(UniqueID_t projectorID) { return getPlatformInterpolate(projectorID); }
void setBeamInterpolatePosition(UniqueID_t beamId, bool setFlag) { setPlatformInterpolate(beamId, setFlag); }
void setGateInterpolatePosition(UniqueID_t gateId, bool setFlag) { setPlatformInterpolate(gateId, setFlag); }
void setProjectorInterpolateFov(UniqueID_t projectorId, bool setFlag) { setPlatformInterpolate(projectorId, setFlag); }

int addProjector(const std::string& hostName, const std::string& projectorName, UniqueID_t* newId)
{
  // The host is given by name here and the new identifier is written through newId, while the
  // return value is only the status. createProjector takes the host's identifier and returns the
  // new one directly.
  return projectorRequest(PROJECTOR_ADD, {newId}, {hostName, projectorName});
}

int removeProjector(UniqueID_t projectorId)
{
  return projectorRequest(PROJECTOR_REMOVE, {&projectorId});
}

int setProjectorRasterFileName(UniqueID_t projectorId, const std::string& rasterFileName)
{
  return projectorRequest(PROJECTOR_SET_RASTER_FILE, {&projectorId}, {rasterFileName});
}

int setProjectorRasterID(UniqueID_t projectorId, long textureId)
{
  // The texture identifier is passed as the address of the local long, so the receiver has to read
  // a long of the same width.
  return projectorRequest(PROJECTOR_SET_RASTER_ID, {&projectorId, &textureId});
}

int getProjectorRasterFileName(UniqueID_t projectorId, std::string* rasterFileName)
{
  return projectorRequest(PROJECTOR_GET_RASTER_FILE, {&projectorId, rasterFileName});
}

int getScenarioCoordReferenceFrame(PICoordReferenceFrame* refFrame)
{
  // The frame is written through refFrame, and the return value is a separate status that starts
  // at 1.
  return CatchAllRequest(PI_SERVERFUNC_DATA_ORIGINALT).ints({ORIGIN_GET_REFERENCE_FRAME, 1}).pointers({refFrame}).send().ints[1];
}

void commitObject(UniqueID_t entityId)
{
  // The entity's address is the only argument and no answer is read, so the caller doesn't learn
  // whether the commit took effect.
  CatchAllRequest(PI_SERVERFUNC_DATA_SCENARIOPROPS).ints({SCENARIO_PROPERTY_COMMIT}).pointers({&entityId}).send();
}

double getAzimuthOffset(UniqueID_t beamOrGateId) { return getAzElOffset(AZEL_GET_AZIMUTH, beamOrGateId); }
void setAzimuthOffset(UniqueID_t beamOrGateId, double offsetInRad)
{
  setAzElOffset(AZEL_SET_AZIMUTH, beamOrGateId, offsetInRad);
}
double getElevationOffset(UniqueID_t beamOrGateId) { return getAzElOffset(AZEL_GET_ELEVATION, beamOrGateId); }
void setElevationOffset(UniqueID_t beamOrGateId, double offsetInRad)
{
  setAzElOffset(AZEL_SET_ELEVATION, beamOrGateId, offsetInRad);
}

void setPlatformRCSPatternFileName(UniqueID_t platId, const std::string& filename)
{
  // Only the name is sent; the file isn't opened here, and the call returns nothing that would
  // reveal an unusable name.
  CatchAllRequest(PI_SERVERFUNC_DATA_PLATFORMRCS).ints({RCS_SET_FILE}).pointers({&platId}).strings({filename}).send();
}

std::string getPlatformRCSPatternFileName(UniqueID_t platId)
{
  // As with the alias, the string sent makes room for the answer read from strings[0].
  return CatchAllRequest(PI_SERVERFUNC_DATA_PLATFORMRCS).ints({RCS_GET_FILE}).pointers({&platId}).strings({""}).send().strings[0];
}

int findObjectsByOriginalID(uint64_t originalID, std::vector<UniqueID_t>* vec)
{
  // The return value is a count, so a null list gives 0 found and not an error code.
  if (!vec)
    return 0;
  // The host appends to the list and no status is read, so the count has to come from the growth.
  // A list that enters with 3 entries and leaves with 5 gives 2.
  const int before = int(vec->size());
  CatchAllRequest(PI_SERVERFUNC_DATA_FIND).ints({FIND_BY_ORIGINAL_ID}).pointers({&originalID, vec}).send();
  return int(vec->size()) - before;
}

int findObject(PIScenarioObjectType_t objType, const std::string& name, std::vector<UniqueID_t>* vec)
{
  // The return value is a status here, so a null list gives 1, whereas findObjectsByOriginalID
  // answers it with a count of 0.
  if (!vec)
    return FIND_FAILED;
  // The status slot sits between selector and kind, which puts objType in ints[2]. The matches are
  // delivered in the vector, not in the return value.
  return CatchAllRequest(PI_SERVERFUNC_DATA_FIND)
    .ints({FIND_BY_KIND_AND_NAME, FIND_FAILED, objType})
    .pointers({vec})
    .strings({name})
    .send()
    .ints[1];
}

}
