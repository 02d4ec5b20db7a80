/*
 * Runs SyncOperation against real folders and archives and compares the files it writes byte for
 * byte. The fixture owns a temporary directory and an operation whose signals are recorded in
 * lists, so a test prepares files, sets the folder or archive, calls execute and then checks the
 * return value, the messages and the tree. Two full sessions use media made by ffmpeg and must
 * give the same playlists from a folder and from a zip archive. The later tests use empty files,
 * because times come from names. Those cover repeated times, the time window, failing writes, an
 * unreadable archive and cancellation.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "plugins/common/zip/ozipfile.h"
#include "plugins/mediatiming/SyncOperation.h"
#include "testing/ScopedFileSizeLimit.h"

namespace Quorra
{
namespace
{

/// Makes one media file with the test sources of ffmpeg: a short video, a tone or a still picture, by extension.
void makeMedia(const QString& path)
{
  // A failed ASSERT leaves this helper only, not the test that called it; the test is still marked
  // as failed.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  const QString suffix = QFileInfo(path).suffix();
  QStringList arguments{"-v", "error", "-y", "-f", "lavfi"};
  if (suffix == "wav")
    arguments << "-i" << "sine=frequency=440:duration=0.2";
  else if (suffix == "png")
    arguments << "-i" << "testsrc=size=32x24" << "-frames:v" << "1";
  else
    arguments << "-i" << "testsrc=size=32x24:rate=5:duration=0.4";
  arguments << path;
  QProcess ffmpeg;
  ffmpeg.start("ffmpeg", arguments);
  // The limit is in milliseconds, one minute per file. A program that cannot be started fails here
  // too, so ffmpeg must be on the search path.
  ASSERT_TRUE(ffmpeg.waitForFinished(60000)) << path.toStdString();
  ASSERT_EQ(0, ffmpeg.exitCode()) << ffmpeg.readAllStandardError().toStdString();
}

QByteArray readText(const QString& path)
{
  QFile file(path);
  // The marker keeps a file that cannot be opened apart from an empty one, so a missing playlist
  // shows up clearly in a failed comparison.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

/// The files of a directory tree relative to it, sorted.
QStringList treeFiles(const QString& directory)
{
  // A directory appears only through the files below it, so an empty one leaves no trace in the
  // result. Names are joined with "/" on the way back up, as in "cam1/clip.mp4", and the last sort
  // orders the complete relative paths.
  QStringList files;
  QDir root(directory);
  for (const QFileInfo& info : root.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
  {
    if (info.isDir())
      for (const QString& below : treeFiles(info.filePath()))
        files << info.fileName() + "/" + below;
    else
      files << info.fileName();
  }
  files.sort();
  return files;
}

/// The media of a recording session, named by their recording times, beside a scenario and a
/// file whose name holds no time. 4 March 2019 05:06:07 is 5375167 s into 2019.
const char* const MEDIA[] = {
  "cam1/2019_03_04_05_06_07.mp4",  "cam1/cam1_20190304050707.mp4", "cam1/clip.mp4",
  "cam2/20200101_000000.avi",      "audio/2019_063_050607_5.wav", "stills/03-04-19_050607.png",
  "stills/03-04-19_050707.png",
};

// 4 March has 31 + 28 + 3 = 62 full days before it: 62 * 86400 + 5 * 3600 + 6 * 60 + 7 = 5375167.
// The second picture is one minute later, at 5375227, so the first stops a millisecond before
// that, at 5375226.999. The second has no successor and stops 60 s after its start, at 5375287.
const char* const STILLS_LIST = "# -*- Mode: sh -*-\n"
                                "referenceYear 2019\n"
                                "hideWhenNoMediaPlaying 1\n"
                                "image \"stills/03-04-19_050607.png\" displayDecorations=1 startTime=5375167.000000 "
                                "stopTime=5375226.999000\n"
                                "image \"stills/03-04-19_050707.png\" displayDecorations=1 startTime=5375227.000000 "
                                "stopTime=5375287.000000\n";
// Day 063 of 2019 is 4 March, and the trailing _5 in the name adds half a second to the start. A
// last sound has no stop time, and this one is alone in its list.
const char* const SOUND_LIST = "# -*- Mode: sh -*-\n"
                               "referenceYear 2019\n"
                               "hideWhenNoMediaPlaying 1\n"
                               "audio \"audio/2019_063_050607_5.wav\" width=1 height=1 x=-400 y=-40 "
                               "displayDecorations=0 startTime=5375167.500000\n";
// The two names write their times in different forms but are one minute apart, so they share a
// playlist. clip.mp4 from the same directory is absent because its name gives no time.
const char* const CAM1_LIST = "# -*- Mode: sh -*-\n"
                              "referenceYear 2019\n"
                              "hideWhenNoMediaPlaying 1\n"
                              "video \"cam1/2019_03_04_05_06_07.mp4\" displayDecorations=1 startTime=5375167.000000 "
                              "stopTime=5375226.999000\n"
                              "video \"cam1/cam1_20190304050707.mp4\" displayDecorations=1 startTime=5375227.000000\n";
// 2019 is no leap year: 1 January 2020 starts 365 days into it.
const char* const CAM2_LIST = "# -*- Mode: sh -*-\n"
                              "referenceYear 2019\n"
                              "hideWhenNoMediaPlaying 1\n"
                              "video \"cam2/20200101_000000.avi\" displayDecorations=1 startTime=31536000.000000\n";
// Pictures come first, then video, then sound. The number counts the playlists of one type, which
// is why cam2 has 2 while the sound list starts again at 1. The blank in the prefix "My Run" has
// become an underscore.
const char* const MASTER = "My_RunStillImagePlaylist_stills_1.lst\n"
                           "My_RunVideoPlaylist_cam1_1.lst\n"
                           "My_RunVideoPlaylist_cam2_2.lst\n"
                           "My_RunSoundPlaylist_audio_1.lst\n";

// Fixture with one operation per test. The three lists grow for as long as the test runs, so a
// test that calls execute more than once must clear them itself before checking the messages of a
// later run.
class SyncOperationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(scratch_.isValid());
    connect_(operation_);
  }

  QString path_(const QString& relative) const { return scratch_.filePath(relative); }

  void makeSession_(const QString& directory)
  {
    for (const char* media : MEDIA)
      makeMedia(QDir(directory).filePath(media));
    // QFile::copy does not overwrite, so an existing scenario has to go first.
    QFile::remove(QDir(directory).filePath("scenario.asi"));
    ASSERT_TRUE(QFile::copy(QString(ORVANE_SOURCE_DIR "/samples/air-corridor.asi"),
                            QDir(directory).filePath("scenario.asi")));
  }

  void connect_(SyncOperation& operation)
  {
    // The lambdas run directly inside execute, on the test's thread, so the lists are complete
    // when it returns and keep the order of the signals.
    QObject::connect(&operation, &SyncOperation::statusUpdated, [this](const QString& text) { status_ << text; });
    QObject::connect(&operation, &SyncOperation::errorEncountered, [this](const QString& text) { errors_ << text; });
    QObject::connect(&operation, &SyncOperation::filesExtractedFromZip,
                     [this](const QStringList& files) { extracted_ << files; });
  }

  /// The status lines but the "Found file" ones, whose order is the file system's.
  QStringList orderedStatus_() const
  {
    QStringList ordered;
    for (const QString& line : status_)
      if (!line.startsWith("Found file: "))
        ordered << line;
    return ordered;
  }

  /// Every file the run wrote is exactly as expected.
  void expectSessionPlaylists_(const QString& directory)
  {
    const QDir run(directory);
    // The right side is a std::string, so the texts are compared and not the pointers.
    EXPECT_EQ(STILLS_LIST, readText(run.filePath("My_RunStillImagePlaylist_stills_1.lst")).toStdString());
    EXPECT_EQ(SOUND_LIST, readText(run.filePath("My_RunSoundPlaylist_audio_1.lst")).toStdString());
    EXPECT_EQ(CAM1_LIST, readText(run.filePath("My_RunVideoPlaylist_cam1_1.lst")).toStdString());
    EXPECT_EQ(CAM2_LIST, readText(run.filePath("My_RunVideoPlaylist_cam2_2.lst")).toStdString());
    EXPECT_EQ(MASTER, readText(run.filePath("My_Run_master.pst")).toStdString());
    EXPECT_EQ(QDir::toNativeSeparators(run.filePath("My_Run_master.pst")), operation_.pstFile());
    EXPECT_EQ(run.filePath("scenario.asi"), operation_.orvaneFile());
    EXPECT_TRUE(operation_.rltSettingsFile().isEmpty());

    QStringList found;
    for (const QString& line : status_)
      if (line.startsWith("Found file: "))
        found << line;
    // The search reports files in the file system's order, so both sides are sorted. The scenario
    // and the media are expected, clip.mp4 included: being found comes before its time is read.
    found.sort();
    QStringList expected{"Found file: scenario.asi"};
    for (const char* media : MEDIA)
      expected << QString("Found file: ") + QDir::toNativeSeparators(media);
    expected.sort();
    EXPECT_EQ(expected, found);

    const QString clip = run.filePath("cam1/clip.mp4");
    // One bad name gives two messages: the operation's own line, then the text that the time
    // parser left in its error stream. Nothing else in the session may cause an error.
    EXPECT_EQ((QStringList{"Unable to get time: " + clip,
                           "Invalid filename:  " + clip +
                             "\nAlpha character detected as first token, unable to determine time from filename.\n"}),
              errors_);
  }

  QTemporaryDir scratch_;
  SyncOperation operation_;
  QStringList status_;
  QStringList errors_;
  QStringList extracted_;
};

TEST_F(SyncOperationTest, ADirectoryRunWritesTheTimeOrderedPlaylistsAndTheMaster)
{
  const QString session = path_("session");
  makeSession_(session);
  operation_.setDirectory(session);
  operation_.setFilePrefix("My Run");

  ASSERT_EQ(0, operation_.execute());
  expectSessionPlaylists_(session);
  // The "Wrote" lines for the lists follow the order of the master and come after the master has
  // been saved; its own line is the last of them.
  EXPECT_EQ((QStringList{"Searching directory: " + QDir::toNativeSeparators(session),
                         "Wrote My_RunStillImagePlaylist_stills_1.lst", "Wrote My_RunVideoPlaylist_cam1_1.lst",
                         "Wrote My_RunVideoPlaylist_cam2_2.lst", "Wrote My_RunSoundPlaylist_audio_1.lst",
                         "Wrote " + operation_.pstFile(), "Found ORVANE file: scenario.asi", "Done!"}),
            orderedStatus_());
  EXPECT_TRUE(extracted_.isEmpty());
}

TEST_F(SyncOperationTest, AZipRunUnpacksTheSessionAndWritesTheSamePlaylists)
{
  const QString session = path_("session");
  makeSession_(session);
  const QString archive = path_("session.zip");
  {
    zip::ozipfile out(archive.toStdString());
    // The run has not touched this folder, so the archive holds the seven media files and the
    // scenario, eight members in all.
    for (const QString& name : treeFiles(session))
    {
      const QByteArray bytes = readText(QDir(session).filePath(name));
      ASSERT_TRUE(out.openInZip(name.toStdString()));
      ASSERT_TRUE(out.write(bytes.constData(), static_cast<unsigned>(bytes.size())));
      ASSERT_TRUE(out.closeInZip());
    }
    ASSERT_TRUE(out.close());
  }
  const QString unpacked = path_("unpacked");
  ASSERT_TRUE(QDir().mkpath(unpacked));
  operation_.setZipFile(archive, unpacked);
  operation_.setFilePrefix("My Run");

  ASSERT_EQ(0, operation_.execute());
  expectSessionPlaylists_(unpacked);
  // The media and the scenario are all reported as extracted, and the signal carries the same list
  // in the same order as the getter.
  EXPECT_EQ(treeFiles(session).size(), operation_.extractedFiles().size());
  EXPECT_EQ(operation_.extractedFiles(), extracted_);
  const QStringList ordered = orderedStatus_();
  ASSERT_GE(ordered.size(), 3);
  EXPECT_EQ("Extracting session.zip to " + QDir::toNativeSeparators(unpacked) + "...", ordered[0]);
  // The "Found file" lines are filtered out, so extraction fills the first two places; "Searching
  // directory" comes after them.
  EXPECT_EQ(QString("Extracted %1 files").arg(treeFiles(session).size()), ordered[1]);
  EXPECT_EQ("Done!", ordered.last());
}

TEST_F(SyncOperationTest, ZipMembersNamedOutsideTheFolderStayInsideIt)
{
  const QString archive = path_("escape.zip");
  {
    zip::ozipfile out(archive.toStdString());
    // Three names that lead out of the folder, through a leading "..", a leading slash and a ".."
    // further inside, and one ordinary name.
    for (const char* name : {"../escaped.txt", "/absolute.txt", "cam1/../../also-escaped.txt", "cam1/kept.txt"})
    {
      ASSERT_TRUE(out.openInZip(name));
      ASSERT_TRUE(out.write("x", 1));
      ASSERT_TRUE(out.closeInZip());
    }
    ASSERT_TRUE(out.close());
  }
  // Two levels deep, so that a member climbing out by one level would land in "deep", still inside
  // the temporary directory, where the checks below can see it.
  const QString unpacked = path_("deep/unpacked");
  ASSERT_TRUE(QDir().mkpath(unpacked));
  // The root directory is outside the test's control. A file of this name may already be there, so
  // the test checks that its presence has not changed instead of demanding that it is absent.
  const bool absoluteExisted = QFileInfo::exists("/absolute.txt");
  operation_.setZipFile(archive, unpacked);
  // The result is not checked: a text file is no media, so the run ends with 1 after unpacking.
  // The list of extracted files is kept all the same.
  operation_.execute();

  // Only the member named inside the folder is written.
  EXPECT_EQ(QStringList{unpacked + "/cam1/kept.txt"}, operation_.extractedFiles());
  EXPECT_FALSE(QFileInfo::exists(unpacked + "/absolute.txt"));
  const QString deep = path_("deep");
  for (const QString& written : operation_.extractedFiles())
    EXPECT_TRUE(QFileInfo(written).canonicalFilePath().startsWith(QFileInfo(unpacked).canonicalFilePath() + "/"))
      << written.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path_("deep/escaped.txt")));
  EXPECT_FALSE(QFileInfo::exists(path_("escaped.txt")));
  EXPECT_FALSE(QFileInfo::exists(path_("also-escaped.txt")));
  EXPECT_EQ(absoluteExisted, QFileInfo::exists("/absolute.txt"));
  // Listing the whole of "deep" also covers the third name, since cam1/../../also-escaped.txt seen
  // from the unpacked folder resolves to deep/also-escaped.txt.
  EXPECT_EQ(QStringList{"unpacked"}, QDir(deep).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
}

}
}

namespace Quorra
{
namespace
{

/// Creates empty files: the run looks at names only.
void touch(const QString& directory, const QStringList& names)
{
  for (const QString& name : names)
  {
    const QString path = QDir(directory).filePath(name);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }
}

// One row of the table below. The title names the trace and also the run's directory, so titles
// must be distinct and usable as file names.
struct FailedRunCase
{
  const char* title;
  QStringList files;
  const char* error;
};

TEST_F(SyncOperationTest, ARunThatCannotFormPlaylistsFailsAndWritesNothing)
{
  // The second row mixes .asi and .ASI in different directories: both count as scenarios, as
  // suffixes are compared in lower case. Its valid video shows that the run stops although it has
  // media to list.
  const FailedRunCase cases[] = {
    {"no media", {"notes.txt", "archive.tar.gz", "README"}, "Unable to locate any media files.  Aborting process."},
    {"two scenarios", {"a/one.asi", "b/two.ASI", "cam1/2019_03_04_05_06_07.mp4"},
     "Multiple ORVANE scenario files found, aborting."},
  };
  for (const FailedRunCase& c : cases)
  {
    SCOPED_TRACE(c.title);
    const QString run = path_(c.title);
    touch(run, c.files);
    // The same operation serves every row, so messages of the row before would otherwise fail the
    // comparison.
    errors_.clear();
    status_.clear();
    operation_.setDirectory(run);
    EXPECT_EQ(1, operation_.execute());
    EXPECT_EQ(QStringList{c.error}, errors_);
    EXPECT_FALSE(status_.contains("Done!"));
    EXPECT_TRUE(operation_.pstFile().isEmpty());
    QStringList expected = c.files;
    expected.sort();
    // The tree holds just the files put there, so no list and no master was written.
    EXPECT_EQ(expected, treeFiles(run));
  }
}

TEST_F(SyncOperationTest, RepeatedTimesGoToPlaylistsOfTheirOwn)
{
  const QString run = path_("run");
  // The first two names give the same time in two forms; the third is one minute later.
  touch(run, {"cam/2019_03_04_05_06_07.mp4", "cam/20190304_050607.mov", "cam/2019_03_04_05_07_07.mp4"});
  operation_.setDirectory(run);
  ASSERT_EQ(0, operation_.execute());

  // Of the two files of one time, the one collected later is alone in playlist 1.
  const QString header = "# -*- Mode: sh -*-\nreferenceYear 2019\nhideWhenNoMediaPlaying 1\n";
  // The repeated file is pushed while the group is still being walked and gets number 1; the main
  // playlist follows as number 2.
  const QByteArray single = readText(QDir(run).filePath("VideoPlaylist_cam_1.lst"));
  const QByteArray main = readText(QDir(run).filePath("VideoPlaylist_cam_2.lst"));
  // Which of the two is found later depends on the file system, so the test reads the answer from
  // playlist 1 and builds both expected texts from it.
  const bool movLater = single.contains("20190304_050607.mov");
  const QString later = movLater ? "cam/20190304_050607.mov" : "cam/2019_03_04_05_06_07.mp4";
  const QString earlier = movLater ? "cam/2019_03_04_05_06_07.mp4" : "cam/20190304_050607.mov";
  EXPECT_EQ(header + "video \"" + later + "\" displayDecorations=1 startTime=5375167.000000\n", QString(single));
  EXPECT_EQ(header + "video \"" + earlier +
              "\" displayDecorations=1 startTime=5375167.000000 stopTime=5375226.999000\n"
              "video \"cam/2019_03_04_05_07_07.mp4\" displayDecorations=1 startTime=5375227.000000\n",
            QString(main));
  // With no prefix set, the names start directly with the type and the master is called
  // "_master.pst".
  EXPECT_EQ("VideoPlaylist_cam_1.lst\nVideoPlaylist_cam_2.lst\n", readText(QDir(run).filePath("_master.pst")));
  // "Done!" is the last message, so this one stands just before it.
  EXPECT_EQ("Did not find a ORVANE file.", status_.at(status_.size() - 2));
}

TEST_F(SyncOperationTest, TimesOutsideTheWindowAndUnlistablePathsAreLeftOut)
{
  const QString run = path_("run");
  // The first three names have readable times and test the window. The other three lie inside the
  // window by their dates, so it is the quote, the carriage return or the line feed that keeps
  // them out.
  touch(run, {"stills/2019_03_04_05_06_07.png", "stills/2018_01_01_00_00_00.png", "stills/2019_12_31_00_00_00.png",
              "stills/2019_06_01_00_00_00 \"best\".png", "stills/2019_06_02_00_00_00\r.png",
              "stills/2019_06_03_00_00_00\n.png"});
  operation_.setDirectory(run);
  operation_.setFilePrefix("P");
  // The window holds its begin and leaves out its end: the first file is at the begin, the last at the end.
  operation_.setBeginTime(kelCore::TimeStamp(2019, kelCore::Seconds(5375167, 0)));
  // 364 days after 1 January 2019 is 31 December at midnight, exactly the time in the third name.
  operation_.setEndTime(kelCore::TimeStamp(2019, kelCore::Seconds(86400 * 364, 0)));
  ASSERT_EQ(0, operation_.execute());

  // One picture is left, so it is also the last and stops after 60 s: 5375167 + 60 = 5375227. The
  // year stays 2019, because the skipped file of 2018 has no say in it.
  EXPECT_EQ("# -*- Mode: sh -*-\nreferenceYear 2019\nhideWhenNoMediaPlaying 1\n"
            "image \"stills/2019_03_04_05_06_07.png\" displayDecorations=1 startTime=5375167.000000 "
            "stopTime=5375227.000000\n",
            readText(QDir(run).filePath("PStillImagePlaylist_stills_1.lst")));
  EXPECT_TRUE(status_.contains("Skipping out-of-bounds file 2018_01_01_00_00_00.png"));
  EXPECT_TRUE(status_.contains("Skipping out-of-bounds file 2019_12_31_00_00_00.png"));
  QStringList unlistable;
  for (const char* name : {"stills/2019_06_01_00_00_00 \"best\".png", "stills/2019_06_02_00_00_00\r.png",
                           "stills/2019_06_03_00_00_00\n.png"})
    unlistable << "Leaving out " + QDir(run).filePath(name) + ": a playlist cannot hold a path with a quote or a line break";
  // Errors arrive in the order of the search; the expected ones are already in sorted order by
  // their dates.
  QStringList errors = errors_;
  errors.sort();
  EXPECT_EQ(unlistable, errors);
}

TEST_F(SyncOperationTest, AMasterPlaylistThatCannotBeWrittenFailsTheRun)
{
  const QString run = path_("run");
  touch(run, {"cam1/2019_03_04_05_06_07.mp4"});
  // A directory takes the master's name, so no file can be put in its place, while the list for
  // cam1 can still be saved.
  ASSERT_TRUE(QDir().mkpath(QDir(run).filePath("X_master.pst")));
  operation_.setDirectory(run);
  operation_.setFilePrefix("X");
  EXPECT_EQ(1, operation_.execute());
  // Exactly one error: the list was written, and a failed master ends the run without a second
  // message.
  EXPECT_EQ(QStringList{"Unable to save to file " + QDir(run).filePath("X_master.pst")}, errors_);
  EXPECT_FALSE(status_.contains("Done!"));
  EXPECT_TRUE(operation_.pstFile().isEmpty());
}

TEST_F(SyncOperationTest, ARunWhoseSavesFailKeepsThePlaylistsOfTheRunBefore)
{
  const QString run = path_("run");
  touch(run, {"cam1/2019_03_04_05_06_07.mp4", "stills/2019_03_04_05_07_00.png"});
  operation_.setDirectory(run);
  operation_.setFilePrefix("K");
  ASSERT_EQ(0, operation_.execute());
  const QStringList playlists = QDir(run).entryList({"K*"}, QDir::Files, QDir::Name);
  // One list for the picture, one for the video, and the master.
  ASSERT_EQ(3, playlists.size()) << playlists.join(" ").toStdString();
  std::vector<QString> before;
  for (const QString& name : playlists)
    before.push_back(readText(QDir(run).filePath(name)));
  // The first run's messages must go, so that the first error below belongs to the second run.
  errors_.clear();
  {
    // The limit lasts until the end of this block, so the comparisons after it run without it.
    const kelTest::ScopedFileSizeLimit nothingFits(1);
    EXPECT_EQ(1, operation_.execute());
  }
  ASSERT_FALSE(errors_.isEmpty());
  EXPECT_TRUE(errors_.first().startsWith("Unable to save to file " + run)) << errors_.first().toStdString();
  // The pattern matches whatever starts with the prefix, so a leftover file named after a playlist
  // would lengthen this list.
  EXPECT_EQ(playlists, QDir(run).entryList({"K*"}, QDir::Files, QDir::Name)) << "no temporary file is left";
  for (int i = 0; i < playlists.size(); ++i)
    EXPECT_EQ(before[i], readText(QDir(run).filePath(playlists[i]))) << playlists[i].toStdString();
}

TEST_F(SyncOperationTest, AnUnreadableZipEndsTheRunBeforeAnySearch)
{
  const QString damaged = path_("damaged.zip");
  // An empty file with a zip name is no archive, so opening it fails.
  touch(path_(""), {"damaged.zip"});
  operation_.setZipFile(damaged, path_("from-damaged"));
  EXPECT_EQ(1, operation_.execute());
  EXPECT_EQ(QStringList{"Unable to read ZIP file: " + damaged}, errors_);
  // This one message shows where the run stopped: a search would have announced itself with
  // "Searching directory".
  EXPECT_EQ(QStringList{"Extracting damaged.zip to " + QDir::toNativeSeparators(path_("from-damaged")) + "..."},
            status_);
  EXPECT_TRUE(extracted_.isEmpty());
}

TEST_F(SyncOperationTest, ACancelledRunWritesNothing)
{
  const QString run = path_("run");
  touch(run, {"cam1/2019_03_04_05_06_07.mp4"});
  operation_.setDirectory(run);
  // Cancelled before it starts: execute does not clear this flag, so it returns 1 at its first
  // check.
  operation_.cancel();
  EXPECT_EQ(1, operation_.execute());
  EXPECT_TRUE(operation_.isCanceled());
  EXPECT_EQ(QStringList{"cam1/2019_03_04_05_06_07.mp4"}, treeFiles(run));
  // That check comes before the first message, so the run ends silently.
  EXPECT_TRUE(status_.isEmpty());
  EXPECT_TRUE(errors_.isEmpty());
}

}
}
