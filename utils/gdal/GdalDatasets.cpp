/*
 * Opens, creates, geo-references and closes GDAL datasets for callers that hold either a handle or
 * a file name. The file-name forms open the file, hand the work to the handle form and close
 * again, so a write that fails at the close reaches their result. The public functions check their
 * arguments before they take the GU lock, and nested calls take it again on the same thread, which
 * works because the mutex is recursive. The helpers that open a file or build the projection text
 * take no lock themselves and count on the caller holding it.
 */
#include "utils/gdal/GdalDatasets.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal_alg.h>
#include <ogr_srs_api.h>

#include "utils/gdal/GdalUsageConfig.h"

namespace
{

// Gives WGS 84 as WKT, or an empty string when GDAL exports no text. The exported text comes from
// GDAL's allocator, so it is copied into a std::string before CPLFree releases it.
std::string wgs84Wkt()
{
  OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(reference, "WGS84");
  char* text = nullptr;
  OSRExportToWkt(reference, &text);
  const std::string wkt = text != nullptr ? text : "";
  CPLFree(text);
  OSRDestroySpatialReference(reference);
  return wkt;
}

// Clears the old error state before opening, so that the message printed on failure comes from
// this open and not from an earlier call. The caller closes the handle.
GDALDatasetH openReporting(const std::string& fileName, GDALAccess access)
{
  CPLErrorReset();
  GDALDatasetH dataset = GDALOpen(fileName.c_str(), access);
  if (dataset == nullptr)
    GU::printLastGdalError();
  return dataset;
}

/// Closes a dataset opened for update, which writes what GDAL still holds of its file; false, with GDAL's
/// error printed, when the file could not be finished.
bool closeUpdated(GDALDatasetH dataset)
{
  if (GDALUtils::closeDataset(dataset))
    return true;
  GU::printLastGdalError();
  return false;
}

// Prints the reason and returns null, so that each check in CreateSubDataSet can end in a single
// return statement.
GDALDatasetH subDataSetFailed(const char* what)
{
  std::cerr << "ERROR:  CopySubSquarePixels:  " << what << "\n";
  return nullptr;
}

}

bool CopyGeoInfo(GDALDatasetH source, GDALDatasetH destination, bool copyProjection, bool copyGeoTransform,
  bool copyGcps, bool copyMetadata)
{
  if (source == nullptr || destination == nullptr)
    return false;
  const auto lock = GU::lockGdal();
  double geoTransform[6];
  // GDALGetGeoTransform fails for a raster without a geotransform, and the destination then keeps
  // what it had.
  if (copyGeoTransform && GDALGetGeoTransform(source, geoTransform) == CE_None)
    GDALSetGeoTransform(destination, geoTransform);
  const char* projection = GDALGetProjectionRef(source);
  if (copyProjection && projection != nullptr)
    GDALSetProjection(destination, projection);
  const int gcpCount = GDALGetGCPCount(source);
  if (copyGcps && gcpCount > 0)
    GDALSetGCPs(destination, gcpCount, GDALGetGCPs(source), GDALGetGCPProjection(source));
  if (copyMetadata)
    GDALSetMetadata(destination, GDALGetMetadata(source, nullptr), nullptr);
  return true;
}

bool CopyGeoInfo(const std::string& sourceFileName, const std::string& destinationFileName, bool copyProjection,
  bool copyGeoTransform, bool copyGcps, bool copyMetadata)
{
  if (sourceFileName.empty() || destinationFileName.empty())
    return false;
  const auto lock = GU::lockGdal();
  GDALDatasetH source = openReporting(sourceFileName, GA_ReadOnly);
  if (source == nullptr)
    return false;
  GDALDatasetH destination = openReporting(destinationFileName, GA_Update);
  if (destination == nullptr)
  {
    GDALClose(source);
    return false;
  }
  // The result can be ignored here: it is false only for a null handle, and both were checked
  // above. A write that GDAL holds back can still fail, and that shows when the destination
  // closes.
  CopyGeoInfo(source, destination, copyProjection, copyGeoTransform, copyGcps, copyMetadata);
  const bool written = closeUpdated(destination);
  GDALClose(source);
  return written;
}

bool SetGeoInfo(double west, double east, double south, double north, GDALDatasetH dataset)
{
  if (dataset == nullptr)
    return false;
  const auto lock = GU::lockGdal();
  // An area across the 180 degree meridian: east is carried past 180.
  if (west > 0.0 && east < 0.0)
  {
    // With west 170 and east -170, fmod leaves -170 and adding 360 gives 190, so the width used
    // below is 20 degrees and not -340.
    east = std::fmod(east, 360.0);
    if (east < 0.0)
      east += 360.0;
  }
  GDALSetProjection(dataset, wgs84Wkt().c_str());
  // The origin is the north-west corner. From west 10 to east 20 over 100 columns a pixel is 0.1
  // degrees wide; the height is negative because rows run southwards.
  double geoTransform[6] = {
    west, (east - west) / GDALGetRasterXSize(dataset), 0.0,
    north, 0.0, -(north - south) / GDALGetRasterYSize(dataset)
  };
  return GDALSetGeoTransform(dataset, geoTransform) == CE_None;
}

