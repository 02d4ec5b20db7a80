#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gdal.h>

// Moving pixel buffers into and out of GDAL raster datasets and files, and
// converting sample arrays between numeric types. Every call into GDAL runs
// under the process-wide mutex of GU::UsageConfig. Messages go to the standard
// error stream and begin "ERROR".
//
// Buffer layouts for a raster of width x height, bytesPerSample bytes a sample:
// pixel-interleaved holds rows top to bottom, pixels left to right, and in each
// pixel samplesPerPixel samples (band k is sample k); band-sequential holds the
// whole image of band 1, then of band 2, and so on, samples packed.

/// Reads the window of each band of the list, in order, as `dataType` into the buffer at band index x `bandStride` bytes, with `pixelSpacing` and rows width x pixelSpacing apart. False for a null buffer or list and at the first failed band.
bool AcquireImagePixelsFromGDAL(void* buffer, const std::vector<GDALRasterBandH>* bands, GDALDataType dataType,
  int xOffset, int yOffset, int width, int height, GSpacing bandStride, GSpacing pixelSpacing);

/// As AcquireImagePixelsFromGDAL, writing the buffer into each band's window (note the band list comes first).
bool writeLine(const std::vector<GDALRasterBandH>* bands, int xOffset, int yOffset, int width, int height,
  const void* buffer, GDALDataType dataType, GSpacing bandStride, GSpacing pixelSpacing);

/// Appends the handles of bands 1 to N of the dataset; nothing when either argument is null.
void getVectorOfBands(GDALDatasetH dataset, std::vector<GDALRasterBandH>* bands);

/// 2 for a two-band dataset, 4 for a four-band one, -1 otherwise.
int getAlphaBandNumber(GDALDatasetH dataset);

/// The largest value of an integer sample type, 1.0 for the floating types; 0 with a message for other types.
double getMaxValue(GDALDataType dataType);

/// Rounds each of `count` doubles to single precision; nothing for a count of 0 or less.
void convertDoubleToFloat(const double* source, float* destination, int count);

/// Writes `count` samples of `dataType` into the byte array: integers rounded half to even and wrapped to the type's width (300 is 44 as a Byte); 0 on success, 1 with a message for other types.
int convertDoubleTo(const double* source, unsigned char* destination, GDALDataType dataType, int count);

/// Not available: writes "not implemented yet" and returns false, writing nothing.
bool writeFileBufferToInMemoryDataSet(const unsigned char* bytes, size_t size, GDALDatasetH dataset);

/// The GDAL driver name of a raster format code: 8 "JPEG2000", 12 "JPEG", 13 "PNG", 14 "GTiff", else "".
std::string GetGDALDriverName(uint8_t formatCode);

/// Writes the buffer into bands 1 to bandCount of the dataset; false for bad arguments or when any band is missing or fails to write.
bool writeToDataSet(const void* pixels, bool interleaved, int width, int height, GDALDataType dataType,
  int bytesPerSample, int samplesPerPixel, int bandCount, GDALDatasetH dataset);

/// Creates the file with the driver (found from the format code when null) and writes the buffer into it; the open dataset (the caller closes it), or null when anything failed.
GDALDatasetH writePixelsToDataset(const void* pixels, bool interleaved, int width, int height, GDALDataType dataType,
  int bytesPerSample, int samplesPerPixel, int bandCount, uint8_t formatCode, const char* fileName,
  const char* memoryName, GDALDriverH driver);

/// writePixelsToDataset with bytes per sample from the data type, then closes the dataset; false when creating, writing or closing failed.
bool writePixelsToDatasetAndClose(const void* pixels, bool interleaved, int width, int height, GDALDataType dataType,
  int samplesPerPixel, int bandCount, uint8_t formatCode, const char* fileName, const char* memoryName,
  GDALDriverH driver);

/// The dataset as 8-bit pixel-interleaved samples, rows bottom to top, with 4 channels for more than three bands or when forced, else one per band (palette images give their colours); channels no band supplies read 255. Null on failure. Any out-parameter may be null; `quiet` leaves out the messages.
std::unique_ptr<unsigned char[]> writeDataSetToPixels(GDALDatasetH dataset, int* width, int* height, int* channels,
  bool quiet, bool forceFourChannels);

/// The dataset form for the file, opened read-only and closed again; null with a message for a missing name or a file GDAL cannot open.
std::unique_ptr<unsigned char[]> writeDataSetToPixels(const char* fileName, int* width, int* height, int* channels,
  bool quiet, bool forceFourChannels);
