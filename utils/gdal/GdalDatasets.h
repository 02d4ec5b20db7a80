#pragma once

#include <string>

#include <gdal.h>

// Creating, opening and geo-referencing GDAL datasets. Every call into GDAL runs
// under the process-wide mutex of GU::UsageConfig. Messages go to the standard
// error stream and begin "ERROR", except the notice of GDALWarpCreateOutput
// (standard output) and the reports of GDALOpenUsing (GDAL's own error reporting).

/// Copies the geotransform, projection, ground control points and default-domain metadata as asked; false only for a null dataset.
bool CopyGeoInfo(GDALDatasetH source, GDALDatasetH destination, bool copyProjection, bool copyGeoTransform,
  bool copyGcps, bool copyMetadata);

/// The dataset form between two files (the source read-only, the destination for update); false when a name is empty, a file cannot be opened or the destination cannot be finished as it closes.
bool CopyGeoInfo(const std::string& sourceFileName, const std::string& destinationFileName, bool copyProjection,
  bool copyGeoTransform, bool copyGcps, bool copyMetadata);

/// Gives the dataset the WGS 84 geographic system and a north-up geotransform from its corners (an area across 180 degrees may give east below 0); true when the geotransform was accepted.
bool SetGeoInfo(double west, double east, double south, double north, GDALDatasetH dataset);

/// The dataset form for a file opened for update; false for an empty name, a file that cannot be opened or one that cannot be finished as it closes.
bool SetGeoInfo(double west, double east, double south, double north, const std::string& fileName);

/// Creates the output dataset of a reprojection of `source` from `sourceWkt` to `targetWkt` (size and geotransform suggested by GDAL, or fitted to the given extent and forced size); the caller owns it; null on failure.
GDALDatasetH GDALWarpCreateOutput(GDALDatasetH source, const char* fileName, GDALDriverH driver, int bandCount,
  const char* sourceWkt, const char* targetWkt, int order, char** createOptions, GDALDataType dataType,
  double minX, double minY, double maxX, double maxY, int forcePixels, int forceLines, bool quiet, int alphaBand);

/// A new dataset made with the driver holding the window of every band of `source`, open; null with a message on failure.
GDALDatasetH CreateSubDataSet(GDALDatasetH source, int xOffset, int yOffset, int width, int height,
  const std::string& fileName, GDALDriverH driver);

namespace GDALUtils
{

/// The file opened by this one driver, or null with a GDAL error (open-failed when the driver gave none).
GDALDatasetH GDALOpenUsing(const char* fileName, GDALDriverH driver, GDALAccess access);

/// Closes the dataset, which writes what GDAL still holds of its file; false, with GDAL's error kept, when
/// GDAL reported a failure while it closed (the file is then incomplete). True for a null dataset.
bool closeDataset(GDALDatasetH dataset);

}
