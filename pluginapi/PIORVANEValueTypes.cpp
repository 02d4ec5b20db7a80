/*
 * Defines the settings classes' defaulted constructors and destructors; initial values come from
 * the member initialisers.
 */
#include "pluginapi/PIORVANEValueTypes.h"

namespace PIORVANE
{

PISimTextSettings::PISimTextSettings() = default;
PISimTextSettings::~PISimTextSettings() = default;

PISimLabelSettings::PISimLabelSettings() = default;
PISimLabelSettings::~PISimLabelSettings() = default;

}