bool SetGeoInfo(double west, double east, double south, double north, const std::string& fileName)
{
  if (fileName.empty())
    return false;
  const auto lock = GU::lockGdal();
  GDALDatasetH dataset = openReporting(fileName, GA_Update);
  if (dataset == nullptr)
    return false;
  const bool result = SetGeoInfo(west, east, south, north, dataset);
  // The close stands first in the expression: after a false `result`, && would skip it and leave
  // the file open.
  return closeUpdated(dataset) && result;
}

GDALDatasetH GDALWarpCreateOutput(GDALDatasetH source, const char* fileName, GDALDriverH driver, int bandCount,
  const char* sourceWkt, const char* targetWkt, int order, char** createOptions, GDALDataType dataType,
  double minX, double minY, double maxX, double maxY, int forcePixels, int forceLines, bool quiet, int alphaBand)
{
  if (source == nullptr || driver == nullptr)
    return nullptr;
  const auto lock = GU::lockGdal();
  if (dataType == GDT_Unknown)
    dataType = GDALGetRasterDataType(GDALGetRasterBand(source, 1));

  // No destination exists yet, so the transformer leads from source pixels to target coordinates.
  // It serves only the suggestion below and is destroyed before that result is tested, so both
  // paths free it.
  void* transformer = GDALCreateGenImgProjTransformer(source, sourceWkt, nullptr, targetWkt, TRUE, 1000.0, order);
  if (transformer == nullptr)
    return nullptr;
  double geoTransform[6];
  int pixels = 0;
  int lines = 0;
  const CPLErr suggested = GDALSuggestedWarpOutput(source, GDALGenImgProjTransform, transformer, geoTransform, &pixels, &lines);
  GDALDestroyGenImgProjTransformer(transformer);
  if (suggested != CE_None)
    return nullptr;

  // Four zeros mean that no extent was given; one nonzero corner value is enough to make it count.
  const bool extentGiven = minX != 0.0 || minY != 0.0 || maxX != 0.0 || maxY != 0.0;
  // Forcing needs both numbers. With only one of them nonzero, the size comes from the extent or
  // from GDAL's suggestion. The pixel size is recomputed to fill the extent exactly, so pixels
  // need not stay square.
  if (forcePixels != 0 && forceLines != 0)
  {
    if (!extentGiven)
    {
      minX = geoTransform[0];
      maxY = geoTransform[3];
      maxX = geoTransform[0] + geoTransform[1] * pixels;
      minY = geoTransform[3] + geoTransform[5] * lines;
    }
    pixels = forcePixels;
    lines = forceLines;
    geoTransform[0] = minX;
    geoTransform[1] = (maxX - minX) / forcePixels;
    geoTransform[3] = maxY;
    geoTransform[5] = -(maxY - minY) / forceLines;
  }
  else if (extentGiven)
  {
    const double pixelHeight = std::fabs(geoTransform[5]);
    // Adding half a pixel rounds to the nearest count: 100 units at 30 a pixel give 115 / 30, cut
    // to 3, and 110 units give 125 / 30, cut to 4. The suggested pixel size is kept, so the right
    // and bottom edges can miss maxX and minY by up to half a pixel.
    pixels = static_cast<int>((maxX - minX + geoTransform[1] / 2.0) / geoTransform[1]);
    lines = static_cast<int>((maxY - minY + pixelHeight / 2.0) / pixelHeight);
    geoTransform[0] = minX;
    geoTransform[3] = maxY;
  }

  if (!quiet)
  {
    std::printf("Creating output file that is %dP x %dL.\n", pixels, lines);
    std::fflush(stdout);
  }
  GDALDatasetH output = GDALCreate(driver, fileName, pixels, lines, bandCount, dataType, createOptions);
  if (output == nullptr)
    return nullptr;
  if (targetWkt != nullptr)
    GDALSetProjection(output, targetWkt);
  GDALSetGeoTransform(output, geoTransform);
  GDALRasterBandH lastBand = GDALGetRasterBand(output, bandCount);
  if (alphaBand != 0 && lastBand != nullptr)
    GDALSetRasterColorInterpretation(lastBand, GCI_AlphaBand);
  // Only the color table of band 1 is carried over, so that palette indexes keep their colors in
  // the output.
  GDALRasterBandH sourceBand = GDALGetRasterBand(source, 1);
  GDALColorTableH table = sourceBand != nullptr ? GDALGetRasterColorTable(sourceBand) : nullptr;
  GDALRasterBandH firstBand = GDALGetRasterBand(output, 1);
  if (table != nullptr && firstBand != nullptr)
    GDALSetRasterColorTable(firstBand, table);
  return output;
}

