/*
 * Turns a failed save's error number into the heading shown to the user, and reports each
 * unfinished file that the atomic writer finds beside a name as a notification of its own.
 */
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
  for (const auto& [replaced, kept, writtenInPlace, superseded] :
    kelCore::AtomicFileWriter::Replacement::leftBeside(name, kelCore::AtomicFileWriter::UNFINISHED))
  {
    // An HDF5 file is passed over by the extension of the file to be replaced, not by that of the
    // kept one.
    if (kelCore::getExtension(replaced, true) == ".hdf5")
      continue;
    // Tested before writtenInPlace, because once a later save has written the whole file the kept
    // one is merely an older copy, however it was being written.
    if (superseded)
      ZADezuri::notify(kept + " holds an older copy of " + replaced + ", which a later save has written since.",
        ZADezuri::NOTIFY_INFO);
    else if (writtenInPlace)
      ZADezuri::notify("A save of " + replaced + " did not finish writing the complete new file into it in place, as " +
        replaced + " cannot be replaced by a new file: " + replaced + " may be cut short, and " + kept +
        " holds the complete new file.", ZADezuri::NOTIFY_WARN);
    else
      ZADezuri::notify("A save of " + replaced + " ended before it was complete; what it wrote, cut short, is kept in " +
        kept + ".", ZADezuri::NOTIFY_WARN);
  }
}

}
