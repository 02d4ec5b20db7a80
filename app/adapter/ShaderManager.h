#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <osg/observer_ptr>
#include "pluginapi/PIORVANEShader.h"

namespace osg {
class StateSet;
}

namespace kelVis {
class SceneManager;
}

namespace UTILS {
class AbstractConsole;
}

namespace Orvane::Plugin {

class TerrainManager;

/**
 * The shader functions and uniform values plug-ins put on a state set of the scene: the scenario's, a
 * platform model's or a map layer's (ShaderContext). A shader goes into the state set's virtual
 * program of the map library under its name, replacing the earlier shader of that name. A value list
 * of one to four values makes a uniform of one Boolean, integer or float element of that many
 * components, created on first use. Refusals are written to the console as error lines and answered
 * with 1; the manager keeps nothing of what it set.
 */
class ShaderManager
{
public:
  /// Over the scene (kept weakly) and the console for error lines (may be null).
  ShaderManager(kelVis::SceneManager* scene, UTILS::AbstractConsole* console);
  virtual ~ShaderManager();

  /// The map layers of the map-layer context; null: that context fails.
  void setTerrainManager(TerrainManager* terrain);

  /// Loads the GLSL source (its pragmas say where it runs) into the state set's virtual program.
  int attachShader(PIORVANE::ShaderContext context, uint64_t id, const std::string& shaderName,
    const std::string& shader);
  int setShaderValueB(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    const std::vector<bool>& values);
  int setShaderValueI(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    const std::vector<int>& values);
  int setShaderValueF(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    const std::vector<float>& values);
  int getShaderValueB(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    std::vector<bool>* values);
  int getShaderValueI(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    std::vector<int>* values);
  int getShaderValueF(PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    std::vector<float>* values);

private:
  /// The state set the context names; null after the operation's report.
  osg::StateSet* stateSet_(const std::string& operation, PIORVANE::ShaderContext context, uint64_t id) const;
  template <typename Value>
  int setValue_(const std::string& operation, PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    const std::vector<Value>& values);
  template <typename Value>
  int getValue_(const std::string& operation, PIORVANE::ShaderContext context, uint64_t id, const std::string& name,
    std::vector<Value>* values);
  void error_(const std::string& text) const;

  osg::observer_ptr<kelVis::SceneManager> scene_;
  UTILS::AbstractConsole* console_;
  TerrainManager* terrain_ = nullptr;
};

}
