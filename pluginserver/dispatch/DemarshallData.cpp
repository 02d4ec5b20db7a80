// The handlers of the scenario data calls that create, find, list and remove
// entities, read and set the scenario's own properties, add and read data
// points, read and update headers and read and set the properties of an
// entity that change over time.
//
// Three kinds of record arrive here: the address of one plain value of the
// caller, the scenario data record (PI_DATA_STRUCT, whose kind field picks
// the operation of the calls that serve several kinds of entity) and the
// catch-all record, whose entity is named by the id at pointers[0].

#include "pluginserver/dispatch/Demarshall.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PIDataStruct.h"
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

namespace
{

using DOVeri::PI_DATA_STRUCT;
using IdList = std::vector<unsigned long>;

/// The text in a buffer of its own that the plug-in's stub copies at once: cleared, then at most 511 characters.
void* textBuffer(char (&buffer)[512], const std::string& text)
{
  // string::copy adds no terminating zero, so clearing the whole buffer first is what ends the
  // text. It also wipes what an earlier, longer text left behind.
  std::memset(buffer, 0, sizeof(buffer));
  // The array is passed by reference, so sizeof gives 512 and not the size of a pointer. A text of
  // 600 characters is cut to 511, and the last byte stays zero.
  text.copy(buffer, sizeof(buffer) - 1);
  return buffer;
}

/// An int result carried as the call's pointer result, sign-extended.
void* intResult(int value)
{
  // The value goes through intptr_t so that its sign survives the widening: -1 becomes a pointer
  // with all bits set, and 0 becomes a null pointer.
  return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

}

// Scenario-wide values

void* Demarshall::dataGetDescription(PluginClientData*, void*)
{
  // Static because the returned pointer must outlive this call. The text stands until the next
  // call of this same handler overwrites it; the classification getter has a buffer of its own, so
  // the two don't disturb each other.
  static char buffer[512];
  return textBuffer(buffer, api_->getDescription());
}

// The setter takes its text from the record, which is the address of a std::string, while the
// getter ignores the record and answers through the returned pointer.
void* Demarshall::dataSetDescription(PluginClientData*, void* record)
{
  api_->setDescription(record_<std::string>(record, "dataSetDescription"));
  return nullptr;
}

void* Demarshall::dataGetClassification(PluginClientData*, void*)
{
  static char buffer[512];
  return textBuffer(buffer, api_->getClassification());
}

// Takes its input as dataSetDescription does: the record is itself the address of the caller's
// string, not of a structure that holds one.
void* Demarshall::dataSetClassification(PluginClientData*, void* record)
{
  api_->setClassification(record_<std::string>(record, "dataSetClassification"));
  return nullptr;
}

void* Demarshall::dataGetClassificationColor(PluginClientData*, void* record)
{
  // The record is the caller's own variable, and the answer is written straight into it. An
  // untyped pointer carries no size, so the type named here must match the caller's: a wider one
  // would write past the variable.
  auto& value = record_<uint32_t>(record, "dataGetClassificationColor");
  value = api_->getClassificationColor();
  return nullptr;
}

void* Demarshall::dataSetClassificationColor(PluginClientData*, void* record)
{
  api_->setClassificationColor(record_<uint32_t>(record, "dataSetClassificationColor"));
  return nullptr;
}

// The year travels as a signed 32-bit value in both directions, unlike the colour, which is
// unsigned. The getter and the setter have to keep the same type.
void* Demarshall::dataGetRefYear(PluginClientData*, void* record)
{
  auto& value = record_<int32_t>(record, "dataGetRefYear");
  value = api_->getReferenceYear();
  return nullptr;
}

void* Demarshall::dataSetRefYear(PluginClientData*, void* record)
{
  api_->setReferenceYear(record_<int32_t>(record, "dataSetRefYear"));
  return nullptr;
}

// Latitude, longitude, wind speed and wind direction share this pattern: one double, copied
// between the caller's variable and the plug-in interface with no conversion. Whatever unit the
// interface uses is the unit the caller sees.
void* Demarshall::dataGetOriginLat(PluginClientData*, void* record)
{
  auto& value = record_<double>(record, "dataGetOriginLat");
  value = api_->getLatitudeOrigin();
  return nullptr;
}

void* Demarshall::dataSetOriginLat(PluginClientData*, void* record)
{
  api_->setLatitudeOrigin(record_<double>(record, "dataSetOriginLat"));
  return nullptr;
}

void* Demarshall::dataGetOriginLon(PluginClientData*, void* record)
{
  auto& value = record_<double>(record, "dataGetOriginLon");
  value = api_->getLongitudeOrigin();
  return nullptr;
}

void* Demarshall::dataSetOriginLon(PluginClientData*, void* record)
{
  api_->setLongitudeOrigin(record_<double>(record, "dataSetOriginLon"));
  return nullptr;
}

void* Demarshall::dataGetWindSpeed(PluginClientData*, void* record)
{
  auto& value = record_<double>(record, "dataGetWindSpeed");
  value = api_->getWindSpeed();
  return nullptr;
}

void* Demarshall::dataSetWindSpeed(PluginClientData*, void* record)
{
  api_->setWindSpeed(record_<double>(record, "dataSetWindSpeed"));
  return nullptr;
}

void* Demarshall::dataGetWindDir(PluginClientData*, void* record)
{
  auto& value = record_<double>(record, "dataGetWindDir");
  value = api_->getWindDirection();
  return nullptr;
}

void* Demarshall::dataSetWindDir(PluginClientData*, void* record)
{
  api_->setWindDirection(record_<double>(record, "dataSetWindDir"));
  return nullptr;
}

// Neither argument is read, so the call works the same whatever record comes with it.
void* Demarshall::dataDeleteScenario(PluginClientData*, void*)
{
  api_->deleteScenario();
  return nullptr;
}

// Entities through the scenario data record

void* Demarshall::dataCreateObject(PluginClientData*, void* record)
{
  // One constant serves the record access, the pointer accesses and the exception, so that a
  // failure at any of these steps is reported under the same call name.
  static const char* const name = "dataCreateObject";
  auto& r = record_<PI_DATA_STRUCT>(record, name);
  // Only -1 turns the flag off; 0 and any other number turn it on. A caller that leaves int1 at 0
  // therefore gets true. The flag reaches beams and gates and is ignored for the other kinds.
  const bool flag = r.int1 != -1;
  // The kind decides how the two untyped pointers are read. In general pointer1 is the header,
  // pointer2 the first point and id2 the entity that the new one belongs to, which a platform
  // doesn't have. The id of the new entity comes back in id.
  switch (r.objectType)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    r.id = api_->createPlatform(&at_<DOVeri::PIPlatformHeader>(r.pointer1, name),
                                &at_<DOVeri::PIPlatformPoint>(r.pointer2, name));
    break;
  case DOVeri::PI_OBJECT_BEAM:
    r.id = api_->createBeam(r.id2, &at_<DOVeri::PIBeamHeader>(r.pointer1, name),
                            &at_<DOVeri::PIBeamPoint>(r.pointer2, name), flag);
    break;
  case DOVeri::PI_OBJECT_GATE:
    r.id = api_->createGate(r.id2, &at_<DOVeri::PIGateHeader>(r.pointer1, name),
                            &at_<DOVeri::PIGatePoint>(r.pointer2, name), flag);
    break;
  case DOVeri::PI_OBJECT_GENERICDATA:
    // Generic data has no header, so pointer1 is not looked at. A negative result keeps its sign
    // when widened: -1 ends up in id as 0xFFFFFFFFFFFFFFFF, not as 0, so a caller that tests for 0
    // alone would miss it.
    r.id = static_cast<uint64_t>(int64_t(api_->createGenericData(r.id2, &at_<DOVeri::PIGenericDataPoint>(r.pointer2, name))));
    break;
  case DOVeri::PI_OBJECT_LASER:
  {
    const DOVeri::PILaserHeader& laser = at_<DOVeri::PILaserHeader>(r.pointer1, name);
    // For a laser pointer2 is not a point but the address of a 64-bit number, and it may be left
    // out: a null pointer passes 0. This is the one optional pointer in this handler, hence the
    // test by hand.
    r.id = api_->createLaser(r.id2, &laser, r.pointer2 ? *static_cast<const uint64_t*>(r.pointer2) : 0);
    break;
  }
  // The LOB group, the projector and the custom rendering start from a header alone. Their
  // pointer2 is ignored, so points have to be supplied by other calls.
  case DOVeri::PI_OBJECT_LOB:
    r.id = api_->createLobGroup(r.id2, &at_<DOVeri::PILobHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    r.id = api_->createProjector(r.id2, &at_<DOVeri::PIProjectorHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    r.id = api_->createCustomRendering(r.id2, &at_<DOVeri::PICustomRenderingHeader>(r.pointer1, name));
    break;
  default:
    // An unknown kind is refused before anything is created, and id keeps the value the caller put
    // there.
    throw InvalidParameters(name);
  }
  return nullptr;
}

void* Demarshall::dataFindObject(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataFindObject");
  // The search text is in the text field and the answer goes to id. Lasers, projectors, generic
  // data and custom renderings have no case here and end in the exception.
  switch (r.objectType)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    r.id = api_->findPlatform(r.text);
    break;
  case DOVeri::PI_OBJECT_BEAM:
    r.id = api_->findBeam(r.text);
    break;
  case DOVeri::PI_OBJECT_GATE:
    r.id = api_->findGate(r.text);
    break;
  // Two kinds share one search over platforms, beams and gates, so the id found may belong to an
  // entity of another kind than the one asked for. dataGetObjectType tells which it is.
  case DOVeri::PI_OBJECT_ALL:
  case DOVeri::PI_OBJECT_LOB:
    r.id = api_->findPlatformBeamOrGate(r.text);
    break;
  default:
    throw InvalidParameters("dataFindObject");
  }
  return nullptr;
}

void* Demarshall::dataGetObjectType(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetObjectType");
  // The kind is delivered in int1. The objectType field, which selects the operation in other
  // calls, is neither read nor changed here.
  r.int1 = api_->getObjectType(r.id);
  return nullptr;
}

void* Demarshall::dataGetObjectList(PluginClientData*, void* record)
{
  static const char* const name = "dataGetObjectList";
  auto& r = record_<PI_DATA_STRUCT>(record, name);
  // The list belongs to the caller and is filled in place; int1 receives the int that the list
  // operation returns.
  IdList* ids = &at_<IdList>(r.pointer1, name);
  // The hosted kinds list every entity of the kind, or only those of the platform named by id.
  using Hosted = int (PluginApi::*)(unsigned long, IdList*);
  using Every = int (PluginApi::*)(IdList*);
  // Both list forms of a kind are overloads of one name. The member pointer types of the pair pick
  // the right one for each place, first the form without a host and second the form with one;
  // swapping Every and Hosted would break the initializers. The table is static, so it is built on
  // the first call only.
  static const std::map<int32_t, std::pair<Every, Hosted>> hosted = {
    {DOVeri::PI_OBJECT_BEAM, {&PluginApi::getBeamList, &PluginApi::getBeamList}},
    {DOVeri::PI_OBJECT_GATE, {&PluginApi::getGateList, &PluginApi::getGateList}},
    {DOVeri::PI_OBJECT_LASER, {&PluginApi::getLaserList, &PluginApi::getLaserList}},
    {DOVeri::PI_OBJECT_LOB, {&PluginApi::getLobGroupList, &PluginApi::getLobGroupList}},
    {DOVeri::PI_OBJECT_PROJECTOR, {&PluginApi::getProjectorList, &PluginApi::getProjectorList}},
    {DOVeri::PI_OBJECT_CUSTOM_RENDERING, {&PluginApi::getCustomRenderingList, &PluginApi::getCustomRenderingList}},
  };
  // For a kind in the table, an id of 0 means no host and lists the whole scenario, while an id
  // such as 7 limits the list to what entity 7 hosts. The three kinds handled after the table
  // ignore id, so setting it there does not narrow the list.
  const auto found = hosted.find(r.objectType);
  if (found != hosted.end())
    r.int1 = r.id != 0 ? (api_->*found->second.second)(r.id, ids) : (api_->*found->second.first)(ids);
  else if (r.objectType == DOVeri::PI_OBJECT_PLATFORM)
    r.int1 = api_->getPlatformList(ids);
  else if (r.objectType == DOVeri::PI_OBJECT_ALL)
    r.int1 = api_->getObjectList(ids);
  else if (r.objectType == DOVeri::PI_OBJECT_GENERICDATA)
    r.int1 = api_->getGenericDataList(ids);
  else
    throw InvalidParameters(name);
  return nullptr;
}

void* Demarshall::dataGetHost(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetHost");
  // The host goes to id2 and id keeps the entity asked about, so the caller can go on using the
  // same record.
  r.id2 = api_->getObjectHost(r.id);
  return nullptr;
}

void* Demarshall::dataGetOffset(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetOffset");
  // The offset is fetched whole and then spread over value1, value2 and value3 as x, y and z.
  // dataSetOffset reads the three in the same order, so a record filled here can be handed back
  // unchanged.
  const DOVeri::PIPoint offset = api_->getObjectOffset(r.id);
  r.value1 = offset.x;
  r.value2 = offset.y;
  r.value3 = offset.z;
  return nullptr;
}

void* Demarshall::dataSetOffset(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetOffset");
  api_->setObjectOffset(r.id, DOVeri::PIPoint(r.value1, r.value2, r.value3));
  return nullptr;
}

void* Demarshall::dataGetEarliestTime(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetEarliestTime");
  // Here time is an output. In the status, colour and target calls the same field is an input that
  // says which moment is meant.
  r.time = api_->getEarliestTime(r.id);
  return nullptr;
}

void* Demarshall::dataGetLatestTime(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetLatestTime");
  r.time = api_->getLatestTime(r.id);
  return nullptr;
}

void* Demarshall::dataGetStatus(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetStatus");
  // time must be set before the call even though this is a read: the status is looked up for that
  // moment, and only int1 is written.
  r.int1 = api_->getStatus(r.id, r.time);
  return nullptr;
}

void* Demarshall::dataSetStatus(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetStatus");
  // The number is only given the enumeration's type here, so the caller's int1 has to hold one of
  // its values already. The new status applies from the data of the record alone: entity id,
  // status and time.
  api_->setStatus(r.id, DOVeri::PIVisibilityStatus_t(r.int1), r.time);
  return nullptr;
}

void* Demarshall::dataGetTrackingStatus(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetTrackingStatus");
  // Same layout as the visibility status: id and time in, int1 out. The two differ only in the
  // operation and in the enumeration behind the number.
  r.int1 = api_->getTrackingStatus(r.id, r.time);
  return nullptr;
}

void* Demarshall::dataSetTrackingStatus(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetTrackingStatus");
  api_->setTrackingStatus(r.id, DOVeri::PITrackingStatus_t(r.int1), r.time);
  return nullptr;
}

void* Demarshall::dataGetColor(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetColor");
  // The colour uses int2, not int1 as the status does. It is unsigned but stored in a signed
  // field: 0xFF0000FF shows up as -16776961, and the cast back in dataSetColor restores the same
  // 32 bits.
  r.int2 = int32_t(api_->getColor(r.id, r.time));
  return nullptr;
}

void* Demarshall::dataSetColor(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetColor");
  api_->setColor(r.id, uint32_t(r.int2), r.time);
  return nullptr;
}

void* Demarshall::dataGetTarget(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetTarget");
  // The target is an entity id, so it needs the full width of id2 and is not put in int1.
  // dataSetTarget reads it from the same field.
  r.id2 = api_->getTarget(r.id, r.time);
  return nullptr;
}

void* Demarshall::dataSetTarget(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetTarget");
  api_->setTarget(r.id, r.id2, r.time);
  return nullptr;
}

void* Demarshall::dataGetNumHistoryPoints(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetNumHistoryPoints");
  // A history length exists in two measures. The one in points goes through int1, the one in
  // seconds through time, which then holds a duration and not a moment of the scenario.
  r.int1 = api_->getHistoryLengthPoints(r.id);
  return nullptr;
}

void* Demarshall::dataSetNumHistoryPoints(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetNumHistoryPoints");
  api_->setHistoryLengthPoints(r.id, r.int1);
  return nullptr;
}

void* Demarshall::dataGetNumHistorySeconds(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataGetNumHistorySeconds");
  r.time = api_->getHistoryLengthSeconds(r.id);
  return nullptr;
}

void* Demarshall::dataSetNumHistorySeconds(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataSetNumHistorySeconds");
  api_->setHistoryLengthSeconds(r.id, r.time);
  return nullptr;
}

void* Demarshall::dataNumDataPoints(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_STRUCT>(record, "dataNumDataPoints");
  // The count covers the entity named by id; objectType plays no part, so it needn't be set.
  r.int1 = api_->getNumberDataPoints(r.id);
  return nullptr;
}

void* Demarshall::dataUpdateHeader(PluginClientData*, void* record)
{
  static const char* const name = "dataUpdateHeader";
  auto& r = record_<PI_DATA_STRUCT>(record, name);
  // updateHeader is overloaded on the header type, so the type given to at_ also chooses the
  // operation. A wrong type would compile and would read the caller's memory as another structure.
  // Lasers can have their header read by dataGetHeader but are refused here.
  switch (r.objectType)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    api_->updateHeader(r.id, &at_<DOVeri::PIPlatformHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_BEAM:
    api_->updateHeader(r.id, &at_<DOVeri::PIBeamHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_GATE:
    api_->updateHeader(r.id, &at_<DOVeri::PIGateHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_LOB:
    api_->updateHeader(r.id, &at_<DOVeri::PILobHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    api_->updateHeader(r.id, &at_<DOVeri::PIProjectorHeader>(r.pointer1, name));
    break;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    api_->updateHeader(r.id, &at_<DOVeri::PICustomRenderingHeader>(r.pointer1, name));
    break;
  default:
    throw InvalidParameters(name);
  }
  return nullptr;
}

void* Demarshall::dataGetHeader(PluginClientData*, void* record)
{
  static const char* const name = "dataGetHeader";
  auto& r = record_<PI_DATA_STRUCT>(record, name);
  // Unlike most calls on this record, the result is not stored in int1 but returned as the pointer
  // result. The header is written directly into the caller's structure at pointer1, and a result
  // of 0 reaches the stub as null.
  switch (r.objectType)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PIPlatformHeader>(r.pointer1, name)));
  case DOVeri::PI_OBJECT_BEAM:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PIBeamHeader>(r.pointer1, name)));
  case DOVeri::PI_OBJECT_GATE:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PIGateHeader>(r.pointer1, name)));
  case DOVeri::PI_OBJECT_LASER:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PILaserHeader>(r.pointer1, name)));
  case DOVeri::PI_OBJECT_LOB:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PILobHeader>(r.pointer1, name)));
  case DOVeri::PI_OBJECT_PROJECTOR:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PIProjectorHeader>(r.pointer1, name)));
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return intResult(api_->getHeader(r.id, &at_<DOVeri::PICustomRenderingHeader>(r.pointer1, name)));
  default:
    throw InvalidParameters(name);
  }
}

