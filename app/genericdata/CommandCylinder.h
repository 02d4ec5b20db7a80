/*
 * Declares the command that owns the cylinder storage and feeds it from generic data.
 */
#pragma once

#include <memory>
#include <string>
#include "app/genericdata/TimedCommand.h"

namespace kelVis { class CylinderStorage; class ScenarioManager; }

namespace Orvane::Plugin {

/// "ORVANE_Cylinder <id>": timed cylinders and cone frustums carried by a platform.
class CommandCylinder : public TimedCommand
{
public:
  CommandCylinder(kelData::DataStore& store, kelVis::ScenarioManager& scenarioManager);
  ~CommandCylinder() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  // Leaves storage_ as it is; cylinders are dropped per platform through remove().
  void clearStorage() override {}

  kelVis::CylinderStorage& storage() const { return *storage_; }

private:
  double parseStateStartTime_(const std::string& value) const;
  double parseDouble_(const std::string& value, const std::string& keyword) const;

  std::unique_ptr<kelVis::CylinderStorage> storage_;
  // These three flags tell execute() which values the command gave, so that a missing far colour,
  // far radius or length can be derived from the others.
  bool farColorGiven_ = false;
  bool farRadiusGiven_ = false;
  bool lengthGiven_ = false;
};

}
