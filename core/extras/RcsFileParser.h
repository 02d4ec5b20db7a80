#pragma once

#include <string>

namespace kelCore
{

class RCSLUT;

/// Creates radar cross-section patterns from files.
class RcsFileParser
{
public:
  /// A new pattern loaded from the file, owned by the caller; null when the path is empty or the load failed.
  static RCSLUT* loadRCSFile(const std::string& path);
};

}
