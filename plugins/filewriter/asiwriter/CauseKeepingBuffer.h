#pragma once

#include <cerrno>
#include <ios>
#include <utility>

namespace FileWriterLib
{

/// Runs `step`, which tells whether it succeeded, with errno cleared before it. Where it fails and `cause` holds
/// none yet, `cause` takes the system's cause as errno tells it right after the step; a step that succeeds leaves
/// `cause` alone, whatever a call within it left in errno.
template <typename Step>
bool keepCauseOf(int& cause, Step&& step)
{
  errno = 0;
  if (step())
    return true;
  if (cause == 0)
    cause = errno;
  return false;
}

/**
 * A file's stream buffer (`Base`: a plain file's, an archive member's) that notes the system's cause of the first
 * of its writes that fails (keepCauseOf), in a number that its owner keeps: the cause of an incomplete file is
 * the one its failed write gave, whenever the file is closed after it. It also counts its writes that passed what it
 * held on to the file, by which its owner tells what has reached the file.
 */
template <typename Base>
class CauseKeepingBuffer : public Base
{
public:
  using int_type = typename Base::int_type;
  using traits_type = typename Base::traits_type;
  using char_type = typename Base::char_type;

  /// Notes the cause in `cause`, which outlives the buffer; `args` go to the file's buffer.
  template <typename... Args>
  explicit CauseKeepingBuffer(int& cause, Args&&... args) : Base(std::forward<Args>(args)...), cause_(cause)
  {
  }

  /// How many writes passed what the buffer held on to the file: the buffer full or flushed, or a long text
  /// written at once.
  unsigned long passedOn() const { return passedOn_; }

protected:
  int_type overflow(int_type character) override
  {
    int_type result = traits_type::eof();
    if (keepCauseOf(cause_, [&] {
          result = Base::overflow(character);
          return !traits_type::eq_int_type(result, traits_type::eof());
        }))
      ++passedOn_;
    return result;
  }

  std::streamsize xsputn(const char_type* text, std::streamsize count) override
  {
    std::streamsize written = 0;
    // A text that leaves nothing in the buffer went to the file with what the buffer held.
    if (keepCauseOf(cause_, [&] {
          written = Base::xsputn(text, count);
          return written == count;
        }) && this->pptr() == this->pbase())
      ++passedOn_;
    return written;
  }

  int sync() override
  {
    int result = 0;
    if (keepCauseOf(cause_, [&] {
          result = Base::sync();
          return result == 0;
        }))
      ++passedOn_;
    return result;
  }

private:
  int& cause_;
  unsigned long passedOn_ = 0;
};

}
