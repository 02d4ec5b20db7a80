#pragma once

#include <cstdint>
#include <ostream>
#include <string>

/// The identifier of one tracked object of a range CSV file: the reporting source (the source
/// column of a SCORE line as written, "PMRF" on a PMRF line), its track identifier (TID) and a
/// squawk code (0 for none). Plain value; ordered by source text, then TID, then squawk.
struct UniqueID
{
  UniqueID() = default;
  explicit UniqueID(std::string source, int32_t tid = 0, int32_t squawk = 0)
    : source(std::move(source)), tid(tid), squawk(squawk)
  {
  }

  std::string source;
  int32_t tid = 0;
  int32_t squawk = 0;
};

/// Equal when source (byte for byte), TID and squawk are equal.
bool operator==(const UniqueID& a, const UniqueID& b);
/// Lexicographic over source text, TID and squawk.
bool operator<(const UniqueID& a, const UniqueID& b);
/// Writes "Source: <source>  TID: <tid>", and "  Squawk: <squawk>" when the squawk is not 0; no line end.
std::ostream& operator<<(std::ostream& out, const UniqueID& id);
/// As the reference form, for the identifier the pointer designates (never null).
std::ostream& operator<<(std::ostream& out, const UniqueID* id);
