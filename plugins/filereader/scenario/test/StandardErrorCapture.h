#pragma once

#include <iostream>
#include <sstream>
#include <string>

/// Collects what is written to std::cerr for the life of the object.
class StandardErrorCapture
{
public:
  StandardErrorCapture() : previous_(std::cerr.rdbuf(buffer_.rdbuf())) {}
  ~StandardErrorCapture() { std::cerr.rdbuf(previous_); }

  /// Everything written so far; empties the buffer.
  std::string take()
  {
    std::string written = buffer_.str();
    buffer_.str("");
    return written;
  }

private:
  std::ostringstream buffer_;
  std::streambuf* previous_;
};
