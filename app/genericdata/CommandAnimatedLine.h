#pragma once

#include <string>
#include "app/genericdata/LineCommand.h"
#include "app/genericdata/LineStyle.h"

namespace kelVis { class EntityNode; class ScenarioManager; }

namespace Orvane::Plugin {

/// One entry of an animated line's timeline: the look and the target.
struct AnimatedLineData : LineStyle
{
  /// Target by id; 0 for none. Resolving a target by name caches its id here.
  mutable uint64_t entityId = 0;
  /// Target by name.
  std::string entityName;

  bool setEntityId(const std::string& text);
  /// Any text; always true.
  bool setEntityName(const std::string& text)
  {
    entityName = text;
    return true;
  }
  /// The target's entity node, or null.
  kelVis::EntityNode* findTarget(kelVis::ScenarioManager& scenarioManager, const kelData::DataStore& store) const;
  /// Writes "ORVANE_AnimatedLine: Invalid <token> token <value>".
  void printWarning(const std::string& token, const std::string& value) const;
};

/// "ORVANE_AnimatedLine": animated lines from the entity that carries the generic data to a target
/// entity, each following its timeline of entries.
class CommandAnimatedLine : public LineCommand<AnimatedLineData>
{
public:
  typedef AnimatedLineData Data;

  CommandAnimatedLine(kelVis::ScenarioManager& scenarioManager, kelData::DataStore& store);

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void update(double time) override;

  /// Fills the record from the value; false when the value holds no token.
  bool parseAnimatedLine_(const std::string& value, Data& record) const;

private:
  void updateLine_(AnimatedLine& line, double time, uint64_t hostId);

  kelVis::ScenarioManager& scenarioManager_;
};


}
