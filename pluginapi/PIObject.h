#pragma once

namespace FX
{
class FXApp;
class FXMainWindow;
class FXMenuPane;
class FXToolBar;
}

/**
 * The plug-in side of an object that lives in the host (a widget, layout,
 * action, icon or dialog): holds the host's opaque handle and whether
 * deleting the proxy deletes the host object. Every proxy joins a clean-up
 * list when it is built, the host's or, when the host does not take it, the
 * plug-in's own collector, so that no proxy outlives its plug-in.
 */
class PIObject
{
public:
  /// A proxy without a host object, owning, in a clean-up list.
  PIObject();
  /// Deletes the host object when owned and present, and leaves both clean-up lists.
  virtual ~PIObject();
  PIObject(const PIObject&) = delete;
  PIObject& operator=(const PIObject&) = delete;

  /// The host's handle of the object; null while there is none.
  void* getObject() const { return object_; }
  /// Replaces the host's handle and records a non-null one as live (PIGUI::PIHandleRegistry).
  void setObject(void* object);
  /// Whether deleting this proxy deletes the host object.
  bool ownsObject() const { return owns_; }
  /// Sets whether deleting this proxy deletes the host object.
  void setOwnsObject(bool owns) { owns_ = owns; }

  // Deprecated direct access to the older toolkit's objects; null in this system.
  /// The host's application object, as ZADezuri::getApplication answers.
  FX::FXApp* getFoxApplication() const;
  /// The host's main window, as ZADezuri::getMainWindow answers.
  FX::FXMainWindow* getFoxMainWindow() const;
  /// The host's plug-in menu pane, as ZADezuri::getPluginMenuPane answers.
  FX::FXMenuPane* getFoxPluginMenuPane() const;
  /// The host's plug-in tool bar, as ZADezuri::getPluginToolbar answers.
  FX::FXToolBar* getFoxPluginToolbar() const;

private:
  void* object_; // first field: the host nulls it when it empties its clean-up list
  bool owns_;
};
