/*
 * Runs the playlist, description and list loaders on real files and compares what reaches the
 * builder with what is reported. One recording builder serves the playlist and list loaders and
 * writes its calls as strings, so a single comparison covers their kind, order and resolved path.
 * The fixture supplies a temporary directory and captures the messages.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/media/PlaylistFileLoader.h"
#include "utils/qt/media/TmdFileLoader.h"
#include "testing/NotifyCapture.h"

namespace
{

using Ternelo2::MediaParameters;

/// Keeps the builder calls in order, with the parameters of every entry.
class RecordingBuilder : public Ternelo2::PlaylistBuilder, public Ternelo2::AbstractPstBuilder
{
public:
  void setHideWhenNotPlaying(bool hide) override { calls.push_back(std::string("hide ") + (hide ? "1" : "0")); }
  void loadAudio(const MediaParameters& parameters) override { entry("audio", parameters); }
  void loadVideo(const MediaParameters& parameters) override { entry("video", parameters); }
  void loadImage(const MediaParameters& parameters) override { entry("image", parameters); }
  void loadBookmarks(const std::string& filename) override { calls.push_back("bookmarks " + filename); }
  void notifyTmdFound(const std::string& filename) override { calls.push_back("tmd " + filename); }
  void loadPlaylist(const std::string& filename) override { calls.push_back("playlist " + filename); }

  std::vector<std::string> calls;
  std::vector<MediaParameters> entries;

private:
  void entry(const std::string& kind, const MediaParameters& parameters)
  {
    calls.push_back(kind + " " + parameters.filename());
    // Stores a copy, because the parameters handed to a builder live only for the call.
    entries.push_back(parameters);
  }
};

class MediaLoadersTest : public ::testing::Test
{
protected:
  // Returns the full path, ready to be passed to loadFile.
  std::string write(const QString& name, const std::string& text) const
  {
    QFile file(directory.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path(name);
  }
  std::string path(const QString& name) const { return directory.filePath(name).toStdString(); }

  /// The error messages reported so far.
  std::vector<std::string> errors() const
  {
    std::vector<std::string> texts;
    for (const auto& message : capture.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR)
        texts.push_back(message.text);
    return texts;
  }

  QTemporaryDir directory;
  kelTest::NotifyCapture capture;
  RecordingBuilder builder;
};

TEST_F(MediaLoadersTest, PlaylistLinesReachTheBuilderAndBadLinesCostOnlyThemselves)
{
  const std::string playlist = write("show.lst",
    "# media of the exercise\n"
    "referenceyear 2019\n"
    "HIDEWHENNOMEDIAPLAYING 1\n"
    "HideWhenNoMediaPlaying true\n"
    "audio\n"
    "ReferenceYear 2019 extra\n"
    "audio clip.wav startTime=10 startTime=20 stopTime=30 mute=2 untagged\n"
    "VIDEO \"my movie.mpg\" width=1 x=-400 \"alwaysOnTop=1\" displayDecorations=0\n"
    "image pic.png x=0x10 colour=red mute=loud\n"
    "image pic.png x=+4\n"
    "bookmark marks.xml and more\n"
    "ReferenceYear twenty\n"
    "video late.mpg startTime=10\n");
  Ternelo2::PlaylistFileLoader loader(builder);
  // Counts lines, not messages. The bad ones are the "true" value, the bare "audio", the
  // ReferenceYear with an extra token, the first image and the year "twenty".
  EXPECT_EQ(5, loader.loadFile(playlist));
  EXPECT_EQ((std::vector<std::string>{"hide 1", "audio " + path("clip.wav"), "video " + path("my movie.mpg"),
              "image " + path("pic.png"), "bookmarks " + path("marks.xml"), "video " + path("late.mpg")}),
    builder.calls);
  // Seven messages come from five bad lines, because the first image line has three bad tags and
  // each is reported.
  EXPECT_EQ((std::vector<std::string>{"Invalid hideWhenNoMediaPlaying: true; expected 0 or 1.",
              "Unrecognized token or invalid number of parameters: audio",
              "Unrecognized token or invalid number of parameters: ReferenceYear", "Invalid x argument: 0x10",
              "Unrecognized tag: colour", "Invalid mute argument: loud", "Invalid reference year: twenty"}),
    errors());

  // Five media lines have a file name, but the image with bad tags is not built. The bare word
  // "untagged" on the audio line does no harm.
  ASSERT_EQ(4u, builder.entries.size());
  const MediaParameters& audio = builder.entries[0];
  EXPECT_EQ(MediaParameters::AUDIO, audio.fileType());
  // The first startTime sets both times and the second moves only the start, hence 10 here and 20
  // below.
  EXPECT_EQ(kelCore::TimeStamp(2019, kelCore::Seconds(10.0)), audio.timeZero());
  EXPECT_EQ(kelCore::TimeStamp(2019, kelCore::Seconds(20.0)), audio.startTime());
  EXPECT_EQ(kelCore::TimeStamp(2019, kelCore::Seconds(30.0)), audio.stopTime());
  // Any integer other than 0 turns a flag on, so mute=2 counts as true.
  EXPECT_TRUE(audio.mute());
  EXPECT_FALSE(audio.isPositionSet());
  const MediaParameters& video = builder.entries[1];
  // Width 1 is applied first and puts the right edge at 1; x=-400 then moves the left edge, which
  // gives 401.
  EXPECT_EQ(401.0, video.position().width());
  EXPECT_TRUE(video.alwaysOnTop());
  EXPECT_FALSE(video.displayDecorations());
  // With neither a startTime tag nor a description, time zero stays at its default.
  EXPECT_EQ(kelCore::TimeStamp(), video.timeZero());
  EXPECT_EQ(4.0, builder.entries[2].position().x());
  // The bad reference year keeps 2019 in force.
  EXPECT_EQ(kelCore::TimeStamp(2019, kelCore::Seconds(10.0)), builder.entries[3].startTime());
}

TEST_F(MediaLoadersTest, AnEntryMayNameAMediaDescription)
{
  // The description sits in a subdirectory to show which directory its own names are resolved
  // against.
  QDir().mkpath(directory.filePath("desc"));
  write("desc/clip.tmd",
    "# the clip\n"
    "MediaFileName clip.wav\n"
    "mediastarttime 100\n"
    "HandleRealtimeForwardCase FALSE\n"
    "AllowableDelta 0\n");
  // Each of the three lines is wrong in its own way: one token too many, a negative delta, and a 1
  // where true or false is expected.
  write("desc/broken.TMD", "MediaFileName a.wav b\nAllowableDelta -1\nHandleRealtimeForwardCase 1\n");
  const std::string playlist = write("show.lst",
    "ReferenceYear 2019\n"
    "audio desc/clip.tmd startTime=150\n"
    "video desc/broken.TMD\n");
  Ternelo2::PlaylistFileLoader loader(builder);
  // The three bad lines of the description count as a single bad line of the playlist.
  EXPECT_EQ(1, loader.loadFile(playlist));
  // clip.wav resolves beside the description, in desc, not beside the playlist. The broken
  // description is still announced, but no video follows.
  EXPECT_EQ((std::vector<std::string>{"tmd " + path("desc/clip.tmd"), "audio " + path("desc/clip.wav"),
              "tmd " + path("desc/broken.TMD")}),
    builder.calls);
  // The description's own errors come first, and the playlist's summary follows once that load has
  // failed.
  EXPECT_EQ((std::vector<std::string>{"Unrecognized token or invalid number of parameters: MediaFileName",
              "Invalid argument to AllowableDelta: -1", "Invalid argument to HandleRealtimeForwardCase: 1",
              "Unable to load TMD file: " + path("desc/broken.TMD")}),
    errors());
  ASSERT_EQ(1u, builder.entries.size());
  const MediaParameters& audio = builder.entries[0];
  // The description reads its times against the current year, the tag against the playlist's.
  EXPECT_EQ(kelCore::TimeStamp(kelCore::currentYear(), kelCore::Seconds(100.0)), audio.timeZero());
  // The tag replaces the start alone; time zero keeps the value from the description.
  EXPECT_EQ(kelCore::TimeStamp(2019, kelCore::Seconds(150.0)), audio.startTime());
  EXPECT_FALSE(audio.realtimeForwardCase());
  // Zero from the description replaces the default of 1.0, so it is not mistaken for a missing
  // value.
  EXPECT_EQ(0.0, audio.allowableDelta());
}

TEST_F(MediaLoadersTest, AListNamesOnePlaylistPerLine)
{
  const std::string list = write("all.pst", "// lists\n\nfirst.lst\n\"second show.lst\"\nthird show.lst\n");
  Ternelo2::PstFileLoader loader(builder);
  // Only the last line fails: without quotes "third show.lst" is two tokens, while the quoted name
  // above it is one. The comment and the blank line are not counted.
  EXPECT_EQ(1, loader.loadFile(list));
  EXPECT_EQ((std::vector<std::string>{"playlist " + path("first.lst"), "playlist " + path("second show.lst")}),
    builder.calls);
  EXPECT_EQ((std::vector<std::string>{"Invalid number of parameters (2), expecting only 1 token."}), errors());
}

}
