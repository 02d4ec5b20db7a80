#pragma once

#include <memory>
#include <string>
#include "pluginapi/PIBase.h"
#include "pluginapi/PIObject.h"
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/ZADezuriCursors.h"

class FunctorTwoParams__;
class PI_DATA_BASE_CLASS;

namespace PIGUI
{

/**
 * The base of every widget proxy: the host widget's layout block and the
 * operations that every widget answers. Operations that change the widget
 * send nothing while it has no handle; the getters ask also then and return
 * their presets when the host does not answer. A handle whose host object
 * went with its container is never addressed again.
 */
class PIWindow : public PIObject
{
public:
  /// A proxy without a host object whose layout block holds the arguments.
  PIWindow(int flags, int width, int height, int pl, int pr, int pt, int pb, int hs, int vs);
  /// Frees the layout block.
  ~PIWindow() override;

  /// Shows the widget.
  virtual void show();
  /// Replaces the widget's call-back; null switches it off.
  virtual void mapFunction(FunctorTwoParams__* callbackFunc = nullptr);

  /// Hides the widget.
  void hide();
  /// Enables the widget.
  void enable();
  /// Disables the widget.
  void disable();
  /// Enables the widget when true, else disables it.
  void setEnabled(bool enabled);
  /// Makes the widget checkable and checks it.
  void check();
  /// Makes the widget checkable and unchecks it.
  void uncheck();
  /// Checks the widget when true, else unchecks it.
  void setCheck(bool val = true);
  /// Whether the widget has the keyboard focus; false without a handle.
  bool hasFocus();
  /// Gives the widget the keyboard focus.
  void setFocus();
  /// Whether the widget is visible; false without a handle.
  bool shown();

  /// Sets the widget's text; TAB-separated parts 1 and 2 become its tool tip and status-bar text.
  void setValue(const std::string& text);
  /// Sets the widget's integer value.
  void setValue(int num);
  /// Sets the widget's number.
  void setValue(double num);
  /// Sets the text unless the user is editing the widget (it has the focus).
  void updateValue(const std::string& text);
  /// Sets the integer value unless the widget has the focus.
  void updateValue(int num);
  /// Sets the number unless the widget has the focus.
  void updateValue(double num);
  /// The widget's text; empty when not answered.
  std::string getValueText();
  /// The widget's integer value; -1 when not answered.
  int getValueInt() const;
  /// The widget's number; -1.0 when not answered.
  double getValueDouble();

  /// Sets the widget's minimum size in pixels.
  void setMinimumSize(int minWidth, int minHeight);
  /// Writes the widget's minimum size; 0 and 0 when not answered.
  void getMinimumSize(int& minWidth, int& minHeight);
  /// Sets the widget's maximum size in pixels.
  void setMaximumSize(int maxWidth, int maxHeight);
  /// Writes the widget's maximum size; 0 and 0 when not answered.
  void getMaximumSize(int& maxWidth, int& maxHeight);
  /// Sets the widget's style sheet (UTF-8).
  void setStyleSheet(const std::string& newStyleSheet);
  /// The widget's style sheet; empty when not answered.
  std::string getStyleSheet();
  /// Gives the widget its own mouse cursor of the shape, replacing an earlier one.
  void beginCursorOverride(ZADezuri::PICursorShape_t shape);
  /// Removes the widget's own mouse cursor.
  void endCursorOverride();

  /// The layout block that create requests copy.
  const PI_VISUAL_OPTIONS& layout() const { return *layout_; }

protected:
  /// Copies the layout block into a create request's options.
  void copyLayoutInto(PI_DATA_BASE_CLASS& record) const;
  /// Keeps a create request's answer as the handle, recorded as made inside parentHandle.
  void adoptObject(void* object, void* parentHandle);
  /// Sends a create request and keeps its answer as the handle, made inside parentHandle.
  template <typename Record>
  void sendCreate(PIServerFunctions_t code, Record& record, void* parentHandle)
  {
    adoptObject(handle(code, &record), parentHandle);
  }
  /// Sends a create request with the parent's handle and the layout block; false (nothing sent) for a null or gone parent.
  template <typename Record>
  bool createIn(const PIObject* parent, PIServerFunctions_t code, Record& record)
  {
    if (!mayCreateIn(parent))
      return false;
    record.pointer = parent->getObject();
    copyLayoutInto(record);
    sendCreate(code, record, record.pointer);
    return true;
  }
  /// Whether a widget may be made in the parent: not null and not gone; writes a warning when not.
  static bool mayCreateIn(const PIObject* parent);
  /// Names this proxy to the host as the object behind its handle, so that call-backs can name it.
  void mapClassInstance();
  /// Makes a control that takes an int and a call-back in parent and names it to the host; nothing for a null parent.
  void createControl(PIServerFunctions_t code, const PIObject* parent, int argument, FunctorTwoParams__* callbackFunc);
  /// Sends a spinner's or slider's range: the minimum travels as its address, the maximum as the int.
  void sendRange(PIServerFunctions_t code, int minValue, int maxValue);
  /// Whether the handle may be addressed: not null and its host object still there.
  bool isUsable() const;
  /// Whether the handle is gone with its container (with a warning); a null handle is not gone.
  bool isGone() const;

private:
  void sendBool(int code, bool value);
  void getSize(int selector, int& width, int& height);

  std::unique_ptr<PI_VISUAL_OPTIONS> layout_;
};

/// Sends the mapping request that names proxy as the object behind objectHandle.
void mapClassInstance(void* objectHandle, PIObject* proxy);
/// The handle of a proxy, or null for a null proxy.
void* handleOf(const PIObject* proxy);

}