void* Demarshall::dataAddDataPoint(PluginClientData*, void* record)
{
  static const char* const name = "dataAddDataPoint";
  auto& r = record_<PI_DATA_STRUCT>(record, name);
  // Only pointer2 is used, as it is for the first point in dataCreateObject. Platforms, beams,
  // gates and LOB groups take points this way; lasers, projectors and generic data are refused.
  // The outcome goes to int1, and the call itself returns null even when the operation reports a
  // failure there.
  switch (r.objectType)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    r.int1 = api_->addDataPoint(r.id, &at_<DOVeri::PIPlatformPoint>(r.pointer2, name));
    break;
  case DOVeri::PI_OBJECT_BEAM:
    r.int1 = api_->addDataPoint(r.id, &at_<DOVeri::PIBeamPoint>(r.pointer2, name));
    break;
  case DOVeri::PI_OBJECT_GATE:
    r.int1 = api_->addDataPoint(r.id, &at_<DOVeri::PIGatePoint>(r.pointer2, name));
    break;
  case DOVeri::PI_OBJECT_LOB:
    r.int1 = api_->addDataPoint(r.id, &at_<DOVeri::PILobPoint>(r.pointer2, name));
    break;
  default:
    throw InvalidParameters(name);
  }
  return nullptr;
}

