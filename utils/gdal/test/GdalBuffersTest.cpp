/*
 * Checks the helpers that move pixels between plain buffers and GDAL datasets: band windows,
 * sample conversion, writing buffers to datasets or files, and reading datasets back as
 * interleaved pixels. Most tests fill a small in-memory dataset with values that encode band and
 * position, so a wrong stride or row order shows up as a wrong number. File tests work in a
 * scratch directory and close the dataset before they read the file again. Error paths capture the
 * standard error stream and mostly compare the exact text, so changing a message in the helpers
 * means changing it here too.
 */
#include "utils/gdal/GdalBuffers.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/ScratchDirectory.h"
#include "utils/gdal/test/GdalTestSupport.h"

namespace
{

using kelUtilsTest::Dataset;
using kelUtilsTest::fillBand;
using kelUtilsTest::memoryDataset;
using kelUtilsTest::readBand;
using kelTest::ScratchDirectory;
using Bytes = std::vector<unsigned char>;

class GdalBuffersTest : public kelUtilsTest::GdalTest
{
};

using Pixels = std::unique_ptr<unsigned char[]>;

// The last two arguments are the byte distances from band to band and from pixel to pixel.
// Distances 6 and 1 describe two planes of 3 x 2 bytes; 1 and 2 describe pairs of samples, one
// from each band.
TEST_F(GdalBuffersTest, BandWindowsAreWrittenAndReadWithStrides)
{
  const Dataset dataset = memoryDataset(3, 2, 2, GDT_Byte);
  std::vector<GDALRasterBandH> bands;
  getVectorOfBands(dataset.get(), &bands);
  ASSERT_EQ(2u, bands.size());

  // Band-sequential in, pixel-interleaved out.
  const Bytes written = { 1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16 };
  EXPECT_TRUE(writeLine(&bands, 0, 0, 3, 2, written.data(), GDT_Byte, 6, 1));
  Bytes interleaved(12, 0);
  EXPECT_TRUE(AcquireImagePixelsFromGDAL(interleaved.data(), &bands, GDT_Byte, 0, 0, 3, 2, 1, 2));
  EXPECT_EQ((Bytes{ 1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 6, 16 }), interleaved);

  // The 2 x 1 window at column 1, row 1 covers 5 and 6 in the first band and 15 and 16 in the
  // second; a band distance of 2 puts the bands one after the other.
  Bytes window(4, 0);
  EXPECT_TRUE(AcquireImagePixelsFromGDAL(window.data(), &bands, GDT_Byte, 1, 1, 2, 1, 2, 1));
  EXPECT_EQ((Bytes{ 5, 6, 15, 16 }), window);
}

// A null buffer or band list is a failure, but an empty band list is a success with nothing to do.
TEST_F(GdalBuffersTest, BandWindowTransfersStopAtTheFirstFailure)
{
  const Dataset dataset = memoryDataset(2, 2, 2, GDT_Byte);
  std::vector<GDALRasterBandH> bands;
  getVectorOfBands(dataset.get(), &bands);
  Bytes buffer(8, 9);
  const std::vector<GDALRasterBandH> none;

  EXPECT_FALSE(AcquireImagePixelsFromGDAL(nullptr, &bands, GDT_Byte, 0, 0, 2, 2, 4, 1));
  EXPECT_FALSE(AcquireImagePixelsFromGDAL(buffer.data(), nullptr, GDT_Byte, 0, 0, 2, 2, 4, 1));
  EXPECT_TRUE(AcquireImagePixelsFromGDAL(buffer.data(), &none, GDT_Byte, 0, 0, 2, 2, 4, 1));
  EXPECT_FALSE(writeLine(nullptr, 0, 0, 2, 2, buffer.data(), GDT_Byte, 4, 1));
  EXPECT_FALSE(writeLine(&bands, 0, 0, 2, 2, nullptr, GDT_Byte, 4, 1));
  // Spacings whose offsets do not fit 64 bits are refused.
  EXPECT_FALSE(AcquireImagePixelsFromGDAL(buffer.data(), &bands, GDT_Byte, 0, 0, 2, 2, 4, INT64_MAX));
  EXPECT_FALSE(writeLine(&bands, 0, 0, 2, 2, buffer.data(), GDT_Byte, INT64_MAX, 1));
  // A window beyond the raster fails at the first band.
  EXPECT_FALSE(AcquireImagePixelsFromGDAL(buffer.data(), &bands, GDT_Byte, 1, 1, 2, 2, 4, 1));
  // The buffer still holds its fill value 9, so no refused or failed read left partial data in it.
  EXPECT_EQ(Bytes(8, 9), buffer);
}

// A null dataset leaves the caller's list as it was, with its one entry, and a null list is
// accepted without effect.
TEST_F(GdalBuffersTest, BandListAndAlphaBandFollowTheBandCount)
{
  std::vector<GDALRasterBandH> bands = { nullptr };
  getVectorOfBands(nullptr, &bands);
  EXPECT_EQ(1u, bands.size());
  getVectorOfBands(memoryDataset(1, 1, 3, GDT_Byte).get(), nullptr);

  // Two bands are taken as one channel plus alpha and four as three plus alpha, so the alpha band
  // is the last one. Other counts, and a null dataset, give -1.
  const std::pair<int, int> cases[] = { { 1, -1 }, { 2, 2 }, { 3, -1 }, { 4, 4 }, { 5, -1 } };
  for (const auto& [count, alpha] : cases)
    EXPECT_EQ(alpha, getAlphaBandNumber(memoryDataset(1, 1, count, GDT_Byte).get())) << count;
  EXPECT_EQ(-1, getAlphaBandNumber(nullptr));
}

// Integer types give their largest value, while floating types give 1.0, the top of a normalised
// range. Types without a maximum here give 0 and a message with the numeric type code.
TEST_F(GdalBuffersTest, MaxValueOfEachSampleType)
{
  const std::pair<GDALDataType, double> cases[] = {
    { GDT_Byte, 255.0 }, { GDT_UInt16, 65535.0 }, { GDT_Int16, 32767.0 }, { GDT_UInt32, 4294967295.0 },
    { GDT_Int32, 2147483647.0 }, { GDT_Float32, 1.0 }, { GDT_Float64, 1.0 },
  };
  for (const auto& [type, maximum] : cases)
    EXPECT_EQ(maximum, getMaxValue(type)) << type;

  testing::internal::CaptureStderr();
  EXPECT_EQ(0.0, getMaxValue(GDT_Unknown));
  EXPECT_EQ(0.0, getMaxValue(GDT_CInt16));
  EXPECT_EQ("ERROR Unhandled data type (0).\nERROR Unhandled data type (8).\n", testing::internal::GetCapturedStderr());
}

// Runs convertDoubleTo for one sample type, expects its success code 0 and returns the samples.
// They are copied out with memcpy because the shifted bytes must not be read through a pointer to
// T.
template <typename T>
std::vector<T> converted(const std::vector<double>& values, GDALDataType type)
{
  // One byte of offset: the destination need not be aligned.
  Bytes bytes(values.size() * sizeof(T) + 1, 0);
  EXPECT_EQ(0, convertDoubleTo(values.data(), bytes.data() + 1, type, static_cast<int>(values.size())));
  std::vector<T> samples(values.size());
  std::memcpy(samples.data(), bytes.data() + 1, values.size() * sizeof(T));
  return samples;
}

TEST_F(GdalBuffersTest, IntegerConversionRoundsHalfToEvenAndWraps)
{
  EXPECT_EQ((std::vector<uint8_t>{ 2, 4, 0, 0, 44, 255, 1 }),
    converted<uint8_t>({ 2.5, 3.5, -0.4, 256.0, 300.0, -1.0, 0.5000001 }, GDT_Byte));
  EXPECT_EQ((std::vector<uint16_t>{ 7, 65535 }), converted<uint16_t>({ 65543.0, -1.0 }, GDT_UInt16));
  EXPECT_EQ((std::vector<int16_t>{ -32768, -1 }), converted<int16_t>({ 32768.0, 65535.0 }, GDT_Int16));
  EXPECT_EQ((std::vector<uint32_t>{ 5, 4294967295u }), converted<uint32_t>({ 4294967301.0, -1.0 }, GDT_UInt32));
  EXPECT_EQ((std::vector<int32_t>{ -2147483647 - 1, -2 }), converted<int32_t>({ 2147483648.0, -2.5 }, GDT_Int32));
  // Beyond 64 bits and not-a-number have no low bits to keep.
  EXPECT_EQ((std::vector<int32_t>{ 0, 0, 0 }),
    converted<int32_t>({ 1e30, -std::numeric_limits<double>::infinity(), std::nan("") }, GDT_Int32));
}

TEST_F(GdalBuffersTest, FloatingConversionNarrowsOrCopies)
{
  const std::vector<double> values = { 0.1, -2.5e10, 1.0 / 3.0 };
  EXPECT_EQ((std::vector<float>{ 0.1f, -2.5e10f, 1.0f / 3.0f }), converted<float>(values, GDT_Float32));
  EXPECT_EQ(values, converted<double>(values, GDT_Float64));

  // The second element lies beyond the count of 1 and must keep its 7, which shows that the
  // conversion stops in time. Counts of 0 and -4 write nothing.
  float narrowed[2] = { 7.0f, 7.0f };
  convertDoubleToFloat(values.data(), narrowed, 1);
  EXPECT_EQ(0.1f, narrowed[0]);
  EXPECT_EQ(7.0f, narrowed[1]);
  convertDoubleToFloat(values.data(), narrowed, 0);
  convertDoubleToFloat(values.data(), narrowed, -4);
  EXPECT_EQ(0.1f, narrowed[0]);
}

// An unsupported type returns 1, where success returns 0. The bytes keep their fill value 9, so a
// caller finds its buffer unchanged after the failure.
TEST_F(GdalBuffersTest, UnsupportedConversionLeavesTheDestination)
{
  const double values[] = { 1.0, 2.0 };
  for (GDALDataType type : { GDT_Unknown, GDT_CInt16 })
  {
    Bytes bytes(16, 9);
    testing::internal::CaptureStderr();
    EXPECT_EQ(1, convertDoubleTo(values, bytes.data(), type, 2));
    EXPECT_EQ("ERROR:  NOT IMPLEMENTED YET.\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ(Bytes(16, 9), bytes);
  }
}

// The call returns false for valid arguments too, and its message carries no "ERROR" prefix,
// unlike the others checked here.
TEST_F(GdalBuffersTest, InMemoryFileBufferIsNotAvailable)
{
  const Dataset dataset = memoryDataset(1, 1, 1, GDT_Byte);
  const unsigned char bytes[] = { 1, 2, 3 };
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeFileBufferToInMemoryDataSet(bytes, sizeof(bytes), dataset.get()));
  EXPECT_EQ("not implemented yet\n", testing::internal::GetCapturedStderr());
}

// A code without a driver gives an empty name, not an error; writePixelsToDataset turns that into
// its own message. The code is cast to int on failure because a uint8_t would print as a
// character.
TEST_F(GdalBuffersTest, DriverNamesOfTheRasterFormatCodes)
{
  const std::pair<uint8_t, const char*> cases[] = {
    { 8, "JPEG2000" }, { 12, "JPEG" }, { 13, "PNG" }, { 14, "GTiff" }, { 1, "" }, { 0, "" }, { 255, "" },
  };
  for (const auto& [code, name] : cases)
    EXPECT_EQ(name, GetGDALDriverName(code)) << int(code);
}

// Here the distance from one pixel to the next is 3 samples x 2 bytes = 6 bytes, so band 1 takes
// its samples from bytes 0 and 6.
TEST_F(GdalBuffersTest, InterleavedSamplesGoToTheirBands)
{
  // Two pixels of three 16-bit samples: band 2 starts at byte 2, band 3 at byte 4.
  const std::vector<uint16_t> pixels = { 100, 200, 300, 101, 201, 301 };
  const Dataset dataset = memoryDataset(2, 1, 3, GDT_UInt16);
  EXPECT_TRUE(writeToDataSet(pixels.data(), true, 2, 1, GDT_UInt16, 2, 3, 3, dataset.get()));
  EXPECT_EQ((std::vector<uint16_t>{ 100, 101 }), readBand<uint16_t>(dataset.get(), 1, GDT_UInt16));
  EXPECT_EQ((std::vector<uint16_t>{ 200, 201 }), readBand<uint16_t>(dataset.get(), 2, GDT_UInt16));
  EXPECT_EQ((std::vector<uint16_t>{ 300, 301 }), readBand<uint16_t>(dataset.get(), 3, GDT_UInt16));
}

// Without interleaving, each band is a plane of 2 x 2 x 1 = 4 bytes, so band 2 starts at the value
// 5. One sample per pixel goes with two bands here: the limit of bands to samples in a pixel
// applies to interleaved buffers.
TEST_F(GdalBuffersTest, BandSequentialImagesGoToTheirBands)
{
  const Bytes pixels = { 1, 2, 3, 4, 5, 6, 7, 8 };
  const Dataset dataset = memoryDataset(2, 2, 2, GDT_Byte);
  EXPECT_TRUE(writeToDataSet(pixels.data(), false, 2, 2, GDT_Byte, 1, 1, 2, dataset.get()));
  EXPECT_EQ((Bytes{ 1, 2, 3, 4 }), readBand<unsigned char>(dataset.get(), 1, GDT_Byte));
  EXPECT_EQ((Bytes{ 5, 6, 7, 8 }), readBand<unsigned char>(dataset.get(), 2, GDT_Byte));
}

// The rows start from a usable call and spoil one thing at a time: a null pointer, a size or count
// that is not positive, too many bands, or a product that overflows. They share one message, so a
// failing row has to be found by its values.
TEST_F(GdalBuffersTest, WriteToDataSetRefusesUnusableArguments)
{
  const Bytes pixels(16, 1);
  const Dataset dataset = memoryDataset(2, 2, 2, GDT_Byte);
  struct Case
  {
    GDALDatasetH dataset;
    const void* pixels;
    bool interleaved;
    int width, height, bytesPerSample, samplesPerPixel, bandCount;
  };
  const Case cases[] = {
    { nullptr, pixels.data(), true, 2, 2, 1, 2, 2 },
    { dataset.get(), nullptr, true, 2, 2, 1, 2, 2 },
    { dataset.get(), pixels.data(), true, 0, 2, 1, 2, 2 },
    { dataset.get(), pixels.data(), true, 2, -1, 1, 2, 2 },
    { dataset.get(), pixels.data(), true, 2, 2, 0, 2, 2 },
    { dataset.get(), pixels.data(), true, 2, 2, 1, 0, 2 },
    { dataset.get(), pixels.data(), true, 2, 2, 1, 2, 0 },
    { dataset.get(), pixels.data(), true, 2, 2, 1, 1, 2 }, // more bands than samples in a pixel
    { dataset.get(), pixels.data(), false, 2147483647, 2147483647, 2147483647, 1, 2 }, // a size beyond 64 bits
  };
  for (const Case& c : cases)
  {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeToDataSet(c.pixels, c.interleaved, c.width, c.height, GDT_Byte, c.bytesPerSample,
      c.samplesPerPixel, c.bandCount, c.dataset));
    EXPECT_EQ("ERROR:  unexpected value (writeToDataSet).\n", testing::internal::GetCapturedStderr());
  }
}

