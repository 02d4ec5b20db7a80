/*
 * Answers a plug-in's queries for flags and parameters from two containers fixed at construction,
 * so a test can start the plug-in without a real command line.
 */
#pragma once

// A command line for the plug-in's start-up: the given flags set and parameters valued, nothing else.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PICommandLine.h"

namespace FileWriterTest
{

class Arguments : public PIApp::CommandLineArguments
{
public:
  Arguments(std::set<std::string> flags = {}, std::map<std::string, std::string> parameters = {})
    : flags_(std::move(flags)), parameters_(std::move(parameters))
  {
  }
  bool isFlagSet(const std::string& name) const override { return flags_.count(name) != 0; }
  std::string getParameter(const std::string& name) const override
  {
    // A parameter that was not given reads as an empty string, so a caller cannot tell it from one
    // given with an empty value.
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? std::string() : found->second;
  }
  std::vector<std::string> getVector(const std::string&) const override { return {}; }
  std::vector<std::string> compatibilityParams() const override { return {}; }
  std::vector<std::string> commandLine() const override { return {}; }

private:
  std::set<std::string> flags_;
  std::map<std::string, std::string> parameters_;
};

}
