#pragma once

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "plugins/common/zip/UnzipperThread.h"

namespace UTILS
{
class FUTempFileManager;
class Unzipper;
}

namespace PUUnzip
{

/**
 * The archive extractor of the file readers: lists the wanted members of a
 * zip archive, extracts a whole archive into a new private folder in the
 * temporary directory on a worker thread under a progress dialog the user
 * can cancel, and remembers the last complete extraction so that a reader
 * asked twice about one archive extracts it once. Each extraction's folder is
 * a temporary folder of 120 minutes, registered once, whatever the number of
 * members; it goes with what it holds at the latest with the extractor.
 */
class Unzip
{
public:
  /// Lifetime of an extraction's folder and the files in it, in minutes.
  static constexpr int EXTRACTED_FILE_MINUTES = 120;

  /// Its temporary-file manager cleans the registry's expired files as it is made. Each extraction runs `extract`
  /// on the worker thread.
  explicit Unzip(UTILS::UnzipperThread::Extract extract = UTILS::UnzipperThread::unzipAll);
  virtual ~Unzip();
  Unzip(const Unzip&) = delete;
  Unzip& operator=(const Unzip&) = delete;

  /// The archive of the last complete extraction, as its caller gave it; empty when none.
  std::string lastZipFilename() const;
  /// The wanted members' paths of that extraction, in archive order.
  std::vector<std::string> lastFilenames() const;
  /// The name in the archive ("dir/a.asi") of the member that the last extraction wrote to the path; the path as it
  /// is where it lies outside that extraction's folder.
  std::string memberName(const std::string& extracted) const;
  /**
   * Whether the last complete extraction is of this path and can be used
   * again: the archive's size and modification time are unchanged and every
   * listed file still exists.
   */
  bool hasCurrentExtraction(const std::string& path) const;
  /// Forgets the last extraction (its files stay until they expire) and cleans expired temporary files.
  void clear();

  /**
   * Appends the names of the members whose lower-cased extension is wanted
   * (lower-case, with the dot): -1 none (also for a file that is not a zip
   * archive), 0 all of one extension, 1 of several. Extracts and reports nothing.
   */
  int getSupportedFile(const std::string& path, const std::set<std::string>& wanted,
                       std::vector<std::string>& names) const;
  /**
   * Extracts the whole archive and fills the list with the full paths of the
   * wanted members: 0 extracted; 1 cancelled by the user; -1 failed, reported
   * at error severity.
   */
  int unzipFile(const std::string& path, const std::set<std::string>& wanted, std::vector<std::string>& paths);

private:
  const UTILS::UnzipperThread::Extract extract_;
  std::unique_ptr<UTILS::FUTempFileManager> tempFileManager_;
  std::unique_ptr<UTILS::Unzipper> unzipper_;
  std::string lastZipFilename_;
  std::string lastDirectory_;
  std::vector<std::string> lastFilenames_;
  off_t lastZipSize_ = 0;
  struct timespec lastZipModified_ = {};
};

}