// The dataset has two bands and three are asked for. The bands that exist are still written, the
// missing one is named, and the result is false, so a false result does not mean that the dataset
// is untouched.
TEST_F(GdalBuffersTest, WriteToDataSetReportsBandsItCouldNotWrite)
{
  const Bytes pixels = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
  const Dataset dataset = memoryDataset(2, 2, 2, GDT_Byte);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeToDataSet(pixels.data(), false, 2, 2, GDT_Byte, 1, 1, 3, dataset.get()));
  EXPECT_EQ("ERROR:  could not obtain band (3).\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ((Bytes{ 5, 6, 7, 8 }), readBand<unsigned char>(dataset.get(), 2, GDT_Byte));

  // A buffer larger than the raster does not fit its bands.
  const Dataset small = memoryDataset(1, 1, 1, GDT_Byte);
  EXPECT_FALSE(writeToDataSet(pixels.data(), true, 2, 2, GDT_Byte, 1, 1, 1, small.get()));
}

// The failures come in two kinds: a code that maps to no driver name is reported with its number,
// while a null file name, a null in place of "mem" or null pixels give the general message.
TEST_F(GdalBuffersTest, PixelsToDatasetFindsNoDriverForAnUnknownCode)
{
  const Bytes pixels(12, 0);
  struct Case
  {
    uint8_t code;
    const char* fileName;
    std::string message;
  };
  const Case cases[] = {
    { 1, "out.tif", "ERROR:  could not find driver name for raster format (1).\n" },
    { 14, nullptr, "ERROR:  Unexpected value.\n" },
  };
  for (const Case& c : cases)
  {
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, c.code, c.fileName, "mem", nullptr));
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr());
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, 14, "out.tif", nullptr, nullptr));
  EXPECT_EQ(nullptr, writePixelsToDataset(nullptr, true, 2, 2, GDT_Byte, 1, 3, 3, 14, "out.tif", "mem", nullptr));
  EXPECT_EQ("ERROR:  Unexpected value.\nERROR:  Unexpected value.\n", testing::internal::GetCapturedStderr());
}

