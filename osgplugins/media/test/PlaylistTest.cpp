#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QList>

#include "osgplugins/media/BuildToPlaylist.h"
#include "osgplugins/media/ClockState.h"
#include "osgplugins/media/MediaFileFactory.h"
#include "osgplugins/media/Playlist.h"
#include "osgplugins/media/PlaylistEntry.h"
#include "osgplugins/media/test/MediaTestTimes.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{
namespace
{

/// A medium that notes every call made to it.
class RecordingMedia : public MediaFile
{
public:
  // The log is kept by reference, so its owner must outlive this object.
  RecordingMedia(std::vector<std::string>& log, const std::string& name, double duration, bool loaded)
    : MediaFile(nullptr), log_(log), name_(name), duration_(duration), loaded_(loaded)
  {
  }

  void setMedia(const QUrl&) override {}
  int mediaStatus() const override { return 3; }
  QWidget* outputWidget() const override { return nullptr; }
  osg::Node* outputNode() const override { return nullptr; }
  // A negative duration is reported as 0 here; only hasDuration tells a medium without duration
  // from one of zero length.
  double duration() const override { return duration_ < 0.0 ? 0.0 : duration_; }
  bool hasDuration() const override { return duration_ >= 0.0; }
  bool isLoadingComplete() const override { return loaded_; }
  QSize nativeSize() const override { return QSize(32, 24); }
  int seekTo(double position, double allowedDelta) override
  {
    note_("seek " + number(position) + " within " + number(allowedDelta));
    return 0;
  }
  void setPlaybackRate(double rate) override { note_("rate " + number(rate)); }
  void setMuted(bool muted) override { note_(muted ? "muted" : "unmuted"); }
  void setVolume(int volume) override { note_("volume " + std::to_string(volume)); }
  void play() override { note_("play"); }
  void pause() override { note_("pause"); }
  void show() override { note_("show"); }

  /// Ends loading as the real media do.
  void finishLoading()
  {
    // Set before the signal goes out, so that a slot asking isLoadingComplete already gets true.
    loaded_ = true;
    emit loadingComplete();
  }

private:
  static std::string number(double value)
  {
    char text[32];
    // %g drops trailing zeros, so 4.0 is logged as "4" and the expected strings can stay short.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  void note_(const std::string& what) { log_.push_back(name_ + ": " + what); }

  std::vector<std::string>& log_;
  std::string name_;
  double duration_;
  bool loaded_;
};

/// Makes recording media: by file name, its duration (negative: none) and whether it has loaded already.
class RecordingFactory : public MediaFileFactory
{
public:
  // A name not entered in `media` gives null, which is how a test gets an entry without media.
  MediaFile* loadMedia(const QString& filename, MediaParameters::FileType) override
  {
    const auto found = media.find(filename.toStdString());
    if (found == media.end())
      return nullptr;
    last = new RecordingMedia(log, filename.toStdString(), found->second.first, found->second.second);
    return last;
  }

  std::map<std::string, std::pair<double, bool>> media;
  std::vector<std::string> log;
  // Replaced by each successful load and holds no ownership: take it right after the load in
  // question, and use it only while that medium exists.
  RecordingMedia* last = nullptr;
};

using Ternelo2Test::at;

// The three times are seconds into 2019. A negative `stop` leaves a default-constructed stamp,
// which stands for a missing stop time.
MediaParameters entryOf(const std::string& file, double zero, double start, double stop)
{
  MediaParameters parameters;
  parameters.setFileType(MediaParameters::VIDEO);
  parameters.setFilename(file);
  parameters.setTimeZero(at(zero));
  parameters.setStartTime(at(start));
  parameters.setStopTime(stop < 0.0 ? kelCore::TimeStamp() : at(stop));
  return parameters;
}

// Real-time mode is 0, so an active entry is sent to the exact time and paused instead of being
// played.
ClockState steppingAt(double seconds)
{
  return ClockState(at(seconds), kelCore::FORWARD, 0, 1.0);
}

class PlaylistTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    QObject::connect(&playlist_, &Playlist::entryActivated, [this](const PlaylistEntry* entry) {
      // The signal also comes with a null entry when nothing is active; it is noted as "none".
      activated_.push_back(entry ? entry->mediaParameters().filename() : "none");
    });
  }

  std::shared_ptr<PlaylistEntry> load_(const MediaParameters& parameters)
  {
    auto entry = std::make_shared<PlaylistEntry>();
    entry->loadMedia(parameters, factory_);
    return entry;
  }

