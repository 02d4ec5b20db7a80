#pragma once

#include <fox-1.6/fx.h>
#include <set>

/// The per-user registry of temporary files: the settings file "/.tempfileregistry" under
/// ORVANE_HOME, which maps each registered path to its delete time (seconds since 1970, unsigned
/// 32-bit). Section "Made" holds the files and folders that a temporary-file manager made itself,
/// section "Registered" the paths its callers registered. A path is stored as its key with every
/// byte outside the printable ASCII characters, and each of `%=[]#;"\`, written as "%" and two
/// upper-case hexadecimal digits, so that every path reads back whole: a line feed cannot start an
/// entry of its own, nor a `=` end the key early. A path whose key would be longer than the settings
/// reader's line takes (PATH_KEY_LIMIT) is not stored, as the reader would cut its line in two.
/// Section "Files", written by older versions with the paths unescaped, is still read (its entries
/// count as registered), and an entry of it that is renewed or removed moves or goes.
/// Every call reads the whole file; a change is written to a new file that replaces the registry
/// atomically, under an exclusive lock on "/.tempfileregistry.lock", so that the processes of one
/// user sharing the file lose no update. A missing file reads as empty. One that exists but cannot be
/// read (no regular file, larger than the settings reader takes, or closed to the process) reads as
/// empty too but is never written: a change to it is dropped and reported as an error naming the file,
/// so that the entries it holds, other processes' among them, are not lost. A write that fails keeps
/// the registry written before and is reported as an error naming the file. Operations given an empty
/// name do nothing.
class FileRegistry
{
public:
  /// The longest key stored, in bytes: the settings reader reads lines of at most 1999 characters,
  /// and the key shares its line with "=" and a delete time of up to ten digits.
  static constexpr int PATH_KEY_LIMIT = 1900;

  /// Builds the registry path, creating the ORVANE_HOME directory when missing.
  FileRegistry();

  /// Loads the registry file into `settings`, every entry marked for writing back; false when the file
  /// exists but could not be read.
  bool parseFile_(FX::FXSettings& settings) const;
  /// Adds the caller's entry, or replaces the entry of that name where it stands (a name of white space
  /// only, or one too long to store, is ignored).
  void addFile(const FX::FXString& name, unsigned int deleteTime);
  /// Adds or replaces the entry of a file or folder that a manager made itself.
  void addMade(const FX::FXString& name, unsigned int deleteTime);
  /// Removes the entry.
  void removeFile(const FX::FXString& name);
  /// The delete time; 0 when unknown.
  unsigned int getDeleteTime(const FX::FXString& name) const;
  /// The names whose delete time is before `now`.
  std::set<FX::FXString> getExpired(unsigned int now) const;
  /// Every registered name.
  std::set<FX::FXString> getFiles() const;
  /// The names of the files and folders that a manager made itself.
  std::set<FX::FXString> getMade() const;

private:
  /// Loads, applies `change` and writes the registry back, under the lock; a registry that could not be
  /// read is left as it is, with an error.
  template <typename Change>
  void update_(Change change);
  /// Replaces the registry with the settings, whole or not at all; a failure is reported.
  void write_(FX::FXSettings& settings) const;

  FX::FXString path_;
};