void* Demarshall::dataGetDataPoint(PluginClientData*, void* record)
{
  static const char* const name = "dataGetDataPoint";
  auto& r = record_<PI_DATA_STRUCT>(record, name);
  // On entry int1 is the retrieval method. It is converted before the kind is known, but the
  // generic data case doesn't use this value and gives int1 a meaning of its own.
  const auto method = DOVeri::DOVeriRetrievalMethod_t(r.int1);
  int result = 0;
  switch (r.objectType)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
  {
    // A platform point also needs the coordinate frame it should be expressed in, so for this kind
    // pointer1 must be set. The other kinds leave pointer1 unread.
    auto& point = at_<DOVeri::PIPlatformPoint>(r.pointer2, name);
    result = api_->getDataPoint(r.id, r.time, &point, method, at_<DOVeri::PICoordReferenceFrame>(r.pointer1, name));
    break;
  }
  case DOVeri::PI_OBJECT_BEAM:
    result = api_->getDataPoint(r.id, r.time, &at_<DOVeri::PIBeamPoint>(r.pointer2, name), method);
    break;
  case DOVeri::PI_OBJECT_GATE:
    result = api_->getDataPoint(r.id, r.time, &at_<DOVeri::PIGatePoint>(r.pointer2, name), method);
    break;
  case DOVeri::PI_OBJECT_LASER:
    result = api_->getDataPoint(r.id, r.time, &at_<DOVeri::PILaserPoint>(r.pointer2, name), method);
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    result = api_->getDataPoint(r.id, r.time, &at_<DOVeri::PIProjectorPoint>(r.pointer2, name), method);
    break;
  case DOVeri::PI_OBJECT_GENERICDATA:
  {
    static const char* const generic = "dataGetDataPoint.GenericData";
    // For generic data int1 selects the form of the read: -1 asks for all points and 0 for those
    // at the given time. Any other number is refused before the output pointer is touched.
    if (r.int1 != -1 && r.int1 != 0)
      throw InvalidParameters(generic);
    // The output is a vector here, not a single point as for the other kinds, because several
    // generic data points can answer one read.
    auto& points = at_<std::vector<DOVeri::PIGenericDataPoint>>(r.pointer2, generic);
    result = r.int1 == -1 ? api_->getDataPoints(r.id, &points) : api_->getDataPoints(r.id, r.time, &points);
    break;
  }
  default:
    throw InvalidParameters(name);
  }
  // The reads answer 0 when they filled the point; the stub takes a non-null result for a failed read.
  return result != 0 ? record : nullptr;
}

