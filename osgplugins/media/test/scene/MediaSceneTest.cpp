/*
 * Follows pictures and video frames from media files into the textured quads of the scene graph.
 * The first tests use the quad and the Qt-to-OSG image converter on their own; the fixture's tests
 * then load generated files through the factory or the media file classes and inspect the quad
 * behind them. The fixture makes its clip, tone and pictures once, which needs the ffmpeg program,
 * and its tests only read them. Video frames arrive while Qt events are processed, so a test that
 * waits for one must run the event loop.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <osg/Array>
#include <osgUtil/UpdateVisitor>

#include "osgplugins/media/FFmpegOsgMultimediaFile.h"
#include "osgplugins/media/ImageFileWithVideoQuad.h"
#include "osgplugins/media/OsgMediaFileFactory.h"
#include "osgplugins/media/QtImageToOsgImage.h"
#include "osgplugins/media/VideoQuad.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace Ternelo2
{
namespace
{

// Runs the ffmpeg program and waits up to two minutes for it. The assertions need a function that
// returns void, and a fatal failure leaves only this function, so the caller goes on to its next
// line.
void ffmpeg(const QStringList& arguments)
{
  QProcess process;
  process.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments);
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(0, process.exitCode()) << process.readAllStandardError().toStdString();
}

std::vector<osg::Vec3> verticesOf(const VideoQuad& quad)
{
  const auto* vertices = static_cast<const osg::Vec3Array*>(quad.geometry()->getVertexArray());
  return std::vector<osg::Vec3>(vertices->begin(), vertices->end());
}

std::vector<osg::Vec2> textureCoordinatesOf(const VideoQuad& quad)
{
  const auto* coordinates = static_cast<const osg::Vec2Array*>(quad.geometry()->getTexCoordArray(0));
  return std::vector<osg::Vec2>(coordinates->begin(), coordinates->end());
}

// Does by hand the update traversal that a viewer runs for each frame, which is when the quad
// takes up a new picture size.
void update(osg::Node& node)
{
  osgUtil::UpdateVisitor visitor;
  node.accept(visitor);
}

TEST(VideoQuadTest, SpansOneUnitPerPixelAroundTheOriginWithItsTextureInPixels)
{
  // The odd size shows the integer halving: 641 / 2 gives 320, so the quad spans 640 units while
  // its texture coordinates still run to 641.
  const struct
  {
    int width;
    int height;
    float halfWidth;
    float halfHeight;
  } cases[] = {{640, 480, 320, 240}, {641, 481, 320, 240}};
  for (const auto& c : cases)
  {
    osg::ref_ptr<VideoQuad> quad = new VideoQuad(c.width, c.height);
    EXPECT_EQ((std::vector<osg::Vec3>{{-c.halfWidth, -c.halfHeight, 0}, {c.halfWidth, -c.halfHeight, 0},
                                      {c.halfWidth, c.halfHeight, 0}, {-c.halfWidth, c.halfHeight, 0}}),
              verticesOf(*quad));
    const auto w = static_cast<float>(c.width);
    const auto h = static_cast<float>(c.height);
    EXPECT_EQ((std::vector<osg::Vec2>{{0, 0}, {w, 0}, {w, h}, {0, h}}), textureCoordinatesOf(*quad));
    // Transparent black until a picture comes.
    EXPECT_EQ(0, quad->image()->data(c.width / 2, c.height / 2)[3]);
    // The array's address serves as the mark of a rebuild: setting the flag to the value it
    // already has must leave the same array in place.
    osg::Vec2Array* before = static_cast<osg::Vec2Array*>(quad->geometry()->getTexCoordArray(0));
    quad->setFlipVertical(false);
    EXPECT_EQ(before, quad->geometry()->getTexCoordArray(0)) << "no change, nothing rebuilt";
    quad->setFlipVertical(true);
    EXPECT_EQ((std::vector<osg::Vec2>{{0, h}, {w, h}, {w, 0}, {0, 0}}), textureCoordinatesOf(*quad));
  }
}

TEST(VideoQuadTest, TakesANewPictureSizeAtTheNextUpdateAndShowsACrossForAnUnreadableFile)
{
  osg::ref_ptr<VideoQuad> quad = new VideoQuad(64, 48);
  osg::ref_ptr<osg::Image> larger = new osg::Image;
  larger->allocateImage(200, 100, 1, GL_RGBA, GL_UNSIGNED_BYTE, 1);
  // The swap changes the pixels and size inside the same Image object, so the corner stays at -64
  // / 2 = -32 until the update moves it to -200 / 2 = -100.
  quad->image()->swap(*larger);
  EXPECT_EQ(osg::Vec3(-32, -24, 0), verticesOf(*quad)[0]);
  update(*quad);
  EXPECT_EQ(osg::Vec3(-100, -50, 0), verticesOf(*quad)[0]);

  osg::ref_ptr<VideoQuad> cross = new VideoQuad(std::string("/nonexistent/picture.png"));
  ASSERT_EQ(32, cross->image()->s());
  ASSERT_EQ(32, cross->image()->t());
  // The red samples lie on the two diagonals, where column equals row or both add up to 31, as 5 +
  // 26 does. The others lie beside them, where the background is translucent white.
  const struct
  {
    int column;
    int row;
    unsigned char rgba[4];
  } pixels[] = {{0, 0, {255, 0, 0, 255}}, {31, 0, {255, 0, 0, 255}}, {5, 26, {255, 0, 0, 255}},
                {12, 12, {255, 0, 0, 255}}, {1, 0, {255, 255, 255, 0x4F}}, {20, 3, {255, 255, 255, 0x4F}}};
  for (const auto& p : pixels)
    EXPECT_EQ(std::vector<unsigned char>(p.rgba, p.rgba + 4),
              std::vector<unsigned char>(cross->image()->data(p.column, p.row), cross->image()->data(p.column, p.row) + 4))
      << p.column << "," << p.row;
}

TEST(QtImageToOsgImageTest, PicturesOfAnyFormatArriveAsRgbaInTheSameImage)
{
  // One corner pixel differs from the rest, so swapped rows, columns or colour channels would show
  // in the checks of the first and last pixel.
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(QColor(10, 20, 30));
  picture.setPixelColor(2, 1, QColor(200, 100, 50));
  osg::ref_ptr<osg::Image> target = new osg::Image;
  osg::Image* same = target.get();
  const unsigned modified = target->getModifiedCount();
  QtImageToOsgImage converter;
  converter.convertImage(picture);
  EXPECT_EQ(0u, target->getModifiedCount() - modified) << "no target, nothing changes";
  converter.setOsgImage(target.get());
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32})
  {
    converter.convertImage(picture.convertToFormat(format));
    EXPECT_EQ(same, target.get());
    ASSERT_EQ(3, target->s());
    ASSERT_EQ(2, target->t());
    EXPECT_EQ(static_cast<GLenum>(GL_RGBA), target->getPixelFormat());
    // Three pixels of four bytes make 12, so the rows carry no padding, whatever the source
    // format.
    EXPECT_EQ(12u, target->getRowSizeInBytes());
    const unsigned char* last = target->data(2, 1);
    EXPECT_EQ((std::vector<unsigned char>{200, 100, 50, 255}), std::vector<unsigned char>(last, last + 4)) << format;
    const unsigned char* first = target->data(0, 0);
    EXPECT_EQ((std::vector<unsigned char>{10, 20, 30, 255}), std::vector<unsigned char>(first, first + 4)) << format;
  }
  EXPECT_GT(target->getModifiedCount(), modified);
}

class MediaSceneTest : public ::testing::Test
{
protected:
  // Runs once for the whole suite, so the tests share one folder and must leave its files
  // unchanged. The clip has 20 frames, 10 a second for 2 seconds.
  static void SetUpTestSuite()
  {
    folder_ = new QTemporaryDir;
    ffmpeg({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=2", "-c:v", "mpeg4", folder_->filePath("clip.mp4")});
    ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", folder_->filePath("tone.wav")});
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    ASSERT_TRUE(picture.save(folder_->filePath("blue.png")));
    // The format is named because Qt cannot derive one from this suffix. The file holds PNG data,
    // but its name does not mark it as a picture.
    ASSERT_TRUE(picture.save(folder_->filePath("blue.frame"), "PNG"));
  }
  static void TearDownTestSuite() { delete folder_; }

  static QString path_(const char* name) { return folder_->filePath(name); }

  static QTemporaryDir* folder_;
};

QTemporaryDir* MediaSceneTest::folder_ = nullptr;

TEST_F(MediaSceneTest, TheFactoryMakesPicturesByTypeOrExtensionAndVideosOtherwise)
{
  OsgMediaFileFactory factory;
  // Either sign is enough for a picture: blue.png is one even when asked for as VIDEO, and
  // blue.frame is one through its type alone. With neither sign, clip.mp4 is opened as a video.
  const struct
  {
    const char* file;
    MediaParameters::FileType type;
    bool picture;
  } cases[] = {
    {"blue.png", MediaParameters::VIDEO, true},
    {"blue.frame", MediaParameters::IMAGE, true},
    {"clip.mp4", MediaParameters::VIDEO, false},
    {"clip.mp4", MediaParameters::NO_TYPE, false},
  };
  for (const auto& c : cases)
  {
    std::unique_ptr<MediaFile> file(factory.loadMedia(path_(c.file), c.type));
    EXPECT_EQ(c.picture, dynamic_cast<ImageFileWithVideoQuad*>(file.get()) != nullptr) << c.file;
    EXPECT_EQ(!c.picture, dynamic_cast<FFmpegOsgMultimediaFile*>(file.get()) != nullptr) << c.file;
    EXPECT_TRUE(file->isLoadingComplete()) << c.file;
    EXPECT_NE(nullptr, file->outputNode()) << c.file;
  }
}

TEST_F(MediaSceneTest, AStillPictureReachesItsQuadUprightOnceItIsShown)
{
  ImageFileWithVideoQuad file;
  EXPECT_EQ(320, file.quad()->image()->s());
  file.setMedia(QUrl::fromLocalFile(path_("blue.png")));
  int announced = 0;
  QObject::connect(&file, &MediaFile::mediaPlaying, [&announced](QWidget* widget) {
    EXPECT_EQ(nullptr, widget);
    ++announced;
  });
  // The signal comes from within play(), so the connection has to exist by now. Its widget is null
  // because the picture is shown by a scene node.
  file.play();
  EXPECT_EQ(1, announced);
  ASSERT_EQ(4, file.quad()->image()->s());
  const unsigned char* pixel = file.quad()->image()->data(1, 1);
  EXPECT_EQ((std::vector<unsigned char>{0, 0, 255, 255}), std::vector<unsigned char>(pixel, pixel + 4));
  // The turn about x is the normalised (180, 0, 0, 1): almost half a turn.
  const osg::Quat attitude = static_cast<osg::PositionAttitudeTransform*>(file.outputNode())->getAttitude();
  EXPECT_EQ(osg::Quat(180, 0, 0, 1), attitude);
  EXPECT_EQ(0, file.seekTo(3.0, 0.0));
}

TEST_F(MediaSceneTest, AVideoPlaysItsPicturesIntoItsQuadWithoutSound)
{
  // Before a medium is set there is no node and a seek is refused with 1, while the size is a
  // default of 320 by 240.
  FFmpegOsgMultimediaFile file;
  EXPECT_EQ(1, file.mediaStatus());
  EXPECT_EQ(0.0, file.duration());
  EXPECT_EQ(QSize(320, 240), file.nativeSize());
  EXPECT_EQ(1, file.seekTo(1.0, 0.0));
  EXPECT_EQ(nullptr, file.outputNode());

  file.setMedia(QUrl::fromLocalFile(path_("clip.mp4")));
  EXPECT_EQ(3, file.mediaStatus());
  EXPECT_EQ("clip.mp4", file.title().toStdString());
  EXPECT_TRUE(file.hasDuration());
  EXPECT_NEAR(2.0, file.duration(), 0.05);
  EXPECT_EQ(QSize(64, 48), file.nativeSize());
  auto* quad = static_cast<VideoQuad*>(file.outputNode());
  ASSERT_NE(nullptr, quad);
  EXPECT_TRUE(quad->flipVertical());
  const unsigned before = quad->image()->getModifiedCount();
  ASSERT_EQ(0, file.seekTo(1.0, 0.0));
  QElapsedTimer waited;
  waited.start();
  // Stops at the first new frame or after a minute; the check that follows tells the two apart.
  while (quad->image()->getModifiedCount() == before && waited.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_GT(quad->image()->getModifiedCount(), before);
  EXPECT_EQ(64, quad->image()->s());
  EXPECT_EQ(48, quad->image()->t());
  EXPECT_EQ(static_cast<GLenum>(GL_BGRA), quad->image()->getPixelFormat());
  // The first row in memory is the top of the picture, which is why the quad has to flip its
  // texture coordinates.
  EXPECT_EQ(osg::Image::TOP_LEFT, quad->image()->getOrigin());
  // Within the allowed distance nothing moves.
  EXPECT_EQ(0, file.seekTo(1.4, 0.5));
}

TEST_F(MediaSceneTest, FilesThatCannotPlayReportWhyAndStillCompleteLoading)
{
  const struct
  {
    const char* file;
    int error;
    std::string message;
  } cases[] = {
    {"missing.mp4", 1, "[ERROR]missing.mp4: Unable to open file."},
    // The scene plays no sound, so a sound file has nothing it can play.
    {"tone.wav", 2, "[ERROR]tone.wav: No supported audio or video codecs.\n[ERROR]   Video Codec: \n[ERROR]   Audio Codec: pcm_s16le"},
  };
  for (const auto& c : cases)
  {
    kelTest::NotifyCapture notices;
    FFmpegOsgMultimediaFile file;
    std::vector<int> errors;
    int completed = 0;
    QObject::connect(&file, &MediaFile::error, [&errors](MediaFile::Error error) { errors.push_back(error); });
    QObject::connect(&file, &MediaFile::loadingComplete, [&completed] { ++completed; });
    file.setMedia(QUrl::fromLocalFile(path_(c.file)));
    EXPECT_EQ(std::vector<int>{c.error}, errors) << c.file;
    EXPECT_EQ(1, completed) << c.file;
    EXPECT_TRUE(file.isLoadingComplete()) << c.file;
    EXPECT_TRUE(file.title().isEmpty()) << c.file;
    // Joins the messages one per line with their severity in front, so a single comparison checks
    // text, order and severity, and a message that is not an error shows up as [?].
    std::string text;
    for (const auto& message : notices.messages())
      text += (text.empty() ? "" : "\n") + std::string(message.severity == kelNotify::NOTIFY_ERROR ? "[ERROR]" : "[?]") +
              message.text;
    EXPECT_EQ(c.message, text) << c.file;
    ASSERT_NE(nullptr, file.outputNode());
    EXPECT_EQ(0, static_cast<VideoQuad*>(file.outputNode())->image()->s()) << "no picture";
  }
}

}
}