  // Declared before the playlist and so destroyed after it, which keeps the log alive for as long
  // as the playlist exists.
  RecordingFactory factory_;
  Playlist playlist_;
  std::vector<std::string> activated_;
};

TEST_F(PlaylistTest, AnEmptyPlaylistActivatesNothing)
{
  // The result is the number of active entries. Even with none, the signal is emitted once.
  EXPECT_EQ(0, playlist_.setClockState(steppingAt(5)));
  EXPECT_EQ(std::vector<std::string>{"none"}, activated_);
  EXPECT_FALSE(playlist_.isMediaActive());
  EXPECT_FALSE(playlist_.timeRange().isValid());
}

TEST_F(PlaylistTest, AnEntryWaitsAtItsStartPlaysOrShowsTheExactTimeWithinItsRangeAndStandsAtItsEndAfter)
{
  // The media's time zero lies before the entry's start: offsets count from the zero, the range from the start.
  factory_.media["clip"] = {20.0, true};
  // Within the range the position is the time minus the zero: 105 - 96 = 9. Before the start it is
  // 0, even at 98, where the difference would be 2. After the stop it is 20, the length of the
  // media, and not the 14 that belongs to the stop time.
  ASSERT_EQ(0, playlist_.addEntry(load_(entryOf("clip", 96, 100, 110))));
  // Within the range a seek with tolerance 1 comes first. Only a forward clock in real-time mode
  // with a scale above zero then sets the rate and plays; stepping, reverse and scale 0 seek again
  // with tolerance 0 and pause. Show comes last in both paths, and is absent outside the range.
  const struct
  {
    ClockState state;
    int active;
    std::vector<std::string> calls;
  } cases[] = {
    {steppingAt(90), 0, {"clip: seek 0 within 0", "clip: pause"}},
    {steppingAt(98), 0, {"clip: seek 0 within 0", "clip: pause"}},
    {steppingAt(120), 0, {"clip: seek 20 within 0", "clip: pause"}},
    // Its start and stop times still count as within the range.
    {steppingAt(100), 1, {"clip: seek 4 within 1", "clip: seek 4 within 0", "clip: pause", "clip: show"}},
    {steppingAt(105), 1, {"clip: seek 9 within 1", "clip: seek 9 within 0", "clip: pause", "clip: show"}},
    {steppingAt(110), 1, {"clip: seek 14 within 1", "clip: seek 14 within 0", "clip: pause", "clip: show"}},
    {ClockState(at(103), kelCore::FORWARD, 1, 2.0), 1, {"clip: seek 7 within 1", "clip: rate 2", "clip: play", "clip: show"}},
    {ClockState(at(103), kelCore::REVERSE, 1, 2.0), 1, {"clip: seek 7 within 1", "clip: seek 7 within 0", "clip: pause", "clip: show"}},
    {ClockState(at(103), kelCore::FORWARD, 1, 0.0), 1, {"clip: seek 7 within 1", "clip: seek 7 within 0", "clip: pause", "clip: show"}},
  };
  for (const auto& c : cases)
  {
    // addEntry and the previous case may have left calls behind, and the whole log is compared.
    factory_.log.clear();
    activated_.clear();
    EXPECT_EQ(c.active, playlist_.setClockState(c.state)) << c.state.timeStamp().secondsSinceRefYear().toDouble();
    EXPECT_EQ(c.calls, factory_.log) << c.state.timeStamp().secondsSinceRefYear().toDouble();
    EXPECT_EQ(std::vector<std::string>{c.active ? "clip" : "none"}, activated_);
    EXPECT_EQ(c.active == 1, playlist_.isMediaActive());
  }
}

