// The cause that a file's buffer keeps: the system's, of the first of its writes that failed, read right after
// that write; writes that succeed leave it alone, whatever calls on their way left in errno.

#include <cerrno>
#include <ostream>
#include <streambuf>
#include <string>
#include <gtest/gtest.h>
#include "plugins/filewriter/asiwriter/CauseKeepingBuffer.h"

using FileWriterLib::CauseKeepingBuffer;
using FileWriterLib::keepCauseOf;

namespace
{

/// A file's buffer without a put area, whose writes fail with the cause the test sets; every write first makes a
/// call that fails harmlessly, leaving ENOENT in errno.
class ScriptedFileBuffer : public std::streambuf
{
public:
  /// The errno of each failing write; 0 while writes succeed.
  int failure = 0;
  std::string written;

protected:
  int_type overflow(int_type character) override
  {
    if (!write_())
      return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof()))
      written += traits_type::to_char_type(character);
    return traits_type::not_eof(character);
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override
  {
    if (!write_())
      return 0;
    written.append(text, static_cast<size_t>(count));
    return count;
  }

  int sync() override { return write_() ? 0 : -1; }

private:
  bool write_()
  {
    errno = ENOENT;
    if (failure != 0)
      errno = failure;
    return failure == 0;
  }
};

TEST(CauseKeepingBufferTest, KeepsTheCauseOfTheFirstFailedWriteOfEachKind)
{
  // Writes that succeed first, then a failing one of the kind, then one failing with another cause.
  const struct
  {
    const char* name;
    void (*write)(std::ostream&);
  } kinds[] = {
    {"a character", [](std::ostream& out) { out.put('x'); }},
    {"a text", [](std::ostream& out) { out.write("xy", 2); }},
    {"a flush", [](std::ostream& out) { out.flush(); }},
  };
  for (const auto& kind : kinds)
  {
    SCOPED_TRACE(kind.name);
    int cause = 0;
    CauseKeepingBuffer<ScriptedFileBuffer> buffer(cause);
    std::ostream out(&buffer);
    out << "ab";
    kind.write(out);
    EXPECT_EQ(0, cause) << "writes that succeeded";
    EXPECT_TRUE(out.good());
    buffer.failure = ENOSPC;
    kind.write(out);
    EXPECT_EQ(ENOSPC, cause);
    EXPECT_TRUE(out.bad());
    out.clear();
    buffer.failure = EIO;
    kind.write(out);
    EXPECT_EQ(ENOSPC, cause) << "the first cause stays";
  }
}

TEST(CauseKeepingBufferTest, AStepThatFailsWithoutACauseKeepsNone)
{
  const struct
  {
    const char* name;
    bool succeeds;
    int errnoOfStep;
    int cause;
  } steps[] = {
    {"succeeds leaving errno set", true, ENOENT, 0},
    {"fails with a cause", false, EIO, EIO},
    {"fails without one", false, 0, 0},
  };
  for (const auto& step : steps)
  {
    SCOPED_TRACE(step.name);
    int cause = 0;
    errno = EPERM;
    EXPECT_EQ(step.succeeds, keepCauseOf(cause, [&] {
      if (step.errnoOfStep != 0)
        errno = step.errnoOfStep;
      return step.succeeds;
    }));
    EXPECT_EQ(step.cause, cause);
  }
}

}
