#pragma once

#include <string>

namespace kelCore
{

/// Finds the actual location of a file named by a user, a script or a data file. The
/// host installs a real search (search paths, a file cache, the scenario's directory)
/// behind this interface; the kind of file sought lets it choose where to look.
class FileSearch
{
public:
  /// The kind of file sought.
  enum SearchFileType : int
  {
    FILE_GOG = 0,              ///< GOG files
    FILE_MEDIA = 1,            ///< media files
    FILE_MODEL = 2,            ///< 3-D model files
    FILE_TERRAIN = 3,          ///< terrain configurations and raster sets
    FILE_PREFERENCE_RULE = 4,  ///< preference rule files
    FILE_VIEW = 5,             ///< view files
    FILE_HOTKEY = 6,           ///< hot-key files
    FILE_DISCN = 7,            ///< data-initialisation scenario files
    FILE_ANTENNA_PATTERN = 8,  ///< antenna pattern files
    FILE_RFPROP = 9,           ///< RF propagation input files
    FILE_SCREEN_TEXT = 10,     ///< screen text files
    FILE_OTHER = 11            ///< any other file
  };

  virtual ~FileSearch() = default;

  /// The path to open for `filename` (as the caller has it), or "" when the file cannot be found.
  virtual std::string findFile(const std::string& filename, SearchFileType type) = 0;

  /// For a name `findFile` found nothing for: why the file that stands where the search looks first cannot
  /// be read (a folder, a FIFO, a file the user may not read), as kelCore::cannotRead says it; "" where none
  /// stands there. A search passes over what it cannot read, so that a caller would otherwise tell the user
  /// the file is missing. By default the name is looked at as it stands.
  virtual std::string refusalOf(const std::string& filename, SearchFileType type);
};

/// A search that looks nowhere: a name is found when it names a file, not a directory, that can be opened for reading as it stands (relative to the working directory). Stateless; any thread.
class NoSearchFileSearch : public FileSearch
{
public:
  /// `filename` unchanged when it names a file (not a directory) that can be opened for reading, else ""; the kind plays no part.
  std::string findFile(const std::string& filename, SearchFileType type) override;
};

}
