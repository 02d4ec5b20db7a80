/*
 * Carries changes and creations of parsed entities through to the host. An original id is stored
 * on the entity first and written into the host header only if the entity is already there. Beams
 * and gates are made by one pattern: ask the append resolver, else create, record the id, flush,
 * restate the drawn state, then add the first point. The classes that hold a Transfer reference do
 * not own it, so it must outlive them.
 */
#include "plugins/filereader/asireader/Entities.h"

#include "pluginapi/DOVeriEntities.h"
#include "plugins/filereader/asi/BaseParser.h"
#include "plugins/filereader/asi/Resolver.h"
#include "plugins/filereader/asireader/Transfer.h"

namespace AsiReader
{

namespace
{

/// Sends again whether a beam or gate just made is drawn from its first point on: the host stores that
/// with the entity it makes, and the flush of the new entity's data that follows takes it away.
void transmitStartState(FileReaderPlugin::Transfer& transfer, uint64_t id, double time, bool drawn)
{
  transfer.setStatus(id, drawn ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, time);
}

}

PlatformEntity::PlatformEntity(const DOVeri::PICoordReferenceFrame& frame, FileReaderPlugin::Transfer& transfer)
  : AsiInterface::PlatformEntity(frame),
    transfer_(transfer)
{
}

void PlatformEntity::setOriginalId(uint64_t id)
{
  // Stored even when the host has no such platform yet, so the entity has the right id whenever it
  // is asked for it.
  EntityAdapter::setOriginalId(id);
  if (!doesExist())
    return;
  // These values only construct the header; getHeader then fills it from the host, so that the
  // update below changes nothing but the original id.
  DOVeri::PIPlatformHeader header("Unknown", 0, "UnknownV.png");
  transfer_.getHeader(uniqueId(), &header);
  // An unchanged id costs no update call.
  if (header.originalID == id)
    return;
  header.originalID = id;
  transfer_.updateHeader(uniqueId(), &header);
}

BeamEntity::BeamEntity(uint64_t hostId, FileReaderPlugin::Transfer& transfer)
  : AsiInterface::BeamEntity(hostId),
    transfer_(transfer)
{
}

void BeamEntity::setOriginalId(uint64_t id)
{
  EntityAdapter::setOriginalId(id);
  // Unlike the other entities, a beam keeps its own header. That copy is changed even before the
  // beam is in the host, and it is the copy, not a header read back from the host, that is sent.
  DOVeri::PIBeamHeader beamHeader;
  header(beamHeader);
  beamHeader.originalID = id;
  setHeader(beamHeader);
  if (doesExist())
    transfer_.updateHeader(uniqueId(), &beamHeader);
}

int BeamEntity::transmitSetAntennaInfo()
{
  // These cases are tested before existence, so a beam without an antenna gives 0 even when it is
  // not in the host yet.
  if (transfer_.runningInLintra() || transfer_.runningInLintra10() || patternName() == PIORVANE::PI_ANTNAME_NONE)
    return 0;
  if (!doesExist())
    return 1;
  return transfer_.setAntennaInfo(uniqueId(), patternName(), algorithm(), polarity(), patternFile(), gain(),
                                  peakPower(), frequency());
}

uint64_t BeamEntity::transmitCreateBeam(AsiInterface::BaseParser* parser, uint64_t hostUniqueId,
                                        AsiInterface::Resolver* resolver, const DOVeri::PIBeamHeader& header,
                                        const DOVeri::PIBeamPoint& point, bool flag)
{
  // Without a resolver the id is 0, which leads to creation. An id found there means the beam is
  // already in the host, and it is marked as merging so that later steps can leave it as it is, as
  // transmitArepsPattern does.
  uint64_t id = resolver ? resolver->getBeamId(hostUniqueId, asiId(), header) : 0;
  if (id != 0)
    setMerging(true);
  else
  {
    id = transfer_.createBeam(hostUniqueId, &header, &point, flag);
    if (id == 0)
      return 0;
    // Reached only with a real id, since a failed creation has already returned 0.
    if (resolver)
      resolver->setBeamId(hostUniqueId, asiId(), header, id);
    // The flush clears the new beam's data, so both the drawn state and the first point must come
    // after it. A merged beam never gets here and keeps its data.
    transfer_.flushEntityData(id, DOVeri::FLUSH_RECURSIVE);
    transmitStartState(transfer_, id, point.time, flag);
  }
  // Target beams get no data point. Other beams get it whether they were created or merged.
  if (header.beamType != DOVeri::PI_BEAMTYPE_TARGET)
    transmitAddDataPoint(parser, id, point);
  return id;
}

int BeamEntity::transmitAddDataPoint(AsiInterface::BaseParser* parser, uint64_t uniqueId,
                                     const DOVeri::PIBeamPoint& point)
{
  const int result = transfer_.addDataPoint(uniqueId, &point);
  // The parser may be null, and then the failure shows only in the result. In transmitCreateBeam a
  // failed point does not undo the beam: its id is still returned.
  if (result != 0 && parser)
    parser->setMessage(ZADezuri::NOTIFY_WARN, "Failed to add Beam data; check console for error messages");
  return result;
}

int BeamEntity::transmitArepsPattern()
{
  if (!doesExist())
    return 1;
  // A merging beam keeps the propagation files it has in the host.
  const std::vector<std::string> files = arepsFilenames();
  if (isMerging() || files.empty())
    return 0;
  return transfer_.rfpropSetInputFiles(uniqueId(), &files);
}

int BeamEntity::transmitSetTarget(uint64_t beamUniqueId, uint64_t targetUniqueId, double time)
{
  transfer_.setTarget(beamUniqueId, targetUniqueId, time);
  return 0;
}

GateEntity::GateEntity(uint64_t hostId, FileReaderPlugin::Transfer& transfer)
  : AsiInterface::GateEntity(hostId),
    transfer_(transfer)
{
}

void GateEntity::setOriginalId(uint64_t id)
{
  EntityAdapter::setOriginalId(id);
  if (!doesExist())
    return;
  // The placeholders serve only to construct the header. It is read from the host first so that
  // the gate's other fields go back as they were; here the update is sent even when the id is the
  // same.
  DOVeri::PIGateHeader header("UNKNOWN", 0, static_cast<DOVeri::PIGateType_t>(0));
  transfer_.getHeader(uniqueId(), &header);
  header.originalID = id;
  transfer_.updateHeader(uniqueId(), &header);
}

uint64_t GateEntity::transmitCreateGate(AsiInterface::BaseParser* parser, uint64_t hostUniqueId,
                                        AsiInterface::Resolver* resolver, const DOVeri::PIGateHeader& header,
                                        const DOVeri::PIGatePoint& point, bool flag)
{
  // The same steps as for a beam, in the same order and for the same reasons, except that the
  // first point is added for every type of gate.
  uint64_t id = resolver ? resolver->getGateId(hostUniqueId, asiId(), header) : 0;
  if (id != 0)
    setMerging(true);
  else
  {
    id = transfer_.createGate(hostUniqueId, &header, &point, flag);
    if (id == 0)
      return 0;
    if (resolver)
      resolver->setGateId(hostUniqueId, asiId(), header, id);
    // Must stay ahead of the start state and the first point, which it would otherwise remove.
    transfer_.flushEntityData(id, DOVeri::FLUSH_RECURSIVE);
    transmitStartState(transfer_, id, point.time, flag);
  }
  transmitAddDataPoint(parser, id, point);
  return id;
}

int GateEntity::transmitAddDataPoint(AsiInterface::BaseParser* parser, uint64_t uniqueId,
                                     const DOVeri::PIGatePoint& point)
{
  const int result = transfer_.addDataPoint(uniqueId, &point);
  if (result != 0 && parser)
    parser->setMessage(ZADezuri::NOTIFY_WARN, "Failed to add Gate data; check console for error messages");
  return result;
}

CustomRenderingEntity::CustomRenderingEntity(uint64_t hostId, const std::string& name,
                                             FileReaderPlugin::Transfer& transfer)
  : AsiInterface::CustomRenderingEntity(hostId, name),
    transfer_(transfer)
{
}

void CustomRenderingEntity::setOriginalId(uint64_t id)
{
  EntityAdapter::setOriginalId(id);
  if (!doesExist())
    return;
  DOVeri::PICustomRenderingHeader header("Unknown", "", 0);
  transfer_.getHeader(uniqueId(), &header);
  // As for platforms, a header that already holds the id is not sent again.
  if (header.originalId == id)
    return;
  header.originalId = id;
  transfer_.updateHeader(uniqueId(), &header);
}

void LobEntity::setOriginalId(uint64_t id)
{
  EntityAdapter::setOriginalId(id);
  if (!doesExist())
    return;
  // The group's header is also read before it is written, so that only the original id differs in
  // what goes back.
  DOVeri::PILobHeader header("", 0, static_cast<DOVeri::PILobType_t>(2));
  DOVeri::getHeader(uniqueId(), &header);
  header.originalID = id;
  DOVeri::updateHeader(uniqueId(), &header);
}

}
