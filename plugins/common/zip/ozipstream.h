#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include "plugins/common/zip/ozipfile.h"

namespace zip
{

/**
 * The stream buffer of one archive member being written. Characters collect in a buffer of 100 and go to
 * the archive when it is full, when the stream is flushed and when the member is closed. The archive is not
 * owned and must outlive the buffer; only one member of it may be open at a time.
 */
template <typename CharT, typename Traits = std::char_traits<CharT>>
class basic_ozipbuf : public std::basic_streambuf<CharT, Traits>
{
public:
  using int_type = typename Traits::int_type;

  /// Opens the member in the archive; `isOpen` tells whether that worked.
  basic_ozipbuf(ozipfile& archive, const std::string& member) : archive_(archive)
  {
    memberOpen_ = archive_.isOk() && archive_.openInZip(member);
    if (memberOpen_)
      this->setp(buffer_, buffer_ + SIZE);
  }

  ~basic_ozipbuf() override { close(); }

  basic_ozipbuf(const basic_ozipbuf&) = delete;
  basic_ozipbuf& operator=(const basic_ozipbuf&) = delete;

  bool isOpen() const { return memberOpen_; }

  /// Hands the pending characters to the archive and ends the member; false when no member was open, the
  /// characters could not be written or the member could not be finished.
  bool close()
  {
    if (!memberOpen_)
      return false;
    const bool written = writePending_();
    memberOpen_ = false;
    this->setp(nullptr, nullptr);
    return archive_.closeInZip() && written;
  }

protected:
  int_type overflow(int_type character) override
  {
    if (!memberOpen_ || !writePending_())
      return Traits::eof();
    if (Traits::eq_int_type(character, Traits::eof()))
      return Traits::not_eof(character);
    *this->pptr() = Traits::to_char_type(character);
    this->pbump(1);
    return character;
  }

  int sync() override { return memberOpen_ && writePending_() ? 0 : -1; }

private:
  static constexpr int SIZE = 100;

  /// Writes the characters from the start of the buffer to the put position and empties the buffer.
  bool writePending_()
  {
    const auto count = static_cast<unsigned int>(this->pptr() - this->pbase());
    if (count > 0 && !archive_.write(this->pbase(), count * static_cast<unsigned int>(sizeof(CharT))))
      return false;
    this->setp(buffer_, buffer_ + SIZE);
    return true;
  }

  ozipfile& archive_;
  bool memberOpen_ = false;
  CharT buffer_[SIZE];
};

/// An output stream into one archive member; it fails at once when the member cannot be opened.
template <typename CharT, typename Traits = std::char_traits<CharT>>
class basic_ozipstream : public std::basic_ostream<CharT, Traits>
{
public:
  basic_ozipstream(ozipfile& archive, const std::string& member)
    : std::basic_ostream<CharT, Traits>(nullptr), buffer_(archive, member)
  {
    this->init(&buffer_);
    if (!buffer_.isOpen())
      this->setstate(std::ios_base::failbit);
  }

  /// Flushes the stream and ends the member; false when anything written could not reach the archive or
  /// the member could not be finished.
  bool close()
  {
    const bool good = !this->bad();
    return buffer_.close() && good;
  }

private:
  basic_ozipbuf<CharT, Traits> buffer_;
};

using ozipbuf = basic_ozipbuf<char>;
using ozipstream = basic_ozipstream<char>;

}
