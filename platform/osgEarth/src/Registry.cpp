/*
 * Holds process-wide defaults and the list of running activities behind one mutex. The single
 * instance is built on first use, and values are copied in and out under the lock, so no reference
 * to guarded state leaves.
 */
#include <osgEarth/Registry>
#include <osgEarth/ShaderGenerator>

namespace osgEarth {

Registry* Registry::instance(bool reset)
{
  static Registry registry;
  // Restores the defaults in place, so pointers already handed out stay valid; the shader
  // generator is kept.
  if (reset)
    registry.reset_();
  return &registry;
}

Registry::Registry() : shaderGenerator_(new ShaderGenerator)
{
  reset_();
}

void Registry::reset_()
{
  std::lock_guard<std::mutex> lock(mutex_);
  defaultCachePolicy_ = CachePolicy::DEFAULT;
  engineName_ = "rex";
  activities_.clear();
}

CachePolicy Registry::getDefaultCachePolicy() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return defaultCachePolicy_;
}

void Registry::setDefaultCachePolicy(const CachePolicy& policy)
{
  std::lock_guard<std::mutex> lock(mutex_);
  defaultCachePolicy_ = policy;
}

ShaderGenerator* Registry::getShaderGenerator() const
{
  return shaderGenerator_.get();
}

std::string Registry::getDefaultTerrainEngineDriverName() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return engineName_;
}

void Registry::setDefaultTerrainEngineDriverName(const std::string& name)
{
  std::lock_guard<std::mutex> lock(mutex_);
  engineName_ = name;
}

void Registry::beginActivity(const std::string& name, const std::string& detail)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // Beginning a name again replaces its detail, and a single endActivity() then removes it.
  activities_[name] = detail;
}

void Registry::endActivity(const std::string& name)
{
  std::lock_guard<std::mutex> lock(mutex_);
  activities_.erase(name);
}

void Registry::getActivities(std::set<std::string>& out) const
{
  std::lock_guard<std::mutex> lock(mutex_);
  out.clear();
  // "load" with the detail "3 of 9" is listed as "load: 3 of 9", without a detail as "load".
  for (const auto& activity : activities_)
    out.insert(activity.second.empty() ? activity.first : activity.first + ": " + activity.second);
}

}