// Catch-all calls

void* Demarshall::initializeScenario(PluginClientData* caller, void* record)
{
  static const char* const name = "initializeScenario";
  auto& r = catchAll_(record, name);
  // One call serves two purposes, told apart by the strings. Without any string it is a question,
  // answered with 1 or 0 in ints[0]; with at least one it starts the initialization.
  if (r.strings.empty())
  {
    r.ints[0] = api_->isScenarioInitialized() ? 1 : 0;
    return nullptr;
  }
  // The counts are given in the order ints, doubles, pointers, strings. This check has to follow
  // the branch above, since the question comes without the string that is demanded here.
  require_(r, 3, 0, 0, 1, name);
  // ints[0] is narrowed to unsigned short, so it has to lie between 0 and 65535 to arrive
  // unchanged. ints[2] is a flag for which any number but 0 means true. The calling plug-in goes
  // along as the last argument.
  api_->initializeScenario(r.strings[0], static_cast<unsigned short>(r.ints[0]),
                           DOVeri::PINetworkProtocol_t(r.ints[1]), r.ints[2] != 0, caller);
  return nullptr;
}

void* Demarshall::dataOriginAlt(PluginClientData*, void* record)
{
  static const char* const name = "dataOriginAlt";
  auto& r = catchAll_(record, name);
  const uint32_t selector = selector_(r);
  // The range is checked first, so the default branch below can stand for selector 7 alone. Adding
  // an operation means raising this limit and giving 7 a case of its own.
  if (selector > 7)
    throw InvalidParameters(name);
  auto& d = r.doubles;
  switch (selector)
  {
  case 0:
    // The reads demand a double too, because the answer is written into an element that the caller
    // must have provided; the handler doesn't enlarge the list.
    require_(r, 0, 1, 0, 0, name);
    d[0] = api_->getAltitudeOrigin();
    break;
  case 1:
    require_(r, 0, 1, 0, 0, name);
    api_->setAltitudeOrigin(d[0]);
    break;
  case 2:
    // Latitude, longitude and altitude are set together in one operation, in that order. Selector
    // 3 also takes three doubles, but as the tangent plane offsets.
    require_(r, 0, 3, 0, 0, name);
    api_->setOriginLLA(d[0], d[1], d[2]);
    break;
  case 3:
    require_(r, 0, 3, 0, 0, name);
    api_->setTangentPlaneOffsets(d[0], d[1], d[2]);
    break;
  case 4:
    require_(r, 0, 1, 0, 0, name);
    d[0] = api_->getTangentPlaneOffsetX();
    break;
  case 5:
    require_(r, 0, 1, 0, 0, name);
    d[0] = api_->getTangentPlaneOffsetY();
    break;
  case 6:
    require_(r, 0, 1, 0, 0, name);
    d[0] = api_->getTangentPlaneAngle();
    break;
  default:
    // ints[0] holds the selector, so the result needs a second int. The frame itself goes to the
    // caller's object at pointers[0].
    require_(r, 2, 0, 1, 0, name);
    r.ints[1] = api_->getScenarioCoordReferenceFrame(&at_<DOVeri::PICoordReferenceFrame>(r.pointers[0], name));
    break;
  }
  return nullptr;
}

