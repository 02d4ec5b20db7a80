/*
 * Converts a cache policy between its Config form and its usage and maximum age. Both text tables
 * are indexed by the Usage value, so their order must follow the enumeration.
 */
#include <osgEarth/CachePolicy>

namespace osgEarth {

const CachePolicy CachePolicy::DEFAULT;
const CachePolicy CachePolicy::NO_CACHE(CachePolicy::USAGE_NO_CACHE);
const CachePolicy CachePolicy::CACHE_ONLY(CachePolicy::USAGE_CACHE_ONLY);

namespace {

// Config texts of the usages, in the order of the enumeration.
const char* const usageKeys[] = {"read_write", "cache_only", "read_only", "no_cache"};

}

CachePolicy::CachePolicy(const Config& conf)
{
  // Case and dashes are levelled before the lookup: "Read-Only" becomes "read_only", index 2.
  std::string usage = Util::toLower(conf.value("usage"));
  for (char& c : usage)
    if (c == '-')
      c = '_';
  unsigned number = 0;
  for (unsigned i = 0; i < 4; ++i)
    if (usage == usageKeys[i])
      usage_ = static_cast<Usage>(i);
  // A number from 0 to 3 is accepted too; other unknown texts leave usage_ unchanged.
  if (parseValue(usage, number) && number < 4)
    usage_ = static_cast<Usage>(number);
  conf.get("max_age", maxAge_);
}

std::string CachePolicy::usageString() const
{
  static const char* const texts[] = {"read-write", "cache-only", "read-only", "no-cache"};
  return texts[usage()];
}

Config CachePolicy::getConfig() const
{
  Config conf("cache_policy");
  conf.set("usage", std::string(usageKeys[usage()]));
  conf.set("max_age", maxAge_);
  return conf;
}

}