// Code 8 maps to the name JPEG2000, which a GDAL build need not register as a driver. The test
// depends on that lookup failing, so it is skipped where such a driver exists.
TEST_F(GdalBuffersTest, PixelsToDatasetReportsAMissingDriver)
{
  if (GDALGetDriverByName("JPEG2000") != nullptr)
    GTEST_SKIP() << "this GDAL has a driver named JPEG2000";
  const Bytes pixels(12, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, 8, "out.jp2", "mem", nullptr));
  EXPECT_EQ("ERROR:  could not find driver for (JPEG2000).\n", testing::internal::GetCapturedStderr());
}

/// Three 8-bit samples a pixel, 2 x 2 pixels: pixel n holds 10n, 10n + 1, 10n + 2.
Bytes rgbPixels()
{
  return { 0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32 };
}

// Reopens a file written from rgbPixels() and checks the band count and the first and last bands.
// Band 1 holds the first sample of each pixel: 0, 10, 20, 30. The function returns void because
// ASSERT_NE leaves it with a plain return; that ends only this helper, not the calling test.
void expectRgbFile(const std::string& fileName)
{
  const Dataset dataset(GDALOpen(fileName.c_str(), GA_ReadOnly));
  ASSERT_NE(nullptr, dataset.get()) << fileName;
  EXPECT_EQ(3, GDALGetRasterCount(dataset.get()));
  EXPECT_EQ((Bytes{ 0, 10, 20, 30 }), readBand<unsigned char>(dataset.get(), 1, GDT_Byte));
  EXPECT_EQ((Bytes{ 2, 12, 22, 32 }), readBand<unsigned char>(dataset.get(), 3, GDT_Byte));
}

