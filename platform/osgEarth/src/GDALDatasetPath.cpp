#include "src/GDALDatasetPath.h"

#include <filesystem>
#include "core/text/RegularFile.h"

namespace osgEarth {

namespace GDAL {

std::string unreadableDataset(const std::string& path)
{
  std::error_code unexamined;
  const std::filesystem::file_type type = std::filesystem::status(path, unexamined).type();
  if (unexamined || type == std::filesystem::file_type::directory)
    return std::string();
  const kelCore::RegularFileStream file(path);
  return file.is_open() ? std::string() : kelCore::cannotRead(path, file.error());
}

}

}
