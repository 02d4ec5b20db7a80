/*
 * Checks a ZipReader, which extracts an archive and passes its members to copies of a member
 * reader, here a fake that logs its reads. The log tells which members were read, in which mode
 * and with which resolver, and it can make a chosen read fail. Progress dialogs recorded by the
 * host serve as a count of extractions, which shows when an earlier extraction is used again. The
 * scenario's name is taken from the host's records as well.
 */
#include <gtest/gtest.h>
#include <memory>
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/readers/ZipReader.h"
#include "plugins/filereader/readers/test/FakeReader.h"
#include "plugins/filereader/zip/Unzip.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using FileReaderPlugin::ZipReader;

namespace
{

class ZipReaderTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    environment_.set("TMPDIR", scratch_.path());
    environment_.set("ORVANE_HOME", scratch_.path());
    archive_ = scratch_.file("scenario.zip");
    // Created here rather than as plain members, so that both come into being after the
    // environment points to the scratch directory. The reader is given the extractor, which
    // therefore has to exist first.
    unzip_.reset(new PUUnzip::Unzip);
    reader_.reset(new ZipReader(*unzip_, member_));
  }

  /// The base names of the logged reads, with their mode.
  std::vector<std::string> reads() const
  {
    std::vector<std::string> names;
    for (const std::string& read : log_->reads)
      names.push_back(read.substr(0, read.find(' ')) + " " + read.substr(read.rfind('/') + 1));
    return names;
  }

  /// How many progress dialogs were created.
  size_t dialogs() const { return host_.callsOf(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 0).size(); }

  /// The names given to the scenario, in order.
  std::vector<std::string> scenarioNames() const
  {
    std::vector<std::string> names;
    for (const PITest::RecordedRequest& call : host_.callsOf(PI_SERVERFUNC_DATA_SCENARIOPROPS, 1))
      names.push_back(call.strings.at(0));
    return names;
  }

  kelTest::EnvironmentGuard environment_;
  kelTest::ScratchDirectory scratch_;
  PITest::RecordingHost host_;
  std::shared_ptr<ReaderTest::ReadLog> log_ = std::make_shared<ReaderTest::ReadLog>();
  // Serves as the prototype for the members. It is declared after log_ because its initializer
  // uses the log.
  ReaderTest::FakeReader member_{".asi", log_};
  std::unique_ptr<PUUnzip::Unzip> unzip_;
  std::unique_ptr<ZipReader> reader_;
  std::string archive_;
};

TEST_F(ZipReaderTest, TakesReadableZipArchivesWithScenarioMembers)
{
  ZipTest::writeZip(archive_, {{"dir/A.ASI", "x"}});
  EXPECT_EQ(0, reader_->canReadFile(archive_));
  const std::string upper = scratch_.file("UPPER.ZIP");
  ZipTest::writeZip(upper, {{"a.asi", "x"}});
  EXPECT_EQ(0, reader_->canReadFile(upper));
  // Only the last extension counts, so ".zip.bak" is not an archive. A missing archive answers 1,
  // while a file that has the extension but is no archive answers 4.
  EXPECT_EQ(4, reader_->canReadFile(scratch_.write("a.zip.bak", "x")));
  EXPECT_EQ(1, reader_->canReadFile(scratch_.file("missing.zip")));
  EXPECT_EQ(4, reader_->canReadFile(scratch_.write("text.zip", "x")));
  ZipTest::writeZip(archive_, {{"a.csv", "x"}});
  EXPECT_EQ(4, reader_->canReadFile(archive_));
  // No dialog appeared, so the members were judged without extracting the archive.
  EXPECT_EQ(0u, dialogs());
}

TEST_F(ZipReaderTest, ReadsTheFirstMemberInTheModeAskedAndAppendsTheOthersInArchiveOrder)
{
  // The names are out of alphabetical order on purpose: the reads expected below follow the
  // archive, b, a, c. notes.txt is passed over.
  ZipTest::writeZip(archive_, {{"b.asi", "id"}, {"a.asi", "id"}, {"c.asi", "id"}, {"notes.txt", "x"}});
  std::string identifier;
  EXPECT_EQ(0, reader_->getScenarioIdentifier(archive_, identifier));
  EXPECT_EQ("id", identifier);
  // Stands for the plug-in's resolver: the readers only hand it on.
  auto* const resolver = reinterpret_cast<AsiInterface::Resolver*>(&identifier);
  reader_->setAppend(false, resolver);
  EXPECT_EQ(0, reader_->read(archive_));
  EXPECT_EQ((std::vector<std::string>{"import b.asi", "append a.asi", "append c.asi"}), reads());
  EXPECT_EQ((std::vector<const AsiInterface::Resolver*>{resolver, resolver, resolver}), log_->resolvers);
  // Both the identifier and the read needed the members, yet one dialog appeared: the read used
  // the extraction made for the identifier.
  EXPECT_EQ(1u, dialogs());
  EXPECT_EQ(std::vector<std::string>{archive_}, scenarioNames());
}

