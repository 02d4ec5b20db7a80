#pragma once

#include <sstream>
#include <string>
#include "plugins/filereader/scenario/ErrorCodesUD.h"

/// Points the model's error stream at a string buffer for the life of the object and restores
/// the previous stream afterwards.
class ErrorStreamCapture
{
public:
  ErrorStreamCapture() : previous_(g_ErrorStreamUD) { setErrorStreamUD(buffer_); }
  ~ErrorStreamCapture() { setErrorStreamUD(*previous_); }

  /// Everything written so far.
  std::string text() const { return buffer_.str(); }
  /// Everything written so far; empties the buffer.
  std::string take()
  {
    std::string written = buffer_.str();
    buffer_.str("");
    return written;
  }

private:
  std::ostream* previous_;
  std::ostringstream buffer_;
};
