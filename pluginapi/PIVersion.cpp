#include "pluginapi/PIVersion.h"

#include <locale>
#include <sstream>

namespace PIBase
{

int majorVersion()
{
  return 1;
}

int minorVersion()
{
  return 29;
}

int revisionVersion()
{
  return 0;
}

int buildNumber()
{
  return 12900;
}

std::string versionString()
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << majorVersion() << '.' << minorVersion() << '.' << revisionVersion();
  return text.str();
}

double legacyApiVersion()
{
  return legacyApiVersion(majorVersion(), minorVersion(), revisionVersion());
}

double legacyApiVersion(int major, int minor, int revision)
{
  // Minor versions above 9 no longer fit one decimal place after 1.9, so
  // they take four places; the sums are formed left to right.
  if (major == 0)
    return 0.01 * minor;
  if (major == 1 && minor <= 9)
    return 1.0 + 0.1 * minor + 0.001 * revision;
  if (major == 1)
    return 1.9 + 0.0001 * minor + 0.000001 * revision;
  return major + 0.01 * minor + 0.0001 * revision;
}

}