void* Demarshall::dataScenarioProps(PluginClientData*, void* record)
{
  // A row holds the least number of ints, doubles, pointers and strings, then the operation's name
  // for failure messages. The selector is the row's index, so the rows must stay in the order of
  // the branches below; a new operation belongs at the end.
  static const SelectorCheck checks[] = {
    {1, 0, 0, 1, "getScenarioFileName"},
    {1, 0, 0, 1, "setScenarioFileName"},
    {1, 0, 1, 0, "commitObject"},
  };
  auto& r = catchAll_(record, "dataScenarioProps");
  // The check against the row comes before the branches, which is why they can use strings[0] and
  // pointers[0] directly. Reading the file name also needs a string, as the answer replaces the
  // caller's.
  const uint32_t selector = checkSelector_(r, "dataScenarioProps", checks);
  if (selector == 0)
    r.strings[0] = api_->getScenarioFileName();
  else if (selector == 1)
    api_->setScenarioFileName(r.strings[0]);
  else
    api_->commitObject(at_<uint64_t>(r.pointers[0], FailureName("dataScenarioProps", checks[2].operation)));
  return nullptr;
}

void* Demarshall::dataRemoveObject(PluginClientData*, void* record)
{
  static const char* const name = "dataRemoveObject";
  auto& r = catchAll_(record, name);
  // This call has no selector: ints[0] is a plain flag handed to the removal, where any number but
  // 0 means true.
  require_(r, 1, 0, 1, 0, name);
  api_->removeEntity(at_<uint64_t>(r.pointers[0], name), r.ints[0] != 0);
  return nullptr;
}

void* Demarshall::dataDeleteObject(PluginClientData*, void* record)
{
  static const char* const name = "dataDeleteObject";
  auto& r = catchAll_(record, name);
  // The check is done in two steps. The first makes sure that ints[0] can be read, and the second
  // demands the pointer and the string once the selector is known to be 0, the one operation this
  // call has.
  require_(r, 2, 0, 0, 0, name);
  if (r.ints[0] != 0)
    throw InvalidParameters(name);
  require_(r, 2, 0, 1, 1, name);
  r.ints[1] = api_->deleteGenericData(at_<uint64_t>(r.pointers[0], name), r.strings[0]);
  return nullptr;
}

void* Demarshall::dataAlias(PluginClientData*, void* record)
{
  static const char* const name = "dataAlias";
  auto& r = catchAll_(record, name);
  // The needs common to both operations are checked before the selector is read. The counts are
  // minimums, so a record with two ints passes here and again in the stricter check for selector
  // 1.
  require_(r, 1, 0, 1, 1, name);
  const uint32_t selector = selector_(r);
  if (selector > 1)
    throw InvalidParameters(name);
  // Setting an alias reports its result in ints[1], so it needs an int more than reading one,
  // which answers in strings[0].
  if (selector == 1)
    require_(r, 2, 0, 1, 1, name);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  if (selector == 0)
    r.strings[0] = api_->getObjectAlias(id);
  else
    r.ints[1] = api_->setObjectAlias(id, r.strings[0]);
  return nullptr;
}

