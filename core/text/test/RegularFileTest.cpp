/*
 * Checks reads of files and streams that are held to a byte bound, and the texts that tell why a
 * name cannot be read. The read into a string, the read that hands blocks to a callback and the
 * stream class are tried on the same refused paths, so that they agree on what counts as readable.
 * A refused read into a string must leave that string empty and a reason in error, which
 * cannotRead joins with the path to a full sentence. Files, links and FIFOs are made in a scratch
 * directory local to the test, beside system paths such as /dev/zero.
 */
#include "core/text/RegularFile.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"
#include "testing/UnreadableFile.h"

namespace {

using kelCore::readRegularFile;

TEST(RegularFileTest, ReadsARegularFileWholeUpToItsBound)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("icon.png", "12345");
  std::string bytes;
  std::string error;
  EXPECT_TRUE(readRegularFile(path, 5, bytes, error)) << error;
  EXPECT_EQ("12345", bytes);
  // A link is followed: the file it names is read.
  const std::string link = scratch.file("link.png");
  ASSERT_EQ(0, ::symlink(path.c_str(), link.c_str()));
  EXPECT_TRUE(readRegularFile(link, 5, bytes, error)) << error;
  EXPECT_EQ("12345", bytes);
  // The bound is inclusive: five bytes pass a bound of 5 and fail one of 4. Since bytes still
  // holds "12345" from the read before, the empty string expected next shows that a refusal clears
  // the output.
  EXPECT_FALSE(readRegularFile(path, 4, bytes, error));
  EXPECT_EQ("", bytes);
  EXPECT_EQ("Larger than 4 bytes", error);
}

// A file of several blocks of the reader's 64 KiB, each of its own bytes, is read whole at its size's bound and
// refused a byte under it.
TEST(RegularFileTest, ReadsAFileOfSeveralBlocksWholeUpToItsBound)
{
  kelTest::ScratchDirectory scratch;
  std::string content;
  // Three blocks of 65536 bytes and the four of "last" make 196612 bytes. With a letter to each
  // block, one that is dropped, repeated or swapped changes the content.
  for (const char letter : {'a', 'b', 'c'})
    content += std::string(65536, letter);
  content += "last";
  const std::string path = scratch.write("scenario.asi", content);
  std::string bytes;
  std::string error;
  EXPECT_TRUE(readRegularFile(path, content.size(), bytes, error)) << error;
  // Compared inside EXPECT_TRUE so that a failure prints two sizes and not two texts of almost 200
  // KB.
  EXPECT_TRUE(content == bytes) << bytes.size() << " bytes read of " << content.size();
  EXPECT_FALSE(readRegularFile(path, content.size() - 1, bytes, error));
  EXPECT_EQ("", bytes);
  EXPECT_EQ("Larger than " + std::to_string(content.size() - 1) + " bytes", error);
}

TEST(RegularFileTest, AFileThatHoldsMoreThanItsSizeSaysIsReadNoFurtherThanTheBound)
{
  // The system's files of a process are regular files of size 0 that hold bytes all the same, as a file
  // that grows while it is read: only the bytes read can be held against the bound.
  const std::string path = "/proc/self/cmdline";
  std::string whole;
  std::string error;
  // This overload takes no bound and reads on while the callback returns true, which gives the
  // real length that the bounds below are made from.
  ASSERT_TRUE(readRegularFile(path, [&](const char* bytes, std::size_t count) {
    whole.append(bytes, count);
    return true;
  }, error)) << error;
  // An empty result must end the test here: whole.size() - 1 is unsigned and would wrap round to a
  // huge bound.
  ASSERT_FALSE(whole.empty());
  std::string bytes;
  EXPECT_TRUE(readRegularFile(path, whole.size(), bytes, error)) << error;
  EXPECT_EQ(whole, bytes);
  EXPECT_FALSE(readRegularFile(path, whole.size() - 1, bytes, error));
  EXPECT_EQ("", bytes);
  EXPECT_EQ("Larger than " + std::to_string(whole.size() - 1) + " bytes", error);
}

