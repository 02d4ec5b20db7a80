/*
 * Drives ImageLoadRunnable from a text stream to its imageReadDone signal, whose arguments are the
 * decoded image and the options map given to the job. The job takes the stream in when
 * constructed, so a refusal can be asked for before run(), while a missing reader or a decoding
 * failure shows up after it. encodedImage() supplies real input bytes and runOnce() turns the
 * signal into a list the tests can inspect. The last test runs the job on a second thread and
 * needs an event loop to receive the result.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <thread>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include "app/maplayers/ImageLoadRunnable.h"
#include "pluginapi/PngContentsLength.h"

namespace
{

using Orvane::Plugin::ImageLoadRunnable;

/// A stream buffer that hands out its text but cannot seek, like a pipe.
class PipeBuffer : public std::stringbuf
{
public:
  explicit PipeBuffer(const std::string& text) : std::stringbuf(text) {}

protected:
  // The value -1 is how a stream buffer reports a failed seek, so a length cannot be found by
  // jumping to the end and asking for the position.
  pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override { return pos_type(-1); }
  pos_type seekpos(pos_type, std::ios_base::openmode) override { return pos_type(-1); }
};

/// A small image encoded as the reader of "bmp" writes it.
std::string encodedImage()
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  // The pixels are not filled in, so the tests compare the 3 by 2 size and not the colours.
  image->allocateImage(3, 2, 1, GL_RGB, GL_UNSIGNED_BYTE);
  std::ostringstream out;
  osgDB::ReaderWriter* writer = osgDB::Registry::instance()->getReaderWriterForExtension("bmp");
  // An ASSERT macro returns void and would not compile in a function that returns a string. The
  // check below therefore keeps a null writer from being used, and the result is then empty.
  EXPECT_NE(nullptr, writer);
  if (writer)
    writer->writeImage(*image, out);
  return out.str();
}

/// Runs the job on this thread and returns the one emission's arguments.
QList<QVariant> runOnce(ImageLoadRunnable& job)
{
  // The spy has to be connected before run(), because the signal is emitted during that call.
  QSignalSpy done(&job, &ImageLoadRunnable::imageReadDone);
  // The job is a local of the calling test, so a runner must not delete it.
  job.setAutoDelete(false);
  job.run();
  EXPECT_EQ(1, done.count());
  return done.value(0);
}

TEST(ImageLoadRunnable, WithoutReaderTheErrorTravels)
{
  std::istringstream in("data");
  ImageLoadRunnable job(nullptr, in);
  // The id goes in as a 64-bit value and must come back even though the load fails, since it tells
  // the receiver which request the answer belongs to.
  job.setOptions({{"textureId", qlonglong(12)}});
  const QList<QVariant> arguments = runOnce(job);
  EXPECT_FALSE(arguments.at(0).value<osg::ref_ptr<osg::Image>>().valid());
  const QVariantMap options = arguments.at(1).toMap();
  EXPECT_EQ("Reader-writer not specified.\n", options.value("error").toString());
  EXPECT_EQ(12, options.value("textureId").toLongLong());
}

TEST(ImageLoadRunnable, DecodesAndKeepsTheOptions)
{
  std::istringstream in(encodedImage());
  ImageLoadRunnable job(osgDB::Registry::instance()->getReaderWriterForExtension("bmp"), in);
  // The "error" entry set beforehand survives a successful load. A receiver should therefore judge
  // success by the image, not by whether the key is present.
  job.setOptions({{"xoffset", 4}, {"error", "kept"}});
  const QList<QVariant> arguments = runOnce(job);
  const osg::ref_ptr<osg::Image> image = arguments.at(0).value<osg::ref_ptr<osg::Image>>();
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(3, image->s());
  EXPECT_EQ(2, image->t());
  EXPECT_EQ("kept", arguments.at(1).toMap().value("error").toString());
  EXPECT_EQ(4, arguments.at(1).toMap().value("xoffset").toInt());
}

TEST(ImageLoadRunnable, EmptyInputFailsWithTheReadersMessage)
{
  std::istringstream in("");
  ImageLoadRunnable job(osgDB::Registry::instance()->getReaderWriterForExtension("bmp"), in);
  // On failure the job replaces an "error" entry that came with the options, the opposite of the
  // successful case above.
  job.setOptions({{"error", "overwritten"}});
  const QList<QVariant> arguments = runOnce(job);
  EXPECT_FALSE(arguments.at(0).value<osg::ref_ptr<osg::Image>>().valid());
  // An index of 0 means the text begins with the prefix. What follows comes from the reader and is
  // left open here.
  EXPECT_EQ(0, arguments.at(1).toMap().value("error").toString().indexOf("Image load failed: "));
}

TEST(ImageLoadRunnable, StreamThatCannotSeekIsReadToItsEnd)
{
  PipeBuffer pipe(encodedImage());
  std::istream in(&pipe);
  ImageLoadRunnable job(osgDB::Registry::instance()->getReaderWriterForExtension("bmp"), in);
  const QList<QVariant> arguments = runOnce(job);
  EXPECT_TRUE(arguments.at(0).value<osg::ref_ptr<osg::Image>>().valid());
  // No options were set, so an "error" entry could only have come from the job itself.
  EXPECT_FALSE(arguments.at(1).toMap().contains("error"));
}

// An image padded to the bound of the images that plug-ins hand over is kept and decoded; a byte more, and the job
// keeps nothing and tells why, whichever options travel with it.
TEST(ImageLoadRunnable, AStreamLargerThanTheBoundOfImagesIsNotKept)
{
  const std::string image = encodedImage();
  // Zero bytes fill the string up to exactly the limit of 67108864 bytes. The reader decodes the
  // image at the front, so the padding does not disturb it.
  const std::string atTheBound = image + std::string(PIGUI::PNG_CONTENTS_LIMIT - image.size(), '\0');
  osgDB::ReaderWriter* reader = osgDB::Registry::instance()->getReaderWriterForExtension("bmp");
  {
    // The block ends the life of this stream and job, and of the large buffers they hold, before
    // the next pair is built.
    std::istringstream in(atTheBound);
    ImageLoadRunnable job(reader, in);
    EXPECT_EQ("", job.refusal());
    const QList<QVariant> arguments = runOnce(job);
    const osg::ref_ptr<osg::Image> decoded = arguments.at(0).value<osg::ref_ptr<osg::Image>>();
    ASSERT_TRUE(decoded.valid());
    EXPECT_EQ(3, decoded->s());
    EXPECT_FALSE(arguments.at(1).toMap().contains("error"));
  }
  // One more byte makes 67108865, the smallest size that is refused.
  std::istringstream in(atTheBound + '\0');
  ImageLoadRunnable job(reader, in);
  // The refusal is known before run(). The job still has to be run for the receiver to hear of it,
  // and the signal then carries the same text behind the usual prefix.
  EXPECT_EQ("Larger than 67108864 bytes", job.refusal());
  job.setOptions({{"textureId", qlonglong(5)}});
  const QList<QVariant> arguments = runOnce(job);
  EXPECT_FALSE(arguments.at(0).value<osg::ref_ptr<osg::Image>>().valid());
  const QVariantMap options = arguments.at(1).toMap();
  EXPECT_EQ("Image load failed: Larger than 67108864 bytes", options.value("error").toString());
  EXPECT_EQ(5, options.value("textureId").toLongLong());
}

TEST(ImageLoadRunnable, AnotherThreadHandsTheImageToTheReceiversThread)
{
  // QCoreApplication keeps a reference to argc, so the variable has to outlive it.
  int argc = 0;
  QCoreApplication application(argc, nullptr);
  std::istringstream in(encodedImage());
  ImageLoadRunnable job(osgDB::Registry::instance()->getReaderWriterForExtension("bmp"), in);
  // The receiver belongs to this thread. A signal emitted on the worker is therefore queued and
  // delivered by the event loop below, not called directly on the worker.
  QObject receiver;
  int width = 0;
  bool onMainThread = false;
  QObject::connect(&job, &ImageLoadRunnable::imageReadDone, &receiver,
    [&](osg::ref_ptr<osg::Image> image, QVariantMap) {
      // A width of -1 means the signal came without an image, while 0 means it never came.
      width = image.valid() ? image->s() : -1;
      onMainThread = QThread::currentThread() == application.thread();
      application.quit();
    });
  // A thread the test joins, as a pool's thread would run the job: joined, the thread has ended whole,
  // and what Qt kept for it is freed before the test ends.
  std::thread worker([&job] { job.run(); });
  // Should the signal never arrive, the loop ends after ten seconds and the test fails on the
  // width instead of hanging.
  QTimer::singleShot(10000, &application, &QCoreApplication::quit);
  application.exec();
  // The loop may quit while run() is still returning, so the thread is joined before the job it
  // uses goes out of scope.
  worker.join();
  EXPECT_EQ(3, width);
  EXPECT_TRUE(onMainThread);
}

}
