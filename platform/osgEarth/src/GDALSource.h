#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <gdalwarper.h>
#include <osgEarth/GDAL>

namespace osgEarth {

namespace GDAL {

/// An open GDAL raster that the GDAL layers read windows of, warped to WGS-84 longitude and latitude.
/// GDAL datasets are not thread-safe: every use of the dataset holds the source's mutex.
class Source
{
public:
  /// How the data bands make colours.
  enum Kind
  {
    GRAY,
    PALETTE,
    RGB
  };

  ~Source();

  /// Opens the options' raster; wholeEarth stands for the profile option "global-geodetic", which
  /// georeferences a raster that has no spatial reference and no geotransform. Null with the failure in
  /// status otherwise.
  static std::unique_ptr<Source> open(const SourceOptions& options, bool wholeEarth, Status& status);

  /// Opens the raster of a layer's options for the layer: the source goes to slot (null on failure) and
  /// its extent becomes the layer's data extent. The profile option "global-geodetic" places a raster that
  /// has no georeferencing of its own.
  static Status openForLayer(TileLayer& layer, const SourceOptions& options, std::shared_ptr<Source>& slot);

  /// The raster's extent in WGS-84 degrees, clipped to the earth.
  const GeoExtent& getExtent() const { return extent_; }
  Kind kind() const { return kind_; }
  /// The short name of the GDAL driver that opened the raster.
  const std::string& driverName() const { return driverName_; }
  /// The colour table of a PALETTE raster, RGBA per index.
  const std::vector<std::array<unsigned char, 4>>& palette() const { return palette_; }

  /// Warps the window (WGS-84 degrees) into width x height pixels of the type: for each data band, then
  /// an alpha band (255 where the source has data), the rows from north to south, band after band.
  /// Elevation (GDT_Float32) windows of a source opened with INTERP_TRIANGULATE are sampled on the
  /// triangles of the raster's cells instead. False (with a warning) when GDAL fails.
  bool read(const GeoExtent& window, unsigned width, unsigned height, GDALDataType type,
            std::vector<unsigned char>& out) const;
  /// The number of data bands that read() gives.
  int dataBandCount() const { return static_cast<int>(dataBands_.size()); }

private:
  Source() = default;

  /// read() for triangulated elevation: each sample takes the plane through the three posts of the
  /// triangle it falls in; a cell with a no-data post gives its nearest post. The caller holds mutex_.
  bool readTriangulated(const GeoExtent& window, unsigned width, unsigned height, std::vector<unsigned char>& out) const;

  mutable std::mutex mutex_;
  std::string path_;
  std::string driverName_;
  GDALDatasetH dataset_ = nullptr;
  OGRSpatialReferenceH srs_ = nullptr;
  std::array<double, 6> geoTransform_{};
  GDALResampleAlg resampling_ = GRA_Bilinear;
  bool triangulate_ = false;
  std::vector<int> dataBands_;
  int alphaBand_ = 0;
  Kind kind_ = GRAY;
  std::vector<std::array<unsigned char, 4>> palette_;
  GeoExtent extent_;
};

}

}
