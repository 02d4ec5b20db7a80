#include "utils/video/VideoWriter.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/text/AtomicFileWriter.h"
#include "testing/FullFileSystem.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/video/test/QuietLibraries.h"
#include "utils/video/test/VideoFileProbe.h"

namespace {

using UTILS::VideoWriter;

/// Writes `frames` moving pictures of the writer's input size.
void writeFrames(VideoWriter& writer, int frames)
{
  for (int index = 0; index < frames; ++index)
  {
    const videotest::FramePtr frame = videotest::picture(writer.inputWidth(), writer.inputHeight(), AV_PIX_FMT_YUV420P, index);
    writer.writeFrame(*frame, writer.inputHeight());
  }
}

struct FormatCase
{
  const char* extension;
  const char* formatName;  ///< ffprobe's name of the container, or the first of its names
  double framesPerSecond;  ///< the rate of the file: MPEG-1 video runs at 30
};

/// The value of a rational written as "num/den".
double rational(const std::string& text)
{
  const auto slash = text.find('/');
  return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}

class VideoWriterFormats : public ::testing::TestWithParam<FormatCase>
{
};

// Every extension the recorder offers gives a file ffprobe reads back with the container of the
// extension, the even picture size, the frame rate and every frame written, the last ones too.
TEST_P(VideoWriterFormats, FileHoldsEveryFrameAtTheEvenSize)
{
  const FormatCase& format = GetParam();
  kelTest::ScratchDirectory directory;
  const std::string path = directory.file(std::string("clip") + format.extension);
  constexpr int frames = 45;
  int64_t written = 0;
  {
    kelTest::StreamCapture out(std::cout);
    VideoWriter writer;
    ASSERT_EQ(0, writer.open(path, 641, 480, 29.97));
    EXPECT_EQ(642, writer.outputWidth());
    EXPECT_EQ(480, writer.outputHeight());
    writeFrames(writer, frames);
    writer.close();
    EXPECT_FALSE(writer.isOpen());
    written = writer.numFramesWritten();
  }
  EXPECT_EQ(frames, written);

  const auto fields = videotest::probe(path);
  ASSERT_FALSE(fields.empty()) << path;
  EXPECT_EQ(0u, fields.at("format_name").find(format.formatName)) << fields.at("format_name");
  EXPECT_EQ("642", fields.at("width"));
  EXPECT_EQ("480", fields.at("height"));
  // ffprobe names 29.97 frames per second as 2997/100 or as 30000/1001, depending on the container.
  EXPECT_NEAR(format.framesPerSecond, rational(fields.at("r_frame_rate")), 1e-3) << fields.at("r_frame_rate");
  EXPECT_EQ(std::to_string(written), fields.at("nb_read_frames"));
  EXPECT_NEAR(frames / format.framesPerSecond, std::stod(fields.at("duration")), 2.0 / format.framesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(Extensions, VideoWriterFormats,
  ::testing::Values(FormatCase{".mp4", "mov,mp4", 29.97}, FormatCase{".wmv", "asf", 29.97},
    FormatCase{".mov", "mov,mp4", 29.97}, FormatCase{".avi", "avi", 29.97}, FormatCase{".mpg", "mpeg", 30.0},
    FormatCase{".asf", "asf", 29.97}),
  [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.extension + 1); });

// An odd size is encoded one pixel larger, after a word of advice on the standard output.
TEST(VideoWriter, OddSizeIsMadeEvenWithAdvice)
{
  kelTest::ScratchDirectory directory;
  kelTest::StreamCapture out(std::cout);
  VideoWriter writer;
  ASSERT_EQ(0, writer.open(directory.file("odd.avi"), 641, 479, 25.0));
  EXPECT_EQ("Current resolution of 641x479 may result in poor performance. Adjust to 642x480 for better performance.\n",
    out.text());
  EXPECT_EQ(641, writer.inputWidth());
  EXPECT_EQ(479, writer.inputHeight());
  EXPECT_EQ(642, writer.outputWidth());
  EXPECT_EQ(480, writer.outputHeight());
}

// A name whose extension names no container is written as an MPEG program stream.
TEST(VideoWriter, UnknownExtensionWritesMpeg)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.file("clip.unknownext");
  {
    kelTest::StreamCapture out(std::cout);
    VideoWriter writer;
    ASSERT_EQ(0, writer.open(path, 320, 240, 25.0));
    EXPECT_EQ("Could not deduce output format from file extension: using MPEG.\n", out.text());
    writeFrames(writer, 10);
  }
  const auto fields = videotest::probe(path);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ("mpeg", fields.at("format_name"));
  EXPECT_EQ("mpeg1video", fields.at("codec_name"));
  EXPECT_EQ("10", fields.at("nb_read_frames"));
}

// The time of the next frame counts frames at the requested rate, whatever time base the
// container chose for its stream; the writer refuses a second open and ignores frames when closed.
TEST(VideoWriter, TimingAndStateRules)
{
  kelTest::ScratchDirectory directory;
  VideoWriter writer;
  EXPECT_EQ(0.0, writer.timeOfNextFrame());
  EXPECT_EQ(0, writer.outputWidth());
  const videotest::FramePtr frame = videotest::picture(64, 48, AV_PIX_FMT_YUV420P, 0);
  writer.writeFrame(*frame, 48);
  writer.close();
  EXPECT_EQ(0, writer.numFramesWritten());

  ASSERT_EQ(0, writer.open(directory.file("clip.mpg"), 64, 48, 25.0));
  EXPECT_EQ(1, writer.open(directory.file("other.avi"), 32, 32, 25.0));
  EXPECT_EQ(64, writer.inputWidth());
  writeFrames(writer, 50);
  // MPEG-1 video runs at 30 frames per second whatever was asked.
  EXPECT_NEAR(50.0 / 30.0, writer.timeOfNextFrame(), 1e-9);

  VideoWriter at25;
  ASSERT_EQ(0, at25.open(directory.file("clip.avi"), 64, 48, 25.0));
  writeFrames(at25, 50);
  EXPECT_NEAR(2.0, at25.timeOfNextFrame(), 1e-9);
  EXPECT_EQ(50, at25.numFramesWritten());
}

// A file that cannot be created fails the open with the reason, which the writer keeps until its
// next open, and leaves the writer closed and ready for another attempt.
TEST(VideoWriter, UnwritableFileFailsAndLeavesWriterClosed)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.file("missing/clip.avi");
  kelTest::StreamCapture err;
  VideoWriter writer;
  EXPECT_EQ(1, writer.open(path, 64, 48, 25.0));
  EXPECT_EQ("Could not open '" + path + "': No such file or directory\n", err.text());
  EXPECT_EQ("Could not open '" + path + "': No such file or directory", writer.openFailure());
  EXPECT_FALSE(writer.isOpen());
  EXPECT_EQ(0, writer.outputWidth());
  EXPECT_EQ(0.0, writer.timeOfNextFrame());

