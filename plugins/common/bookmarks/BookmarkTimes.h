#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include "core/time/TimeStamp.h"

namespace Ternelo2 {
namespace BookmarkEvents {

// The times of the bookmark files: written as ordinal dates with five
// decimals under the file's reference year, read in any form the time
// parser knows.

/// The time as the ordinal text "DDD YYYY HH:MM:SS.sssss" of its calendar date.
std::string bookmarkTimeText(const kelCore::TimeStamp& time, int referenceYear);

/// The text bookmarkTimeText gives, composed in place: a list saves one per
/// bookmark, so the times of the usual span (from the reference year's start
/// to 2200, within 68 years) are written from whole numbers without the
/// general time printer or a string of their own; other times go through the
/// printer. Throws what the printer throws.
class BookmarkTimeText
{
public:
  BookmarkTimeText(const kelCore::TimeStamp& time, int referenceYear);

  std::string_view text() const { return printed_.empty() ? std::string_view(local_, LENGTH) : printed_; }

private:
  /// The length of "DDD YYYY HH:MM:SS.sssss".
  static constexpr size_t LENGTH = 23;
  /// Writes the text of `seconds` into local_; false when it is outside the usual span.
  bool compose_(double seconds, int referenceYear);

  char local_[LENGTH];
  std::string printed_;
};

/// The seconds since the start of the reference year that a time text
/// names, as the time parser reads it; empty, with the parser's reason in
/// `refusal`, for a text it refuses (a day outside its year, an hour of 24
/// or more after a day, an empty text, a year before the reference year).
/// Nothing is told: the caller tells the refusal with its file and line.
std::optional<double> bookmarkTimeSeconds(const std::string& text, int referenceYear, std::string& refusal);

}
}
