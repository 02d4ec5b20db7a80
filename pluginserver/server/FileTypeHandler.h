#pragma once

#include <string>

class PluginClientData;

/// A plug-in's declaration that it loads files whose names match its patterns.
struct FileTypeHandler
{
  PluginClientData* plugin;
  std::string extensions; ///< comma-separated file-name patterns such as "*.asi", lower case
  std::string description;
  unsigned priority; ///< a lower value is stronger
};