void* Demarshall::originalId(PluginClientData*, void* record)
{
  static const char* const name = "originalId";
  auto& r = catchAll_(record, name);
  // 0 is the only operation. From here on failures carry the operation's name as well as the
  // call's.
  if (r.ints[0] != 0)
    throw InvalidParameters(name);
  const FailureName failure(name, "getoriginalId");
  require_(r, 1, 0, 2, 0, failure);
  const uint64_t id = at_<uint64_t>(r.pointers[0], failure);
  // Both pointers are resolved before the lookup, so the answer has a place to go by the time it
  // is fetched. The first is the id asked about and the second the caller's variable for the
  // original id.
  uint64_t& original = at_<uint64_t>(r.pointers[1], failure);
  original = api_->getOriginalId(id);
  return nullptr;
}

void* Demarshall::dataFind(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {1, 0, 2, 0, "findObjectsByOriginalID"},
    {3, 0, 1, 1, "findObject"},
  };
  auto& r = catchAll_(record, "dataFind");
  const uint32_t selector = checkSelector_(r, "dataFind", checks);
  const FailureName name("dataFind", checks[selector].operation);
  // pointers[0] changes its meaning with the selector: the original id to look for in the first
  // operation, the list to fill in the second. The first returns nothing but the list, while
  // findObject also puts a result in ints[1] and takes the kind from ints[2].
  if (selector == 0)
    api_->findObjectsByOriginalID(at_<uint64_t>(r.pointers[0], name), &at_<IdList>(r.pointers[1], name));
  else
    r.ints[1] = api_->findObject(DOVeri::PIScenarioObjectType_t(r.ints[2]), r.strings[0],
                                 &at_<IdList>(r.pointers[0], name));
  return nullptr;
}

void* Demarshall::dataAddDataPoints(PluginClientData*, void* record)
{
  static const char* const name = "dataAddDataPoints";
  auto& r = catchAll_(record, name);
  // One pointer is enough for the two forms that carry an id with each point. The form for a
  // single entity needs a second one and checks for it in its own case.
  require_(r, 2, 0, 1, 0, name);
  auto& p = r.pointers;
  // The containers go on as they came: the operations answer a null or empty one themselves.
  switch (selector_(r))
  {
  // The selector tells which container type the untyped pointer had on the caller's side. The cast
  // must name exactly that type: a vector of pairs and a multimap hold the same ids and points but
  // are laid out differently.
  case 0:
    require_(r, 2, 0, 2, 0, name);
    r.ints[1] =
      api_->addDataPoints(at_<uint64_t>(p[0], name), static_cast<const std::vector<DOVeri::PIPlatformPoint>*>(p[1]));
    break;
  case 1:
    r.ints[1] =
      api_->addDataPoints(static_cast<const std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>>*>(p[0]));
    break;
  case 2:
    r.ints[1] = api_->addDataPoints(static_cast<const std::multimap<unsigned long, DOVeri::PIPlatformPoint>*>(p[0]));
    break;
  default:
    throw InvalidParameters(name);
  }
  return nullptr;
}

void* Demarshall::dataGetTargets(PluginClientData*, void* record)
{
  static const char* const name = "dataGetTargets";
  auto& r = record_<PI_DATA_CATCHALL>(record, name);
  // There is no selector and no int is asked for. dataGetTargets, dataGetStates and dataGetColors
  // share this layout: the id and the caller's vector as pointers, two doubles to limit the read.
  // They differ in the second member of the vector's pairs, an id, a bool or an unsigned colour.
  require_(r, 0, 2, 2, 0, name);
  api_->getTargets(at_<uint64_t>(r.pointers[0], name), r.doubles[0], r.doubles[1],
                   &at_<std::vector<std::pair<double, unsigned long>>>(r.pointers[1], name));
  return nullptr;
}

void* Demarshall::dataGetStates(PluginClientData*, void* record)
{
  static const char* const name = "dataGetStates";
  auto& r = record_<PI_DATA_CATCHALL>(record, name);
  // Same layout as dataGetTargets; there is no result code, so the caller sees the outcome in its
  // vector of times and states.
  require_(r, 0, 2, 2, 0, name);
  api_->getStates(at_<uint64_t>(r.pointers[0], name), r.doubles[0], r.doubles[1],
                  &at_<std::vector<std::pair<double, bool>>>(r.pointers[1], name));
  return nullptr;
}

void* Demarshall::dataGetColors(PluginClientData*, void* record)
{
  static const char* const name = "dataGetColors";
  auto& r = record_<PI_DATA_CATCHALL>(record, name);
  require_(r, 0, 2, 2, 0, name);
  api_->getColors(at_<uint64_t>(r.pointers[0], name), r.doubles[0], r.doubles[1],
                  &at_<std::vector<std::pair<double, unsigned int>>>(r.pointers[1], name));
  return nullptr;
}

void* Demarshall::dataGetPlatformScale(PluginClientData*, void* record)
{
  static const char* const name = "dataGetPlatformScale";
  auto& r = record_<PI_DATA_CATCHALL>(record, name);
  // The three scales come back through pointers[1] to pointers[3], so no doubles are needed.
  // dataSetPlatformScale is built the other way round, with the scales in doubles and the id as
  // its only pointer.
  require_(r, 0, 0, 4, 0, name);
  auto& p = r.pointers;
  api_->getPlatformScale(at_<uint64_t>(p[0], name), &at_<double>(p[1], name), &at_<double>(p[2], name),
                         &at_<double>(p[3], name));
  return nullptr;
}

void* Demarshall::dataSetPlatformScale(PluginClientData*, void* record)
{
  static const char* const name = "dataSetPlatformScale";
  auto& r = record_<PI_DATA_CATCHALL>(record, name);
  require_(r, 0, 3, 1, 0, name);
  api_->setPlatformScale(at_<uint64_t>(r.pointers[0], name), r.doubles[0], r.doubles[1], r.doubles[2]);
  return nullptr;
}

