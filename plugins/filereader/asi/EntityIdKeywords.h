#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class Entity;
class ScenarioProvider;

/// What sets one entity-declaring keyword apart from the others; the rows are in EntityIdKeywords.cpp.
struct EntityIdRow
{
  const std::string& keyword;
  /// The tokens of a line, the keyword included.
  size_t tokens;
  /// The entity the new one is attached to; null when the file has none of that id.
  Entity* (*host)(ScenarioProvider& scenario, uint64_t hostId);
  /// The error when the host is not there.
  const char* missingHost;
  /// The error when the entity's id is not a number.
  const char* badId;
  /// The error when the id names an entity already.
  const char* idUsed;
  /// The parse-time entity attached to the host; the laser also takes its name from the line.
  Entity* (*create)(ScenarioProvider& scenario, uint64_t hostId, const std::vector<std::string_view>& tokens);
};

/**
 * Declares an entity attached to another under its file id:
 * "<keyword> <host id> <id>" (a laser adds its name). The host must be
 * declared before and the id free; every check reports its row's error. Its
 * stage 1 stays on the reader thread, as later lines of the file name the
 * entity.
 */
template <const EntityIdRow& Row>
class EntityIdKeyword : public BaseParser
{
public:
  explicit EntityIdKeyword(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  /// The entity's file id.
  uint64_t id_ = 0;
};

extern const EntityIdRow BEAM_ID_ROW;
extern const EntityIdRow GATE_ID_ROW;
extern const EntityIdRow LOB_ID_ROW;
extern const EntityIdRow LASER_ID_ROW;

/// Declares a beam of a platform under its file id.
using BeamId = EntityIdKeyword<BEAM_ID_ROW>;
/// Declares a gate of a beam under its file id.
using GateId = EntityIdKeyword<GATE_ID_ROW>;
/// Declares a line-of-bearing group of a platform under its file id.
using LobId = EntityIdKeyword<LOB_ID_ROW>;
/// Declares a named laser of a platform under its file id.
using LaserId = EntityIdKeyword<LASER_ID_ROW>;

}
