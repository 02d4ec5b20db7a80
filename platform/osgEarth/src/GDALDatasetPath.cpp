#include "src/GDALDatasetPath.h"

#include <filesystem>
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"

namespace osgEarth {

namespace GDAL {

namespace {

namespace fs = std::filesystem;

/// Why the file cannot be read, when it is neither a regular file nor a folder; "" for what may be opened and
/// for a name that no look at the disk finds.
std::string unreadableFile(const std::string& path)
{
  std::error_code unexamined;
  const fs::file_type type = fs::status(path, unexamined).type();
  if (unexamined || type == fs::file_type::directory)
    return std::string();
  const kelCore::RegularFileStream file(path);
  return file.is_open() ? std::string() : kelCore::cannotRead(path, file.error());
}

/// Whether GDAL may read the file of the folder's `name` beside a dataset of the stem `stem`: its name is the
/// stem, in any letter case, and a dot or an underscore after it ("roads.dbf" and "ROADS.PRJ" beside
/// "roads.shp", "world.tif.aux.xml" beside "world.tif", "scene_rpc.txt" beside "scene.ntf").
bool isCompanionName(const std::string& name, const std::string& stem)
{
  return name.size() > stem.size() && (name[stem.size()] == '.' || name[stem.size()] == '_') &&
    kelCore::caseCompare(name.substr(0, stem.size()), stem) == 0;
}

}

std::string unreadableDataset(const std::string& path)
{
  if (std::string refusal = unreadableFile(path); !refusal.empty())
    return refusal;
  std::error_code unexamined;
  if (!fs::is_regular_file(path, unexamined))
    return std::string();
  // GDAL opens the files beside a dataset that carry its name (a shape file's table, a raster's auxiliary
  // metadata and world file): what among them is no regular file would hold the open just the same.
  const fs::path dataset(path);
  const std::string stem = dataset.stem().string();
  const fs::path folder = dataset.has_parent_path() ? dataset.parent_path() : fs::path(".");
  for (fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, unexamined), end;
       !unexamined && entry != end; entry.increment(unexamined))
  {
    const std::string name = entry->path().filename().string();
    if (name == dataset.filename().string() || !isCompanionName(name, stem))
      continue;
    std::error_code unknown;
    if (entry->is_regular_file(unknown))
      continue;
    if (std::string refusal = unreadableFile(entry->path().string()); !refusal.empty())
      return refusal;
  }
  return std::string();
}

}

}
