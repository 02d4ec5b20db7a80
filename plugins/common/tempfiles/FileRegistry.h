#pragma once

#include <fox-1.6/fx.h>
#include <set>

/// The per-user registry of temporary files: the settings file "/.tempfileregistry" under
/// ORVANE_HOME, whose section "Files" maps each registered path to its delete time (seconds since
/// 1970, unsigned 32-bit). Every call reads the whole file; a change is written to a new file that
/// replaces the registry atomically, under an exclusive lock on "/.tempfileregistry.lock", so that
/// the processes of one user sharing the file lose no update. A missing or unreadable file reads as
/// empty; a write that fails keeps the registry written before and is reported as an error naming
/// the file. Operations given an empty name do nothing.
class FileRegistry
{
public:
  /// Builds the registry path, creating the ORVANE_HOME directory when missing.
  FileRegistry();

  /// Loads the registry file into `settings`, every entry marked for writing back.
  void parseFile_(FX::FXSettings& settings) const;
  /// Adds or replaces the entry (a name of white space only is ignored).
  void addFile(const FX::FXString& name, unsigned int deleteTime);
  /// Removes the entry.
  void removeFile(const FX::FXString& name);
  /// The delete time; 0 when unknown.
  unsigned int getDeleteTime(const FX::FXString& name) const;
  /// The names whose delete time is before `now`.
  std::set<FX::FXString> getExpired(unsigned int now) const;
  /// Every registered name.
  std::set<FX::FXString> getFiles() const;

private:
  /// Loads, applies `change` and writes the registry back, under the lock.
  template <typename Change>
  void update_(Change change);
  /// Replaces the registry with the settings, whole or not at all; a failure is reported.
  void write_(FX::FXSettings& settings) const;

  FX::FXString path_;
};
