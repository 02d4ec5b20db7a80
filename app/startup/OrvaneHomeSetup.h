#pragma once

#include <string>
#include <utility>

namespace UserHome
{

/**
 * Prepares the user's home data directory ($HOME/.config/Tarnwick/home):
 * creates it when needed, tests that it can be written, fills it with the
 * default files of the installation's configuration directory that it still
 * lacks (a file already in the home is never replaced), and names it in
 * ORVANE_HOME. A home that cannot be written is used without defaults when it
 * exists. One that cannot be made is still named, and why it could not be
 * made is kept for the program to tell the user (homeFailure): the
 * installation's configuration directory is never taken in its place, so that
 * nothing a session writes lands among the defaults of every new home.
 * Runs on the main thread before other threads exist.
 */
class OrvaneHomeSetup
{
public:
  /// A set-up with no installation configuration directory yet.
  OrvaneHomeSetup();

  /// Chooses the home, copies the missing defaults when it is writable and sets ORVANE_HOME; thorough repeats a failed writability test.
  void initialize(bool thorough);
  /// The installation's configuration directory, which holds the defaults: $ORVANE_DIR/config/ORVANE.
  static std::string installConfigDirectory();
  /// Why the home of the process's last initialize could not be made: the folder that could not be made and the
  /// system's reason ("/home/u/.config: File exists"); empty when the home is a folder.
  static const std::string& homeFailure();

private:
  using FilePair = std::pair<std::string, std::string>;

  /// $HOME/.config/Tarnwick/home with back slashes made slashes; both variants are the same path here.
  std::string expectedOrvaneHome_(bool variant) const;
  /// Whether anything exists at the path.
  bool exists_(const std::string& path) const;
  /// Whether the path is an existing directory.
  bool isDirectory_(const std::string& path) const;
  /// Whether the path is an existing regular file.
  bool isFile_(const std::string& path) const;
  /// Creates the directory and its missing parents with mode 0775: 0 when it exists afterwards, 1 otherwise, with
  /// `failure`, where given, naming the folder that could not be made and the system's reason.
  int mkdir_(const std::string& path, std::string* failure = nullptr) const;
  /// Seeds the process-wide pseudo-random generator from the time of day.
  static void initializeRandom_();
  /// Whether a directory can be created (and is removed again) inside the directory.
  bool isWritableDirectory_(const std::string& path) const;
  /// Creates the expected home and tests it; `home` receives the expected home in every case, `failure` why it
  /// could not be made, where it could not.
  bool isHomeWritable_(bool variant, std::string& home, std::string& failure) const;
  /// Chooses the home and whether the defaults are to be copied into it; `failure` is why the home could not be
  /// made, empty when it is a folder.
  void getRealOrvaneHome_(bool thorough, std::string& home, bool& copyDefaults, std::string& failure) const;
  /// The pair that copies a file under its own name.
  FilePair makePair_(const std::string& name) const;
  /// The pair that copies a source file under a destination name.
  FilePair makePair_(const std::string& source, const std::string& destination) const;
  /// Copies one default unless the source is missing or the destination exists: 0 done or nothing to do, 1 failed.
  int copyFile_(const FilePair& pair, const std::string& sourceDirectory, const std::string& destinationDirectory) const;
  /// Copies every missing default, reporting each failure on standard error; the number of failures.
  int copyHomeFiles_(const std::string& sourceDirectory, const std::string& destinationDirectory) const;

  std::string installConfigDirectory_;
  /// What homeFailure gives; written only by initialize, on the main thread before other threads exist.
  static std::string homeFailure_;
};

}
