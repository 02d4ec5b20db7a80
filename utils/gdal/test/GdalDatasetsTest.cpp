/*
 * Checks the helpers that copy or set geo-referencing, create warp outputs, cut windows out of
 * rasters and open files with one driver. Inputs are small MEM datasets, or GeoTIFF and PNG files
 * in a scratch directory, built so that the expected values can be worked out by hand or taken
 * from GDAL itself. The Dataset owner closes each handle when it goes, and the file tests rely on
 * that to get data written before a file is opened again. The fixture silences GDAL's own error
 * printing, so text captured from stderr comes from the helpers.
 */
#include "utils/gdal/GdalDatasets.h"

#include <filesystem>
#include <functional>

#include <cpl_conv.h>
#include <gdal_alg.h>
#include <gtest/gtest.h>
#include <ogr_srs_api.h>

#include "testing/ScopedFileSizeLimit.h"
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
using GeoTransform = std::array<double, 6>;

class GdalDatasetsTest : public kelUtilsTest::GdalTest
{
};

// Serves both as input and as the expected projection text, so comparisons don't depend on how the
// installed GDAL spells WGS 84.
std::string wgs84()
{
  OGRSpatialReferenceH reference = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(reference, "WGS84");
  char* text = nullptr;
  OSRExportToWkt(reference, &text);
  // OSRExportToWkt allocates the text, so it is copied into a string before CPLFree releases it.
  const std::string wkt = text;
  CPLFree(text);
  OSRDestroySpatialReference(reference);
  return wkt;
}

// A dataset without a transform fails the running test but does not stop it, because EXPECT_EQ is
// not fatal; the caller still gets an array to compare.
GeoTransform geoTransformOf(GDALDatasetH dataset)
{
  GeoTransform transform = {};
  EXPECT_EQ(CE_None, GDALGetGeoTransform(dataset, transform.data()));
  return transform;
}

/// A geo-referenced dataset with ground control points and metadata.
Dataset referencedDataset()
{
  Dataset dataset = memoryDataset(4, 2, 1, GDT_Byte);
  GeoTransform transform = { 10.0, 0.5, 0.0, 50.0, 0.0, -0.25 };
  GDALSetGeoTransform(dataset.get(), transform.data());
  GDALSetProjection(dataset.get(), wgs84().c_str());
  GDAL_GCP gcp;
  // Initialising gives the point empty id and info strings, which GDALDeinitGCPs frees again;
  // GDALSetGCPs copies the list, so freeing it right after that call is fine.
  GDALInitGCPs(1, &gcp);
  gcp.dfGCPPixel = 1.0;
  gcp.dfGCPLine = 2.0;
  gcp.dfGCPX = 3.0;
  gcp.dfGCPY = 4.0;
  GDALSetGCPs(dataset.get(), 1, &gcp, wgs84().c_str());
  GDALDeinitGCPs(1, &gcp);
  GDALSetMetadataItem(dataset.get(), "SOURCE", "survey", nullptr);
  return dataset;
}

TEST_F(GdalDatasetsTest, CopyGeoInfoCopiesWhatIsAskedFor)
{
  const Dataset source = referencedDataset();
  const Dataset all = memoryDataset(4, 2, 1, GDT_Byte);
  EXPECT_TRUE(CopyGeoInfo(source.get(), all.get(), true, true, true, true));
  EXPECT_EQ(geoTransformOf(source.get()), geoTransformOf(all.get()));
  EXPECT_STREQ(GDALGetProjectionRef(source.get()), GDALGetProjectionRef(all.get()));
  ASSERT_EQ(1, GDALGetGCPCount(all.get()));
  EXPECT_EQ(3.0, GDALGetGCPs(all.get())[0].dfGCPX);
  EXPECT_STREQ("survey", GDALGetMetadataItem(all.get(), "SOURCE", nullptr));

  // With all four flags off the call still succeeds, and the destination must look freshly made:
  // no transform, empty projection, no control points, no metadata.
  const Dataset none = memoryDataset(4, 2, 1, GDT_Byte);
  EXPECT_TRUE(CopyGeoInfo(source.get(), none.get(), false, false, false, false));
  GeoTransform transform = {};
  EXPECT_NE(CE_None, GDALGetGeoTransform(none.get(), transform.data()));
  EXPECT_STREQ("", GDALGetProjectionRef(none.get()));
  EXPECT_EQ(0, GDALGetGCPCount(none.get()));
  EXPECT_EQ(nullptr, GDALGetMetadataItem(none.get(), "SOURCE", nullptr));

  EXPECT_FALSE(CopyGeoInfo(nullptr, none.get(), true, true, true, true));
  EXPECT_FALSE(CopyGeoInfo(source.get(), nullptr, true, true, true, true));
}

