/*
 * Checks how a ReaderFactory picks the reader for a file and what it tells the user when it finds
 * none. The factory gets its prototypes from a function, here one that returns fake readers whose
 * answers the test can fix. A file that passes the factory's own checks, such as those for
 * emptiness and UTF-16, is put to the readers, and the one that accepts is cloned for the caller.
 * A refusal is a null pointer with one error notice. The fakes share a log whose clone count shows
 * whether a reader was handed out.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/readers/ReaderFactory.h"
#include "plugins/filereader/readers/test/FakeReader.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using FileReaderPlugin::FileReader;
using FileReaderPlugin::ReaderFactory;
using ReaderTest::FakeReader;

namespace
{

class ReaderFactoryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    environment_.set("TMPDIR", scratch_.path());
    environment_.set("ORVANE_HOME", scratch_.path());
  }

  /// A factory over fake readers of the extensions, with fixed answers where given (-1 for none).
  std::unique_ptr<ReaderFactory> factory(std::vector<std::pair<std::string, int>> readers)
  {
    // The list is captured by value because the function may run after the parameter is gone. It
    // also captures the fixture for log_, so a factory must not outlive its test.
    return std::make_unique<ReaderFactory>([this, readers](PUUnzip::Unzip&) {
      std::vector<std::unique_ptr<FileReader>> prototypes;
      for (const auto& [extension, answer] : readers)
        prototypes.emplace_back(new FakeReader(extension, log_, answer));
      return prototypes;
    });
  }

  /// The texts notified at the severity.
  std::vector<std::string> notified(ZADezuri::NotifySeverity severity) const
  {
    std::vector<std::string> texts;
    for (const PITest::RecordedRequest& call : host_.calls())
      if (call.code == PI_SERVERFUNC_COMMON_NOTIFY && call.ints.size() > 1 && call.ints[1] == severity)
        texts.push_back(call.strings.at(0));
    return texts;
  }

  std::vector<std::string> errors() const { return notified(ZADezuri::NOTIFY_ERROR); }

  kelTest::EnvironmentGuard environment_;
  kelTest::ScratchDirectory scratch_;
  PITest::RecordingHost host_;
  // Shared by the prototypes and their clones, so it can still be read after a factory and its
  // readers are gone.
  std::shared_ptr<ReaderTest::ReadLog> log_ = std::make_shared<ReaderTest::ReadLog>();
};

TEST_F(ReaderFactoryTest, HandsOutANewCopyOfTheOneReaderThatAccepts)
{
  // Only the .csv fake accepts the file; the upper-case extension of track.CSV does not prevent
  // that. The prototypes for .asi and .zip have to decline without causing a notice.
  auto readers = factory({{".asi", -1}, {".zip", -1}, {".csv", -1}});
  const std::string csv = scratch_.write("track.CSV", "x");
  const std::shared_ptr<FileReader> first = readers->createReader(csv);
  const std::shared_ptr<FileReader> second = readers->createReader(csv);
  ASSERT_NE(nullptr, first);
  // Two calls give two objects and two clones. If the prototype itself were handed out, the mode
  // set by one caller would reach the next.
  EXPECT_NE(first, second);
  EXPECT_EQ(2, log_->clones);
  EXPECT_TRUE(errors().empty());
}

TEST_F(ReaderFactoryTest, RefusesWithOneMessage)
{
  const std::string path = scratch_.write("a.asi", "x");
  struct Case
  {
    std::vector<std::pair<std::string, int>> readers;
    std::string file;
    std::string message;
  };
  const std::string several = "File \"" + path + "\" contains multiple supported file types.  Please remove unnecessary extra files.\n";
  // No reader is asked about a FIFO, which one that opens it could wait on, nor about a folder.
  const std::string fifoPath = scratch_.file("fifo.asi");
  // Has to stay alive through the loop below, as its deadline is looked at only after the last
  // case.
  const kelTest::HeldFifo fifo(fifoPath);
  // A number fixed in a fake stands for the answer of canReadFile(), and each has its own message:
  // 1 not found, 3 no Version line, 5 several types, 6 a line too long. Two acceptances count as
  // several types, and a 5 wins over an acceptance whichever reader is asked first. A 1 also wins
  // over an acceptance. The last row shows that backslashes in a path are reported as slashes.
  const std::vector<Case> cases{
    {{{".asi", 0}}, fifoPath, "File \"" + fifoPath + "\" cannot be read: Not a regular file\n"},
    {{{".asi", 0}}, scratch_.path(), "File \"" + scratch_.path() + "\" cannot be read: Not a regular file\n"},
    {{{".asi", 6}}, path,
     "Unsupported format for the file \"" + path + "\": a line before its first command is longer than 1048576 bytes\n"},
    {{{".asi", -1}, {".asi", -1}}, path, several},
    {{{".asi", 5}, {".asi", -1}}, path, several},
    {{{".asi", -1}, {".asi", 5}}, path, several},
    {{{".asi", 1}, {".asi", -1}}, path, "File \"" + path + "\" not found or not readable.\n"},
    {{{".asi", 3}, {".csv", -1}}, path,
     "The file \"" + path + "\" does not begin with a Version line: the first command of an ASI file is \"Version\" "
     "and its number, as in \"Version 24\". Add the line at the top of the file and open it again.\n"},
    {{{".asi", 7}, {".csv", -1}}, path, "Unsupported format for the file \"" + path + "\"\n"},
    {{{".asi", -1}}, scratch_.file("a.hdfz"), "Unsupported format for the file \"" + scratch_.file("a.hdfz") + "\"\n"},
    {{{".asi", -1}}, "C:\\data\\run", "Unsupported format for the file \"C:/data/run\"\n"}};
  for (const Case& refusal : cases)
  {
    host_.clearRequests();
    EXPECT_EQ(nullptr, factory(refusal.readers)->createReader(refusal.file));
    // Comparing the whole list also catches a second message, for instance one from each reader.
    EXPECT_EQ(std::vector<std::string>{refusal.message}, errors()) << refusal.message;
  }
  // Shows that the cases above finished without anything hanging on the FIFO until its deadline.
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST_F(ReaderFactoryTest, AnEmptyFileIsNamedAsEmptyBeforeAnyReaderIsAsked)
{
  const std::string empty = scratch_.write("nothing.asi", "");
  // The .asi fake would accept the file by its name, so the refusal has to come from the factory's
  // own look at the size.
  EXPECT_EQ(nullptr, factory({{".asi", -1}, {".zip", -1}})->createReader(empty));
  EXPECT_EQ(std::vector<std::string>{"The file \"" + empty + "\" is empty.\n"}, errors());
  EXPECT_EQ(0, log_->clones);
}

TEST_F(ReaderFactoryTest, AFileSavedAsUtf16IsNamedSoBeforeAnyReaderIsAsked)
{
  // The length is given to the string because the text contains zero bytes, at which a plain
  // literal would end. Two bytes of mark and three letters of two bytes each make 8.
  const struct
  {
    const char* name;
    std::string bytes;
    const char* order;
  } cases[] = {
    {"little.asi", std::string("\xFF\xFEV\0e\0r\0", 8), "little-endian"},
    {"big.csv", std::string("\xFE\xFF\0V\0e\0r", 8), "big-endian"},
  };
  for (const auto& row : cases)
  {
    host_.clearRequests();
    const std::string file = scratch_.write(row.name, row.bytes);
    // Both fakes are fixed to 0, which accepts, so nothing but the check of the mark can refuse
    // the file.
    EXPECT_EQ(nullptr, factory({{".asi", 0}, {".csv", 0}})->createReader(file));
    EXPECT_EQ(std::vector<std::string>{"The file \"" + file + "\" is saved as UTF-16 text (" + row.order +
                                       "), which cannot be read: save it as UTF-8 text and open it again.\n"},
              errors()) << row.name;
  }
  EXPECT_EQ(0, log_->clones);
  // Bytes that only begin like the mark, each form of UTF-16 without its mark, and UTF-8 with its mark, leave the
  // file to its reader: only the mark names UTF-16.
  const std::string left[] = {"\xFF\x41", std::string("V\0e\0r\0", 6), std::string("\0V\0e\0r", 6),
                              "\xEF\xBB\xBFVersion 24\n"};
  for (const std::string& bytes : left)
  {
    host_.clearRequests();
    EXPECT_NE(nullptr, factory({{".asi", 0}})->createReader(scratch_.write("one.asi", bytes))) << bytes;
    EXPECT_TRUE(errors().empty()) << bytes;
  }
}

TEST_F(ReaderFactoryTest, AFileSavedAsUtf16IsLeftToAReaderThatReadsItsFormatsOwnEncodings)
{
  const std::string utf16 = std::string("\xFF\xFE<\0g\0p\0x\0/\0>\0", 14);
  // Built by hand because the helper of the fixture has no way to pass the last argument of
  // FakeReader, which makes the .gpx fake say that it reads its format's own encodings.
  ReaderFactory readers([this](PUUnzip::Unzip&) {
    std::vector<std::unique_ptr<FileReader>> prototypes;
    prototypes.emplace_back(new FakeReader(".asi", log_));
    prototypes.emplace_back(new FakeReader(".gpx", log_, -1, true));
    return prototypes;
  });
  EXPECT_NE(nullptr, readers.createReader(scratch_.write("track.gpx", utf16)));
  EXPECT_TRUE(errors().empty());
  EXPECT_EQ(1, log_->clones);
  // The same bytes in a file of the reader of text lines are still refused.
  const std::string scenario = scratch_.write("track.asi", utf16);
  // The .asi fake does not claim its own encodings, so the mark decides again. The clone count
  // stays at the 1 from the GPX file.
  EXPECT_EQ(nullptr, readers.createReader(scenario));
  EXPECT_EQ(std::vector<std::string>{"The file \"" + scenario + "\" is saved as UTF-16 text (little-endian), which "
                                     "cannot be read: save it as UTF-8 text and open it again.\n"},
            errors());
  EXPECT_EQ(1, log_->clones);
}

// A file for a reader of text lines that is not all UTF-8, as one saved as Latin-1, is handed to its reader with a
// warning that names its first line that is not; UTF-8 text, a file of a reader that reads its format's own
// encodings and a zip archive are handed over without one.
TEST_F(ReaderFactoryTest, ATextFileThatIsNotAllUtf8IsReadWithAWarningOfItsFirstLineThatIsNot)
{
  const std::string latin1 = "Version 24\nPlatformID 1\nPlatformName 1 \"Fr\xE9gate\"\nPlatformName 2 \"\xC9" "cume\"\n";
  const std::string utf8 = "Version 24\nPlatformID 1\nPlatformName 1 \"Fr\xC3\xA9gate\"\n";
  const std::string archive = scratch_.file("scenario.zip");
  ZipTest::writeZip(archive, {{"scenario.asi", latin1}});
  const struct
  {
    std::string file;
    uint64_t line;  ///< the line warned of; none where 0
  } cases[] = {
    {scratch_.write("latin.asi", latin1), 3},
    {scratch_.write("latin.csv", "COM,Fr\xE9gate\n"), 1},
    {scratch_.write("utf8.asi", utf8), 0},
    {scratch_.write("latin.gpx", "<gpx><wpt><name>Fr\xE9gate</name></wpt></gpx>"), 0},
    {archive, 0},
  };
  for (const auto& row : cases)
  {
    host_.clearRequests();
    // Has to come before the local reference named factory below, which hides the helper function
    // of the same name for the rest of the loop body.
    auto readers = factory({{".asi", -1}, {".csv", -1}, {".zip", -1}});
    ReaderFactory withOwnEncodings([this](PUUnzip::Unzip&) {
      std::vector<std::unique_ptr<FileReader>> prototypes;
      prototypes.emplace_back(new FakeReader(".gpx", log_, -1, true));
      return prototypes;
    });
    // The .gpx row needs a reader that claims its own encodings; with an ordinary fake the Latin-1
    // byte in it would cause a warning.
    ReaderFactory& factory = kelCore::getExtension(row.file, true) == ".gpx" ? withOwnEncodings : *readers;
    // A warning does not stop the file: the reader is still handed out, and no error is notified.
    EXPECT_NE(nullptr, factory.createReader(row.file)) << row.file;
    EXPECT_TRUE(errors().empty()) << row.file;
    // Line numbers count from 1, so 0 is free to mean that no warning is expected.
    const std::vector<std::string> warned =
      row.line == 0 ? std::vector<std::string>{}
                    : std::vector<std::string>{"The file \"" + row.file + "\" is not saved as UTF-8 text: line " +
                        std::to_string(row.line) + " is the first that is not UTF-8 (as in a file saved as Latin-1), "
                        "and its letters outside ASCII are shown replaced. Save it as UTF-8 text and open it again.\n"};
    EXPECT_EQ(warned, notified(ZADezuri::NOTIFY_WARN)) << row.file;
  }
}

TEST_F(ReaderFactoryTest, AZipArchiveOfHdf5FilesGetsItsOwnMessage)
{
  const std::string archive = scratch_.file("data.zip");
  // The member's extension is what brings this message; an archive with a .txt member is reported
  // as an unsupported format in the next test.
  ZipTest::writeZip(archive, {{"run.hdf5", "x"}});
  EXPECT_EQ(nullptr, factory({{".asi", -1}})->createReader(archive));
  EXPECT_EQ(std::vector<std::string>{"A zipped HDF5 file must have an hdfz extension.\n"}, errors());
}

TEST_F(ReaderFactoryTest, AZipArchiveCutShortIsNamedAsDamagedAndOtherFilesAsUnsupported)
{
  const std::string whole = scratch_.file("whole.zip");
  ZipTest::writeZip(whole, {{"run.txt", "a scenario of another reader"}});
  std::ifstream in(whole, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A zip archive keeps its list of members at the end, so the first half still begins like an
  // archive but has lost the list. That is what tells it apart from notes.zip, which merely starts
  // with the letters PK and is reported as unsupported.
  const std::string cut = scratch_.write("cut.zip", bytes.substr(0, bytes.size() / 2));
  const std::string notZip = scratch_.write("notes.zip", "PK is not enough\n");
  const struct
  {
    std::string file;
    std::string message;
  } cases[] = {
    {cut, "The zip archive \"" + cut + "\" is damaged: its list of members cannot be read, as when the file was cut short\n"},
    {whole, "Unsupported format for the file \"" + whole + "\"\n"},
    {notZip, "Unsupported format for the file \"" + notZip + "\"\n"},
  };
  for (const auto& row : cases)
  {
    host_.clearRequests();
    EXPECT_EQ(nullptr, factory({{".asi", -1}})->createReader(row.file));
    EXPECT_EQ(std::vector<std::string>{row.message}, errors()) << row.file;
  }
}

TEST_F(ReaderFactoryTest, GathersThePatternsOfEveryReaderInOrder)
{
  // The text already stored under "*.csv" is replaced by the one of the reader.
  std::map<std::string, std::string> extensions{{"*.csv", "other"}};
  factory({{".csv", -1}, {".asi", -1}})->getSupportedFileExtensions(extensions);
  EXPECT_EQ((std::map<std::string, std::string>{{"*.asi", "Fake .asi"}, {"*.csv", "Fake .csv"}}), extensions);
}

}