  ASSERT_EQ(0, writer.open(directory.file("clip.avi"), 64, 48, 25.0));
  EXPECT_TRUE(writer.isOpen());
  EXPECT_EQ("", writer.openFailure()) << "the failure of the attempt before";
}

// A video holds its file while it is recorded: a second recording's open of that file fails and says why, and a save
// into its name keeps its complete file beside it under a name of its own and says so. The first video then closes
// with every frame in its file, which a recording opens again once it is closed. The hold is the system's lock of the
// writer's own open file, which a second program's writer meets as this one's does.
TEST(VideoWriter, AFileThatAVideoIsRecordedIntoIsLeftToItByAnotherRecordingAndASave)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.file("clip.avi");
  kelTest::StreamCapture out(std::cout);
  kelTest::StreamCapture err;
  VideoWriter first;
  ASSERT_EQ(0, first.open(path, 64, 48, 25.0));
  writeFrames(first, 10);
  VideoWriter second;
  EXPECT_EQ(1, second.open(path, 64, 48, 25.0));
  EXPECT_EQ("Could not open '" + path + "': another writer holds that file while it writes it", second.openFailure());
  EXPECT_FALSE(second.isOpen());
  std::string error;
  EXPECT_FALSE(kelCore::AtomicFileWriter().write(path, "a save\n", error));
  const std::string own = directory.file("clip-2.avi");
  EXPECT_EQ("Could not write " + path + ": another writer holds that file while it writes it, and it is left as it "
    "is. The complete new file is kept as " + own, error);
  EXPECT_EQ("a save\n", kelTest::readFile(own));
  writeFrames(first, 13);
  first.close();
  EXPECT_EQ("", first.writeFailure());
  const auto fields = videotest::probe(path);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ("23", fields.at("nb_read_frames"));
  VideoWriter later;
  EXPECT_EQ(0, later.open(path, 64, 48, 25.0));
}

// A video that outgrows what its file may hold keeps the first failure, as written to the error stream, until the
// writer's next open; a video written whole keeps none.
TEST(VideoWriter, AVideoItsFileCannotHoldWholeKeepsWhyUntilTheNextOpen)
{
  kelTest::ScratchDirectory directory;
  kelTest::StreamCapture out(std::cout);
  kelTest::StreamCapture err;
  VideoWriter writer;
  {
    const kelTest::ScopedFileSizeLimit limit(16 * 1024);
    ASSERT_EQ(0, writer.open(directory.file("cut.avi"), 64, 48, 25.0));
    writeFrames(writer, 200);
    writer.close();
  }
  EXPECT_NE(std::string::npos, writer.writeFailure().find("File too large")) << writer.writeFailure();
  EXPECT_EQ(writer.writeFailure(), err.text().substr(0, err.text().find('\n')));

  ASSERT_EQ(0, writer.open(directory.file("whole.avi"), 64, 48, 25.0));
  EXPECT_EQ("", writer.writeFailure()) << "the failure of the video before";
  writeFrames(writer, 200);
  writer.close();
  EXPECT_EQ("", writer.writeFailure());
  EXPECT_EQ(200, writer.numFramesWritten());
}

TEST(VideoWriter, ErrorTextsComeFromTheLibrary)
{
  EXPECT_EQ("No such file or directory", VideoWriter::avErrorToString(AVERROR(ENOENT)));
  EXPECT_EQ("End of file", VideoWriter::avErrorToString(AVERROR_EOF));
}

}