TEST_F(GdalDatasetsTest, CopyGeoInfoBetweenFiles)
{
  ScratchDirectory scratch;
  GDALDriverH tiff = GDALGetDriverByName("GTiff");
  const std::string sourceName = scratch.file("source.tif");
  const std::string destinationName = scratch.file("destination.tif");
  {
    // The block closes every dataset before the copy by file name starts. The unnamed Dataset
    // temporaries close at the end of their own statements, which is what gets both files
    // completely onto disk.
    const Dataset source = referencedDataset();
    Dataset(GDALCreateCopy(tiff, sourceName.c_str(), source.get(), FALSE, nullptr, nullptr, nullptr));
    Dataset(GDALCreate(tiff, destinationName.c_str(), 4, 2, 1, GDT_Byte, nullptr));
  }
  EXPECT_TRUE(CopyGeoInfo(sourceName, destinationName, true, true, false, false));
  // Opening the file again proves that the transform reached the disk and not just an open handle.
  const Dataset destination(GDALOpen(destinationName.c_str(), GA_ReadOnly));
  EXPECT_EQ((GeoTransform{ 10.0, 0.5, 0.0, 50.0, 0.0, -0.25 }), geoTransformOf(destination.get()));

  EXPECT_FALSE(CopyGeoInfo("", destinationName, true, true, true, true));
  EXPECT_FALSE(CopyGeoInfo(sourceName, "", true, true, true, true));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CopyGeoInfo(scratch.file("missing.tif"), destinationName, true, true, true, true));
  const std::string message = testing::internal::GetCapturedStderr();
  // The prefix has to be at position 0, so nothing may be printed ahead of the helper's message.
  EXPECT_EQ(0u, message.find("ERROR:  ")) << message;
  EXPECT_NE(std::string::npos, message.find("missing.tif")) << message;
}

TEST_F(GdalDatasetsTest, SetGeoInfoMakesANorthUpWgs84Raster)
{
  struct Case
  {
    double west, east, south, north;
    GeoTransform transform;
  };
  // Each raster is 10 pixels wide and 5 high. In the first case east becomes -170 + 360 = 190, so
  // a pixel is (190 - 170) / 10 = 2 wide and (10 - -10) / 5 = 4 high, stored as -4 because rows
  // run from north to south. In the last case west and east coincide, which gives a pixel width of
  // 0 and still counts as success.
  const Case cases[] = {
    { 170.0, -170.0, -10.0, 10.0, { 170.0, 2.0, 0.0, 10.0, 0.0, -4.0 } }, // across 180 degrees: east is 190
    { -10.0, 10.0, 30.0, 40.0, { -10.0, 2.0, 0.0, 40.0, 0.0, -2.0 } },
    { 100.0, -620.0, 0.0, 5.0, { 100.0, 0.0, 0.0, 5.0, 0.0, -1.0 } },    // -620 wraps to 100
  };
  for (const Case& c : cases)
  {
    const Dataset dataset = memoryDataset(10, 5, 1, GDT_Byte);
    EXPECT_TRUE(SetGeoInfo(c.west, c.east, c.south, c.north, dataset.get()));
    EXPECT_EQ(c.transform, geoTransformOf(dataset.get())) << c.west << " " << c.east;
    EXPECT_EQ(wgs84(), GDALGetProjectionRef(dataset.get()));
  }
  // The cast picks the overload taking a dataset handle rather than the one taking a file name.
  EXPECT_FALSE(SetGeoInfo(0.0, 1.0, 0.0, 1.0, static_cast<GDALDatasetH>(nullptr)));
}

