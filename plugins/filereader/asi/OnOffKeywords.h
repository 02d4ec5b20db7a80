#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/asi/GateParser.h"
#include "plugins/filereader/asi/LaserParser.h"
#include "pluginapi/DOVeriTypes.h"

namespace AsiInterface
{

class ScenarioProvider;

/// What sets one on/off keyword apart from the other; the rows are in OnOffKeywords.cpp.
/// The template argument is a row, not the keyword string itself: the compiler names a string argument
/// differently from file to file, and the instantiations would not link.
struct OnOffRow
{
  const std::string& keyword;
};

/**
 * Shows (any number but 0) or hides a gate or laser (of the Parser's kind)
 * from a time on: "<keyword> <id> <time> <flag>". The time (-1 allowed) is
 * read before the entity is looked up, the flag last.
 */
template <typename Parser, const OnOffRow& Row>
class OnOffKeyword : public Parser
{
public:
  explicit OnOffKeyword(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The gate's or laser's file id.
  uint64_t id() const { return id_; }
  double time() const { return time_; }
  DOVeri::PIVisibilityStatus_t state() const { return state_; }

protected:
  uint64_t id_ = 0;
  double time_ = 0.0;
  DOVeri::PIVisibilityStatus_t state_ = DOVeri::PI_STATUS_HIDDEN;

private:
  /// Reads the id of the token and finds the gate or laser; false after reporting why not.
  bool found_(std::string_view token);
};

extern const OnOffRow GATE_ON_OFF_ROW;
extern const OnOffRow LASER_ON_OFF_ROW;

/// Shows or hides a gate.
using GateOnOffCmd = OnOffKeyword<GateParser, GATE_ON_OFF_ROW>;
/// Shows or hides a laser.
using LaserOnOffCmd = OnOffKeyword<LaserParser, LASER_ON_OFF_ROW>;

}
