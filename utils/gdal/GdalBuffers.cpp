/*
 * Copies pixels between memory and GDAL bands, creates raster files from buffers and loads rasters
 * as 8-bit images. Windowed reads and writes share transferBands. Saving runs from
 * writePixelsToDatasetAndClose through writePixelsToDataset to writeToDataSet; loading runs from
 * the file name form to the dataset form, which picks the palette reader or the band reader.
 * Several of these functions hold the GDAL lock while calling another that takes it, so the lock
 * must allow the same thread to take it again. Failures are reported as false or null, after any
 * dataset opened or created on the way has been closed.
 */
#include "utils/gdal/GdalBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <numeric>
#include <type_traits>

#include <cpl_error.h>

#include "utils/gdal/GdalDatasets.h"
#include "utils/gdal/GdalUsageConfig.h"

namespace
{

// Shared by both directions. With a width of 100, pixelSpacing 6 and bandStride 2 (three
// interleaved 16-bit samples), rows lie 600 bytes apart and the band at index 2 starts at byte 4.
// An empty band list succeeds without transferring anything.
bool transferBands(GDALRWFlag direction, void* buffer, const std::vector<GDALRasterBandH>* bands,
  GDALDataType dataType, int xOffset, int yOffset, int width, int height, GSpacing bandStride,
  GSpacing pixelSpacing)
{
  // The row spacing and the offset past the last band must fit 64 bits.
  int64_t lineSpacing = 0;
  // Computed only to prove that index * bandStride cannot overflow in the loop; the value itself
  // is not used again.
  int64_t bandsSpan = 0;
  if (buffer == nullptr || bands == nullptr || !GU::bufferBytes({ width, pixelSpacing }, lineSpacing) ||
      !GU::bufferBytes({ static_cast<int64_t>(bands->size()), bandStride }, bandsSpan))
    return false;
  const auto lock = GU::lockGdal();
  for (size_t index = 0; index < bands->size(); ++index)
  {
    unsigned char* start = static_cast<unsigned char*>(buffer) + static_cast<GSpacing>(index) * bandStride;
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    // The window and the buffer have the same width and height, so GDAL does no resampling. A
    // failure ends the loop, and bands handled earlier keep what was already transferred.
    if (GDALRasterIOEx((*bands)[index], direction, xOffset, yOffset, width, height, start, width, height,
          dataType, pixelSpacing, lineSpacing, &extra) != CE_None)
      return false;
  }
  return true;
}

/// The rounded value wrapped to the width of T (its low bits); 0 for values beyond 64 bits and not-a-number.
template <typename T>
T wrappedInteger(double value)
{
  using Unsigned = std::make_unsigned_t<T>;
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(value);
  // Written as a negated "less than" so that not-a-number, for which every comparison is false,
  // also ends here. The limit is 2 to the power 63; converting a larger value to int64_t would be
  // undefined.
  if (!(std::fabs(rounded) < 9223372036854775808.0))
    return 0;
  // Going through uint64_t makes the narrowing well defined, modulo the width of T: 300 as uint8_t
  // is 44, and -1 is 255.
  const Unsigned bits = static_cast<Unsigned>(static_cast<uint64_t>(static_cast<int64_t>(rounded)));
  T result;
  // Copying the bits gives a signed T its two's complement value, so 40000 as int16_t becomes
  // -25536.
  std::memcpy(&result, &bits, sizeof(result));
  return result;
}

/// Stores `count` converted samples one after another; the byte array need not be aligned.
template <typename T, typename Convert>
void storeSamples(const double* source, unsigned char* destination, int count, Convert convert)
{
  for (int index = 0; index < count; ++index)
  {
    const T sample = convert(source[index]);
    std::memcpy(destination + static_cast<size_t>(index) * sizeof(T), &sample, sizeof(T));
  }
}

// Converts and stores in one pass; as uint8_t, the samples 2.5, 300 and -1 are stored as the bytes
// 2, 44 and 255.
template <typename T>
void storeIntegers(const double* source, unsigned char* destination, int count)
{
  storeSamples<T>(source, destination, count, wrappedInteger<T>);
}

/// A byte array of `size`, or null when there is not enough memory.
std::unique_ptr<unsigned char[]> allocatePixels(int64_t size)
{
  // The bytes are not initialised. Callers must test for null, as this form of new does not throw
  // when memory runs out.
  return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
}

/// Palette indices of a one-band image turned into colours, rows bottom to top; false when the band cannot be read.
bool readPalettePixels(GDALRasterBandH band, GDALColorTableH table, int width, int height, int channels,
  unsigned char* pixels)
{
  // The caller must hold the GDAL lock and pass a buffer of width * height * channels bytes.
  // Indices are read into their own array because an output pixel may be wider than an index.
  const std::unique_ptr<unsigned char[]> indices = allocatePixels(static_cast<int64_t>(width) * height);
  if (!indices || GDALRasterIO(band, GF_Read, 0, 0, width, height, indices.get(), width, height, GDT_Byte, 0, 0) != CE_None)
    return false;
  for (int y = 0; y < height; ++y)
  {
    const unsigned char* sourceRow = indices.get() + static_cast<size_t>(y) * width;
    // Rows are written from the last to the first: with a height of 3, source row 0 lands in
    // output row 2.
    unsigned char* outputRow = pixels + static_cast<size_t>(height - 1 - y) * width * channels;
    for (int x = 0; x < width; ++x)
    {
      GDALColorEntry entry;
      if (!GDALGetColorEntryAsRGB(table, sourceRow[x], &entry))
      {
        std::cerr << "ERROR:  failed to obtain color entry for index (" << static_cast<int>(sourceRow[x]) << ").\n";
        // The pixel keeps what the buffer held before, which is 255 in each channel after the fill
        // in writeDataSetToPixels.
        continue;
      }
      // The order is that of an RGB entry: red, green, blue, alpha. At most four channels can be
      // served, and with one channel only the red component is stored.
      const short components[4] = { entry.c1, entry.c2, entry.c3, entry.c4 };
      for (int channel = 0; channel < channels; ++channel)
        outputRow[static_cast<size_t>(x) * channels + channel] = static_cast<unsigned char>(components[channel]);
    }
  }
  return true;
}

/// The first bands of the dataset into the pixel-interleaved buffer, then the rows turned bottom to top; false when reading fails.
bool readBandPixels(GDALDatasetH dataset, int bandCount, int width, int height, int channels, unsigned char* pixels)
{
  // Takes no more bands than there are channels. Three bands with four channels give the map 1, 2,
  // 3 and leave every fourth byte as the caller filled it; five bands with four channels use the
  // first four.
  std::vector<int> bandMap(std::min(channels, bandCount));
  std::iota(bandMap.begin(), bandMap.end(), 1);
  const GSpacing lineSpacing = static_cast<GSpacing>(width) * channels;
  GDALRasterIOExtraArg extra;
  INIT_RASTERIO_EXTRA_ARG(extra);
  // The spacing of `channels` bytes between pixels and 1 byte between bands makes GDAL interleave
  // the samples while reading, and GDT_Byte makes it convert other sample types to 8 bits.
  if (GDALDatasetRasterIOEx(dataset, GF_Read, 0, 0, width, height, pixels, width, height, GDT_Byte,
        static_cast<int>(bandMap.size()), bandMap.data(), channels, lineSpacing, 1, &extra) != CE_None)
    return false;
  // Swaps the outer rows inwards without a second buffer. With a height of 5, rows 0 and 4 and
  // rows 1 and 3 change places, and the middle row stays.
  for (int row = 0; row < height / 2; ++row)
  {
    unsigned char* top = pixels + row * lineSpacing;
    std::swap_ranges(top, top + lineSpacing, pixels + (height - 1 - row) * lineSpacing);
  }
  return true;
}

}

