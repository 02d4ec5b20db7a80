/*
 * Checks the commands that name other files: how many paths a line may hold, how often a keyword
 * may be used, and which keywords are turned down. The uses of a keyword are counted across the
 * lines of one harness, so the order of lines within a test matters and a new harness starts the
 * count afresh.
 */
#include "plugins/filereader/asi/DEDMap.h"
#include "plugins/filereader/asi/File.h"
#include "plugins/filereader/asi/FileReferenceKeywords.h"
#include "plugins/filereader/asi/GOGFile.h"
#include "plugins/filereader/asi/ImageFile.h"
#include "plugins/filereader/asi/ImageFileDeprecated.h"
#include "plugins/filereader/asi/SoundFile.h"
#include "plugins/filereader/asi/WVSMap.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

// These two texts must match what the commands write letter for letter, so the wording can only
// change in both places together.
const char* const ONCE = "Can only specified the command once";
const char* const ONCE_PER_TYPE = "Can only specified the command once per file type";

TEST(FileReferenceKeywords, FileKeepsOnePathAsWritten)
{
  KeywordHarness h;
  // The quotes hold the path together as one argument despite its space, and they are not part of
  // the stored path.
  EXPECT_EQ(h.run<File>("File \"my data/track one.asi\"").path(), "my data/track one.asi");
  h.expectMessages<File>({{"File a b", "Expecting 1 argument"}, {"File", "Expecting 1 argument"}});
}

TEST(FileReferenceKeywords, OverlayAndImageListsKeepEveryPath)
{
  KeywordHarness h;
  EXPECT_EQ(h.run<GOGFile>("GOGFile a.gog b.gog").paths(), (std::vector<std::string>{"a.gog", "b.gog"}));
  h.expectMessages<GOGFile>({{"GOGFile", "Expecting at least 1 argument"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  EXPECT_EQ(h.run<ImageFile>("ImageFile x.png y.png z.png").paths(),
            (std::vector<std::string>{"x.png", "y.png", "z.png"}));
  // This keyword may be repeated, unlike ImageFileDeprecated, which reads the same keyword in
  // older files.
  h.expectMessages<ImageFile>({{"ImageFile w.png", ""}, {"ImageFile v.png", ""}});
}

TEST(FileReferenceKeywords, OncePerFileKeywords)
{
  KeywordHarness h;
  EXPECT_EQ(h.run<RuleFile>("RuleFile rules.rul").path(), "rules.rul");
  EXPECT_FALSE(h.last->canDelayStage1());
  h.expectMessages<RuleFile>({{"RuleFile other.rul", ONCE}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  EXPECT_EQ(static_cast<RuleFile&>(*h.last).path(), "");
  // Each keyword has a count of its own: ViewFile is still free after RuleFile has been used up
  // above.
  h.expectMessages<ViewFile>({{"ViewFile a.view", ""}, {"ViewFile b.view", ONCE}});
  // A first line of the wrong count uses the keyword up.
  h.expectMessages<ITConfigFile>({{"ITConfigFile a.cfg b.cfg", "Expecting 1 argument"}, {"ITConfigFile a.cfg", ONCE}});
}

TEST(FileReferenceKeywords, OlderImageFileIsCountedApartFromTheRangeConfiguration)
{
  KeywordHarness h(13);
  // At version 13 the ImageFile keyword is read by this class. Its name and path are checked at
  // once, since the next line deletes the command.
  ImageFileDeprecated& image = h.run<ImageFileDeprecated>("ImageFile i.png");
  EXPECT_EQ(image.name(), "ImageFile");
  EXPECT_EQ(image.path(), "i.png");
  // Runs between the two image lines, so a count shared by both commands would already show up
  // here as a refusal.
  h.expectMessages<ITConfigFile>({{"ITConfigFile r.cfg", ""}});
  h.expectMessages<ImageFileDeprecated>({{"ImageFile j.png", ONCE}});
}

TEST(FileReferenceKeywords, MediaFilesOncePerGroup)
{
  KeywordHarness h;
  EXPECT_EQ(h.run<MediaFile>("MediaFile a.lst").path(), "a.lst");
  // The earlier a.lst has used up the group that .TMD belongs to. The extension is compared
  // without regard to case, so f.TOC collides with e.toc, while .mpg files may come again and
  // again.
  h.expectMessages<MediaFile>({{"MediaFile b.TMD", ONCE_PER_TYPE},
                               {"MediaFile c.mpg", ""},
                               {"MediaFile d.mpg", ""},
                               {"MediaFile e.toc", ""},
                               {"MediaFile f.TOC", ONCE_PER_TYPE},
                               {"MediaFile noextension", ""},
                               {"MediaFile", "Expecting 1 argument"}});
  EXPECT_EQ(h.run<MediaFile>("MediaFile g.mpg").path(), "g.mpg");
}

TEST(FileReferenceKeywords, RetiredKeywords)
{
  KeywordHarness h;
  // The keyword is turned down with no arguments as well as with three, so their number plays no
  // part.
  h.expectMessages<DEDMap>({{"DEDMap", "The ASI Loader no longer supports the DEDMap command"},
                            {"DEDMap a b c", "The ASI Loader no longer supports the DEDMap command"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  h.expectMessages<WVSMap>({{"WVSMap coast.wvs", ""}, {"WVSMap", "Expecting at least 1 argument"}});
  // The first line fails on its time but still uses the keyword up, so the correct line after it
  // is refused. The other outcomes therefore need a new harness each.
  h.expectMessages<SoundFile>({{"SoundFile beep.wav 10 -1", "Invalid time"}, {"SoundFile beep.wav 10 20", ONCE}});
  KeywordHarness fresh;
  fresh.expectMessages<SoundFile>({{"SoundFile beep.wav 10", "Expecting 3 arguments"}});
  KeywordHarness good;
  good.expectMessages<SoundFile>({{"SoundFile beep.wav 10 20", ""}});
}

}
