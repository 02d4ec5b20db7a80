#pragma once

#include <fox-1.6/fx.h>
#include <set>
#include <string>

namespace UTILS
{

/// Hands out temporary file names and registers them, with a lifetime in minutes (0 to 14 days), in
/// the per-user registry that every manager of every process of the user shares (FileRegistry).
/// Registered files are deleted once their delete time has passed by the next clean: when any
/// manager is built or destroyed, or when a user asks. A clean deletes only the files and folders
/// that a manager made (getTempName, getTempDirectoryName) and the registered paths below such a
/// folder, and only inside the temporary directory (SafeDelete); any other path the registry names
/// is left where it is, and dropped from the registry once it is fourteen days overdue. A manager
/// built with flushOnDestroy deletes its own files when it is destroyed. Not thread-safe: keep a
/// manager on one thread.
class FUTempFileManager
{
public:
  /// Drops implausible registry entries, then cleans expired files.
  explicit FUTempFileManager(bool flushOnDestroy);
  /// Deletes this manager's files when flushing, then cleans expired files.
  virtual ~FUTempFileManager();

  /// A new temporary file, created empty and private (mode 0600) in the temporary directory, named
  /// from the prefix ("tmpfile" when empty) and registered for `minutes`; "" when none could be created.
  virtual std::string getTempName(const std::string& prefix, int minutes);
  /// A new private directory (mode 0700) in the temporary directory, made atomically, named and
  /// registered as getTempName does: the place to unpack into. "" when none could be made.
  std::string getTempDirectoryName(const std::string& prefix, int minutes);
  /// Registers a file or directory of the caller's for `minutes`: a clean deletes it when it lies in a
  /// folder that a manager made.
  virtual void registerTempName(const std::string& name, int minutes);
  /// Moves the delete time of a name inside the temporary directory to now + `minutes`.
  void renewDuration(const FX::FXString& name, int minutes);
  /// Deletes one of this manager's files at once: 1 when it exists and could not be deleted, else 2.
  int removeTempFile(const FX::FXString& name);
  /// Deletes every file this manager handed out or registered.
  virtual void flushTempFiles();
  /// Deletes the expired (or, with false, all) registered files of the whole registry.
  static void clean(bool expiredOnly);

private:
  /// Registers a name made by `make` (which answers "" when it could make none).
  template <typename Make>
  std::string registerNew_(Make make, int minutes);
  /// Deletes and drops entries more than 14 days overdue or dated more than 14 days ahead.
  void sanityCheck_();

  bool flushOnDestroy_;
  std::set<FX::FXString> names_;
};

}
