#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include "plugins/filereader/asi/EntityAdapter.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PICoordReferenceFrame.h"

namespace AsiInterface
{

class BaseParser;
class Resolver;

/**
 * An entity of the file attached to another one by that one's file id: a gate
 * to its beam; a laser, line-of-bearing group or custom rendering to its
 * platform. It holds the kind's name and the host id; the kinds below add
 * their own fields, read and written under the entity's lock through
 * locked_ and setLocked_.
 */
class AttachedEntity : public EntityAdapter
{
public:
  std::string typeName() const override { return typeName_; }
  /// The file id of the entity this one is attached to.
  uint64_t hostId() const { return locked_(hostId_); }
  void setHostId(uint64_t id) { setLocked_(hostId_, id); }

protected:
  /// An entity of the kind named typeName (as end-of-file reports print it) attached to the entity of hostId.
  AttachedEntity(const char* typeName, uint64_t hostId);

  /// A copy of the field, read under the entity's lock.
  template <typename Field>
  Field locked_(const Field& field) const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return field;
  }
  /// Writes the field under the entity's lock.
  template <typename Field>
  void setLocked_(Field& field, const Field& value)
  {
    std::lock_guard<std::mutex> lock(mutex_);
    field = value;
  }

private:
  const char* typeName_;
  uint64_t hostId_;
};

/// A gate of the file: the beam it is attached to and its kind. The reader side implements the host calls.
class GateEntity : public AttachedEntity
{
public:
  /// A gate attached to the beam of that file id.
  explicit GateEntity(uint64_t hostId);

  void setOriginalId(uint64_t id) override = 0;
  DOVeri::PIGateType_t type() const { return locked_(type_); }
  void setType(DOVeri::PIGateType_t type) { setLocked_(type_, type); }

  /// Creates the gate in the host (or finds it through the resolver); its host id, 0 on failure.
  virtual uint64_t transmitCreateGate(BaseParser* parser, uint64_t hostUniqueId, Resolver* resolver,
                                      const DOVeri::PIGateHeader& header, const DOVeri::PIGatePoint& point,
                                      bool flag) = 0;
  /// Adds a data point; the host's result.
  virtual int transmitAddDataPoint(BaseParser* parser, uint64_t uniqueId, const DOVeri::PIGatePoint& point) = 0;

private:
  DOVeri::PIGateType_t type_ = DOVeri::PI_GATETYPE_UNKNOWN;
};

/// A line-of-bearing group of the file: the platform it is attached to and its kind (0 until a type line).
class LobEntity : public AttachedEntity
{
public:
  /// A group attached to the platform of that file id.
  explicit LobEntity(uint64_t hostId);

  void setOriginalId(uint64_t id) override = 0;
  DOVeri::PILobType_t type() const { return locked_(type_); }
  void setType(DOVeri::PILobType_t type) { setLocked_(type_, type); }

private:
  DOVeri::PILobType_t type_ = static_cast<DOVeri::PILobType_t>(0);
};

/// A laser of the file: the platform it is attached to, the frame of its data and whether its angles are body-relative.
class LaserEntity : public AttachedEntity
{
public:
  /// A laser of that name attached to the platform of that file id.
  LaserEntity(uint64_t hostId, const std::string& name);

  void referenceFrame(DOVeri::PICoordReferenceFrame& frame) const { frame = locked_(frame_); }
  void setReferenceFrame(const DOVeri::PICoordReferenceFrame& frame) { setLocked_(frame_, frame); }
  bool bodyFlag() const { return locked_(bodyFlag_); }
  void setBodyFlag(bool value) { setLocked_(bodyFlag_, value); }

private:
  DOVeri::PICoordReferenceFrame frame_;
  bool bodyFlag_ = false;
};

/// A custom rendering of the file: the platform it is attached to (0 for none) and its name.
class CustomRenderingEntity : public AttachedEntity
{
public:
  CustomRenderingEntity(uint64_t hostId, const std::string& name);

  void setOriginalId(uint64_t id) override = 0;
};

}