void* Demarshall::dataEntityInterpPos(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {2, 0, 1, 0, "get"},
    {2, 0, 1, 0, "set"},
  };
  auto& r = catchAll_(record, "dataEntityInterpPos");
  const uint32_t selector = checkSelector_(r, "dataEntityInterpPos", checks);
  const uint64_t id = at_<uint64_t>(r.pointers[0], FailureName("dataEntityInterpPos", checks[selector].operation));
  // ints[1] is the output of the read and the input of the set, which is why both rows ask for two
  // ints. The bool travels as 1 or 0, and a set treats any number but 0 as true.
  if (selector == 0)
    r.ints[1] = api_->getEntityInterpolatePosition(id) ? 1 : 0;
  else
    api_->setEntityInterpolatePosition(id, r.ints[1] != 0);
  return nullptr;
}

void* Demarshall::dataOriOffset(PluginClientData*, void* record)
{
  // Even selectors read and odd ones set, first for platforms and then for objects in general. All
  // rows need the same counts, as the offset travels in the caller's point in either direction.
  static const SelectorCheck checks[] = {
    {1, 0, 2, 0, "getPlat"},
    {1, 0, 2, 0, "setPlat"},
    {1, 0, 2, 0, "getObj"},
    {1, 0, 2, 0, "setObj"},
  };
  auto& r = catchAll_(record, "dataOriOffset");
  const uint32_t selector = checkSelector_(r, "dataOriOffset", checks);
  const FailureName name("dataOriOffset", checks[selector].operation);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  // A reference into the caller's memory: the reads assign to it and so deliver the answer, and
  // the sets pass it on. A copy here would lose the result of the reads.
  auto& offset = at_<DOVeri::PIPoint>(r.pointers[1], name);
  switch (selector)
  {
  case 0:
    offset = api_->getPlatformOrientationOffset(id);
    break;
  case 1:
    api_->setPlatformOrientationOffset(id, offset);
    break;
  case 2:
    offset = api_->getObjectOrientationOffset(id);
    break;
  default:
    api_->setObjectOrientationOffset(id, offset);
    break;
  }
  return nullptr;
}

void* Demarshall::dataAzElOffset(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {1, 1, 1, 0, "getAzimuthOffset"},
    {1, 1, 1, 0, "setAzimuthOffset"},
    {1, 1, 1, 0, "getElevationOffset"},
    {1, 1, 1, 0, "setElevationOffset"},
  };
  auto& r = catchAll_(record, "dataAzElOffset");
  const uint32_t selector = checkSelector_(r, "dataAzElOffset", checks);
  const uint64_t id = at_<uint64_t>(r.pointers[0], FailureName("dataAzElOffset", checks[selector].operation));
  // The angle is likewise a reference into the record, so assigning to it in the two reads is what
  // returns the value. It is passed on with no change of unit.
  auto& angle = r.doubles[0];
  switch (selector)
  {
  case 0:
    angle = api_->getAzimuthOffset(id);
    break;
  case 1:
    api_->setAzimuthOffset(id, angle);
    break;
  case 2:
    angle = api_->getElevationOffset(id);
    break;
  default:
    api_->setElevationOffset(id, angle);
    break;
  }
  return nullptr;
}

void* Demarshall::dataPlatformRcs(PluginClientData*, void* record)
{
  // In the first pair the set comes before the get, the reverse of the pairs that follow. The
  // numbers are what the caller sends, so the rows and cases can't be sorted into a uniform order
  // on this side alone.
  static const SelectorCheck checks[] = {
    {1, 0, 1, 1, "setPlatformRCSPatternFileName"},
    {1, 0, 1, 1, "getPlatformRCSPatternFileName"},
    {2, 0, 1, 0, "getRCSPolarization"},
    {2, 0, 1, 0, "setRCSPolarization"},
    {1, 1, 1, 0, "getRCSFrequency"},
    {1, 1, 1, 0, "setRCSFrequency"},
    {2, 4, 1, 0, "getRCSdB"},
  };
  auto& r = catchAll_(record, "dataPlatformRcs");
  const uint32_t selector = checkSelector_(r, "dataPlatformRcs", checks);
  const uint64_t id = at_<uint64_t>(r.pointers[0], FailureName("dataPlatformRcs", checks[selector].operation));
  auto& i = r.ints;
  auto& d = r.doubles;
  switch (selector)
  {
  case 0:
    api_->setPlatformRCSPatternFileName(id, r.strings[0]);
    break;
  case 1:
    r.strings[0] = api_->getPlatformRCSPatternFileName(id);
    break;
  case 2:
    i[1] = api_->getRCSPolarization(id);
    break;
  case 3:
    api_->setRCSPolarization(id, PIORVANE::PIAntennaPolarity_t(i[1]));
    break;
  case 4:
    d[0] = api_->getRCSFrequency(id);
    break;
  case 5:
    // The frequency travels as a double and is narrowed to float here, so a value that is read
    // back may differ in its last digits from the one that was set.
    api_->setRCSFrequency(id, float(d[0]));
    break;
  default:
    // doubles[0] is reserved for the answer, so the three inputs start at doubles[1]. That makes
    // four doubles in the row for an operation that takes three.
    d[0] = api_->getRCSdB(id, d[1], d[2], d[3], PIORVANE::PIAntennaPolarity_t(i[1]));
    break;
  }
  return nullptr;
}

