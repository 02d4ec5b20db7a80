#pragma once

#include <string>

namespace osgEarth {

namespace GDAL {

/// Why a dataset on the disk cannot be read, when it is neither a regular file nor a folder (a FIFO would hold
/// GDAL's open until something wrote to it), or when a file beside it that GDAL opens with it (one named after
/// it, as a shape file's table or a raster's auxiliary metadata) is no regular file or folder; "" for what may be
/// opened, virtual file systems' names among them. Every open of a dataset by name asks this first.
std::string unreadableDataset(const std::string& path);

}

}
