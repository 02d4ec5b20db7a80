#pragma once

// Tiles and tile packages for the tests of the tile service layers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <osg/Image>
#include <osgDB/ReaderWriter>
#include <osgDB/Registry>

namespace osgEarthTest {

/// A PNG of one colour, 8 x 8 unless sized; empty when there is no PNG writer.
inline std::string pngTile(const osg::Vec4ub& color, int width = 8, int height = 8)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int i = 0; i < width * height; ++i)
    std::copy(color.ptr(), color.ptr() + 4, image->data() + 4 * i);
  osgDB::ReaderWriter* writer = osgDB::Registry::instance()->getReaderWriterForExtension("png");
  std::ostringstream out;
  if (!writer || !writer->writeImage(*image, out).success())
    return std::string();
  return out.str();
}

/// Writes an extracted tile package into the folder: its "conf.xml" with the WKID and level 0 only,
/// and one bundle whose only tile is level 0's first.
inline void writeTilePackage(const std::string& folder, int wkid, const std::string& tile)
{
  std::ofstream(folder + "/conf.xml") << "<CacheInfo><TileCacheInfo><SpatialReference><WKID>" << wkid
                                      << "</WKID></SpatialReference><LODInfos><LODInfo><LevelID>0</LevelID>"
                                         "</LODInfo></LODInfos></TileCacheInfo></CacheInfo>";
  const std::string level = folder + "/_alllayers/L00";
  std::filesystem::create_directories(level);
  // Every index entry points at the empty record at 0, the first tile's at the record after the header.
  std::string index(16 + 5 * 128 * 128, '\0');
  index[16] = 60;
  std::ofstream(level + "/R0000C0000.bundlx", std::ios::binary) << index;
  std::string bundle(60, '\0');
  for (int i = 0; i < 4; ++i)
    bundle += static_cast<char>((tile.size() >> (8 * i)) & 0xff);
  std::ofstream(level + "/R0000C0000.bundle", std::ios::binary) << bundle << tile;
}

}
