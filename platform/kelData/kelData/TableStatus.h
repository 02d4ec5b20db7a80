#pragma once

#include <string>
#include <utility>

namespace kelData {

/// The outcome of a data-table operation: success, or an error with a text
/// that says what went wrong (a phrase without final full stop, so that
/// callers can embed it in their own messages).
class TableStatus
{
public:
  /// A success.
  static TableStatus success() { return TableStatus(false, std::string()); }
  /// An error described by `what`.
  static TableStatus error(std::string what) { return TableStatus(true, std::move(what)); }

  /// Whether the operation succeeded.
  bool isSuccess() const { return !isError_; }
  /// Whether the operation failed.
  bool isError() const { return isError_; }
  /// What went wrong; empty for a success.
  const std::string& what() const { return what_; }

private:
  TableStatus(bool isError, std::string what) : isError_(isError), what_(std::move(what)) {}

  bool isError_;
  std::string what_;
};

}