TEST_F(GdalBuffersTest, PixelsToDatasetCreatesDirectlyOrByCopy)
{
  ScratchDirectory scratch;
  const Bytes pixels = rgbPixels();
  // GTiff creates directly, PNG only by copying an in-memory dataset.
  for (const auto& [code, name] : { std::pair<uint8_t, std::string>{ 14, "out.tif" }, { 13, "out.png" } })
  {
    const std::string fileName = scratch.file(name);
    Dataset dataset(writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, code, fileName.c_str(), "mem", nullptr));
    ASSERT_NE(nullptr, dataset.get()) << name;
    // Closing the dataset writes what GDAL still holds, so it has to happen before the file is
    // opened again.
    dataset.reset();
    expectRgbFile(fileName);
  }
}

// Code 0 has no driver name, so a dataset can only come from the driver passed as the last
// argument. Band 2 then holds the middle sample of each pixel.
TEST_F(GdalBuffersTest, PixelsToDatasetUsesTheGivenDriver)
{
  const Bytes pixels = rgbPixels();
  const Dataset dataset(writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, 0, "", "mem",
    GDALGetDriverByName("MEM")));
  ASSERT_NE(nullptr, dataset.get());
  EXPECT_EQ((Bytes{ 1, 11, 21, 31 }), readBand<unsigned char>(dataset.get(), 2, GDT_Byte));
}

