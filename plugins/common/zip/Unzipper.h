#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace UTILS
{

/**
 * Extracts every member of a zip archive below an output directory. A member
 * whose name has a ".." component or a control character (a line feed, say)
 * is never written; every other name lands inside the directory (a leading
 * "/" included), unless rooted names are refused as well.
 */
class Unzipper
{
public:
  /// Observes an extraction: after each member, and once after the last.
  class UnzipProgressCallback
  {
  public:
    virtual ~UnzipProgressCallback() = default;
    virtual void extractionUpdate(int done, int total) = 0;
    virtual void extractionFinished() = 0;
  };

  /// Results of unzipAll.
  enum Result
  {
    EXTRACTED = 0,
    CANCELED = 1,
    FAILED = -1
  };

  explicit Unzipper(const std::string& outputDirectory);
  virtual ~Unzipper();

  void setOutputDirectory(const std::string& directory);
  std::string outputDirectory() const;
  /**
   * With true, a member whose name is rooted ("/a", "\\a") or names a drive
   * ("c:a") is never written either, as a ".." name is. Off by default.
   */
  void setRefuseRootedNames(bool refuse);

  /// Whether a member of that name is written by unzipAll (else it is left out).
  bool writes(const std::string& name) const;

  /// Replaces the list with the archive's member names: 0; -1 and the list unchanged when it is not a zip archive.
  int getFilenames(const std::string& archive, std::vector<std::string>& names) const;
  /**
   * Extracts every member in archive order and replaces the list with the
   * paths written (output directory, "/", member name). The archive is opened
   * once, so every member comes from the archive as it was when the
   * extraction began. A member that cannot be written whole, or whose bytes
   * do not match its checksum, fails the extraction: its partial file is
   * deleted and the error (when asked for) names it; an empty member is an
   * empty file.
   * The cancel flag (when given) is tested between members and pieces. The
   * list changes only on success.
   */
  int unzipAll(const std::string& archive, std::vector<std::string>& written, const std::atomic<bool>* cancel = nullptr,
               std::string* error = nullptr) const;

  /// Adds the callback once; null, or one already registered, is ignored.
  void registerProgressCallback(const std::shared_ptr<UnzipProgressCallback>& callback);
  void unregisterProgressCallback(const std::shared_ptr<UnzipProgressCallback>& callback);
  bool allowCallbacks() const;
  void setAllowCallbacks(bool allow);

private:
  void fireExtractionUpdate_(int done, int total) const;
  void fireExtractionFinished_() const;

  std::string outputDirectory_;
  bool refuseRootedNames_ = false;
  std::vector<std::shared_ptr<UnzipProgressCallback>> callbacks_;
  bool allowCallbacks_ = true;
};

}
