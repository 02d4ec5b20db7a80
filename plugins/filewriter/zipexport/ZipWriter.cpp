#include "plugins/filewriter/zipexport/ZipWriter.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/filewriter/format/SaveFailure.h"
#include "plugins/filewriter/zipexport/ArchiveCopier.h"
#include "utils/files/FUDirectoryRecurse.h"
#include "utils/files/FileHelpers.h"
#include "utils/files/FilePathResolution.h"
#include "utils/time/TimeString.h"

namespace FileWriterLib
{

namespace
{

/// How many numbered names are tried for a new directory before giving up.
constexpr int NAME_ATTEMPTS = 1000;

/// A failure of the archive export, on the console as an error with the system's cause when there is one.
void report(const std::string& what, const std::string& path, int cause)
{
  const std::string why = cause == 0 ? std::string() : std::string(": ") + std::strerror(cause);
  ZADezuri::notify("Archive export: " + what + " " + path + why, ZADezuri::NOTIFY_ERROR);
}

/// The directory the scenario is written into, with whether this export made it.
class WorkingDirectory
{
public:
  /// A new directory at the path, or with "-1", "-2", … appended when the name is taken.
  static WorkingDirectory fresh(const std::string& path)
  {
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt)
    {
      const std::string name = attempt == 0 ? path : path + "-" + std::to_string(attempt);
      if (mkdir(name.c_str(), 0777) == 0)
        return WorkingDirectory(name, true);
      if (errno != EEXIST)
        break;
    }
    return failed_(path);
  }

  /// The directory at the path, made when it is not one.
  static WorkingDirectory at(const std::string& path)
  {
    if (UTILS::fileIsDirectory(path))
      return WorkingDirectory(path, false);
    if (mkdir(path.c_str(), 0777) == 0)
      return WorkingDirectory(path, true);
    return failed_(path);
  }

  bool exists() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

  /// Removes the directory with everything in it when this export made it.
  void discard() const
  {
    std::error_code error;
    if (made_)
      std::filesystem::remove_all(path_, error);
  }

private:
  WorkingDirectory(const std::string& path, bool made) : path_(path), made_(made) {}

  /// No directory: the one at the path could not be made, which is reported with the system's cause.
  static WorkingDirectory failed_(const std::string& path)
  {
    report("unable to make the directory", path, errno);
    return WorkingDirectory("", false);
  }

  std::string path_;
  bool made_;
};

/// The stem of the archive whose staging directory has the name: "<stem>" of "<stem>_<YYYYmmdd-HHMMSS>", or of that
/// with "-1", "-2", … after it (WorkingDirectory::fresh); empty for a name of another form.
std::string stagedStem(const std::string& name)
{
  const auto digits = [&name](size_t from, size_t count) {
    return from + count <= name.size() &&
      std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
        name.begin() + static_cast<std::ptrdiff_t>(from + count), [](char c) { return c >= '0' && c <= '9'; });
  };
  const size_t mark = name.rfind('_');
  if (mark == std::string::npos || mark == 0 || !digits(mark + 1, 8) || name.compare(mark + 9, 1, "-") != 0 ||
      !digits(mark + 10, 6))
    return {};
  const size_t end = mark + 16;
  const bool numbered = name.size() > end + 1 && name[end] == '-' && digits(end + 1, name.size() - end - 1);
  return name.size() == end || numbered ? name.substr(0, mark) : std::string();
}

/// Tells what a save left in each staging directory of an archive export in `folder`: an export that ended while it
/// wrote its scenario there leaves it, its scenario file cut short, and the folder is the one its next export goes
/// into.
void tellUnfinishedStagings(const std::string& folder, const std::string& extension)
{
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error))
  {
    std::error_code notFolder;
    const std::string stem = stagedStem(entry.path().filename().string());
    if (!stem.empty() && entry.is_directory(notFolder))
      tellUnfinishedSaves((entry.path() / (stem + "." + extension)).string());
  }
}

