// Writing one archive member through an output stream: buffered text reaching the archive when flushed,
// closed or destroyed, and the fail state of a stream whose member cannot be opened.

#include <string>
#include <gtest/gtest.h>
#include "plugins/common/zip/izipfile.h"
#include "plugins/common/zip/ozipfile.h"
#include "plugins/common/zip/ozipstream.h"
#include "testing/ScratchDirectory.h"

namespace
{

/// The member's whole content, or "<missing>".
std::string memberOf(const std::string& path, const std::string& name)
{
  zip::izipfile archive(path);
  if (!archive.openInZip(name))
    return "<missing>";
  std::string content;
  char buffer[64];
  int count = 0;
  // A count of zero ends the member and a negative one an error; either stops the loop, so only
  // bytes really read are appended.
  while ((count = archive.read(buffer, sizeof buffer)) > 0)
    content.append(buffer, static_cast<size_t>(count));
  EXPECT_TRUE(archive.closeInZip());
  return content;
}

/// Text longer than the stream's buffer, over several lines.
std::string longText()
{
  std::string text;
  // Lines take 33 characters while i has one digit and 34 after, so the text holds 10 * 33 + 30 *
  // 34 = 1350 characters.
  for (int i = 0; i < 40; ++i)
    text += "PlatformData 1 \"" + std::to_string(i) + ".5\" 0.1 0.2 30.\n";
  return text;
}

TEST(ZipMemberStreamTest, TextReachesTheMemberWhenClosedOrDestroyed)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("run.zip");
  const std::string text = longText();
  {
    zip::ozipfile archive(path);
    zip::ozipstream closed(archive, "first.asi");
    ASSERT_TRUE(closed.good());
    // The flush splits the content: the long text goes out ahead of it, while "tail" is left for
    // close to deliver.
    closed << text << std::flush << "tail";
    EXPECT_TRUE(closed.close());
    EXPECT_FALSE(closed.close());
    {
      // No close is called here, so the destructor alone has to deliver "short" and end the member
      // before the archive closes.
      zip::ozipstream destroyed(archive, "second.asi");
      destroyed << "short";
    }
    EXPECT_TRUE(archive.close());
  }
  EXPECT_EQ(text + "tail", memberOf(path, "first.asi"));
  EXPECT_EQ("short", memberOf(path, "second.asi"));
}

TEST(ZipMemberStreamTest, AStreamWhoseMemberCannotBeOpenedFails)
{
  kelTest::ScratchDirectory scratch;
  zip::ozipfile nowhere(scratch.file("missing/dir/run.zip"));
  zip::ozipstream refused(nowhere, "run.asi");
  EXPECT_TRUE(refused.fail());
  refused << "dropped";
  EXPECT_FALSE(refused.close());

  const std::string path = scratch.file("busy.zip");
  zip::ozipfile archive(path);
  zip::ozipstream open(archive, "open.asi");
  // The member open.asi is still open in the same archive, which takes one at a time; the refusal
  // must not disturb what the first stream writes afterwards.
  zip::ozipstream second(archive, "second.asi");
  EXPECT_TRUE(second.fail());
  open << "kept";
  EXPECT_TRUE(open.close());
  EXPECT_TRUE(archive.close());
  EXPECT_EQ("kept", memberOf(path, "open.asi"));
  EXPECT_EQ("<missing>", memberOf(path, "second.asi"));
}

TEST(ZipMemberStreamTest, WritesAfterTheArchiveIsGoneMakeTheStreamBad)
{
  kelTest::ScratchDirectory scratch;
  zip::ozipfile archive(scratch.file("gone.zip"));
  zip::ozipstream stream(archive, "m.asi");
  ASSERT_TRUE(stream.good());
  stream << "before";
  // Ends the member behind the stream's back, so whatever the stream sends from here on has no
  // member to go to.
  ASSERT_TRUE(archive.closeInZip());
  // The text has to exceed the buffer: a short one would just be held, and the failure would not
  // show before close.
  stream << longText();
  EXPECT_TRUE(stream.bad());
  EXPECT_FALSE(stream.close());
}

}