TEST_F(ZipReaderTest, AnAppendDoesNotRenameTheScenario)
{
  ZipTest::writeZip(archive_, {{"a.asi", ""}, {"b.asi", ""}});
  // In append mode the first member is appended too, not imported.
  reader_->setAppend(true, nullptr);
  EXPECT_EQ(0, reader_->read(archive_));
  EXPECT_EQ((std::vector<std::string>{"append a.asi", "append b.asi"}), reads());
  EXPECT_TRUE(scenarioNames().empty());
}

TEST_F(ZipReaderTest, AFailingFirstMemberStopsTheReadWithItsResult)
{
  ZipTest::writeZip(archive_, {{"a.asi", ""}, {"b.asi", ""}});
  // failAt counts reads from 0, so this fails the first. The 7 expected below is the fake's own
  // result, which has to come back unchanged rather than as a general failure.
  log_->failAt = 0;
  EXPECT_EQ(7, reader_->read(archive_));
  EXPECT_EQ(std::vector<std::string>{"import a.asi"}, reads());
  EXPECT_TRUE(scenarioNames().empty());
}

// A refused first member leaves nothing of the archive read; a refused later one leaves the members before it read,
// which is no refusal of the archive but a read that failed as far as it came.
TEST_F(ZipReaderTest, ARefusedMemberRefusesTheArchiveOnlyWhereItIsTheFirst)
{
  using FileReaderPlugin::FileReaderEngine;
  ZipTest::writeZip(archive_, {{"a.asi", ""}, {"b.asi", ""}, {"c.asi", ""}});
  log_->failWith = FileReaderEngine::REFUSED;
  const struct
  {
    int refusedAt;
    FileReaderEngine::Result read;
    std::vector<std::string> reads;
  } cases[] = {
    {0, FileReaderEngine::REFUSED, {"import a.asi"}},
    {1, FileReaderEngine::FAILED, {"import a.asi", "append b.asi"}},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.refusedAt);
    // The log is shared by the rows, so the reads of the row before have to go before reads() is
    // compared.
    log_->reads.clear();
    log_->failAt = row.refusedAt;
    reader_->setAppend(false, nullptr);
    EXPECT_EQ(row.read, reader_->read(archive_));
    EXPECT_EQ(row.reads, reads());
  }
}

TEST_F(ZipReaderTest, MembersOfDifferentScenarioIdentifiersAreRefused)
{
  // "Run" and "run" count as different, so the comparison respects case. The identifier handed
  // back is that of a.asi, although b.asi comes first in the archive, and it is filled in despite
  // the -1.
  ZipTest::writeZip(archive_, {{"b.asi", "Run"}, {"a.asi", "run"}});
  std::string identifier;
  EXPECT_EQ(-1, reader_->getScenarioIdentifier(archive_, identifier));
  // The first in byte order gives the identifier.
  EXPECT_EQ("run", identifier);
  const PITest::RecordedRequest last = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_COMMON_NOTIFY, last.code);
  EXPECT_EQ((std::vector<int32_t>{2, ZADezuri::NOTIFY_ERROR}), last.ints);
  EXPECT_EQ("ZIP contains multiple files with different Scenario IDs\n", last.strings.at(0));
}

TEST_F(ZipReaderTest, AnArchiveChangedOnDiskIsExtractedAgain)
{
  ZipTest::writeZip(archive_, {{"a.asi", "one"}});
  std::string identifier;
  reader_->getScenarioIdentifier(archive_, identifier);
  // The clone works with the same extractor, so its question about the unchanged archive needs no
  // second extraction.
  std::unique_ptr<FileReaderPlugin::FileReader> clone(reader_->clone());
  clone->getScenarioIdentifier(archive_, identifier);
  EXPECT_EQ(1u, dialogs());
  // The path stays the same while the content and its length change, from 3 to 12 characters.
  // Keeping the old extraction on the strength of the path alone would return "one".
  ZipTest::writeZip(archive_, {{"a.asi", "two and more"}});
  clone->getScenarioIdentifier(archive_, identifier);
  EXPECT_EQ("two and more", identifier);
  EXPECT_EQ(2u, dialogs());
}

TEST_F(ZipReaderTest, AnArchiveWithoutUsableMembersFailsItsRead)
{
  ZipTest::writeZip(archive_, {{"a.csv", "x"}});
  // The failure comes before any member reader is used, so the log stays empty.
  EXPECT_EQ(-1, reader_->read(archive_));
  EXPECT_TRUE(reads().empty());
}

TEST_F(ZipReaderTest, OffersZipArchivesAndClonesStartInImportMode)
{
  std::map<std::string, std::string> extensions{{"*.zip", "old"}, {"*.asi", "kept"}};
  reader_->getSupportedFileExtensions(extensions);
  EXPECT_EQ((std::map<std::string, std::string>{{"*.asi", "kept"}, {"*.zip", "ZIP Archive Of Supported Formats"}}),
            extensions);
  ZipTest::writeZip(archive_, {{"a.asi", ""}});
  // The mode is set on the original just before it is cloned. The clone must not take it over, or
  // its read would be logged as an append.
  reader_->setAppend(true, nullptr);
  std::unique_ptr<FileReaderPlugin::FileReader> clone(reader_->clone());
  clone->read(archive_);
  EXPECT_EQ(std::vector<std::string>{"import a.asi"}, reads());
}

}