TEST(RegularFileTest, WhatIsNoRegularFileIsRefusedAtOnce)
{
  kelTest::ScratchDirectory scratch;
  const kelTest::HeldFifo fifo(scratch.file("fifo.png"));
  // A link to what is no regular file is refused as what it names is.
  const auto link = [&](const std::string& name, const std::string& target) {
    const std::string path = scratch.file(name);
    // A fatal ASSERT_EQ returns without a value, which a lambda that returns a string cannot do,
    // so a link that fails is only recorded.
    EXPECT_EQ(0, ::symlink(target.c_str(), path.c_str())) << path;
    return path;
  };
  // error is the short reason the readers give, refusal the sentence made of it. "Not a regular
  // file" turns into "<path> is not a regular file.", while a reason from the system is put after
  // "Cannot read file <path>: ".
  const struct
  {
    std::string path;
    std::string error;
    std::string refusal;
  } cases[] = {
    {scratch.file("fifo.png"), "Not a regular file", scratch.file("fifo.png") + " is not a regular file."},
    {"/dev/zero", "Not a regular file", "/dev/zero is not a regular file."},
    {scratch.path(), "Not a regular file", scratch.path() + " is not a regular file."},
    {scratch.file("missing.png"), "No such file or directory",
      "Cannot read file " + scratch.file("missing.png") + ": No such file or directory."},
    {link("fifo-link.png", scratch.file("fifo.png")), "Not a regular file",
      scratch.file("fifo-link.png") + " is not a regular file."},
    {link("device-link.png", "/dev/zero"), "Not a regular file",
      scratch.file("device-link.png") + " is not a regular file."},
    {link("folder-link.png", scratch.path()), "Not a regular file",
      scratch.file("folder-link.png") + " is not a regular file."},
  };
  for (const auto& c : cases)
  {
    // Filled beforehand, so that the empty string expected below proves that the refused read
    // cleared it.
    std::string bytes = "before";
    std::string error;
    EXPECT_FALSE(readRegularFile(c.path, 1 << 20, bytes, error)) << c.path;
    EXPECT_EQ(c.error, error) << c.path;
    EXPECT_EQ("", bytes) << c.path;
    // The callback must not be called at all for a refused path. Its limit of 16 blocks only
    // matters if /dev/zero, which has no end, were accepted: the read would then stop and the
    // count would show it.
    int blocks = 0;
    EXPECT_FALSE(readRegularFile(c.path, [&](const char*, std::size_t) { return ++blocks < 16; }, error)) << c.path;
    EXPECT_EQ(0, blocks) << c.path;
    const kelCore::RegularFileStream stream(c.path);
    EXPECT_FALSE(stream.is_open()) << c.path;
    EXPECT_TRUE(stream.fail()) << c.path;
    EXPECT_EQ(c.error, stream.error()) << c.path;
    EXPECT_EQ(c.refusal, kelCore::cannotRead(c.path, stream.error())) << c.path;
  }
  // Opening a FIFO to read waits by default until a writer comes. The refusals above must come
  // without such a wait, so the deadline of the held FIFO may not have passed.
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST(RegularFileTest, OnlyANameThatIsNotThereIsMissing)
{
  using kelTest::UnreadableFile;
  kelTest::ScratchDirectory scratch;
  const std::string name = scratch.file("settings.ini");
  EXPECT_TRUE(kelCore::isMissing(name));
  // The link itself exists but its target does not. isMissing goes by what the name leads to, so
  // this still counts as missing.
  EXPECT_EQ(0, ::symlink(scratch.file("gone.ini").c_str(), name.c_str()));
  EXPECT_TRUE(kelCore::isMissing(name)) << "a dangling link";
  // Failures other than absence, such as a link loop or an overlong name, must not pass for a
  // missing file.
  for (const UnreadableFile& c : {UnreadableFile::CLOSED_TO_EVERY_READER, UnreadableFile::NO_REGULAR_FILE,
         UnreadableFile::LINK_TO_ITSELF, UnreadableFile::BELOW_A_REGULAR_FILE, UnreadableFile::NAME_TOO_LONG})
  {
    c.put(name, "[General]\n");
    EXPECT_FALSE(kelCore::isMissing(name)) << c.what;
    UnreadableFile::openToOwner(name);
  }
}

TEST(RegularFileTest, WhatStandsAtANameAndCannotBeReadIsToldApartFromAMissingFile)
{
  kelTest::ScratchDirectory scratch;
  const std::string readable = scratch.write("rules.rul", "rule\n");
  const kelTest::HeldFifo fifo(scratch.file("fifo.rul"));
  const std::string loop = scratch.file("loop.rul");
  // A link whose target is its own path can never be resolved; the system gives up with "Too many
  // levels of symbolic links".
  ASSERT_EQ(0, ::symlink(loop.c_str(), loop.c_str()));
  const std::string dangling = scratch.file("dangling.rul");
  ASSERT_EQ(0, ::symlink(scratch.file("gone.rul").c_str(), dangling.c_str()));
  // An empty refusal stands for two outcomes: the file can be read, or there is nothing at the
  // name. The missing file, the dangling link and the empty path belong to the second, so a caller
  // that must tell the two apart needs a further check.
  const struct
  {
    std::string path;
    std::string refusal;
  } cases[] = {
    {readable, ""},
    {scratch.file("missing.rul"), ""},
    {dangling, ""},
    {readable + "/below.rul", "Cannot read file " + readable + "/below.rul: Not a directory."},
    {"", ""},
    {scratch.file("fifo.rul"), scratch.file("fifo.rul") + " is not a regular file."},
    {"/dev/zero", "/dev/zero is not a regular file."},
    {scratch.path(), scratch.path() + " is not a regular file."},
    {loop, "Cannot read file " + loop + ": Too many levels of symbolic links."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.refusal, kelCore::refusalOfPresentFile(c.path)) << c.path;
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST(RegularFileTest, AStreamReadsARegularFileLineByLine)
{
  kelTest::ScratchDirectory scratch;
  kelCore::RegularFileStream stream(scratch.write("scenario.asi", "Version 1\nPlatformID 7\n"));
  ASSERT_TRUE(stream.is_open()) << stream.error();
  EXPECT_EQ("", stream.error());
  std::string first, second, third;
  EXPECT_TRUE(std::getline(stream, first) && std::getline(stream, second));
  EXPECT_EQ("Version 1", first);
  EXPECT_EQ("PlatformID 7", second);
  // The text ends with a newline, so the third getline finds no character at all and sets both the
  // end and the fail state.
  EXPECT_FALSE(std::getline(stream, third));
  EXPECT_TRUE(stream.eof());
}

// A stream of several blocks of the reader's 64 KiB, each of its own bytes, after a head already taken: the rest
// is read whole at its size's bound, and refused a byte under it, read no further than the byte past the bound.
TEST(RegularFileTest, AStreamIsReadWholeFromWhereItStandsUpToItsBound)
{
  std::string rest;
  for (const char letter : {'a', 'b', 'c'})
    rest += std::string(65536, letter);
  rest += "last";
  const std::string head = "head";
  std::string bytes;
  std::string error;
  std::istringstream whole(head + rest);
  // readStream must start at the current position: the four bytes of head neither appear in the
  // result nor count against the bound.
  whole.seekg(static_cast<std::streamoff>(head.size()));
  EXPECT_TRUE(kelCore::readStream(whole, rest.size(), bytes, error)) << error;
  EXPECT_TRUE(rest == bytes) << bytes.size() << " bytes read of " << rest.size();

  std::istringstream larger(head + rest);
  larger.seekg(static_cast<std::streamoff>(head.size()));
  bytes = "left over";
  EXPECT_FALSE(kelCore::readStream(larger, rest.size() - 1, bytes, error));
  EXPECT_EQ("", bytes);
  EXPECT_EQ("Larger than " + std::to_string(rest.size() - 1) + " bytes", error);

  // With rest appended twice there is plenty left beyond the bound, so the position afterwards
  // shows how much was really taken.
  std::istringstream farLarger(head + rest + rest);
  farLarger.seekg(static_cast<std::streamoff>(head.size()));
  EXPECT_FALSE(kelCore::readStream(farLarger, rest.size() - 1, bytes, error));
  // tellg returns -1 while the stream is in a failed state, so the state is cleared first. The
  // bound of 196611 bytes and one more, after the 4 of head, put the position at 196616.
  farLarger.clear();
  EXPECT_EQ(static_cast<std::streamoff>(head.size() + rest.size()), static_cast<std::streamoff>(farLarger.tellg()))
    << "read one byte past the bound and no further";

  // A stream without a buffer is in the bad state from the start. It must be reported as a failed
  // read and not as an empty text.
  std::istream unreadable(nullptr);
  EXPECT_FALSE(kelCore::readStream(unreadable, rest.size(), bytes, error));
  EXPECT_EQ("", bytes);
  EXPECT_EQ("Read failed", error);
}

TEST(RegularFileTest, BlocksAreHandedOnUntilTheTakerStops)
{
  kelTest::ScratchDirectory scratch;
  // Blocks of 65536 bytes, each of its own letter, and a shorter last one.
  std::string content;
  for (const char letter : {'a', 'b', 'c'})
    content += std::string(65536, letter);
  // The three full blocks hold 196608 bytes, which leaves 3392 for the last one.
  content += std::string(200000 - content.size(), 'd');
  const std::string path = scratch.write("settings.ini", content);
  std::size_t read = 0;
  int blocks = 0;
  std::string letters;
  std::string error;
  // Checks that a block holds one letter only, which fails if a block's limits do not fall on
  // multiples of 65536. It reads bytes[0], so it relies on blocks never being empty.
  const auto takeLetters = [&](const char* bytes, std::size_t count) {
    EXPECT_EQ(count, static_cast<std::size_t>(std::count(bytes, bytes + count, bytes[0]))) << "block " << blocks;
    letters += bytes[0];
    read += count;
  };
  // Returning false at the second block ends the read after 2 * 65536 = 131072 bytes. The result
  // is still true, because a stop by the taker is no error.
  EXPECT_TRUE(readRegularFile(path, [&](const char* bytes, std::size_t count) {
    takeLetters(bytes, count);
    return ++blocks < 2;
  }, error)) << error;
  EXPECT_EQ(2, blocks);
  EXPECT_LT(read, 200000u);
  EXPECT_EQ(131072u, read);
  EXPECT_EQ("ab", letters);
  blocks = 0;
  read = 0;
  letters.clear();
  // The condition holds for every block here, so the file is read to its end; the increment only
  // keeps the block number for the failure message.
  EXPECT_TRUE(readRegularFile(path, [&](const char* bytes, std::size_t count) {
    takeLetters(bytes, count);
    return ++blocks != 0;
  }, error)) << error;
  EXPECT_EQ(200000u, read);
  EXPECT_EQ("abcd", letters);
}

}
