/*
 * Supplies the default label text for each kind of entity, which is empty. EntityNode adds nothing
 * under the name for an empty string, so a kind without text of its own shows its name alone.
 */
#include "kelVis/LabelContentCallback.h"

namespace kelVis {

std::string LabelContentCallback::createString(const kelData::PlatformPrefs&, const kelData::PlatformUpdate&,
  const kelData::DisplayFields&)
{
  return std::string();
}

std::string LabelContentCallback::createString(const kelData::BeamPrefs&, const kelData::BeamUpdate&,
  const kelData::DisplayFields&)
{
  return std::string();
}

// GateNode passes its stored preferences and update here, for the label and the hover text alike;
// only the display fields differ.
std::string LabelContentCallback::createString(const kelData::GatePrefs&, const kelData::GateUpdate&,
  const kelData::DisplayFields&)
{
  return std::string();
}

std::string LabelContentCallback::createString(const kelData::LaserPrefs&, const kelData::LaserUpdate&,
  const kelData::DisplayFields&)
{
  return std::string();
}

std::string LabelContentCallback::createString(const kelData::LobGroupPrefs&, const kelData::LobGroupUpdate&,
  const kelData::DisplayFields&)
{
  return std::string();
}

std::string LabelContentCallback::createString(const kelData::ProjectorPrefs&, const kelData::ProjectorUpdate&,
  const kelData::DisplayFields&)
{
  return std::string();
}

// Custom renderings pass no update, so text can draw only on the preferences and fields.
std::string LabelContentCallback::createString(const kelData::CustomRenderingPrefs&, const kelData::DisplayFields&)
{
  return std::string();
}

}