bool AcquireImagePixelsFromGDAL(void* buffer, const std::vector<GDALRasterBandH>* bands, GDALDataType dataType,
  int xOffset, int yOffset, int width, int height, GSpacing bandStride, GSpacing pixelSpacing)
{
  return transferBands(GF_Read, buffer, bands, dataType, xOffset, yOffset, width, height, bandStride, pixelSpacing);
}

bool writeLine(const std::vector<GDALRasterBandH>* bands, int xOffset, int yOffset, int width, int height,
  const void* buffer, GDALDataType dataType, GSpacing bandStride, GSpacing pixelSpacing)
{
  // GDAL only reads the buffer when writing.
  return transferBands(GF_Write, const_cast<void*>(buffer), bands, dataType, xOffset, yOffset, width, height,
    bandStride, pixelSpacing);
}

void getVectorOfBands(GDALDatasetH dataset, std::vector<GDALRasterBandH>* bands)
{
  if (dataset == nullptr || bands == nullptr)
    return;
  const auto lock = GU::lockGdal();
  const int count = GDALGetRasterCount(dataset);
  // GDAL counts bands from 1, so in a vector that was empty before, band N is at index N - 1. The
  // handles belong to the dataset and must not be used after it is closed.
  for (int band = 1; band <= count; ++band)
    bands->push_back(GDALGetRasterBand(dataset, band));
}

