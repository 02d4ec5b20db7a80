#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "extensions/labelcontent/labels/Interpreter.h"

/// Answers every label script with "abc" and keeps what each run was given.
class RecordingInterpreter : public Orvane::LabelContent::Interpreter
{
public:
  /// What one run was given.
  struct Run
  {
    double time;
    uint64_t id;
    std::string pointText;
    std::string script;
  };

  std::string interpret(double time, uint64_t id, const std::string& pointText, const std::string& script) override
  {
    runs.push_back({time, id, pointText, script});
    return "abc";
  }

  std::vector<Run> runs;
};