TEST_F(GdalBuffersTest, PixelsToDatasetReportsWhatCouldNotBeMade)
{
  ScratchDirectory scratch;
  // An ordinary file is used as if it were a directory, so a path below it cannot be created,
  // whatever the user's permissions are.
  const std::string blocker = scratch.write("file", "");
  const Bytes pixels = rgbPixels();

  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, 14, (blocker + "/out.tif").c_str(), "mem", nullptr));
  EXPECT_EQ("ERROR:  could not create in memory data set.\n", testing::internal::GetCapturedStderr());

  // A buffer that cannot be written gives no dataset, for either way of creating.
  for (uint8_t code : { 14, 13 })
  {
    testing::internal::CaptureStderr();
    // One sample per pixel cannot fill three bands from an interleaved buffer, so writeToDataSet
    // refuses it. Code 14 gets there by direct creation and code 13 through the in-memory dataset;
    // both must return null.
    EXPECT_EQ(nullptr, writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 1, 3, code, scratch.file("bad").c_str(), "mem", nullptr));
    EXPECT_EQ("ERROR:  unexpected value (writeToDataSet).\n", testing::internal::GetCapturedStderr());
  }
}

// Looks through the registered drivers for one that handles rasters but can neither create nor
// copy, since which drivers exist depends on the GDAL build. The test requires that at least one
// is found.
TEST_F(GdalBuffersTest, PixelsToDatasetNeedsADriverThatCanCreate)
{
  GDALDriverH readOnly = nullptr;
  for (int index = 0; index < GDALGetDriverCount() && readOnly == nullptr; ++index)
  {
    GDALDriverH driver = GDALGetDriver(index);
    if (GDALGetMetadataItem(driver, GDAL_DCAP_RASTER, nullptr) != nullptr &&
        GDALGetMetadataItem(driver, GDAL_DCAP_CREATE, nullptr) == nullptr &&
        GDALGetMetadataItem(driver, GDAL_DCAP_CREATECOPY, nullptr) == nullptr)
      readOnly = driver;
  }
  ASSERT_NE(nullptr, readOnly);
  const Bytes pixels = rgbPixels();
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writePixelsToDataset(pixels.data(), true, 2, 2, GDT_Byte, 1, 3, 3, 0, "out", "mem", readOnly));
  EXPECT_EQ("ERROR:  no create or \"create copy\" function was found. For a Windows Debug build this error is "
            "expected and will not be fixed as per KEL-8731.\n",
    testing::internal::GetCapturedStderr());
}

