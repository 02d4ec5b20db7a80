#pragma once

#include <string>

namespace kelQt
{
class EntityTreeComposite;
}

namespace PluginUtils
{

/**
 * Keeps the filter settings of an entity list in the host's settings under a key prefix P: every
 * entry N as the text P/N, a string-list entry as the list P/NVec, and the stored names, ascending
 * by entry, as the list P/keys. Restoring reads a stored name that ends in "Vec" as a list under
 * the name without it, and every other as a text; missing keys read as empty.
 */
class SerializeTreeFilters
{
public:
  /// Writes the composite's filter settings under the prefix.
  static void saveToSettings(const kelQt::EntityTreeComposite& composite, const std::string& prefix);
  /// Reads them back under the prefix and hands them to the composite's filters.
  static void restoreFromSettings(kelQt::EntityTreeComposite& composite, const std::string& prefix);
};

}
