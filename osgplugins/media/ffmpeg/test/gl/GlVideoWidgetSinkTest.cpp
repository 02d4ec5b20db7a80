#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "osgplugins/media/FFmpegGlWidgetMediaFile.h"
#include "osgplugins/media/ffmpeg/Frame.h"
#include "osgplugins/media/ffmpeg/GlVideoWidgetSink.h"
#include "testing/QtTestApplication.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace FFmpeg
{
namespace
{

std::shared_ptr<Frame> bgraFrame(int width, int height, QRgb colour)
{
  auto frame = std::make_shared<Frame>();
  EXPECT_EQ(0, frame->allocateBuffer(AV_PIX_FMT_BGRA, width, height));
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(colour);
  EXPECT_EQ(0, frame->fillImage(picture.constBits(), static_cast<unsigned long>(picture.sizeInBytes())));
  return frame;
}

QSharedPointer<QImage> picture(int width, int height, QRgb colour)
{
  auto image = QSharedPointer<QImage>::create(width, height, QImage::Format_ARGB32);
  image->fill(colour);
  return image;
}

/// A sink that leaves what it drew in its back buffer, where it can be read.
class KeptDrawingSink : public GlVideoWidgetSink
{
public:
  KeptDrawingSink() { setAutoBufferSwap(false); }
};

/// A shown sink of 200 × 100.
class GlVideoWidgetSinkTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    sink_.resize(200, 100);
    sink_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sink_));
    ASSERT_TRUE(sink_.isValid()) << "no OpenGL context";
    ASSERT_TRUE(sink_.format().majorVersion() > 3 || (sink_.format().majorVersion() == 3 && sink_.format().minorVersion() >= 3));
  }

  QImage drawn()
  {
    sink_.updateGL();
    return sink_.grabFrameBuffer();
  }

  /// Whether every pixel of the picture is the colour, within the rounding of one step.
  static bool allOf(const QImage& image, QRgb colour)
  {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    for (int y = 0; y < image.height(); ++y)
    {
      for (int x = 0; x < image.width(); ++x)
      {
        const QRgb pixel = image.pixel(x, y);
        if (!near(qRed(pixel), qRed(colour)) || !near(qGreen(pixel), qGreen(colour)) || !near(qBlue(pixel), qBlue(colour)))
          return false;
      }
    }
    return !image.isNull();
  }

  KeptDrawingSink sink_;
};

TEST_F(GlVideoWidgetSinkTest, BeforeAnyPictureTheQuadIsDrawnWithoutATexture)
{
  // The widget clears to dark blue, and the quad, sampling no texture, covers it in black.
  EXPECT_TRUE(allOf(drawn(), qRgb(0, 0, 0)));
  EXPECT_FALSE(sink_.texture().isAllocated());
}

TEST_F(GlVideoWidgetSinkTest, TheLatestPictureFillsTheWholeWidget)
{
  // Only the second frame is uploaded; a picture of 640 × 480 fills the 200 × 100 widget.
  sink_.setFrame(bgraFrame(32, 16, qRgb(0, 255, 0)));
  sink_.setFrame(bgraFrame(640, 480, qRgb(255, 0, 0)));
  const QImage first = drawn();
  EXPECT_EQ(QSize(200, 100), first.size());
  EXPECT_TRUE(allOf(first, qRgb(255, 0, 0)));
  EXPECT_EQ(640, sink_.texture().width());

  // A picture after a frame drops the frame; a new size makes new storage.
  sink_.setFrame(bgraFrame(640, 480, qRgb(0, 255, 0)));
  sink_.setImage(picture(64, 48, qRgb(0, 0, 255)));
  EXPECT_TRUE(allOf(drawn(), qRgb(0, 0, 255)));
  EXPECT_EQ(64, sink_.texture().width());
  EXPECT_EQ(48, sink_.texture().height());

  // A picture without size is dropped: the last one stays.
  sink_.setImage(picture(0, 0, qRgb(255, 255, 0)));
  EXPECT_TRUE(allOf(drawn(), qRgb(0, 0, 255)));
}

TEST_F(GlVideoWidgetSinkTest, AChangeOfHeightAloneOrWidthAloneMakesNewStorage)
{
  sink_.setImage(picture(64, 48, qRgb(0, 0, 255)));
  EXPECT_TRUE(allOf(drawn(), qRgb(0, 0, 255)));

  // The width kept, a lower picture fills the widget alone.
  sink_.setImage(picture(64, 32, qRgb(255, 0, 0)));
  EXPECT_TRUE(allOf(drawn(), qRgb(255, 0, 0)));
  EXPECT_EQ(64, sink_.texture().width());
  EXPECT_EQ(32, sink_.texture().height());

  // The height kept, a narrower picture fills the widget alone.
  sink_.setImage(picture(48, 32, qRgb(0, 255, 0)));
  EXPECT_TRUE(allOf(drawn(), qRgb(0, 255, 0)));
  EXPECT_EQ(48, sink_.texture().width());
  EXPECT_EQ(32, sink_.texture().height());

  // The same size again replaces the picture in the storage it has.
  sink_.setImage(picture(48, 32, qRgb(0, 0, 255)));
  EXPECT_TRUE(allOf(drawn(), qRgb(0, 0, 255)));
}

TEST_F(GlVideoWidgetSinkTest, TheFirstPictureRowIsAtTheTop)
{
  auto image = picture(4, 2, qRgb(255, 0, 0));
  for (int x = 0; x < 4; ++x)
    image->setPixel(x, 1, qRgb(0, 0, 255));
  sink_.setImage(image);
  const QImage shown = drawn();
  EXPECT_EQ(qRgb(255, 0, 0), shown.pixel(100, 10) | 0xFF000000);
  EXPECT_EQ(qRgb(0, 0, 255), shown.pixel(100, 90) | 0xFF000000);
}

TEST(FFmpegGlWidgetMediaFileTest, AVideoGetsAWindowNamedByItsTitleAndSoundAloneNone)
{
  QTemporaryDir folder;
  const auto make = [&folder](const QStringList& arguments) {
    QProcess process;
    process.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(0, process.exitCode());
  };
  make({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-c:v", "mpeg4", folder.filePath("clip.mp4")});
  make({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", folder.filePath("tone.wav")});

  Ternelo2::FFmpegGlWidgetMediaFile video;
  EXPECT_EQ(nullptr, video.outputWidget());
  video.setMedia(QUrl::fromLocalFile(folder.filePath("clip.mp4")));
  ASSERT_NE(nullptr, video.outputWidget());
  EXPECT_EQ("clip.mp4", video.outputWidget()->windowTitle().toStdString());
  EXPECT_EQ(nullptr, video.outputNode());
  EXPECT_NE(nullptr, dynamic_cast<GlVideoWidgetSink*>(video.outputWidget()));

  Ternelo2::FFmpegGlWidgetMediaFile tone;
  tone.setMedia(QUrl::fromLocalFile(folder.filePath("tone.wav")));
  EXPECT_TRUE(tone.isLoadingComplete());
  EXPECT_EQ(nullptr, tone.outputWidget());
}

}
}