TEST_F(PlaylistTest, AMissingOrEarlyStopTimeBecomesTheEndOfTheMediaOrNeverComes)
{
  factory_.media = {{"video", {8.0, true}}, {"still", {-1.0, true}}, {"late", {4.0, false}}};
  const std::shared_ptr<PlaylistEntry> video = load_(entryOf("video", 200, 202, 150));
  // The stop of 150 lies before the start, so it is replaced by the zero plus the duration: 200 +
  // 8 = 208, not 202 + 8.
  EXPECT_EQ(at(208), video->mediaParameters().stopTime());
  const std::shared_ptr<PlaylistEntry> still = load_(entryOf("still", 300, 300, -1));
  EXPECT_EQ(kelCore::INFINITE_TIME_STAMP, still->mediaParameters().stopTime());
  EXPECT_FALSE(still->timeRange().isValid());
  // A still picture without an end shows at every time, before its start too.
  EXPECT_TRUE(still->setClockState(steppingAt(10)));

  const std::shared_ptr<PlaylistEntry> late = load_(entryOf("late", 400, 400, -1));
  RecordingMedia* media = factory_.last;
  int completed = 0;
  QObject::connect(late.get(), &PlaylistEntry::loadingComplete, [&completed] { ++completed; });
  // 401 will lie within the range, but until loading completes the entry has no valid range and
  // does not play.
  EXPECT_FALSE(late->setClockState(steppingAt(401)));
  EXPECT_FALSE(late->timeRange().isValid());
  media->finishLoading();
  EXPECT_EQ(1, completed);
  // The end is worked out only now that the duration counts: 400 + 4.
  EXPECT_EQ(at(404), late->mediaParameters().stopTime());
  EXPECT_TRUE(late->setClockState(steppingAt(401)));

  // An entry whose factory gave no media never plays.
  const std::shared_ptr<PlaylistEntry> missing = load_(entryOf("missing", 500, 500, 510));
  EXPECT_EQ(nullptr, missing->mediaFile());
  EXPECT_FALSE(missing->setClockState(steppingAt(505)));
}

TEST_F(PlaylistTest, OverlappingEntriesBothPlayTheLaterActivatedLastAndTheFirstOfAStartTimeWins)
{
  factory_.media = {{"first", {20.0, true}}, {"second", {20.0, true}}, {"again", {20.0, true}}};
  BuildToPlaylist builder(factory_);
  builder.setHideWhenNotPlaying(true);
  // The later entry is loaded first, so the order checked below must come from the start times and
  // not from the order of loading.
  builder.loadVideo(entryOf("second", 110, 110, 130));
  builder.loadVideo(entryOf("first", 100, 100, 120));
  builder.loadVideo(entryOf("again", 100, 100, 125));
  builder.loadBookmarks("marks.bml");
  builder.transfer(&playlist_);
  EXPECT_TRUE(playlist_.hideWhenNotPlaying());
  EXPECT_EQ(std::vector<std::string>{"marks.bml"}, builder.bookmarks());
  QList<std::shared_ptr<PlaylistEntry>> entries;
  playlist_.getPlaylistEntries(entries);
  // "again" starts at 100 like "first" but was loaded after it, so it is left out although it
  // would end later.
  ASSERT_EQ(2, entries.size());
  EXPECT_EQ("first", entries[0]->mediaParameters().filename());
  EXPECT_EQ("second", entries[1]->mediaParameters().filename());
  EXPECT_EQ(at(100), playlist_.timeRange().begin());
  EXPECT_EQ(at(130), playlist_.timeRange().end());

  // 115 lies in both 100 to 120 and 110 to 130.
  EXPECT_EQ(2, playlist_.setClockState(steppingAt(115)));
  EXPECT_EQ((std::vector<std::string>{"first", "second"}), activated_);
}

TEST_F(PlaylistTest, VolumeAndMuteGoToEveryEntrysMediaOnlyWhenTheyChange)
{
  factory_.media = {{"a", {5.0, true}}, {"b", {5.0, true}}};
  // Set while the playlist is empty: the values are kept and handed to each entry's media as it is
  // added, volume before mute.
  playlist_.setVolume(40);
  playlist_.setMuted(true);
  ASSERT_EQ(0, playlist_.addEntry(load_(entryOf("a", 0, 0, 5))));
  EXPECT_EQ((std::vector<std::string>{"a: volume 40", "a: muted"}), factory_.log);
  ASSERT_EQ(0, playlist_.addEntry(load_(entryOf("b", 10, 10, 15))));
  // Drops the calls made by adding "b", so that the log shows only what repeating the same values
  // causes, which is nothing.
  factory_.log.clear();
  playlist_.setMuted(true);
  playlist_.setVolume(40);
  EXPECT_TRUE(factory_.log.empty());
  playlist_.setMuted(false);
  playlist_.setVolume(70);
  EXPECT_EQ((std::vector<std::string>{"a: unmuted", "b: unmuted", "a: volume 70", "b: volume 70"}), factory_.log);
  int changes = 0;
  QObject::connect(&playlist_, &Playlist::hideWhenNotPlayingChanged, [&changes](bool) { ++changes; });
  playlist_.setHideWhenNotPlaying(true);
  // Repeating the value emits no second signal.
  playlist_.setHideWhenNotPlaying(true);
  EXPECT_EQ(1, changes);
}

}
}
