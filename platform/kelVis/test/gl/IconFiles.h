#pragma once

// The icon files of the picture tests: square images written into a folder, which the registry's
// file search finds by name.

#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <utility>
#include <osg/Image>
#include <osgDB/WriteFile>
#include "testing/FolderSearch.h"

namespace kelVisTest {

/// Writes a square icon of `size` pixels whose rows (row 0 is the image's bottom) have the colours
/// (0xRRGGBBAA) that `colorOfRow` gives.
template <typename ColorOfRow>
::testing::AssertionResult writeSquareIcon(const std::string& path, int size, ColorOfRow colorOfRow)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column)
    {
      const uint32_t color = colorOfRow(row);
      unsigned char* p = image->data(column, row);
      for (int c = 0; c < 4; ++c)
        p[c] = static_cast<unsigned char>(color >> (24 - 8 * c));
    }
  if (!osgDB::writeImageFile(*image, path))
    return ::testing::AssertionFailure() << "cannot write " << path;
  return ::testing::AssertionSuccess();
}

}
