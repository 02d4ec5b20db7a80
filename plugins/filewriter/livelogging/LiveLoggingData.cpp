/*
 * Stores a log file name and completes its extension where needed.
 */
#include "plugins/filewriter/livelogging/LiveLoggingData.h"

namespace FileWriterLib
{

bool LiveLoggingData::setCorrectedFilename(const std::string& name)
{
  filename = name;
  if (filename.empty())
    return false;
  const size_t dot = filename.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : filename.substr(dot);
  if (extension == ".asi" || extension == ".zip" || extension == ".hdf5")
    return false;
  // Appended, not substituted: "run.txt" becomes "run.txt.asi", and "run.ASI" becomes
  // "run.ASI.asi".
  filename += ".asi";
  return true;
}

}