// This form takes no sample size argument and returns no handle. The file is read back straight
// after the call, so it must be complete by the time the call returns.
TEST_F(GdalBuffersTest, PixelsToFileAndCloseFinishesTheFile)
{
  ScratchDirectory scratch;
  const Bytes pixels = rgbPixels();
  const std::string fileName = scratch.file("snapshot.png");
  EXPECT_TRUE(writePixelsToDatasetAndClose(pixels.data(), true, 2, 2, GDT_Byte, 3, 3, 13, fileName.c_str(), "mem", nullptr));
  expectRgbFile(fileName);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(writePixelsToDatasetAndClose(pixels.data(), true, 2, 2, GDT_Byte, 3, 3, 1, fileName.c_str(), "mem", nullptr));
  EXPECT_EQ("ERROR:  could not find driver name for raster format (1).\n", testing::internal::GetCapturedStderr());
}

// Takes ownership of the returned array, so that each test frees it with delete[]. The false it
// passes asks for all channels; the palette test below shows that true gives one byte per pixel.
Pixels pixelsOf(GDALDatasetH dataset, bool forceFour, int& width, int& height, int& channels)
{
  return Pixels(writeDataSetToPixels(dataset, &width, &height, &channels, false, forceFour));
}

// The bottom row holds pixel indexes 2 and 3, so the output begins with 12, 22, 32 for pixel 2 and
// ends with pixel 1. When four channels are forced on three bands, the added one is 255.
TEST_F(GdalBuffersTest, DatasetToPixelsInterleavesBandsBottomRowFirst)
{
  // 2 x 2 pixels; band b holds 10b + pixel index.
  const Dataset dataset = memoryDataset(2, 2, 3, GDT_Byte);
  for (int band = 1; band <= 3; ++band)
    fillBand<unsigned char>(dataset.get(), band, GDT_Byte, { uint8_t(10 * band), uint8_t(10 * band + 1), uint8_t(10 * band + 2), uint8_t(10 * band + 3) });

  int width = 0, height = 0, channels = 0;
  Pixels pixels = pixelsOf(dataset.get(), false, width, height, channels);
  ASSERT_NE(nullptr, pixels);
  EXPECT_EQ(2, width);
  EXPECT_EQ(2, height);
  EXPECT_EQ(3, channels);
  EXPECT_EQ((Bytes{ 12, 22, 32, 13, 23, 33, 10, 20, 30, 11, 21, 31 }), Bytes(pixels.get(), pixels.get() + 12));

  pixels = pixelsOf(dataset.get(), true, width, height, channels);
  EXPECT_EQ(4, channels);
  EXPECT_EQ((Bytes{ 12, 22, 32, 255, 13, 23, 33, 255, 10, 20, 30, 255, 11, 21, 31, 255 }), Bytes(pixels.get(), pixels.get() + 16));
}

// The fifth band is dropped and the channel count reports 4. Band b holds b, 10 + b and 20 + b
// from the top row down, so the output starts with 21, 22, 23, 24. An odd row count tests a flip
// that swaps rows in pairs.
TEST_F(GdalBuffersTest, DatasetToPixelsTakesFourOfFiveBands)
{
  const Dataset dataset = memoryDataset(1, 3, 5, GDT_Byte);
  for (int band = 1; band <= 5; ++band)
    fillBand<unsigned char>(dataset.get(), band, GDT_Byte, { uint8_t(band), uint8_t(10 + band), uint8_t(20 + band) });
  int width = 0, height = 0, channels = 0;
  const Pixels pixels = pixelsOf(dataset.get(), false, width, height, channels);
  ASSERT_NE(nullptr, pixels);
  EXPECT_EQ(4, channels);
  // Three rows: the middle one stays in place.
  EXPECT_EQ((Bytes{ 21, 22, 23, 24, 11, 12, 13, 14, 1, 2, 3, 4 }), Bytes(pixels.get(), pixels.get() + 12));
}

