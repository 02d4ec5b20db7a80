#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include "kelData/CategoryFilter.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/RegExpFilterFactory.h"

namespace {

/// Keeps the pattern; matches nothing.
class PatternOnly : public kelData::RegExpFilter
{
public:
  explicit PatternOnly(std::string pattern) : pattern_(std::move(pattern)) {}
  bool match(const std::string&) const override { return false; }
  std::string pattern() const override { return pattern_; }

private:
  std::string pattern_;
};

/// Builds every expression except those starting with "(", so that refusals are reached too.
class Factory : public kelData::RegExpFilterFactory
{
public:
  kelData::RegExpFilterPtr createRegExpFilter(const std::string& expression) override
  {
    if (!expression.empty() && expression[0] == '(')
      return nullptr;
    return std::make_shared<PatternOnly>(expression);
  }
};

}

// Reads the text form of a category filter; whatever it accepts must be written
// back into a text that reads into an equal filter and is written the same again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static kelData::MemoryDataStore store;
  static Factory factory;
  const std::string text(reinterpret_cast<const char*>(data), size);
  kelData::CategoryFilter filter(&store);
  if (!filter.deserialize(text, &factory))
    return 0;
  const std::string written = filter.serialize(false);
  kelData::CategoryFilter again(&store);
  if (!again.deserialize(written, &factory) || !(again == filter) || again.serialize(false) != written)
    std::abort();
  filter.simplify();
  (void)filter.serialize(true);
  return 0;
}
