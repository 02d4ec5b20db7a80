#pragma once

#include <cstdint>

namespace UTILS
{

/// Progress shown on the program's task-bar button. That button exists only on
/// Windows: on this platform every operation does nothing.
class Win7TaskbarProgress
{
public:
  /// The native window handle whose button shows the progress.
  using WindowHandle = void*;

  /// No task-bar interface, not initialized.
  Win7TaskbarProgress();
  virtual ~Win7TaskbarProgress();

  /// Shows progress of unknown length; does nothing on this platform.
  void setIndeterminate(WindowHandle window);
  /// Shows the progress as failed; does nothing on this platform.
  void setErrorState(WindowHandle window);
  /// Shows `value` out of `maximum`; does nothing on this platform.
  void setProgress(WindowHandle window, uint64_t value, uint64_t maximum);
  /// Removes the progress display; does nothing on this platform.
  void clearProgress(WindowHandle window);

private:
  /// Connects to the task bar; 1 (failure) on this platform.
  int initialize_();

  // Kept for the Windows build; nothing reads them on this platform.
  [[maybe_unused]] void* taskbarList_;
  [[maybe_unused]] bool initialized_;
};

}
