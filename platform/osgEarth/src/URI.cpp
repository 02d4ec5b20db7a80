/*
 * Resolves a location against the folder of its referrer and classifies locations as remote or
 * absolute.
 */
#include <osgEarth/URI>

#include <filesystem>
#include <osgEarth/StringUtils>

namespace osgEarth {

URI::URI(const std::string& location, const URIContext& context)
  : base_(location), full_(location), context_(context)
{
  if (location.empty() || isAbsolute(location))
    return;
  const std::string folder = context.folder();
  if (folder.empty() || isRemote(folder))
  {
    // A relative location under a network folder is joined as text.
    full_ = folder + location;
    return;
  }
  // Local paths are tidied as well as joined: "../img/a.png" under "/data/maps/" becomes
  // "/data/img/a.png".
  full_ = std::filesystem::path(folder + location).lexically_normal().string();
}

bool URI::isRemote(const std::string& location)
{
  // Lower-casing first makes the scheme test ignore case.
  const std::string lower = Util::toLower(location);
  for (const char* scheme : {"http://", "https://", "ftp://"})
    if (lower.compare(0, std::char_traits<char>::length(scheme), scheme) == 0)
      return true;
  return false;
}

bool URI::isAbsolute(const std::string& location)
{
  return (!location.empty() && location[0] == '/') || location.find("://") != std::string::npos;
}

std::string URI::makeRelative(const std::string& location, const std::string& referrer)
{
  const std::string folder = URIContext(referrer).folder();
  // Only two rooted local paths can be related; otherwise the location is returned unchanged. For
  // "/data/img/a.png" and the referrer "/data/maps/m.earth" the result is "../img/a.png".
  if (location.empty() || location[0] != '/' || folder.empty() || folder[0] != '/')
    return location;
  const std::filesystem::path base = std::filesystem::path(folder).lexically_normal();
  const std::filesystem::path relative = std::filesystem::path(location).lexically_normal().lexically_relative(base);
  return relative.empty() ? location : relative.string();
}

}