TEST_F(GdalDatasetsTest, SetGeoInfoOnAFile)
{
  ScratchDirectory scratch;
  const std::string fileName = scratch.file("terrain.tif");
  Dataset(GDALCreate(GDALGetDriverByName("GTiff"), fileName.c_str(), 4, 4, 4, GDT_Byte, nullptr));
  // Four pixels across 4 degrees give a width of 1, and four lines across 2 degrees give a height
  // of 0.5.
  EXPECT_TRUE(SetGeoInfo(-2.0, 2.0, -1.0, 1.0, fileName));
  const Dataset dataset(GDALOpen(fileName.c_str(), GA_ReadOnly));
  EXPECT_EQ((GeoTransform{ -2.0, 1.0, 0.0, 1.0, 0.0, -0.5 }), geoTransformOf(dataset.get()));

  EXPECT_FALSE(SetGeoInfo(-2.0, 2.0, -1.0, 1.0, std::string()));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SetGeoInfo(-2.0, 2.0, -1.0, 1.0, scratch.file("missing.tif")));
  EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find("ERROR:  "));
}

TEST_F(GdalDatasetsTest, AFileThatCannotBeFinishedAsItClosesIsAFailure)
{
  ScratchDirectory scratch;
  GDALDriverH tiff = GDALGetDriverByName("GTiff");
  // The source file is written before any size limit applies, so only the destination can fail.
  const std::string sourceName = scratch.file("source.tif");
  {
    const Dataset source = referencedDataset();
    Dataset(GDALCreateCopy(tiff, sourceName.c_str(), source.get(), FALSE, nullptr, nullptr, nullptr));
  }
  // Both helpers that take a file name have to report a failed close, so each runs against the
  // same limit.
  const std::function<bool(const std::string&)> forms[] = {
    [](const std::string& fileName) { return SetGeoInfo(-2.0, 2.0, -1.0, 1.0, fileName); },
    [&sourceName](const std::string& fileName) { return CopyGeoInfo(sourceName, fileName, true, true, true, true); },
  };
  for (const auto& form : forms)
  {
    // Each pass creates the file anew under the same name. The limit is local to the loop body, so
    // it ends before the next pass has to write a fresh file.
    const std::string fileName = scratch.file("terrain.tif");
    Dataset(GDALCreate(tiff, fileName.c_str(), 4, 4, 4, GDT_Byte, nullptr));
    // The file may not grow, so the geo-referencing GDAL writes as it closes the file does not fit.
    const kelTest::ScopedFileSizeLimit limit(std::filesystem::file_size(fileName));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(form(fileName));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0u, message.find("ERROR:  ")) << message;
  }
}

// Prepares a 20 by 10 raster of one-degree pixels, covering 0 to 20 east and 0 to 10 north, and
// records GDAL's suggested output for it. The tests derive their expectations from that suggestion
// instead of fixed numbers, since the suggested size is GDAL's to choose.
class WarpOutputTest : public GdalDatasetsTest
{
protected:
  void SetUp() override
  {
    // Must come first: it registers the drivers, and without them the MEM driver can't be found.
    GdalDatasetsTest::SetUp();
    source_ = memoryDataset(20, 10, 1, GDT_UInt16);
    GeoTransform transform = { 0.0, 1.0, 0.0, 10.0, 0.0, -1.0 };
    GDALSetGeoTransform(source_.get(), transform.data());
    GDALSetProjection(source_.get(), wgs84().c_str());

    // What GDAL suggests for the reprojection of the source onto itself.
    void* transformer = GDALCreateGenImgProjTransformer(source_.get(), wgs84().c_str(), nullptr, wgs84().c_str(), TRUE, 1000.0, 0);
    // A fatal failure here keeps the test body from running with an unset suggestion.
    ASSERT_EQ(CE_None, GDALSuggestedWarpOutput(source_.get(), GDALGenImgProjTransform, transformer, suggested_.data(), &pixels_, &lines_));
    GDALDestroyGenImgProjTransformer(transformer);
  }

