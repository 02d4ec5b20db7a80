#include "pluginserver/server/PluginClientData.h"

#include <algorithm>
#include <utility>
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIObject.h"
#include "pluginserver/server/PluginHandle.h"

namespace
{

/// The texts of the plug-in states, indexed by state.
const char* const STATE_TEXTS[] = {
  "Data not retrieved",
  "File not found",
  "Using debug version instead of release version",
  "Invalid version: Not provided or supported",
  "Missing dispatch or initializer map functions",
  "Dispatch error occured during initialization",
  "Compiler used does not match compiler used for application",
  "Disabled",
  "May have loaded with problems",
  "OK",
};

/// The descriptive texts after the name, with the code that asks for each.
struct MetaDataText
{
  PIClientFunctions_t code;
  std::string PluginClientData::MetaData::*field;
};

const MetaDataText META_DATA_TEXTS[] = {
  {PI_CLIENTFUNC_DESCRIPTION, &PluginClientData::MetaData::description},
  {PI_CLIENTFUNC_AUTHOR, &PluginClientData::MetaData::author},
  {PI_CLIENTFUNC_VERSION, &PluginClientData::MetaData::version},
  {PI_CLIENTFUNC_URL, &PluginClientData::MetaData::url},
  {PI_CLIENTFUNC_CONTACTINFO, &PluginClientData::MetaData::contactInfo},
};

/// Copies the string entry under the key into the text, when there is one; true when it did.
bool takeText(const PIFunctionParams_t& params, PIParameterName_t key, std::string& text)
{
  const auto found = params.strMap.find(key);
  if (found == params.strMap.end())
    return false;
  text = found->second;
  return true;
}

}

// PluginClientData::MetaData

PluginClientData::MetaData::MetaData(const std::string& name, PluginState state)
  : name(name),
    state(state)
{
}

std::string PluginClientData::MetaData::getPluginStateString() const
{
  const int index = static_cast<int>(state);
  if (index < 0 || index >= static_cast<int>(std::size(STATE_TEXTS)))
    return STATE_TEXTS[DATA_NOT_RETRIEVED];
  return STATE_TEXTS[index];
}

bool PluginClientData::MetaData::retrieve(PIServer::PluginHandle& handle)
{
  if (!handle.hasMinimumRequiredSymbols())
    return true;
  PIFunctionParams_t params;
  handle.XPI_PluginDispatchFunction(PI_CLIENTFUNC_NAME, &params);
  takeText(params, PI_PARAMNAME_RETURNVALUE, name);
  // Older plug-ins answer the descriptive texts under NAME; plug-ins built
  // on this client library answer them, like the name, under RETURNVALUE.
  for (const MetaDataText& text : META_DATA_TEXTS)
  {
    params.clear();
    handle.XPI_PluginDispatchFunction(text.code, &params);
    if (!takeText(params, PI_PARAMNAME_NAME, this->*text.field))
      takeText(params, PI_PARAMNAME_RETURNVALUE, this->*text.field);
  }
  return false;
}

// PluginClientData

PluginClientData::PluginClientData(const std::string& filename)
  : metaData_("Unknown", DATA_NOT_RETRIEVED),
    filename_(filename)
{
}

PluginClientData::~PluginClientData() = default;

bool PluginClientData::setValidFOX(bool valid)
{
  return std::exchange(validFOX_, valid);
}

void PluginClientData::setHandle(PIServer::PluginHandle* handle)
{
  handle_ = handle;
  stoppedHandle_ = nullptr;
}

void PluginClientData::dlClose()
{
  handle_ = nullptr;
  stoppedHandle_ = nullptr;
}

void PluginClientData::setStopped()
{
  started_ = false;
  unloading_ = false;
  foxObjects_.clear();
  if (handle_)
    stoppedHandle_ = std::exchange(handle_, nullptr);
}

int PluginClientData::dispatch(PIClientFunctions_t code, PIFunctionParams_t* params) const
{
  return handle_ ? handle_->XPI_PluginDispatchFunction(code, params) : 0;
}

uint64_t PluginClientData::initialize(const PIApp::CommandLineArguments& arguments)
{
  PIFunctionParams_t params;
  // Plug-ins of the older start-up interface read their options from this list.
  std::vector<std::string> compatibilityParams = arguments.compatibilityParams();
  params.ptrMap[PI_PARAMNAME_ARGS] = &compatibilityParams;
  params.ptrMap[PI_PARAMNAME_ARGSQUERY] = const_cast<PIApp::CommandLineArguments*>(&arguments);
  try
  {
    dispatch(PI_CLIENTFUNC_INITIALIZE, &params);
  }
  catch (...)
  {
    // A start-up that throws has begun all the same: started, the record is stopped as after a start-up
    // that fails, which takes back the widgets, handlers and time-outs the plug-in made before it threw.
    started_ = true;
    throw;
  }
  started_ = true;
  const auto answer = params.intMap.find(PI_PARAMNAME_RETURNVALUE);
  return answer == params.intMap.end() ? 0 : answer->second;
}

int PluginClientData::addObjectToServerGarbage(PIObject* object)
{
  if (!deletingGarbage_)
    serverGarbage_.push_back(object);
  return 0;
}

int PluginClientData::removeObjectFromServerGarbage(PIObject* object)
{
  if (!deletingGarbage_)
    serverGarbage_.erase(std::remove(serverGarbage_.begin(), serverGarbage_.end(), object), serverGarbage_.end());
  return 0;
}

int PluginClientData::deleteAllGarbage()
{
  // The destructors ask the host to forget their objects (code 168); the flag
  // turns those requests into no-ops while the list is walked.
  deletingGarbage_ = true;
  for (auto it = serverGarbage_.rbegin(); it != serverGarbage_.rend(); ++it)
  {
    if (!*it)
      continue;
    // Without its handle the proxy's destructor leaves the host object alone.
    (*it)->setObject(nullptr);
    delete *it;
  }
  serverGarbage_.clear();
  deletingGarbage_ = false;
  return 0;
}