// Samples are indexes into the color table, and the four parts of the entry become the pixel.
// Index 7 lies beyond the three entries: it is reported once and gives four times 255, and the
// remaining pixels are still converted.
TEST_F(GdalBuffersTest, DatasetToPixelsLooksUpPaletteColors)
{
  const Dataset dataset = memoryDataset(2, 2, 1, GDT_Byte);
  GDALRasterBandH band = GDALGetRasterBand(dataset.get(), 1);
  GDALColorTableH table = GDALCreateColorTable(GPI_RGB);
  const GDALColorEntry entries[] = { { 10, 20, 30, 40 }, { 50, 60, 70, 80 }, { 90, 100, 110, 120 } };
  for (int index = 0; index < 3; ++index)
    GDALSetColorEntry(table, index, &entries[index]);
  ASSERT_EQ(CE_None, GDALSetRasterColorTable(band, table));
  // The band keeps its own copy of the table, so this one can be freed before the pixels are read.
  GDALDestroyColorTable(table);
  ASSERT_EQ(CE_None, GDALSetRasterColorInterpretation(band, GCI_PaletteIndex));
  fillBand<unsigned char>(dataset.get(), 1, GDT_Byte, { 0, 1, 2, 7 });

  int width = 0, height = 0, channels = 0;
  testing::internal::CaptureStderr();
  Pixels pixels = pixelsOf(dataset.get(), true, width, height, channels);
  EXPECT_EQ("ERROR:  failed to obtain color entry for index (7).\n", testing::internal::GetCapturedStderr());
  ASSERT_NE(nullptr, pixels);
  EXPECT_EQ(4, channels);
  EXPECT_EQ((Bytes{ 90, 100, 110, 120, 255, 255, 255, 255, 10, 20, 30, 40, 50, 60, 70, 80 }),
    Bytes(pixels.get(), pixels.get() + 16));

  testing::internal::CaptureStderr();
  // With the fifth argument true, only the first part of each entry is returned: 90 for index 2,
  // 255 for the unknown index 7, then 10 and 50. The size pointers may be null.
  pixels = Pixels(writeDataSetToPixels(dataset.get(), nullptr, nullptr, nullptr, true, false));
  EXPECT_EQ("ERROR:  failed to obtain color entry for index (7).\n", testing::internal::GetCapturedStderr());
  ASSERT_NE(nullptr, pixels);
  EXPECT_EQ((Bytes{ 90, 255, 10, 50 }), Bytes(pixels.get(), pixels.get() + 4));
}

// A null dataset and one without bands both give null, and the width keeps its -1, so outputs are
// not set on these paths. The cast is needed because a bare nullptr would fit both the dataset and
// the file-name overload.
TEST_F(GdalBuffersTest, DatasetToPixelsReportsUnusableDatasets)
{
  const Dataset empty = memoryDataset(2, 2, 0, GDT_Byte);
  ASSERT_NE(nullptr, empty.get());
  int width = -1, height = -1, channels = -1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writeDataSetToPixels(static_cast<GDALDatasetH>(nullptr), &width, &height, &channels, false, false));
  EXPECT_EQ(nullptr, writeDataSetToPixels(empty.get(), &width, &height, &channels, false, false));
  EXPECT_EQ("ERROR:  unexpected NULL.\nERROR:  raster count is zero.\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(-1, width);

  testing::internal::CaptureStderr();
  // The same two refusals print nothing when the fifth argument is true.
  EXPECT_EQ(nullptr, writeDataSetToPixels(static_cast<GDALDatasetH>(nullptr), nullptr, nullptr, nullptr, true, false));
  EXPECT_EQ(nullptr, writeDataSetToPixels(empty.get(), nullptr, nullptr, nullptr, true, false));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

// 2147483647 x 2147483647 x 4 is about 1.8e19, more than a signed 64-bit integer holds, so the
// size check must fail before any allocation.
TEST_F(GdalBuffersTest, DatasetToPixelsRefusesARasterBeyondMemory)
{
  // A virtual raster may declare a size whose bytes do not even fit 64 bits.
  const Dataset huge(GDALCreate(GDALGetDriverByName("VRT"), "", 2147483647, 2147483647, 4, GDT_Byte, nullptr));
  ASSERT_NE(nullptr, huge.get());
  int width = 0, height = 0, channels = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writeDataSetToPixels(huge.get(), &width, &height, &channels, false, false));
  EXPECT_EQ("ERROR:  a raster of 2147483647 x 2147483647 x 4 bytes does not fit in memory.\n",
    testing::internal::GetCapturedStderr());
  // Width and channels are already set when the size is refused, unlike for an unusable dataset,
  // so valid outputs do not prove that pixels were returned.
  EXPECT_EQ(2147483647, width);
  EXPECT_EQ(4, channels);
}

