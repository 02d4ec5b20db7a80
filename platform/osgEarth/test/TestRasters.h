#pragma once

#include <array>
#include <string>
#include <vector>
#include <gdal.h>
#include <ogr_srs_api.h>

namespace osgEarthTest {

/// A raster for a test to write with GDAL: size, bands of bytes or floats, georeferencing.
struct TestRaster
{
  int width = 0;
  int height = 0;
  GDALDataType type = GDT_Byte;
  /// Per band, the pixel values row by row from the north.
  std::vector<std::vector<double>> bands;
  /// Whole earth unless cleared.
  std::vector<double> geoTransform;
  bool wgs84 = true;
  bool hasNoData = false;
  double noData = 0.0;

  /// A 4 x 2 raster of one band, every pixel 100, over the whole earth.
  static TestRaster wholeEarth()
  {
    TestRaster raster;
    raster.width = 4;
    raster.height = 2;
    raster.bands = {std::vector<double>(8, 100.0)};
    raster.geoTransform = {-180.0, 90.0, 0.0, 90.0, 0.0, -90.0};
    return raster;
  }

  /// Writes the raster with the GDAL driver ("GTiff", "JPEG", ...); false when GDAL fails.
  bool write(const std::string& path, const char* driver = "GTiff") const
  {
    GDALAllRegister();
    GDALDatasetH mem = GDALCreate(GDALGetDriverByName("MEM"), "", width, height, static_cast<int>(bands.size()),
                                  type, nullptr);
    if (!mem)
      return false;
    if (!geoTransform.empty())
      GDALSetGeoTransform(mem, const_cast<double*>(geoTransform.data()));
    if (wgs84)
    {
      OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
      OSRSetWellKnownGeogCS(srs, "WGS84");
      GDALSetSpatialRef(mem, srs);
      OSRDestroySpatialReference(srs);
    }
    for (std::size_t b = 0; b < bands.size(); ++b)
    {
      GDALRasterBandH band = GDALGetRasterBand(mem, static_cast<int>(b) + 1);
      std::vector<double> values = bands[b];
      if (GDALRasterIO(band, GF_Write, 0, 0, width, height, values.data(), width, height, GDT_Float64, 0, 0) !=
          CE_None)
        return false;
      if (hasNoData)
        GDALSetRasterNoDataValue(band, noData);
    }
    GDALDatasetH out =
      GDALCreateCopy(GDALGetDriverByName(driver), path.c_str(), mem, FALSE, nullptr, nullptr, nullptr);
    GDALClose(mem);
    if (!out)
      return false;
    GDALClose(out);
    return true;
  }

  /// A whole-earth raster of the size with empty bands.
  static TestRaster world(int width, int height, int bandCount, GDALDataType type = GDT_Byte)
  {
    TestRaster raster;
    raster.width = width;
    raster.height = height;
    raster.type = type;
    raster.bands.assign(bandCount, std::vector<double>(std::size_t(width) * height, 0.0));
    raster.geoTransform = {-180.0, 360.0 / width, 0.0, 90.0, 0.0, -180.0 / height};
    return raster;
  }
};

}
