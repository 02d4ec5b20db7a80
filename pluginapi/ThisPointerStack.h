#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

/**
 * The host's plug-in context override stack (requests of code 16), one per
 * plug-in server, shared by all plug-ins and threads, last in first out.
 * Guarded by a mutex: the top is read on the calling thread of every request
 * while the GUI thread pushes and pops.
 */
namespace PIBase
{

class ThisPointerStack
{
public:
  /// Pushes a context.
  void push(void* context);
  /// Pops the top context; false when the stack was empty.
  bool pop();
  /// The top context, or null when the stack is empty.
  void* top() const;
  /// The number of contexts on the stack.
  size_t size() const;

  /**
   * Serves one override request (a PI_DATA_CATCHALL whose ints[0] selects
   * get 0, push 1 or pop 2) and writes its answer into the record. Returns
   * the console message for a rejected request, which is then left as sent,
   * or an empty text.
   */
  std::string serve(void* record);

private:
  mutable std::mutex mutex_;
  std::deque<void*> contexts_;
};

}
