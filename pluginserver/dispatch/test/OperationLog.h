#pragma once

#include <any>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace PIServerTest
{

/// One operation that reached a recording sub-API: its name and its arguments as text (see describe).
struct RecordedOperation
{
  std::string name;
  std::vector<std::string> arguments;

  bool operator==(const RecordedOperation& other) const
  {
    return name == other.name && arguments == other.arguments;
  }
};

/// Shows an operation as name(argument, ...) in test failures.
inline void PrintTo(const RecordedOperation& operation, std::ostream* out)
{
  *out << operation.name << "(";
  for (size_t i = 0; i < operation.arguments.size(); ++i)
    *out << (i ? ", " : "") << operation.arguments[i];
  *out << ")";
}

/**
 * The log that the recording sub-APIs share: every operation in the order it
 * arrived, and the scripted answers by operation name. An operation without
 * a scripted answer answers a value-initialised result.
 */
class OperationLog
{
public:
  /// Records the operation and gives its scripted answer.
  template <typename Result>
  Result record(const char* name, std::vector<std::string> arguments)
  {
    operations_.push_back({name, std::move(arguments)});
    if constexpr (!std::is_void_v<Result>)
    {
      const auto found = answers_.find(name);
      return found == answers_.end() ? Result{} : std::any_cast<Result>(found->second);
    }
  }

  /// Every later call of the operation answers the value, which must have the operation's result type.
  template <typename Result>
  void answer(const std::string& name, Result value)
  {
    answers_[name] = std::move(value);
  }

  /// The operations in the order they arrived.
  const std::vector<RecordedOperation>& operations() const { return operations_; }
  /// Forgets the recorded operations, keeps the answers.
  void clear() { operations_.clear(); }

private:
  std::vector<RecordedOperation> operations_;
  std::map<std::string, std::any> answers_;
};

/// Scripts the answer of one operation.
template <typename Result>
std::function<void(OperationLog&)> answering(const char* operation, Result value)
{
  return [=](OperationLog& log) { log.answer<Result>(operation, value); };
}

}