  // Four zeros for the extent mean that none is given, and zero for forcePixels or forceLines
  // leaves that size open. GDT_Unknown leaves the sample type to be taken from the source.
  Dataset warp(double minX, double minY, double maxX, double maxY, int forcePixels, int forceLines, bool quiet,
    int bandCount = 1, int alphaBand = 0)
  {
    return Dataset(GDALWarpCreateOutput(source_.get(), "", GDALGetDriverByName("MEM"), bandCount, wgs84().c_str(),
      wgs84().c_str(), 0, nullptr, GDT_Unknown, minX, minY, maxX, maxY, forcePixels, forceLines, quiet, alphaBand));
  }

  Dataset source_;
  // Transform and size suggested by GDAL, filled in by SetUp.
  GeoTransform suggested_ = {};
  int pixels_ = 0;
  int lines_ = 0;
};

TEST_F(WarpOutputTest, ForcedSizeDividesTheSuggestedExtent)
{
  testing::internal::CaptureStdout();
  const Dataset output = warp(0.0, 0.0, 0.0, 0.0, 100, 50, false);
  EXPECT_EQ("Creating output file that is 100P x 50L.\n", testing::internal::GetCapturedStdout());
  ASSERT_NE(nullptr, output.get());
  EXPECT_EQ(100, GDALGetRasterXSize(output.get()));
  EXPECT_EQ(50, GDALGetRasterYSize(output.get()));
  // The far edges follow from origin plus pixel size times count; suggested_[5] is negative, so
  // minY lies below the origin.
  const double maxX = suggested_[0] + suggested_[1] * pixels_;
  const double minY = suggested_[3] + suggested_[5] * lines_;
  const GeoTransform transform = geoTransformOf(output.get());
  EXPECT_EQ(suggested_[0], transform[0]);
  // Doubles are compared exactly, so the expectation has to use the same arithmetic as the helper.
  // An extent 20 degrees wide, for instance, would give 20 / 100 = 0.2 per pixel.
  EXPECT_EQ((maxX - suggested_[0]) / 100, transform[1]);
  EXPECT_EQ(suggested_[3], transform[3]);
  EXPECT_EQ(-(suggested_[3] - minY) / 50, transform[5]);
  EXPECT_EQ(GDT_UInt16, GDALGetRasterDataType(GDALGetRasterBand(output.get(), 1)));
  EXPECT_EQ(wgs84(), GDALGetProjectionRef(output.get()));
}

TEST_F(WarpOutputTest, GivenExtentKeepsTheSuggestedPixelSize)
{
  testing::internal::CaptureStdout();
  const Dataset output = warp(2.0, 1.0, 6.0, 5.0, 0, 0, true);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  ASSERT_NE(nullptr, output.get());
  // The extent is 4 degrees each way. Adding half a pixel before truncating rounds to the nearest
  // count: a pixel size of 0.7 would give 4.35 / 0.7 = 6.2, so 6 pixels.
  EXPECT_EQ(static_cast<int>((4.0 + suggested_[1] / 2) / suggested_[1]), GDALGetRasterXSize(output.get()));
  EXPECT_EQ(static_cast<int>((4.0 + std::fabs(suggested_[5]) / 2) / std::fabs(suggested_[5])), GDALGetRasterYSize(output.get()));
  const GeoTransform transform = geoTransformOf(output.get());
  // The origin is the north-west corner, that is minX and maxY.
  EXPECT_EQ(2.0, transform[0]);
  EXPECT_EQ(5.0, transform[3]);
  EXPECT_EQ(suggested_[1], transform[1]);
  EXPECT_EQ(suggested_[5], transform[5]);

  // With neither extent nor size given, the suggestion is used unchanged.
  const Dataset plain = warp(0.0, 0.0, 0.0, 0.0, 0, 0, true);
  EXPECT_EQ(pixels_, GDALGetRasterXSize(plain.get()));
  EXPECT_EQ(suggested_, geoTransformOf(plain.get()));
}

