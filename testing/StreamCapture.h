#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace kelTest {

/// Collects what is written to a standard stream (std::cerr unless told otherwise) while it lives, and
/// gives the stream its own buffer back at the end.
class StreamCapture
{
public:
  explicit StreamCapture(std::ostream& stream = std::cerr) : stream_(stream), previous_(stream.rdbuf(text_.rdbuf())) {}
  ~StreamCapture() { stream_.rdbuf(previous_); }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;

  std::string text() const { return text_.str(); }
  /// What was written since the last take; empties what is collected.
  std::string take()
  {
    std::string written = text_.str();
    text_.str("");
    return written;
  }

private:
  std::ostringstream text_;
  std::ostream& stream_;
  std::streambuf* previous_;
};

}
