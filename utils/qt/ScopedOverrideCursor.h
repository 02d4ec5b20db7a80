#pragma once

#include <Qt>

class QWidget;

namespace UTILS
{

/// Shows a cursor shape, typically the wait cursor, for the lifetime of the object: on one widget, or
/// without a widget as one entry of the application's override-cursor stack.
class ScopedOverrideCursor
{
public:
  /// Stores the shape and the widget (may be null, not owned) and switches the cursor on.
  ScopedOverrideCursor(Qt::CursorShape shape, QWidget* widget);
  /// Switches the cursor off, unless the owner already did.
  ~ScopedOverrideCursor();

  ScopedOverrideCursor(const ScopedOverrideCursor&) = delete;
  ScopedOverrideCursor& operator=(const ScopedOverrideCursor&) = delete;

  /// Switches the cursor on or off; asking for the current state does nothing.
  void setOverride(bool active);

private:
  Qt::CursorShape shape_;
  QWidget* widget_;
  bool active_;
};

}
