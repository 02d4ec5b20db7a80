#pragma once

#include <string>
#include <osg/Referenced>
#include "kelData/kelData.pb.h"

namespace kelVis {

/// Makes the text that an entity's label shows below its name, from its preferences, its current
/// update and the label's display fields; one call per kind. The default texts are empty.
class LabelContentCallback : public osg::Referenced
{
public:
  virtual std::string createString(const kelData::PlatformPrefs& prefs, const kelData::PlatformUpdate& update,
    const kelData::DisplayFields& fields);
  virtual std::string createString(const kelData::BeamPrefs& prefs, const kelData::BeamUpdate& update,
    const kelData::DisplayFields& fields);
  virtual std::string createString(const kelData::GatePrefs& prefs, const kelData::GateUpdate& update,
    const kelData::DisplayFields& fields);
  virtual std::string createString(const kelData::LaserPrefs& prefs, const kelData::LaserUpdate& update,
    const kelData::DisplayFields& fields);
  virtual std::string createString(const kelData::LobGroupPrefs& prefs, const kelData::LobGroupUpdate& update,
    const kelData::DisplayFields& fields);
  virtual std::string createString(const kelData::ProjectorPrefs& prefs, const kelData::ProjectorUpdate& update,
    const kelData::DisplayFields& fields);
  virtual std::string createString(const kelData::CustomRenderingPrefs& prefs, const kelData::DisplayFields& fields);

protected:
  ~LabelContentCallback() override = default;
};

}
