#pragma once

#include <cstdint>
#include <string>

namespace Orvane { namespace LabelContent {

/// Runs an entity's label script and answers the line that its label shows.
class Interpreter
{
public:
  virtual ~Interpreter() = default;

  /// The line of `script` for entity `id` at `time` (seconds since the reference
  /// year); `pointText` runs first and defines the entity's current values.
  virtual std::string interpret(double time, uint64_t id, const std::string& pointText, const std::string& script) = 0;
};

} }
