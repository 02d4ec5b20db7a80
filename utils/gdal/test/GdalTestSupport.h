#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <cpl_error.h>
#include <gdal.h>
#include <gtest/gtest.h>

namespace kelUtilsTest
{

struct DatasetCloser
{
  void operator()(void* dataset) const
  {
    if (dataset != nullptr)
      GDALClose(dataset);
  }
};

/// A dataset closed when it goes.
using Dataset = std::unique_ptr<void, DatasetCloser>;

/// A raster dataset in memory.
inline Dataset memoryDataset(int width, int height, int bands, GDALDataType type)
{
  return Dataset(GDALCreate(GDALGetDriverByName("MEM"), "", width, height, bands, type, nullptr));
}

/// The whole band as samples of type T.
template <typename T>
std::vector<T> readBand(GDALDatasetH dataset, int band, GDALDataType type)
{
  const int width = GDALGetRasterXSize(dataset);
  const int height = GDALGetRasterYSize(dataset);
  std::vector<T> samples(static_cast<size_t>(width) * height);
  EXPECT_EQ(CE_None, GDALRasterIO(GDALGetRasterBand(dataset, band), GF_Read, 0, 0, width, height, samples.data(),
                       width, height, type, 0, 0));
  return samples;
}

/// Fills the whole band with the samples (of type T).
template <typename T>
void fillBand(GDALDatasetH dataset, int band, GDALDataType type, std::vector<T> samples)
{
  const int width = GDALGetRasterXSize(dataset);
  const int height = GDALGetRasterYSize(dataset);
  ASSERT_EQ(samples.size(), static_cast<size_t>(width) * height);
  ASSERT_EQ(CE_None, GDALRasterIO(GDALGetRasterBand(dataset, band), GF_Write, 0, 0, width, height, samples.data(),
                       width, height, type, 0, 0));
}

/// Registers GDAL's drivers and keeps GDAL's own error printing quiet, so that the
/// helpers' messages can be compared exactly; GDAL's last error stays readable.
class GdalTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    GDALAllRegister();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    CPLErrorReset();
  }

  void TearDown() override { CPLPopErrorHandler(); }
};

}
