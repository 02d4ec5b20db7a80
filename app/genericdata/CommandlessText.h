#pragma once

#include <map>
#include <string>
#include "app/genericdata/TextCommand.h"

namespace Orvane::Plugin {

/// The line of one key of the scenario's generic data that is no command: "key: value" over time.
/// The manager draws every line.
class CommandlessText : public TextCommand
{
public:
  explicit CommandlessText(kelData::DataStore& store);

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& key,
               const std::string& arguments) override;
  void remove(uint64_t) override {}
  void update(double) override {}
  void clearStorage() override;
  void setShow(bool) override {}

  const std::string& key() const { return key_; }
  /// The line in force at `time`; empty for none.
  std::string lineAt(double time) const;

private:
  kelData::DataStore& store_;
  std::string key_;
  std::map<double, std::string> lines_;
};

}
