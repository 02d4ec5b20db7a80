/*
 * Resolves a context and an id to an OSG state set, then loads a shader into it or writes and
 * reads one of its uniforms. Each public call hands down its own name as the operation, which
 * starts its error lines. The typed calls meet in setValue_ and getValue_, where UniformKind
 * supplies the uniform types and the component array for the value type. Calls answer 0 on success
 * and 1 on failure.
 */
#include "app/adapter/ShaderManager.h"

#include <algorithm>
#include <iterator>
#include <osg/StateSet>
#include <osg/Uniform>
#include <osgEarth/ShaderPackage>
#include <osgEarth/VirtualProgram>
#include "utils/system/ConsoleLine.h"
#include "app/maplayers/LayerWrapper.h"
#include "app/maplayers/TerrainManager.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"

namespace Orvane::Plugin {

namespace {

/// How values of one kind are held by a uniform: its types by component count (1 to 4), the array of
/// its components and the name of the kind in reports.
template <typename Value>
struct UniformKind;

// OSG keeps Boolean components as integers, so this kind shares the integer array with the next
// one and differs from it by its types alone.
template <>
struct UniformKind<bool>
{
  static constexpr osg::Uniform::Type TYPES[] = {osg::Uniform::BOOL, osg::Uniform::BOOL_VEC2, osg::Uniform::BOOL_VEC3,
    osg::Uniform::BOOL_VEC4};
  static constexpr char NAME[] = "Boolean";
  static osg::IntArray* array(osg::Uniform& uniform) { return uniform.getIntArray(); }
};

// TYPES is indexed by component count minus one, here as in the other kinds: three integers take
// TYPES[2], INT_VEC3. The order must not change.
template <>
struct UniformKind<int>
{
  static constexpr osg::Uniform::Type TYPES[] = {osg::Uniform::INT, osg::Uniform::INT_VEC2, osg::Uniform::INT_VEC3,
    osg::Uniform::INT_VEC4};
  static constexpr char NAME[] = "integer";
  static osg::IntArray* array(osg::Uniform& uniform) { return uniform.getIntArray(); }
};

template <>
struct UniformKind<float>
{
  static constexpr osg::Uniform::Type TYPES[] = {osg::Uniform::FLOAT, osg::Uniform::FLOAT_VEC2, osg::Uniform::FLOAT_VEC3,
    osg::Uniform::FLOAT_VEC4};
  static constexpr char NAME[] = "float";
  static osg::FloatArray* array(osg::Uniform& uniform) { return uniform.getFloatArray(); }
};

// Matches the exact type, so an integer read of a Boolean uniform is refused although both use the
// integer array, and a matrix does not count as float.
template <typename Value>
bool isKind(osg::Uniform::Type type)
{
  return std::find(std::begin(UniformKind<Value>::TYPES), std::end(UniformKind<Value>::TYPES), type) !=
    std::end(UniformKind<Value>::TYPES);
}

}

ShaderManager::ShaderManager(kelVis::SceneManager* scene, UTILS::AbstractConsole* console)
  : scene_(scene), console_(console)
{
}

ShaderManager::~ShaderManager() = default;

void ShaderManager::setTerrainManager(TerrainManager* terrain)
{
  // A borrowed pointer: the terrain manager must outlive its use here, or null be set before it
  // goes.
  terrain_ = terrain;
}

void ShaderManager::error_(const std::string& text) const
{
  UTILS::writeErrorLine(console_, text);
}

osg::StateSet* ShaderManager::stateSet_(const std::string& operation, PIORVANE::ShaderContext context,
  uint64_t id) const
{
  // Locking the weak pointer keeps the scene alive during the lookup; a scene already deleted
  // gives null, and so a null scenario.
  const osg::ref_ptr<kelVis::SceneManager> scene = scene_.get();
  kelVis::ScenarioManager* scenario = scene ? scene->getScenarioManager() : nullptr;
  switch (context)
  {
  case PIORVANE::SHADER_SCENARIO:
    return scenario ? scenario->getOrCreateStateSet() : nullptr;
  case PIORVANE::SHADER_PLATFORMMODEL:
  {
    // A missing scenario, an unknown id and a platform without a model all end in the same error,
    // since the state set belongs to the model.
    const kelVis::PlatformNode* platform = scenario ? scenario->find<kelVis::PlatformNode>(id) : nullptr;
    if (!platform || !platform->getModel())
    {
      error_(operation + "(): Failed to find platform.");
      return nullptr;
    }
    return platform->getModel()->getOrCreateStateSet();
  }
  case PIORVANE::SHADER_MAPLAYER:
  {
    if (!terrain_)
    {
      error_(operation + "(): Terrain Manager is not initialized.");
      return nullptr;
    }
    // Map layers are looked up by int, so the 64-bit id of the common signature is narrowed here.
    LayerWrapper* layer = terrain_->layer(static_cast<int>(id));
    if (!layer)
    {
      error_(operation + "(): Failed to find map layer.");
      return nullptr;
    }
    return layer->getOrCreateStateSet();
  }
  }
  // Each case above returns, so only a context value outside the three gets here.
  error_(operation + "(): Shader Context not supported.");
  return nullptr;
}

template <typename Value>
int ShaderManager::setValue_(const std::string& operation, PIORVANE::ShaderContext context, uint64_t id,
  const std::string& name, const std::vector<Value>& values)
{
  // Must come before the type lookup: with no values, size() - 1 would wrap round, and five values
  // would index past the four types.
  if (values.empty() || values.size() > std::size(UniformKind<Value>::TYPES))
  {
    error_(operation + "(): Invalid number of arguments.");
    return 1;
  }
  osg::StateSet* stateSet = stateSet_(operation, context, id);
  if (!stateSet)
    return 1;
  // Two floats ask for a FLOAT_VEC2 of one element. OSG reuses a uniform only if name and type
  // both match; otherwise a new one takes the name, so a later call may change the component
  // count.
  osg::Uniform* uniform = stateSet->getOrCreateUniform(name, UniformKind<Value>::TYPES[values.size() - 1], 1);
  auto* components = UniformKind<Value>::array(*uniform);
  for (size_t i = 0; i < values.size(); ++i)
    (*components)[i] = values[i];
  // Writing into the array bypasses Uniform::set(), so the change has to be announced by hand;
  // without it OSG would not upload the new values.
  uniform->dirty();
  return 0;
}

template <typename Value>
int ShaderManager::getValue_(const std::string& operation, PIORVANE::ShaderContext context, uint64_t id,
  const std::string& name, std::vector<Value>* values)
{
  if (!values)
  {
    error_(operation + "(): Must pass in a vector for values.");
    return 1;
  }
  // Cleared before anything can fail, so a failed lookup leaves an empty list and not the caller's
  // old values.
  values->clear();
  osg::StateSet* stateSet = stateSet_(operation, context, id);
  if (!stateSet)
    return 1;
  // Unlike the setter, this creates nothing: reading an unknown name is an error.
  osg::Uniform* uniform = stateSet->getUniform(name);
  if (!uniform)
  {
    error_(operation + "(): Unknown name for values.");
    return 1;
  }
  if (!isKind<Value>(uniform->getType()))
  {
    error_(operation + "(): Value type not " + UniformKind<Value>::NAME + ".");
    return 1;
  }
  const auto* components = UniformKind<Value>::array(*uniform);
  // Counts array elements too, so a uniform made elsewhere as two FLOAT_VEC3 elements yields six
  // values, one element after the other.
  const size_t count = static_cast<size_t>(uniform->getNumElements()) *
    static_cast<size_t>(osg::Uniform::getTypeNumComponents(uniform->getType()));
  for (size_t i = 0; i < count; ++i)
  {
    // Covers a null array as well as one shorter than the type promises.
    if (!components || i >= components->size())
    {
      error_(operation + "(): Failed to get " + UniformKind<Value>::NAME + " value.");
      return 1;
    }
    // For Booleans the cast turns a stored integer into true when it is not zero.
    values->push_back(static_cast<Value>((*components)[i]));
  }
  return 0;
}

int ShaderManager::attachShader(PIORVANE::ShaderContext context, uint64_t id, const std::string& shaderName,
  const std::string& shader)
{
  osg::StateSet* stateSet = stateSet_("attachShader", context, id);
  if (!stateSet)
    return 1;
  // The package is needed just for this load; the virtual program, made here if the state set has
  // none, is what stays.
  osgEarth::ShaderPackage package;
  package.add(shaderName, shader);
  if (!package.load(osgEarth::VirtualProgram::getOrCreate(stateSet), shaderName))
  {
    error_("attachShader(): Failed to load shader \"" + shaderName + "\". Check console for error messages.");
    return 1;
  }
  return 0;
}

// The six calls below differ in the vector's element type, from which the template argument is
// deduced and so the UniformKind chosen.
int ShaderManager::setShaderValueB(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
  const std::vector<bool>& values)
{
  return setValue_("setShaderValueB", context, id, name, values);
}

int ShaderManager::setShaderValueI(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
  const std::vector<int>& values)
{
  return setValue_("setShaderValueI", context, id, name, values);
}

int ShaderManager::setShaderValueF(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
  const std::vector<float>& values)
{
  return setValue_("setShaderValueF", context, id, name, values);
}

int ShaderManager::getShaderValueB(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
  std::vector<bool>* values)
{
  return getValue_("getShaderValueB", context, id, name, values);
}

int ShaderManager::getShaderValueI(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
  std::vector<int>* values)
{
  return getValue_("getShaderValueI", context, id, name, values);
}

int ShaderManager::getShaderValueF(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
  std::vector<float>* values)
{
  return getValue_("getShaderValueF", context, id, name, values);
}

}
