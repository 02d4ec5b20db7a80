/*
 * Gathers the files that a scenario, its platforms, beams, projectors and media lists refer to and
 * copies them into one archive directory, which must already exist. Most copies end in copyInto_,
 * which skips empty names, reports missing files and never replaces the scenario file. Lists,
 * descriptions and bookmark indexes are copied and then read by loaders, whose builders call back
 * into the copier for the files named inside. The set followed_ makes sure that each of these is
 * read once per copier. Failures become warnings and the copying goes on.
 */
#include "plugins/filewriter/zipexport/ArchiveCopier.h"

#include <sys/stat.h>
#include <filesystem>
#include <system_error>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/filewriter/zipexport/BookmarkFileEvents.h"
#include "utils/files/FileHelpers.h"
#include "utils/files/FilePathResolution.h"
#include "utils/qt/media/PlaylistFileLoader.h"
#include "utils/qt/media/TmdFileLoader.h"

namespace fs = std::filesystem;
using Locator = PluginClient::Interfaces::FileLocatorInterface;

namespace FileWriterLib
{

namespace
{

/// The year to which the times of a bookmark index refer until the index sets its own.
constexpr int BOOKMARK_REFERENCE_YEAR = 1970;

// The copy methods return no status, so this warning is how a file left out of the archive becomes
// known.
void report(const std::string& what, const std::string& file)
{
  ZADezuri::notify("Archive export: " + what + ": " + file, ZADezuri::NOTIFY_WARN);
}

/// The file's path, made absolute and without "." and ".." steps; empty when it cannot be made absolute.
fs::path normalPath(const std::string& file)
{
  std::error_code error;
  // The error code keeps a failure from throwing. The normalizing that follows works on the text
  // alone, so symbolic links stay unresolved.
  const fs::path absolute = fs::absolute(fs::path(file), error);
  return error ? fs::path() : absolute.lexically_normal();
}

/// Whether the file lies below the directory of the reference file, so that it can keep its place relative
/// to that file.
bool liesBelow(const std::string& file, const std::string& reference)
{
  // For the reference /m/list.lst the base is /m: /m/clips/a.mpg becomes clips/a.mpg and lies
  // below it, while /x/a.mpg becomes ../x/a.mpg and does not. A path that could not be made
  // absolute gives an empty result and counts as outside.
  const fs::path base = normalPath(reference).parent_path();
  const fs::path relative = normalPath(file).lexically_relative(base);
  return !base.empty() && !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

// Makes only the last step of the path, so the parent must exist. A plain file of that name makes
// mkdir fail and the answer false.
bool isDirectoryMade(const std::string& directory)
{
  return UTILS::fileIsDirectory(directory) || mkdir(directory.c_str(), 0777) == 0;
}

/// Copies the media files of a playlist's entries and the media descriptions it names relative to the
/// playlist, and follows its bookmark indexes.
class CopyPlaylistBuilder : public Ternelo2::PlaylistBuilder
{
public:
  // The copier is held by reference and must outlive the builder; the playlist's name is kept as a
  // copy, as the place to which entries are relative.
  CopyPlaylistBuilder(ArchiveCopier& copier, const std::string& playlist) : copier_(copier), playlist_(playlist) {}

  void setHideWhenNotPlaying(bool) override {}
  void loadAudio(const Ternelo2::MediaParameters& parameters) override { copyEntry_(parameters); }
  void loadVideo(const Ternelo2::MediaParameters& parameters) override { copyEntry_(parameters); }
  void loadImage(const Ternelo2::MediaParameters& parameters) override { copyEntry_(parameters); }
  void loadBookmarks(const std::string& filename) override { copier_.copyTocFile(filename); }
  void notifyTmdFound(const std::string& filename) override { copier_.copyRelative(filename, playlist_); }

private:
  void copyEntry_(const Ternelo2::MediaParameters& parameters) { copier_.copyRelative(parameters.filename(), playlist_); }

  ArchiveCopier& copier_;
  const std::string playlist_;
};

/// Copies the media file of a description relative to the description.
class CopyTmdBuilder : public Ternelo2::TmdBuilder
{
public:
  CopyTmdBuilder(ArchiveCopier& copier, const std::string& description) : copier_(copier), description_(description) {}

  void setMediaFilename(const std::string& filename) override { copier_.copyRelative(filename, description_); }
  // Timing settings have no bearing on which files belong in the archive, so they are ignored.
  void setStartTime(kelCore::TimeStamp&) override {}
  void setRealtimeForwardCase(bool) override {}
  void setAllowableDelta(double) override {}

private:
  ArchiveCopier& copier_;
  const std::string description_;
};

/// Copies and follows each playlist of a list of playlists.
class PstBuilder : public Ternelo2::AbstractPstBuilder
{
public:
  explicit PstBuilder(ArchiveCopier& copier) : copier_(copier) {}

  void loadPlaylist(const std::string& filename) override { copier_.copyPlaylist(filename); }

private:
  ArchiveCopier& copier_;
};

/// Reads the file with the loader, which asks the host for what it cannot find itself.
void follow(Ternelo2::AbstractFileLoader& loader, const FileLocatorClient& locator, const std::string& file)
{
  // The search lives only for this call while the loader is given its address, so a loader passed
  // in here serves for one load and must not read another file afterwards.
  PluginServiceFileSearch search(&locator);
  loader.setFallbackFileSearch(&search);
  loader.loadFile(file);
}

}

ArchiveCopier::ArchiveCopier(const std::string& directory, const std::string& scenarioFile,
  const FileLocatorClient& locator)
  : directory_(directory),
    scenarioFile_(scenarioFile),
    locator_(locator)
{
}

// The data calls differ in what they return: those for file names give 0 on success, those for id
// lists a count above 0. Either kind failing just leaves its files out, and the rest is still
// copied.
void ArchiveCopier::copyExternalFiles(const std::string& viewFile, const std::string& ruleFile)
{
  copyInto_(viewFile, directory_);
  copyInto_(ruleFile, directory_);
  std::vector<std::string> overlays;
  if (PIORVANE::getGOGFiles(&overlays) == 0)
    copyFiles(overlays);
  std::vector<DOVeri::UniqueID_t> ids;
  if (DOVeri::getPlatformList(&ids) > 0)
  {
    for (DOVeri::UniqueID_t platform : ids)
    {
      std::vector<std::string> attached;
      if (PIORVANE::getAttachedGOGFiles(platform, &attached) == 0)
        copyFiles(attached);
      // A platform without a pattern file may give an empty name, which copyInto_ passes over
      // without a warning.
      copyInto_(DOVeri::getPlatformRCSPatternFileName(platform), directory_);
    }
  }
  // The vector is used again for the next kind of entity, so the ids of the previous kind are
  // removed first.
  ids.clear();
  if (DOVeri::getBeamList(&ids) > 0)
  {
    for (DOVeri::UniqueID_t beam : ids)
    {
      std::vector<std::string> inputs;
      if (PIORVANE::rfpropGetInputFiles(beam, &inputs) == 0)
        copyFiles(inputs);
      copyInto_(PIORVANE::getAntennaFilename(beam), directory_);
    }
  }
  ids.clear();
  // A raster is looked up through the host's locator before it is copied, so projectors are
  // skipped when there is no locator.
  if (locator_.isValid() && DOVeri::getProjectorList(&ids) > 0)
  {
    for (DOVeri::UniqueID_t projector : ids)
    {
      std::string raster;
      if (DOVeri::getProjectorRasterFileName(projector, &raster))
        copyInto_(locate_(Locator::FileLocatorInterface_MEDIA, raster), directory_);
    }
  }
}

void ArchiveCopier::copyMediaFiles(const std::vector<std::string>& files)
{
  for (const std::string& file : files)
    copyMediaFile(file);
}

void ArchiveCopier::copyFiles(const std::vector<std::string>& files)
{
  for (const std::string& file : files)
    copyInto_(file, directory_);
}

// Puts models and their textures into the subdirectory "data", whereas icons that are media lists,
// descriptions or indexes go through copyMediaFile to the archive directory itself.
void ArchiveCopier::copyModels()
{
  std::vector<DOVeri::UniqueID_t> platforms;
  if (!locator_.isValid() || DOVeri::getPlatformList(&platforms) <= 0)
    return;
  const std::string models = directory_ + "/data";
  if (!isDirectoryMade(models))
  {
    report("unable to make the model directory", models);
    return;
  }
  // Platforms often share an icon, and models a texture; these sets let each name be handled once.
  std::set<std::string> icons;
  std::set<std::string> textures;
  for (DOVeri::UniqueID_t platform : platforms)
  {
    DOVeri::PIPlatformHeader header;
    // The insertion comes last in the condition, so only usable names are recorded. If three
    // platforms use ship.ive, the first inserts it and the other two stop here.
    if (DOVeri::getHeader(platform, &header) != 0 || header.iconName.empty() || !icons.insert(header.iconName).second)
      continue;
    const std::string model = locate_(Locator::FileLocatorInterface_MODEL, header.iconName);
    if (model.empty())
      continue;
    const std::string extension = kelCore::getExtension(model, true);
    if (extension == ".pst" || extension == ".lst" || extension == ".tmd" || extension == ".toc")
    {
      copyMediaFile(model);
      continue;
    }
    copyInto_(model, models);
    // Textures are asked for by the icon's name, not by the located path. The interface can be
    // used because the locator was checked at the start.
    for (const std::string& texture : locator_.getInterface()->getModelTextures(header.iconName))
      if (textures.insert(texture).second)
        copyInto_(texture, models);
  }
}

// Chooses by extension, without regard to case, whether a file is also read for the names inside
// it; any other file is only copied.
void ArchiveCopier::copyMediaFile(const std::string& file)
{
  if (!UTILS::fileIsFile(file))
  {
    report("file not found", file);
    return;
  }
  const std::string extension = kelCore::getExtension(file, true);
  if (kelCore::caseCompare(extension, ".pst") == 0)
    copyListOfPlaylists(file);
  else if (kelCore::caseCompare(extension, ".lst") == 0)
    copyPlaylist(file);
  else if (kelCore::caseCompare(extension, ".tmd") == 0)
    copyTmdFile(file);
  else if (kelCore::caseCompare(extension, ".toc") == 0)
    copyTocFile(file);
  else
    copyInto_(file, directory_);
}

// Keeps a file's place relative to the reference file when it lies below that file's directory;
// otherwise the file goes into the archive directory under its base name, if that is still free.
// The file is copied but not read for further names.
void ArchiveCopier::copyRelative(const std::string& file, const std::string& reference)
{
  if (!UTILS::fileIsFile(file))
  {
    report("file not found", normalPath(file).string());
    return;
  }
  if (liesBelow(file, reference))
  {
    // With the reference /m/list.lst, the file /m/clips/a.mpg gets the place clips/a.mpg under the
    // archive directory.
    const fs::path place = normalPath(file).lexically_relative(normalPath(reference).parent_path());
    // This branch does not pass through copyInto_, so the scenario file has to be protected here
    // as well.
    if (wouldReplaceScenario_(file, fs::path(directory_) / place))
      return;
    if (UTILS::copyFileRelative(normalPath(file).string(), normalPath(reference).string(), directory_) != 0)
      report("unable to copy file", file);
    return;
  }
  // A place outside the playlist's directory would lie outside the archive's directory.
  if (fs::exists(fs::path(directory_) / UTILS::fileBaseName(file)))
  {
    // If /x/a.mpg has been copied, /y/a.mpg would need the same name; the one already there stays
    // and the other is reported.
    report("file not copied, its name is taken in the archive", normalPath(file).string());
    return;
  }
  copyInto_(file, directory_);
}

void ArchiveCopier::copyPlaylist(const std::string& file)
{
  // A playlist may be named by several lists; the first visit copies and reads it, later ones end
  // here.
  if (!firstVisit_(file))
    return;
  copyInto_(file, directory_);
  CopyPlaylistBuilder builder(*this, file);
  Ternelo2::PlaylistFileLoader loader(builder);
  // The loader reads the original rather than the copy, because the files named relative to it lie
  // beside the original.
  follow(loader, locator_, file);
}

void ArchiveCopier::copyListOfPlaylists(const std::string& file)
{
  if (!firstVisit_(file))
    return;
  copyInto_(file, directory_);
  PstBuilder builder(*this);
  Ternelo2::PstFileLoader loader(builder);
  follow(loader, locator_, file);
}

void ArchiveCopier::copyTmdFile(const std::string& file)
{
  if (!firstVisit_(file))
    return;
  copyInto_(file, directory_);
  CopyTmdBuilder builder(*this, file);
  Ternelo2::TmdFileLoader loader(builder);
  follow(loader, locator_, file);
}

void ArchiveCopier::copyTocFile(const std::string& file)
{
  if (!firstVisit_(file))
    return;
  // Playlists hand over their indexes directly, without the check in copyMediaFile, so it is made
  // here. As the visit is already recorded, a missing index is reported once.
  if (!UTILS::fileIsFile(file))
  {
    report("file not found", file);
    return;
  }
  copyInto_(file, directory_);
  // The events are read only to find the files they name; none is executed.
  Ternelo2::BookmarkEvents::BmeStore prototypes;
  addCopyEventPrototypes(prototypes);
  Ternelo2::BookmarkEvents::MPBookmarks bookmarks;
  // The index itself has been copied by now, so one that cannot be read, or a host without a
  // locator, costs only the files named by its events.
  if (bookmarks.loadFromTOC(&prototypes, file, BOOKMARK_REFERENCE_YEAR) != 0 || !locator_.isValid())
    return;
  std::vector<Ternelo2::BookmarkEvents::BMEvent*> events;
  bookmarks.getEntries(&events);
  for (const Ternelo2::BookmarkEvents::BMEvent* event : events)
  {
    // Only events that carry a file name implement this interface; for the others the cast gives
    // null and they are skipped.
    const auto* named = dynamic_cast<const FilenameInterface*>(event);
    if (named == nullptr || named->filename().empty())
      continue;
    const std::string found = locate_(Locator::FileLocatorInterface_MEDIA, named->filename());
    // An empty path has to be caught here, since copyInto_ would pass over it silently and the
    // missing file would go unreported.
    if (found.empty())
      report("file not found", named->filename());
    else
      copyInto_(found, directory_);
  }
}

void ArchiveCopier::copyInto_(const std::string& file, const std::string& directory) const
{
  if (file.empty())
    return;
  if (!UTILS::fileIsFile(file))
  {
    report("file not found", file);
    return;
  }
  // A file the scenario writer already put into the directory is there.
  const fs::path destination = fs::path(directory) / UTILS::fileBaseName(file);
  std::error_code error;
  // A destination that does not exist yet sets the error code and compares as different, so the
  // copy goes ahead; without the code the call would throw. This comparison comes first so that a
  // file already in place is passed over without the warning that wouldReplaceScenario_ gives.
  if (fs::equivalent(file, destination, error) || wouldReplaceScenario_(file, destination))
    return;
  if (UTILS::copyFile(file, directory) != 0)
    report("unable to copy file", file);
}

std::string ArchiveCopier::locate_(Locator::FileType type, const std::string& name) const
{
  // Without a locator the result is empty, which callers treat like a file that was not found.
  return locator_.isValid() ? locator_.getInterface()->locate(type, name) : std::string();
}

// Tells whether a copy would land on the scenario file, and reports it if so. With the scenario at
// /out/run.asi, copying /m/run.asi into /out is refused. The paths are compared as text after
// normalizing, so the scenario file and the archive directory must be given in the same form, both
// absolute or both relative to the same place.
bool ArchiveCopier::wouldReplaceScenario_(const std::string& file, const fs::path& destination) const
{
  if (destination.lexically_normal() != fs::path(scenarioFile_).lexically_normal())
    return false;
  report("file not copied, its name is taken in the archive", normalPath(file).string());
  return true;
}

bool ArchiveCopier::firstVisit_(const std::string& file)
{
  std::error_code error;
  // Resolving links and ".." steps gives different spellings one key: /m/list.lst and
  // /m/clips/../list.lst count as the same file when clips is an ordinary directory. If that
  // fails, the normalized path serves as the key. The visit is recorded before any copying, so a
  // file whose copy fails is not tried again.
  const fs::path canonical = fs::weakly_canonical(fs::path(file), error);
  return followed_.insert(error ? normalPath(file).string() : canonical.string()).second;
}

}
