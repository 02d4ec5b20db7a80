/*
 * Compares, orders and prints track identifiers, so that they can serve as map keys and appear in
 * messages.
 */
#include "plugins/filereader/csv/CSVUniqueId.h"

#include <tuple>

bool operator==(const UniqueID& a, const UniqueID& b)
{
  return a.source == b.source && a.tid == b.tid && a.squawk == b.squawk;
}

bool operator<(const UniqueID& a, const UniqueID& b)
{
  // Covers the same three fields as operator==, so identifiers that order neither way are equal.
  return std::tie(a.source, a.tid, a.squawk) < std::tie(b.source, b.tid, b.squawk);
}

std::ostream& operator<<(std::ostream& out, const UniqueID& id)
{
  out << "Source: " << id.source << "  TID: " << id.tid;
  if (id.squawk != 0)
    out << "  Squawk: " << id.squawk;
  return out;
}

std::ostream& operator<<(std::ostream& out, const UniqueID* id)
{
  return out << *id;
}
