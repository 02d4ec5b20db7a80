/*
 * Admits names by keyed fingerprint, looking for a known one before testing either bound, so a
 * full store still admits names it has met.
 */
#include "utils/xml/DistinctNames.h"

#include <random>

#include "utils/xml/SipHash.h"

namespace XML
{

namespace
{

std::array<uint64_t, 2> randomKey()
{
  std::random_device device;
  const auto word = [&device] { return static_cast<uint64_t>(device()) << 32 | device(); };
  return {word(), word()};
}

}

DistinctNames::DistinctNames(size_t maxCount, uint64_t maxBytes)
  : maxCount_(maxCount), maxBytes_(maxBytes), key_(randomKey())
{
}

DistinctNames::Admission DistinctNames::admit(std::string_view name)
{
  const uint64_t fingerprint = sipHash24(key_, name);
  if (fingerprints_.count(fingerprint) > 0)
    return Admission::ADMITTED;
  if (fingerprints_.size() >= maxCount_)
    return Admission::PAST_COUNT;
  // bytes_ never exceeds maxBytes_, so the subtraction cannot wrap, whereas a sum could: with 8 of
  // 10 bytes used, 2 fit and 3 do not.
  if (name.size() > maxBytes_ - bytes_)
    return Admission::PAST_BYTES;
  fingerprints_.insert(fingerprint);
  bytes_ += name.size();
  return Admission::ADMITTED;
}

}
