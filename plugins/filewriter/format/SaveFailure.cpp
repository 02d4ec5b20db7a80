#include "plugins/filewriter/format/SaveFailure.h"

#include <cerrno>

namespace FileWriterLib
{

std::string saveFailureHeading(int cause)
{
  const bool aboutPermissions = cause == 0 || cause == EACCES || cause == EPERM || cause == EROFS;
  return aboutPermissions ? "Unable to save file, check file permissions.\n" : "Unable to save file.\n";
}

}
