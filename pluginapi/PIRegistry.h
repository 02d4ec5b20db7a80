#pragma once

#include <string>
#include "pluginapi/PIObject.h"

namespace PIGUI
{

/**
 * Text values that the host keeps for the plug-in in its settings. A key
 * longer than two characters that starts with "/" names a setting from the
 * settings root; any other key is kept under the plug-in's name.
 */
class PIRegistry : public PIObject
{
public:
  /// A registry proxy; it never has a host object of its own.
  PIRegistry();

  /// The text stored under the key; empty when none was stored or the request was not processed.
  static std::string getValue(const std::string& whichKey);
  /// Stores the text under the key.
  static void setValue(const std::string& whichKey, const std::string& value);
};

}
