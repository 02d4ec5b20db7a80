#pragma once

#include "pluginapi/PIBase.h"

// The plug-in context of a call-back object made from Python. The host calls such an object later
// than it was made, from its own code, under whatever context is current then; the calls that the
// object's Python code makes into the plug-in API must still count as the calls of the plug-in that
// made it. Header-only: every Python module compiles it against its own copy of the client library.

namespace PyBinding
{

/// The context current now: the top of the host's override stack, or else the module's own.
inline void* currentContext()
{
  void* context = PIBase::getOverriddenThisPointer();
  return context ? context : g_This;
}

/// Pushes a context on the host's override stack for its lifetime, also when an exception ends it.
class ContextOverride
{
public:
  explicit ContextOverride(void* context) { PIBase::pushOverrideThisPointer(context); }
  ~ContextOverride() { PIBase::popOverrideThisPointer(); }

  ContextOverride(const ContextOverride&) = delete;
  ContextOverride& operator=(const ContextOverride&) = delete;
};

/// The context that a call-back object captures once, when it is made.
class CapturedContext
{
public:
  CapturedContext() : context_(currentContext()) {}

  void* capturedContext() const { return context_; }

private:
  void* const context_;
};

}
