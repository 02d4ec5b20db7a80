#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * Shader programs attached to the scenario, a platform model or a map layer,
 * and their uniform values (code 448). Every call carries an entity id,
 * whatever the context. The setters send the values themselves; the getters
 * have the host fill the caller's list during the call. Unanswered, the
 * calls return 1 and leave the lists untouched.
 */
namespace PIORVANE
{

/// What a shader is attached to.
enum ShaderContext : int32_t
{
  SHADER_SCENARIO = 0,
  SHADER_PLATFORMMODEL = 1,
  SHADER_MAPLAYER = 2
};

/// Attaches the shader source under its name.
int attachShader(ShaderContext context, DOVeri::UniqueID_t id, const std::string& shaderName,
  const std::string& shader);
/// Sets the bool values of the uniform; an empty list is refused by the host.
int setShaderValueB(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  const std::vector<bool>& values);
/// Sets the int values of the uniform; an empty list is refused by the host.
int setShaderValueI(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  const std::vector<int>& values);
/// Sets the float values of the uniform; an empty list is refused by the host.
int setShaderValueF(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  const std::vector<float>& values);
/// Fills values with the bool values of the uniform.
int getShaderValueB(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name, std::vector<bool>& values);
/// Fills values with the int values of the uniform.
int getShaderValueI(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name, std::vector<int>& values);
/// Fills values with the float values of the uniform.
int getShaderValueF(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  std::vector<float>& values);

}
