#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include "plugins/filewriter/zipexport/PluginServiceFileSearch.h"

namespace FileWriterLib
{

/**
 * Copies the files a written scenario refers to into the working directory of an archive export, so that
 * the directory can be moved to another machine and opened there. Files lie directly in the directory under
 * their own names (models and their textures in its subdirectory "data"), the scenario file excepted; playlists, lists of playlists,
 * media descriptions and bookmark indexes are followed, and the files a playlist or description names keep
 * the place they have relative to it. Nothing is ever written outside the directory: a named file whose
 * place would leave it goes under its bare name into the directory, unless that name is taken there. Each
 * media file is followed once, so files that name each other end. A referenced file that is missing or
 * cannot be copied is reported by name and skipped; the copies go on.
 */
class ArchiveCopier
{
public:
  /// The scenario file in the directory is never replaced by a copy. The locator client is not owned;
  /// without a connected locator nothing is located.
  ArchiveCopier(const std::string& directory, const std::string& scenarioFile, const FileLocatorClient& locator);

  /// The view and rule files, the host's overlay files, each platform's attached overlays and radar
  /// cross-section file, each beam's propagation and antenna files and each projector's image.
  void copyExternalFiles(const std::string& viewFile, const std::string& ruleFile);
  /// Each existing file through copyMediaFile.
  void copyMediaFiles(const std::vector<std::string>& files);
  /// Each file into the directory.
  void copyFiles(const std::vector<std::string>& files);
  /// The model of every platform and each model's textures into "data"; only with a connected locator.
  void copyModels();

  /// Follows a list of playlists (".pst"), playlist (".lst"), media description (".tmd") or bookmark index
  /// (".toc"), by its extension in any case, and copies any other file plainly. A name that is not an
  /// existing file is ignored.
  void copyMediaFile(const std::string& file);
  /// The file at the place it has relative to the directory of `reference`, or under its bare name when
  /// that place would leave the directory.
  void copyRelative(const std::string& file, const std::string& reference);
  /// Each of these copies the file into the directory and follows it, once for each file: a playlist with
  /// the media files and descriptions it names, relative to it, and its bookmark indexes; a list of
  /// playlists with each playlist; a media description with its media file, relative to it; a bookmark
  /// index with the settings files, preference-rule files and screen images its events name, as the host
  /// locates them as media files (the events are read, never executed).
  void copyPlaylist(const std::string& file);
  void copyListOfPlaylists(const std::string& file);
  void copyTmdFile(const std::string& file);
  void copyTocFile(const std::string& file);

private:
  /// Copies the file into the directory under its own name; an empty name copies nothing.
  void copyInto_(const std::string& file, const std::string& directory) const;
  /// What the host locates for the kind and name; empty without a connected locator.
  std::string locate_(PluginClient::Interfaces::FileLocatorInterface::FileType type, const std::string& name) const;
  /// True the first time the file is to be followed.
  bool firstVisit_(const std::string& file);
  /// Whether a copy to the destination would replace the scenario file; reported when it would.
  bool wouldReplaceScenario_(const std::string& file, const std::filesystem::path& destination) const;

  const std::string directory_;
  const std::string scenarioFile_;
  const FileLocatorClient& locator_;
  std::set<std::string> followed_;
};

}