int getAlphaBandNumber(GDALDatasetH dataset)
{
  if (dataset == nullptr)
    return -1;
  const auto lock = GU::lockGdal();
  const int count = GDALGetRasterCount(dataset);
  // Only the number of bands decides; the colour interpretation of the last band is not consulted.
  return (count == 2 || count == 4) ? count : -1;
}

double getMaxValue(GDALDataType dataType)
{
  switch (dataType)
  {
  case GDT_Byte: return 255.0;
  case GDT_UInt16: return 65535.0;
  case GDT_Int16: return 32767.0;
  case GDT_UInt32: return 4294967295.0;
  case GDT_Int32: return 2147483647.0;
  case GDT_Float32:
  case GDT_Float64: return 1.0;
  default:
    std::cerr << "ERROR Unhandled data type (" << static_cast<int>(dataType) << ").\n";
    return 0.0;
  }
}

void convertDoubleToFloat(const double* source, float* destination, int count)
{
  for (int index = 0; index < count; ++index)
    destination[index] = static_cast<float>(source[index]);
}

int convertDoubleTo(const double* source, unsigned char* destination, GDALDataType dataType, int count)
{
  switch (dataType)
  {
  case GDT_Byte: storeIntegers<uint8_t>(source, destination, count); return 0;
  case GDT_UInt16: storeIntegers<uint16_t>(source, destination, count); return 0;
  case GDT_Int16: storeIntegers<int16_t>(source, destination, count); return 0;
  case GDT_UInt32: storeIntegers<uint32_t>(source, destination, count); return 0;
  case GDT_Int32: storeIntegers<int32_t>(source, destination, count); return 0;
  case GDT_Float32:
    storeSamples<float>(source, destination, count, [](double value) { return static_cast<float>(value); });
    return 0;
  case GDT_Float64:
    // A negative count would turn into a huge size_t, and the pointers may be null for a count of
    // 0. The loops behind the other cases simply do not run then.
    if (count > 0)
      std::memcpy(destination, source, static_cast<size_t>(count) * sizeof(double));
    return 0;
  default:
    std::cerr << "ERROR:  NOT IMPLEMENTED YET.\n";
    return 1;
  }
}

bool writeFileBufferToInMemoryDataSet(const unsigned char*, size_t, GDALDatasetH)
{
  std::cerr << "not implemented yet\n";
  return false;
}

std::string GetGDALDriverName(uint8_t formatCode)
{
  switch (formatCode)
  {
  case 8: return "JPEG2000";
  case 12: return "JPEG";
  case 13: return "PNG";
  case 14: return "GTiff";
  // The empty name is how writePixelsToDataset recognises a code without a driver.
  default: return "";
  }
}

bool writeToDataSet(const void* pixels, bool interleaved, int width, int height, GDALDataType dataType,
  int bytesPerSample, int samplesPerPixel, int bandCount, GDALDatasetH dataset)
{
  // An interleaved pixel holds one sample per band; more bands would read past the buffer.
  // Every offset below lies inside the buffer, so a buffer size that fits 64 bits keeps them exact.
  int64_t size = 0;
  // Interleaved data may hold more samples than there are bands, and the extra ones are skipped: 3
  // bands from 4 samples is accepted, 4 bands from 3 is refused. For band-sequential data
  // samplesPerPixel must be positive but plays no part in the layout.
  if (dataset == nullptr || pixels == nullptr || bandCount <= 0 || samplesPerPixel <= 0 || bytesPerSample <= 0 ||
      width <= 0 || height <= 0 || (interleaved && bandCount > samplesPerPixel) ||
      !GU::bufferBytes({ width, height, bytesPerSample, interleaved ? samplesPerPixel : bandCount }, size))
  {
    std::cerr << "ERROR:  unexpected value (writeToDataSet).\n";
    return false;
  }
  const auto lock = GU::lockGdal();
  // For 16-bit samples, a width of 10, a height of 5 and 3 samples per pixel, interleaved data
  // steps 6 bytes per pixel, 60 per row and 2 to the next band. Band-sequential data steps 2, 20
  // and 100.
  const GSpacing pixelSpacing = interleaved ? static_cast<GSpacing>(bytesPerSample) * samplesPerPixel : bytesPerSample;
  const GSpacing lineSpacing = pixelSpacing * width;
  const GSpacing bandOffset = interleaved ? bytesPerSample : static_cast<GSpacing>(width) * height * bytesPerSample;
  bool allWritten = true;
  for (int band = 1; band <= bandCount; ++band)
  {
    GDALRasterBandH handle = GDALGetRasterBand(dataset, band);
    if (handle == nullptr)
    {
      std::cerr << "ERROR:  could not obtain band (" << band << ").\n";
      // A missing or failed band does not stop the others from being written; the result is false
      // all the same.
      allWritten = false;
      continue;
    }
    unsigned char* start = static_cast<unsigned char*>(const_cast<void*>(pixels)) + (band - 1) * bandOffset;
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    if (GDALRasterIOEx(handle, GF_Write, 0, 0, width, height, start, width, height, dataType, pixelSpacing,
          lineSpacing, &extra) != CE_None)
      allWritten = false;
  }
  return allWritten;
}

