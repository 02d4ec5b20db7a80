#include "plugins/filewriter/format/SaveFailure.h"

#include <cerrno>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "pluginapi/ZADezuriNotify.h"

namespace FileWriterLib
{

std::string saveFailureHeading(int cause)
{
  const bool aboutPermissions = cause == 0 || cause == EACCES || cause == EPERM || cause == EROFS;
  return aboutPermissions ? "Unable to save file, check file permissions.\n" : "Unable to save file.\n";
}

void tellUnfinishedSaves(const std::string& name)
{
  using kelCore::AtomicFileWriter;
  for (const AtomicFileWriter::Replacement::Left& left :
    AtomicFileWriter::Replacement::leftBeside(name, AtomicFileWriter::UNFINISHED))
  {
    if (kelCore::getExtension(left.replaced, true) != ".hdf5")
      ZADezuri::notify(left.told(), left.superseded ? ZADezuri::NOTIFY_INFO : ZADezuri::NOTIFY_WARN);
  }
}

}
