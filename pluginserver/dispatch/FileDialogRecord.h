#pragma once

#include <string>
#include "pluginapi/PIDataRecords.h"

/**
 * The record of the older file-dialog calls (load and save): the title, the
 * directory key, the file mask, the settings section and one flag (load:
 * allow several files; save: force the file extension). The host writes the
 * chosen path into the title.
 */
class FileDialogRecord : public PI_DATA_BASE_CLASS
{
public:
  std::string title;
  std::string directoryKey;
  std::string fileMask;
  std::string section;
  bool flag = false;
};
