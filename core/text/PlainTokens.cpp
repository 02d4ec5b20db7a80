/*
 * Adds one list entry when put_ runs out.
 */
#include "core/text/PlainTokens.h"

namespace kelCore
{

std::string_view* PlainTokenSplitter::grow_(std::vector<std::string_view>& tokens)
{
  // May reallocate, so earlier entry pointers become invalid.
  tokens.emplace_back();
  return &tokens.back();
}

}
