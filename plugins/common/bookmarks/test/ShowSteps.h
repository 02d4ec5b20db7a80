#pragma once

#include <string>
#include <vector>

namespace Ternelo2 {
namespace BookmarkEvents {
namespace test {

/// One execution of a shown event: the time in seconds played or jumped to, and the hook calls that
/// execution must make, in order.
struct Step
{
  double seconds;
  bool isJump;
  std::vector<std::string> calls;
};

}
}
}