GDALDatasetH CreateSubDataSet(GDALDatasetH source, int xOffset, int yOffset, int width, int height,
  const std::string& fileName, GDALDriverH driver)
{
  if (source == nullptr)
    return subDataSetFailed("srcDataSet is NULL");
  if (fileName.empty())
    return subDataSetFailed("subDataSetFileName is empty");
  if (driver == nullptr)
    return subDataSetFailed("subDataSetDriver is NULL");
  const auto lock = GU::lockGdal();
  const int bandCount = GDALGetRasterCount(source);
  GDALRasterBandH firstBand = GDALGetRasterBand(source, 1);
  // The type of band 1 is used for all bands of the new dataset; GDAL converts samples of another
  // type as they are read.
  const GDALDataType dataType = firstBand != nullptr ? GDALGetRasterDataType(firstBand) : GDT_Byte;
  GDALDatasetH subDataSet = GDALCreate(driver, fileName.c_str(), width, height, bandCount, dataType, nullptr);
  if (subDataSet == nullptr)
    return subDataSetFailed("subDataSet is NULL");

  int64_t size = 0;
  // The buffer holds one band and is reused for the next: a 100 x 50 window of 16-bit samples
  // takes 10000 bytes, however many bands there are. A size beyond 64 bits and a failed allocation
  // both leave it empty, so one check covers them.
  std::unique_ptr<unsigned char[]> samples;
  if (GU::bufferBytes({ width, height, GDALGetDataTypeSizeBytes(dataType) }, size))
    samples.reset(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
  if (!samples)
  {
    GDALClose(subDataSet);
    return subDataSetFailed("window does not fit in memory");
  }
  for (int band = 1; band <= bandCount; ++band)
  {
    if (GDALRasterIO(GDALGetRasterBand(source, band), GF_Read, xOffset, yOffset, width, height, samples.get(),
          width, height, dataType, 0, 0) == CE_None)
    {
      if (GDALRasterIO(GDALGetRasterBand(subDataSet, band), GF_Write, 0, 0, width, height, samples.get(), width,
            height, dataType, 0, 0) != CE_None)
        GU::printLastGdalError();
    }
  }
  return subDataSet;
}

namespace GDALUtils
{

bool closeDataset(GDALDatasetH dataset)
{
  if (dataset == nullptr)
    return true;
  const auto lock = GU::lockGdal();
  // The outcome is read from GDAL's error state, so an older failure must be cleared or it would
  // be taken for one of this close. The state is left set afterwards, which lets closeUpdated
  // print it; warnings do not count as failure.
  CPLErrorReset();
  GDALClose(dataset);
  return CPLGetLastErrorType() != CE_Failure && CPLGetLastErrorType() != CE_Fatal;
}

GDALDatasetH GDALOpenUsing(const char* fileName, GDALDriverH driver, GDALAccess access)
{
  if (driver == nullptr)
    return nullptr;
  if (fileName == nullptr)
  {
    CPLError(CE_Failure, CPLE_ObjectNull, "Pointer '%s' is NULL in '%s'.\n", "pszFilename", "GDALOpen");
    return nullptr;
  }
  const auto lock = GU::lockGdal();
  // Only this driver is asked; its own errors are kept, and only when it gave
  // none is the file reported as not opened.
  const char* const allowedDrivers[] = { GDALGetDriverShortName(driver), nullptr };
  // The flags do not ask for verbose errors, so the open can fail without any message; the
  // CPLE_None test below covers that case.
  const unsigned int flags = GDAL_OF_RASTER | (access == GA_Update ? GDAL_OF_UPDATE : GDAL_OF_READONLY);
  GDALDatasetH dataset = nullptr;
  {
    // Drivers parse numbers with a decimal point whatever the user's locale is. The inner block
    // ends the switch as soon as the open returns.
    const CPLThreadLocaleC numericLocale;
    CPLErrorReset();
    dataset = GDALOpenEx(fileName, flags, allowedDrivers, nullptr, nullptr);
  }
  if (dataset != nullptr)
  {
    if (GDALGetDescription(dataset)[0] == '\0')
      GDALSetDescription(dataset, fileName);
    CPLDebug("GDAL", "GDALOpen(%s) succeeds as %s.", fileName, GDALGetDescription(driver));
    return dataset;
  }
  if (CPLGetLastErrorNo() == CPLE_None)
  {
    VSIStatBufL status;
    // The file's existence only selects the wording. It is not tested before the open, since a
    // dataset name need not be a path.
    if (VSIStatL(fileName, &status) == 0)
      CPLError(CE_Failure, CPLE_OpenFailed, "`%s' not recognised as a supported file format.\n", fileName);
    else
      CPLError(CE_Failure, CPLE_OpenFailed,
        "`%s' does not exist in the file system,\nand is not recognised as a supported dataset name.\n", fileName);
  }
  return nullptr;
}

}
