/*
 * Merges two option sets as Config, then rereads the result.
 */
#include <osgEarth/ConfigOptions>

namespace osgEarth {

void ConfigOptions::merge(const ConfigOptions& rhs)
{
  Config merged = getConfig();
  merged.merge(rhs.getConfig());
  conf_ = merged;
  readConfig(conf_);
}

}