TEST_F(WarpOutputTest, AlphaBandAndColorTableAreSet)
{
  GDALColorTableH table = GDALCreateColorTable(GPI_RGB);
  const GDALColorEntry entry = { 1, 2, 3, 255 };
  GDALSetColorEntry(table, 0, &entry);
  ASSERT_EQ(CE_None, GDALSetRasterColorTable(GDALGetRasterBand(source_.get(), 1), table));
  // The band keeps its own copy of the table, so this one still belongs to the test and is freed
  // here.
  GDALDestroyColorTable(table);

  // Two bands are asked for with alphaBand set to 1. That value acts as a switch, not a band
  // number: the last band, 2, becomes the alpha band.
  const Dataset output = warp(0.0, 0.0, 0.0, 0.0, 0, 0, true, 2, 1);
  ASSERT_NE(nullptr, output.get());
  EXPECT_EQ(GCI_AlphaBand, GDALGetRasterColorInterpretation(GDALGetRasterBand(output.get(), 2)));
  GDALColorTableH copied = GDALGetRasterColorTable(GDALGetRasterBand(output.get(), 1));
  ASSERT_NE(nullptr, copied);
  EXPECT_EQ(3, GDALGetColorEntry(copied, 0)->c3);
}

TEST_F(GdalDatasetsTest, SubDataSetHoldsTheWindowOfEveryBand)
{
  const Dataset source = memoryDataset(3, 3, 2, GDT_Int16);
  fillBand<int16_t>(source.get(), 1, GDT_Int16, { 1, 2, 3, 4, 5, 6, 7, 8, 9 });
  // Negated values would reveal a window read from the wrong band.
  fillBand<int16_t>(source.get(), 2, GDT_Int16, { -1, -2, -3, -4, -5, -6, -7, -8, -9 });
  const Dataset window(CreateSubDataSet(source.get(), 1, 1, 2, 2, "window", GDALGetDriverByName("MEM")));
  ASSERT_NE(nullptr, window.get());
  EXPECT_EQ(GDT_Int16, GDALGetRasterDataType(GDALGetRasterBand(window.get(), 1)));
  // Column 1, row 1 of a 3 by 3 band is index 1 * 3 + 1 = 4, holding 5; the window takes indices
  // 4, 5, 7 and 8.
  EXPECT_EQ((std::vector<int16_t>{ 5, 6, 8, 9 }), readBand<int16_t>(window.get(), 1, GDT_Int16));
  EXPECT_EQ((std::vector<int16_t>{ -5, -6, -8, -9 }), readBand<int16_t>(window.get(), 2, GDT_Int16));

  // A window beyond the source leaves the new bands as they were made.
  const Dataset outside(CreateSubDataSet(source.get(), 2, 2, 2, 2, "outside", GDALGetDriverByName("MEM")));
  ASSERT_NE(nullptr, outside.get());
  // The window overlaps the source in one pixel, the 9 at column 2, row 2, yet not even that is
  // copied.
  EXPECT_EQ((std::vector<int16_t>{ 0, 0, 0, 0 }), readBand<int16_t>(outside.get(), 1, GDT_Int16));
}

