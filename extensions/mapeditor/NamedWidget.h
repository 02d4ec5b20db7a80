#pragma once

#include <QLatin1String>

namespace Orvane { namespace MapEditor {

/// `widget` with its object name set to `name`, for building a form in one expression per widget.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
  widget->setObjectName(QLatin1String(name));
  return widget;
}

} }
