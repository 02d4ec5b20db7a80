#pragma once

#include <QObject>
#include <QWidget>
#include "qttoolkit/widgets/DockWidget.h"

// The Qt objects behind the handles that the user-interface calls of the plug-ins pass.

namespace PIServer
{

/// The object of the handle as a T; null when it is none or of another class.
template <typename T>
T* as(void* handle)
{
  return qobject_cast<T*>(static_cast<QObject*>(handle));
}

/// The widget of the handle; null when it is none.
inline QWidget* widgetOf(void* handle)
{
  auto* object = static_cast<QObject*>(handle);
  return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

/// The dialog window of a dialog handle; null when the handle is no dialog's content.
inline kelQt::DockWidget* dialogWindowOf(void* handle)
{
  QWidget* widget = widgetOf(handle);
  return widget ? qobject_cast<kelQt::DockWidget*>(widget->parentWidget()) : nullptr;
}

}