TEST_F(GdalDatasetsTest, SubDataSetReportsTheFirstMissingArgument)
{
  const Dataset source = memoryDataset(2, 2, 1, GDT_Byte);
  GDALDriverH memory = GDALGetDriverByName("MEM");
  struct Case
  {
    GDALDatasetH source;
    std::string fileName;
    GDALDriverH driver;
    int width;
    std::string message;
  };
  // Each case supplies one more valid argument than the one before, which pins the order of the
  // checks. The last has them all but a width of 0, so the driver can't create the dataset.
  const Case cases[] = {
    { nullptr, "", nullptr, 1, "ERROR:  CopySubSquarePixels:  srcDataSet is NULL\n" },
    { source.get(), "", nullptr, 1, "ERROR:  CopySubSquarePixels:  subDataSetFileName is empty\n" },
    { source.get(), "window", nullptr, 1, "ERROR:  CopySubSquarePixels:  subDataSetDriver is NULL\n" },
    { source.get(), "window", memory, 0, "ERROR:  CopySubSquarePixels:  subDataSet is NULL\n" },
  };
  for (const Case& c : cases)
  {
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, CreateSubDataSet(c.source, 0, 0, c.width, 1, c.fileName, c.driver));
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr());
  }
}

TEST_F(GdalDatasetsTest, OpenUsingAsksOnlyTheGivenDriver)
{
  ScratchDirectory scratch;
  const std::string tiffName = scratch.file("image.tif");
  const std::string pngName = scratch.file("image.png");
  {
    const Dataset image = memoryDataset(2, 2, 1, GDT_Byte);
    Dataset(GDALCreateCopy(GDALGetDriverByName("GTiff"), tiffName.c_str(), image.get(), FALSE, nullptr, nullptr, nullptr));
    Dataset(GDALCreateCopy(GDALGetDriverByName("PNG"), pngName.c_str(), image.get(), FALSE, nullptr, nullptr, nullptr));
  }
  GDALDriverH tiff = GDALGetDriverByName("GTiff");
  const Dataset opened(GDALUtils::GDALOpenUsing(tiffName.c_str(), tiff, GA_Update));
  ASSERT_NE(nullptr, opened.get());
  EXPECT_EQ(tiff, GDALGetDatasetDriver(opened.get()));
  EXPECT_EQ(tiffName, GDALGetDescription(opened.get()));

  // Clearing the last error first ensures that the one checked below was raised by this call.
  CPLErrorReset();
  // The PNG exists and is a valid image, so it is refused only because the GeoTIFF driver alone is
  // asked.
  EXPECT_EQ(nullptr, GDALUtils::GDALOpenUsing(pngName.c_str(), tiff, GA_ReadOnly));
  EXPECT_EQ(CPLE_OpenFailed, CPLGetLastErrorNo());
  EXPECT_EQ(CE_Failure, CPLGetLastErrorType());
  EXPECT_EQ("`" + pngName + "' not recognised as a supported file format.\n", CPLGetLastErrorMsg());

  const std::string missing = scratch.file("missing.tif");
  CPLErrorReset();
  EXPECT_EQ(nullptr, GDALUtils::GDALOpenUsing(missing.c_str(), tiff, GA_ReadOnly));
  EXPECT_EQ(CPLE_OpenFailed, CPLGetLastErrorNo());
  EXPECT_EQ("`" + missing + "' does not exist in the file system,\nand is not recognised as a supported dataset name.\n",
    std::string(CPLGetLastErrorMsg()));
}

TEST_F(GdalDatasetsTest, OpenUsingRefusesMissingArguments)
{
  CPLErrorReset();
  EXPECT_EQ(nullptr, GDALUtils::GDALOpenUsing("image.tif", nullptr, GA_ReadOnly));
  // A null driver gives null without raising an error, unlike the null file name below.
  EXPECT_EQ(CPLE_None, CPLGetLastErrorNo());

  EXPECT_EQ(nullptr, GDALUtils::GDALOpenUsing(nullptr, GDALGetDriverByName("GTiff"), GA_ReadOnly));
  EXPECT_EQ(CPLE_ObjectNull, CPLGetLastErrorNo());
  EXPECT_EQ(CE_Failure, CPLGetLastErrorType());
  EXPECT_STREQ("Pointer 'pszFilename' is NULL in 'GDALOpen'.\n", CPLGetLastErrorMsg());
}

}