// The file is written top row first and read back bottom row first, so the pixels that start with
// 20 and 30 come before those that start with 0 and 10.
TEST_F(GdalBuffersTest, FileToPixelsReadsAndClosesTheFile)
{
  ScratchDirectory scratch;
  const Bytes rgb = rgbPixels();
  const std::string fileName = scratch.file("in.tif");
  ASSERT_TRUE(writePixelsToDatasetAndClose(rgb.data(), true, 2, 2, GDT_Byte, 3, 3, 14, fileName.c_str(), "mem", nullptr));
  int width = 0, height = 0, channels = 0;
  const Pixels pixels(writeDataSetToPixels(fileName.c_str(), &width, &height, &channels, false, false));
  ASSERT_NE(nullptr, pixels);
  EXPECT_EQ(3, channels);
  EXPECT_EQ((Bytes{ 20, 21, 22, 30, 31, 32, 0, 1, 2, 10, 11, 12 }), Bytes(pixels.get(), pixels.get() + 12));
}

TEST_F(GdalBuffersTest, FileToPixelsReportsFilesItCannotRead)
{
  ScratchDirectory scratch;
  const std::string text = scratch.write("notes.txt", "not an image\n");
  const std::string missing = scratch.file("missing.tif");

  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writeDataSetToPixels(static_cast<const char*>(nullptr), nullptr, nullptr, nullptr, false, false));
  EXPECT_EQ(nullptr, writeDataSetToPixels("", nullptr, nullptr, nullptr, false, false));
  EXPECT_EQ("ERROR:  unexpected NULL or empty string.\nERROR:  unexpected NULL or empty string.\n",
    testing::internal::GetCapturedStderr());

  // One file exists but is no image and the other does not exist. Both must give the helper's own
  // line, followed by GDAL's reason on a second line.
  for (const std::string& fileName : { text, missing })
  {
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, writeDataSetToPixels(fileName.c_str(), nullptr, nullptr, nullptr, false, false));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0u, message.find("ERROR:  failed attempt to open (" + fileName + ").\nERROR:  ")) << message;
    // GDAL's wording is not spelled out here but compared with its last error, which must
    // therefore still be set after the call returns.
    EXPECT_NE(std::string::npos, message.find(CPLGetLastErrorMsg())) << message;

    testing::internal::CaptureStderr();
    // With the fifth argument true, the failed open is silent and only the null result tells of
    // it.
    EXPECT_EQ(nullptr, writeDataSetToPixels(fileName.c_str(), nullptr, nullptr, nullptr, true, false));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
  }
}

TEST_F(GdalBuffersTest, FileToPixelsReportsADamagedFile)
{
  ScratchDirectory scratch;
  const std::string fileName = scratch.file("damaged.tif");
  {
    // The inner block closes the dataset, so the file is complete on disk before it is cut.
    const Dataset dataset(GDALCreate(GDALGetDriverByName("GTiff"), fileName.c_str(), 256, 256, 1, GDT_Byte, nullptr));
    fillBand<unsigned char>(dataset.get(), 1, GDT_Byte, Bytes(256 * 256, 7));
  }
  // The samples alone take 256 x 256 = 65536 bytes, so a file of 20000 bytes has lost most of
  // them.
  ASSERT_EQ(0, ::truncate(fileName.c_str(), 20000));

  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, writeDataSetToPixels(fileName.c_str(), nullptr, nullptr, nullptr, false, false));
  const std::string message = testing::internal::GetCapturedStderr();
  // The exact text depends on GDAL, so only the prefix and the file name in the message are
  // checked.
  EXPECT_EQ(0u, message.find("ERROR:  ")) << message;
  EXPECT_NE(std::string::npos, message.find(fileName)) << message;
}

}
