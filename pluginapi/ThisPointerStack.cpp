/*
 * Keeps the override contexts behind one mutex and maps numbered plug-in requests onto push, pop
 * and top.
 */
#include "pluginapi/ThisPointerStack.h"

#include "pluginapi/PIDataRecords.h"

namespace PIBase
{

void ThisPointerStack::push(void* context)
{
  std::lock_guard<std::mutex> lock(mutex_);
  contexts_.push_back(context);
}

bool ThisPointerStack::pop()
{
  std::lock_guard<std::mutex> lock(mutex_);
  if (contexts_.empty())
    return false;
  contexts_.pop_back();
  return true;
}

void* ThisPointerStack::top() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  // A pushed null reads the same as an empty stack here; size() tells them apart.
  return contexts_.empty() ? nullptr : contexts_.back();
}

size_t ThisPointerStack::size() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return contexts_.size();
}

// Takes no lock itself: the methods it calls lock the mutex, which is not recursive.
std::string ThisPointerStack::serve(void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
    return "PIBase This-Pointer API: Bad pointer.\n";
  switch (request->ints[0])
  {
  case 0:
    if (request->pointers.empty())
      return "getOverriddenThisPointer(): Invalid parameters.\n";
    request->pointers[0] = top();
    return {};
  case 1:
    // Checked before pushing, so a record without room for the status leaves the stack unchanged.
    if (request->ints.size() < 2 || request->pointers.empty())
      return "pushOverrideThisPointer(): Invalid parameters.\n";
    push(request->pointers[0]);
    request->ints[1] = 0;
    return {};
  case 2:
    if (request->ints.size() < 2)
      return "popOverrideThisPointer(): Invalid parameters.\n";
    // An empty stack is no rejection: the status becomes 1 and the returned text stays empty.
    request->ints[1] = pop() ? 0 : 1;
    return {};
  default:
    return "PIBase This-Pointer API: Invalid function selection.\n";
  }
}

}
