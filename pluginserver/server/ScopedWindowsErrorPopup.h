#pragma once

namespace PIServer
{

/**
 * A guard that callers place around the loading of plug-in libraries, where
 * a platform would show its own error pop-ups for a library that fails to
 * load. This platform shows none, so the guard only keeps its armed state.
 */
class ScopedWindowsErrorPopup
{
public:
  /// Arms the guard.
  ScopedWindowsErrorPopup();
  /// Resets the guard when it is still armed.
  ~ScopedWindowsErrorPopup();
  ScopedWindowsErrorPopup(const ScopedWindowsErrorPopup&) = delete;
  ScopedWindowsErrorPopup& operator=(const ScopedWindowsErrorPopup&) = delete;

  /// Disarms the guard.
  void reset();

private:
  bool armed_;
};

}