GDALDatasetH writePixelsToDataset(const void* pixels, bool interleaved, int width, int height, GDALDataType dataType,
  int bytesPerSample, int samplesPerPixel, int bandCount, uint8_t formatCode, const char* fileName,
  const char* memoryName, GDALDriverH driver)
{
  const auto lock = GU::lockGdal();
  if (fileName == nullptr || memoryName == nullptr || pixels == nullptr)
  {
    std::cerr << "ERROR:  Unexpected value.\n";
    return nullptr;
  }
  // A driver passed in takes precedence, and formatCode is then not looked at.
  if (driver == nullptr)
  {
    const std::string name = GetGDALDriverName(formatCode);
    if (name.empty())
    {
      std::cerr << "ERROR:  could not find driver name for raster format (" << static_cast<int>(formatCode) << ").\n";
      return nullptr;
    }
    driver = GDALGetDriverByName(name.c_str());
    if (driver == nullptr)
    {
      std::cerr << "ERROR:  could not find driver for (" << name << ").\n";
      return nullptr;
    }
  }

  // Drivers differ in how they can make a file. One that supports Create is filled band by band
  // directly; one that offers only CreateCopy, as GDAL's PNG and JPEG drivers do, needs a finished
  // dataset to copy from.
  if (GDALGetMetadataItem(driver, GDAL_DCAP_CREATE, nullptr) != nullptr)
  {
    const char* options[] = { "INTERLEAVE=PIXEL", nullptr };
    GDALDatasetH dataset = GDALCreate(driver, fileName, width, height, bandCount, dataType, const_cast<char**>(options));
    if (dataset == nullptr)
    {
      std::cerr << "ERROR:  could not create in memory data set.\n";
      return nullptr;
    }
    if (!writeToDataSet(pixels, interleaved, width, height, dataType, bytesPerSample, samplesPerPixel, bandCount, dataset))
    {
      // The dataset is closed here because the caller gets null and would have no handle to close.
      GDALClose(dataset);
      return nullptr;
    }
    return dataset;
  }

  if (GDALGetMetadataItem(driver, GDAL_DCAP_CREATECOPY, nullptr) != nullptr)
  {
    // The pixels first go into a dataset of the MEM driver, which then serves as the source of the
    // copy.
    GDALDriverH memoryDriver = GDALGetDriverByName("MEM");
    GDALDatasetH memory = memoryDriver == nullptr ? nullptr
      : GDALCreate(memoryDriver, memoryName, width, height, bandCount, dataType, nullptr);
    if (memory == nullptr)
      return nullptr;
    GDALDatasetH copy = nullptr;
    // TRUE asks for a strict copy, so the driver has to fail rather than write a file that differs
    // from the source. If filling the memory dataset failed, copy stays null and no file is
    // written.
    if (writeToDataSet(pixels, interleaved, width, height, dataType, bytesPerSample, samplesPerPixel, bandCount, memory))
      copy = GDALCreateCopy(driver, fileName, memory, TRUE, nullptr, nullptr, nullptr);
    // The memory dataset is closed whether or not the copy succeeded. An exception from closing it
    // is caught so that the handle of the copy still reaches the caller.
    try
    {
      GDALClose(memory);
    }
    catch (...)
    {
      std::cerr << "Caught exception during GDALClose() in writePixelsToDataset().\n";
    }
    return copy;
  }

  std::cerr << "ERROR:  no create or \"create copy\" function was found. For a Windows Debug build this error is "
               "expected and will not be fixed as per KEL-8731.\n";
  return nullptr;
}

