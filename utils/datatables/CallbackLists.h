#pragma once

#include <algorithm>
#include <list>

// The lists of observer callbacks that tables and the manager keep: they
// never own the callbacks and tell them when the holder goes.

/// Removes the first entry equal to the pointer; nothing when absent.
template <class T>
void removeFirstCallback(std::list<T*>& callbacks, T* callback)
{
  const auto found = std::find(callbacks.begin(), callbacks.end(), callback);
  if (found != callbacks.end())
    callbacks.erase(found);
}

/// Calls callerInvalidate on every callback of the list, in order, then empties it.
template <class T>
void invalidateCallbacks(std::list<T*>& callbacks)
{
  for (T* callback : callbacks)
    callback->callerInvalidate();
  callbacks.clear();
}
