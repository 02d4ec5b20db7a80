#include "plugins/snapshot/SaveImageThread.h"

#include <chrono>
#include <memory>
#include <string>

#include <gdal.h>
#include <gtest/gtest.h>

#include "testing/FailedSaves.h"
#include "testing/HeldPiece.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/snapshot/ScreenPixels.h"
#include "utils/snapshot/test/RasterFileInfo.h"

namespace {

using snapshottest::gdalinfo;

/// A read-back record of width × height with a colour ramp, as the snapshot engine hands it over.
std::unique_ptr<UTILS::OpenGLSnapShotInfo> picture(int width, int height)
{
  auto info = std::make_unique<UTILS::OpenGLSnapShotInfo>();
  EXPECT_EQ(0, UTILS::openGLPreObtainScreenPixels(width, height, -1, -1, -1, -1, info.get()));
  for (int byte = 0; byte < width * height * 3; ++byte)
    info->rgbPixels[byte] = static_cast<unsigned char>(byte);
  return info;
}

/// The host registers GDAL's drivers before any plug-in saves a picture.
class SaveImageThreadTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { GDALAllRegister(); }
};

bool save(const std::string& path, const std::string& extension)
{
  SaveImageThread thread(std::make_unique<SaveImageJob>(picture(37, 21), path, extension), path);
  thread.start();
  // As the snapshot engine does: look until the thread has finished, then read its result.
  const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (thread.isRunning())
  {
    if (std::chrono::steady_clock::now() >= hung)
    {
      ADD_FAILURE() << "the thread saving " << path << " still ran after 10 s";
      return false;
    }
    OpenThreads::Thread::microSleep(1000);
  }
  EXPECT_EQ(path, thread.fileName());
  return thread.success();
}

// Each writable type gives a file of its driver with the picture's size and three bands.
TEST_F(SaveImageThreadTest, WritesTheFileOfItsType)
{
  const struct
  {
    const char* extension;
    const char* driver;
  } cases[] = {{".png", "PNG/Portable Network Graphics"}, {".jpg", "JPEG/JPEG JFIF"}, {".JPG", "JPEG/JPEG JFIF"},
    {".tif", "GTiff/GeoTIFF"}};
  kelTest::ScratchDirectory directory;
  for (const auto& row : cases)
  {
    const std::string path = directory.file(std::string("view") + row.extension);
    ASSERT_TRUE(save(path, row.extension)) << row.extension;
    const std::string info = gdalinfo(path);
    EXPECT_NE(std::string::npos, info.find(std::string("Driver: ") + row.driver)) << info;
    EXPECT_NE(std::string::npos, info.find("Size is 37, 21")) << info;
    EXPECT_NE(std::string::npos, info.find("Band 3 ")) << info;
    EXPECT_EQ(std::string::npos, info.find("Band 4 ")) << info;
  }
}

// GDAL writes the picture beside the old file, which it replaces only when GDAL closed the picture complete.
TEST_F(SaveImageThreadTest, APictureThatFailsPartWayLeavesTheOldFileAndANewOneTakesTheCreationMask)
{
  for (const char* extension : {".png", ".tif"})
  {
    SCOPED_TRACE(extension);
    const std::string name = std::string("view") + extension;
    const kelTest::Save saveIt = [extension](const std::string& path) { return save(path, extension); };
    kelTest::expectSaveFailingPartWayKeepsTheOldFile(name, saveIt);
    kelTest::expectSavedFilePermissions(name, saveIt);
  }
}

// A type without a writer fails the save; the job is freed all the same.
TEST_F(SaveImageThreadTest, UnknownTypeFails)
{
  kelTest::ScratchDirectory directory;
  kelTest::StreamCapture err;
  EXPECT_FALSE(save(directory.file("view.jpeg"), ".jpeg"));
  EXPECT_FALSE(save(directory.file("view.rgb"), ".rgb"));
  EXPECT_EQ(std::string::npos, gdalinfo(directory.file("view.jpeg")).find("Driver"));

  SaveImageThread neverStarted(std::make_unique<SaveImageJob>(picture(4, 4), directory.file("never.png"), ".png"),
    directory.file("never.png"));
  EXPECT_FALSE(neverStarted.success());
}

// The end of a started thread waits until its file is written: the write is held on the saving thread while the
// thread is deleted, and the file is the picture whole afterwards.
TEST_F(SaveImageThreadTest, DeletingAStartedThreadReturnsOnlyOnceItsFileIsWritten)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.file("view.png");
  // Made before the thread, so that a saving thread that a faulty end left running still finds it.
  kelTest::HeldPiece held;
  auto thread = std::make_unique<SaveImageThread>(std::make_unique<SaveImageJob>(picture(37, 21), path, ".png"), path,
    [&held](const std::string& fileName, std::string_view bytes, std::string& error) {
      held.hold();
      return SaveImageThread::writeWhole(fileName, bytes, error);
    });
  thread->start();
  ASSERT_TRUE(held.waitUntilHeld()) << "the thread did not come to write the file";
  thread.reset();
  held.pass();
  EXPECT_FALSE(held.passedWhileHeld()) << "the thread's end returned while it was writing the file";
  EXPECT_NE(std::string::npos, gdalinfo(path).find("Size is 37, 21"));
}

}