bool writePixelsToDatasetAndClose(const void* pixels, bool interleaved, int width, int height, GDALDataType dataType,
  int samplesPerPixel, int bandCount, uint8_t formatCode, const char* fileName, const char* memoryName,
  GDALDriverH driver)
{
  const auto lock = GU::lockGdal();
  // GDT_UInt16 has 16 bits and so gives 2. A type GDAL does not know has size 0, which the
  // argument check in writeToDataSet refuses.
  const int bytesPerSample = GDALGetDataTypeSizeBits(dataType) / 8;
  GDALDatasetH dataset = writePixelsToDataset(pixels, interleaved, width, height, dataType, bytesPerSample,
    samplesPerPixel, bandCount, formatCode, fileName, memoryName, driver);
  if (dataset == nullptr)
    return false;
  // Closing finishes the file; a failure there means the file is incomplete.
  return GDALUtils::closeDataset(dataset);
}

std::unique_ptr<unsigned char[]> writeDataSetToPixels(GDALDatasetH dataset, int* width, int* height, int* channels,
  bool quiet, bool forceFourChannels)
{
  const auto lock = GU::lockGdal();
  if (dataset == nullptr)
  {
    if (!quiet)
      std::cerr << "ERROR:  unexpected NULL.\n";
    return nullptr;
  }
  const int bandCount = GDALGetRasterCount(dataset);
  if (bandCount == 0)
  {
    if (!quiet)
      std::cerr << "ERROR:  raster count is zero.\n";
    return nullptr;
  }
  const int rasterWidth = GDALGetRasterXSize(dataset);
  const int rasterHeight = GDALGetRasterYSize(dataset);
  // One, two or three bands keep their number unless four channels are forced; five bands give 4.
  const int channelCount = (bandCount > 3 || forceFourChannels) ? 4 : bandCount;
  // The dimensions are handed out before anything is allocated or read, so they can be set even
  // when the function then returns null.
  if (width != nullptr)
    *width = rasterWidth;
  if (height != nullptr)
    *height = rasterHeight;
  if (channels != nullptr)
    *channels = channelCount;

  int64_t size = 0;
  // When the product does not fit 64 bits, size is not used: the allocation is skipped and the
  // null pointer leads to the same message as a lack of memory.
  const bool sizeFits = GU::bufferBytes({ rasterWidth, rasterHeight, channelCount }, size);
  if (sizeFits && size <= 0)
  {
    if (!quiet)
      std::cerr << "ERROR:  raster size <= 0.\n";
    return nullptr;
  }
  std::unique_ptr<unsigned char[]> pixels = sizeFits ? allocatePixels(size) : nullptr;
  if (pixels == nullptr)
  {
    if (!quiet)
      std::cerr << "ERROR:  a raster of " << rasterWidth << " x " << rasterHeight << " x " << channelCount
                << " bytes does not fit in memory.\n";
    return nullptr;
  }
  // Must come before reading. Channels without a band and pixels whose palette entry cannot be
  // read keep 255, which makes a forced fourth channel fully opaque.
  std::memset(pixels.get(), 255, static_cast<size_t>(size));

  GDALRasterBandH firstBand = GDALGetRasterBand(dataset, 1);
  GDALColorTableH table = GDALGetRasterColorTable(firstBand);
  // Indices are only turned into colours when the single band is marked as a palette and really
  // has a table; otherwise its raw values are read like those of any other band.
  const bool palette = bandCount == 1 && GDALGetRasterColorInterpretation(firstBand) == GCI_PaletteIndex && table != nullptr;
  const bool read = palette ? readPalettePixels(firstBand, table, rasterWidth, rasterHeight, channelCount, pixels.get())
                            : readBandPixels(dataset, bandCount, rasterWidth, rasterHeight, channelCount, pixels.get());
  if (read)
    return pixels;
  if (!quiet)
    GU::printLastGdalError();
  return nullptr;
}

std::unique_ptr<unsigned char[]> writeDataSetToPixels(const char* fileName, int* width, int* height, int* channels,
  bool quiet, bool forceFourChannels)
{
  const auto lock = GU::lockGdal();
  if (fileName == nullptr || fileName[0] == '\0')
  {
    if (!quiet)
      std::cerr << "ERROR:  unexpected NULL or empty string.\n";
    return nullptr;
  }
  // Clears an error left by an earlier call, so that the message printed below belongs to this
  // attempt to open the file.
  CPLErrorReset();
  GDALDatasetH dataset = GDALOpen(fileName, GA_ReadOnly);
  if (dataset == nullptr)
  {
    if (!quiet)
    {
      std::cerr << "ERROR:  failed attempt to open (" << fileName << ").\n";
      GU::printLastGdalError();
    }
    return nullptr;
  }
  std::unique_ptr<unsigned char[]> pixels = writeDataSetToPixels(dataset, width, height, channels, quiet,
    forceFourChannels);
  // The pixels are a separate copy owned by the caller, so the dataset can be closed whether or
  // not reading succeeded.
  GDALClose(dataset);
  return pixels;
}