/// Packs the directory into the archive's new file, which is put in the target's place once it is complete. 0 on
/// success; a failure is reported with its cause (the archive's own writer names each file it could not add).
int packArchive(kelCore::AtomicFileWriter::Replacement& archive, const std::string& target,
  const std::string& directory)
{
  // Every file copied into the directory belongs in the archive, also one whose name begins with a dot.
  UTILS::FUDirectoryRecurse walker(UTILS::HiddenEntries::INCLUDED);
  std::string error;
  if (UTILS::writeDirectoryToZip(&walker, archive.fileName(), directory, "*") != 0)
    report("unable to write the archive", target, 0);
  else if (!archive.commit(error))
    ZADezuri::notify("Archive export: unable to write the archive " + target + ": " +
      kelCore::AtomicFileWriter::causeOf(error, target), ZADezuri::NOTIFY_ERROR);
  else
    return 0;
  return 1;
}

}

ZipWriter::ZipWriter()
  : locator_(std::make_unique<FileLocatorClient>())
{
  locator_->bind(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME);
}

ZipWriter::~ZipWriter()
{
  locator_->unbind(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME);
}

int ZipWriter::write(const FileWriterPreferences& options)
{
  // The scenario names every file by its bare name, which the copies next to it keep.
  FileWriterPreferences local = options;
  local.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  local.setFilePath(PIORVANE::PI_FILENAME_STRIPPED);
  local.setCoordinateSystem(DOVeri::PI_COORDSYS_LLA);
  local.setSaveExternalFiles(true);
  local.setCreateNewFiles(true);

  // The record keeps its name with back slashes made slashes.
  const std::string target = options.fileName();
  std::string stem;
  std::string directory;
  UTILS::processName(target, stem, directory, false);
  const bool archive = kelCore::hasExtension(target, ".zip") || kelCore::hasExtension(target, ".hdfz");
  if (archive)
  {
    tellUnfinishedSaves(target);
    tellUnfinishedStagings(directory, fileExtension_());
  }
  const std::string staging = stem + "_" + UTILS::getSystemTimeString();
  const WorkingDirectory work = archive
    ? WorkingDirectory::fresh(directory.empty() ? staging : directory + "/" + staging)
    : WorkingDirectory::at(target);
  if (!work.exists())
    return -1;
  // The archive's new file is written beside the target as "<target>.unfinished" (or "-2", "-3" and on) and put in the
  // target's place once it is complete, so that a failure leaves neither a partial archive nor a lost earlier one, and
  // an archive left by a program that ended while it packed says what it is. It is made as the export begins, so that
  // an archive that another export puts at the name meanwhile is never replaced, and another program's export into the
  // name sees this one under way.
  std::optional<kelCore::AtomicFileWriter::Replacement> packed;
  if (archive)
  {
    packed.emplace(target, kelCore::AtomicFileWriter::UNFINISHED);
    if (packed->fileName().empty())
    {
      report("unable to write the archive", target, packed->openError());
      work.discard();
      return 1;
    }
  }

  local.setFileName(work.path() + "/" + stem + "." + fileExtension_());
  std::string viewFile;
  std::string ruleFile;
  std::vector<std::string> mediaFiles;
  const int written = writeScenario_(local, viewFile, ruleFile, mediaFiles);
  if (written != 0)
  {
    work.discard();
    return written;
  }

  ArchiveCopier copier(work.path(), local.fileName(), *locator_);
  copier.copyExternalFiles(viewFile, ruleFile);
  copier.copyMediaFiles(mediaFiles);
  std::vector<std::string> others;
  getFilenames_(others);
  copier.copyFiles(others);
  if (local.includeModels())
    copier.copyModels();
  if (!archive)
    return 0;
  const int result = packArchive(*packed, target, work.path());
  work.discard();
  return result;
}

}
