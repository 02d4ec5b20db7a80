/*
 * Attaches shaders and moves their uniform values through one shared request, in which the
 * selector names the operation and the value type. Setters copy their values into the ints or
 * doubles of the request, while getters pass the address of the caller's vector for the host to
 * fill. Both return the status from ints[1].
 */
#include "pluginapi/PIORVANEShader.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

enum ShaderSelector : int32_t
{
  SHADER_ATTACH = 0,
  SHADER_SET_BOOLS = 1,
  SHADER_SET_INTS = 2,
  SHADER_SET_FLOATS = 3,
  SHADER_GET_BOOLS = 4,
  SHADER_GET_INTS = 5,
  SHADER_GET_FLOATS = 6
};

/**
 * A shader request: ints [selector, preset 1, context, values...], the
 * doubles as given, strings, pointers [&id, objects...], answered in ints[1].
 * The id is the calling stub's own copy.
 */
int32_t shaderRequest(ShaderSelector selector, ShaderContext context, DOVeri::UniqueID_t& id,
  std::vector<std::string> strings, std::vector<int32_t> values = {}, std::vector<double> doubles = {},
  void* object = nullptr)
{
  // The context goes ahead of the values, and statusRequest then puts the selector and the preset
  // before it. Setting {true, false} on a platform model thus sends ints {1, 1, 1, 1, 0}:
  // selector, preset, context and two values.
  values.insert(values.begin(), context);
  std::vector<void*> pointers{&id};
  // Only getters pass an object, so their vector is always pointers[1], behind the id.
  if (object)
    pointers.push_back(object);
  return statusRequest(PI_SERVERFUNC_ORVANE_SHADER, selector, std::move(values), std::move(doubles), std::move(strings),
                       std::move(pointers));
}

}

int attachShader(ShaderContext context, DOVeri::UniqueID_t id, const std::string& shaderName,
  const std::string& shader)
{
  return shaderRequest(SHADER_ATTACH, context, id, {shaderName, shader});
}

int setShaderValueB(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  const std::vector<bool>& values)
{
  // The bools are spelled out as 1 or 0, one int per value.
  std::vector<int32_t> ints;
  for (bool value : values)
    ints.push_back(value ? 1 : 0);
  return shaderRequest(SHADER_SET_BOOLS, context, id, {name}, std::move(ints));
}

int setShaderValueI(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  const std::vector<int>& values)
{
  return shaderRequest(SHADER_SET_INTS, context, id, {name}, std::vector<int32_t>(values.begin(), values.end()));
}

int setShaderValueF(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  const std::vector<float>& values)
{
  // Floats widen to double without loss; the empty braces leave the ints with no values after the
  // context.
  return shaderRequest(SHADER_SET_FLOATS, context, id, {name}, {}, std::vector<double>(values.begin(), values.end()));
}

int getShaderValueB(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name, std::vector<bool>& values)
{
  // The vector's type is lost in the void pointer. Only the selector tells the host what it points
  // to, so each getter's selector and element type must change together.
  return shaderRequest(SHADER_GET_BOOLS, context, id, {name}, {}, {}, &values);
}

int getShaderValueI(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name, std::vector<int>& values)
{
  return shaderRequest(SHADER_GET_INTS, context, id, {name}, {}, {}, &values);
}

int getShaderValueF(ShaderContext context, DOVeri::UniqueID_t id, const std::string& name,
  std::vector<float>& values)
{
  return shaderRequest(SHADER_GET_FLOATS, context, id, {name}, {}, {}, &values);
}

}