void* Demarshall::dataPreAuthCallback(PluginClientData* caller, void* record)
{
  // The two registrations answer with a pointer and need one int for the selector. The two
  // removals report an int in ints[1] and therefore ask for two.
  static const SelectorCheck checks[] = {
    {1, 0, 4, 0, "addPreAuth"},
    {2, 0, 1, 0, "removePreAuth"},
    {1, 0, 2, 0, "regCBEntityStatus"},
    {2, 0, 1, 0, "removeCBEntityStatus"},
  };
  using PreAuthorize = int (*)(unsigned long, DOVeri::PIPlatformPoint*, void*);
  auto& r = catchAll_(record, "dataPreAuthCallback");
  const uint32_t selector = checkSelector_(r, "dataPreAuthCallback", checks);
  auto& p = r.pointers;
  switch (selector)
  {
  case 0:
  {
    const uint64_t id = at_<uint64_t>(p[1], FailureName("dataPreAuthCallback", checks[0].operation));
    // pointers[0] is the output, which is why the inputs start at pointers[1] with the address of
    // the id. The function pointer travels as an untyped pointer and gets its signature back here;
    // it must match the caller's function exactly. pointers[3] is handed through without being
    // looked at.
    p[0] = api_->regCBPreAuthorizePlatformData(caller, id, reinterpret_cast<PreAuthorize>(p[2]), p[3]);
    break;
  }
  case 1:
    // Takes the value that the registration left in pointers[0], so the caller has to keep it for
    // as long as the callback is registered.
    r.ints[1] = api_->removeCBPreAuthorize(p[0]);
    break;
  case 2:
    // Here pointers[1] is the address of a callback object of the caller, not an id or a plain
    // function. The handle for the later removal again replaces pointers[0].
    p[0] = api_->regCBEntityStatus(
      caller, &at_<PIORVANE::EntityStatusCallback>(p[1], FailureName("dataPreAuthCallback", checks[2].operation)));
    break;
  default:
    r.ints[1] = api_->removeCBEntityStatus(p[0]);
    break;
  }
  return nullptr;
}

void* Demarshall::dataFlushEntityData(PluginClientData*, void* record)
{
  static const char* const name = "dataFlushEntityData";
  auto& r = catchAll_(record, name);
  // As in originalId, 0 is the only operation, and it is tested before the counts because the
  // failure name used for them includes the operation.
  if (r.ints[0] != 0)
    throw InvalidParameters(name);
  const FailureName failure(name, "flushEntityData");
  require_(r, 3, 0, 1, 0, failure);
  // The slots are split by direction: ints[2] brings in what to flush, and ints[1] takes the
  // result.
  r.ints[1] = api_->flushEntityData(at_<uint64_t>(r.pointers[0], failure), DOVeri::FlushType(r.ints[2]));
  return nullptr;
}

void* Demarshall::dataGetDataRange(PluginClientData*, void* record)
{
  // The row number picks the branch in the switch below, so both must keep the same order.
  // Platform data asks for a third pointer, the coordinate frame; the other rows need just the id
  // and the output vector.
  static const SelectorCheck checks[] = {
    {2, 2, 3, 0, "PlatformData"},
    {2, 2, 2, 0, "BeamData"},
    {2, 2, 2, 0, "GateData"},
    {2, 2, 2, 0, "LaserData"},
    {2, 2, 2, 0, "LaserWidth"},
    {2, 2, 2, 0, "LaserMaxRange"},
    {2, 2, 2, 0, "LaserOffsets"},
    {2, 2, 2, 0, "LobGroupData"},
    {2, 2, 2, 0, "LobGroupDrawStyles"},
    {2, 2, 2, 0, "ProjectorData"},
    {2, 2, 2, 0, "CalculatedVelocityTimes"},
    {2, 2, 2, 0, "CalculatedOrientationTimes"},
    {2, 2, 2, 0, "WorkedOutMarks"},
  };
  auto& r = catchAll_(record, "dataGetDataRange");
  const uint32_t selector = checkSelector_(r, "dataGetDataRange", checks);
  const FailureName name("dataGetDataRange", checks[selector].operation);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  const double begin = r.doubles[0];
  const double end = r.doubles[1];
  // Left untyped because the element type depends on the selector. Each case gives it the vector
  // type that belongs to its operation, and for getDataPoints that type also chooses the overload.
  void* out = r.pointers[1];
  // A reference, so that the assignment in each case writes the result into the record. Nothing is
  // copied back after the switch.
  auto& result = r.ints[1];
  switch (selector)
  {
  case 0:
  {
    auto& points = at_<std::vector<DOVeri::PIPlatformPoint>>(out, name);
    // For selector 0, pointers[0] is the id, pointers[1] the vector and pointers[2] the frame in
    // which the points are wanted, like pointer1 in dataGetDataPoint.
    result = api_->getDataPoints(id, begin, end, &points, at_<DOVeri::PICoordReferenceFrame>(r.pointers[2], name));
    break;
  }
  case 1:
    result = api_->getDataPoints(id, begin, end, &at_<std::vector<DOVeri::PIBeamPoint>>(out, name));
    break;
  case 2:
    result = api_->getDataPoints(id, begin, end, &at_<std::vector<DOVeri::PIGatePoint>>(out, name));
    break;
  case 3:
    result = api_->getDataPoints(id, begin, end, &at_<std::vector<DOVeri::PILaserPoint>>(out, name));
    break;
  case 4:
    result = api_->getLaserWidths(id, begin, end, &at_<std::vector<std::pair<double, int>>>(out, name));
    break;
  case 5:
    result = api_->getLaserMaxRange(id, begin, end, &at_<std::vector<std::pair<double, double>>>(out, name));
    break;
  case 6:
    result = api_->getLaserOffsets(id, begin, end, &at_<std::vector<DOVeri::PILaserOffset>>(out, name));
    break;
  case 7:
    result = api_->getDataPoints(id, begin, end, &at_<std::vector<DOVeri::PILobPoint>>(out, name));
    break;
  case 8:
    result = api_->getLobGroupDrawStyles(id, begin, end, &at_<std::vector<DOVeri::PILobDrawStyle>>(out, name));
    break;
  case 9:
    result = api_->getDataPoints(id, begin, end, &at_<std::vector<DOVeri::PIProjectorPoint>>(out, name));
    break;
  case 10:
    result = api_->getCalculatedVelocityTimes(id, begin, end, &at_<std::vector<double>>(out, name));
    break;
  case 11:
    result = api_->getCalculatedOrientationTimes(id, begin, end, &at_<std::vector<double>>(out, name));
    break;
  // The table has 13 rows, so this branch stands for selector 12. A row added at the end needs a
  // case of its own, or it would be answered with marks.
  default:
    result = api_->getWorkedOutMarks(id, begin, end, &at_<std::vector<std::pair<double, int>>>(out, name));
    break;
  }
  return nullptr;
}

}
