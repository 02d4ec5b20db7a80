#pragma once

#include <QVariant>
#include <QWidget>

namespace Orvane { namespace BookmarkEvents {

/// The editor frame that an event built on the widget, from the widget's property "ui"; null when
/// the widget is null or carries no frame of that type.
template <typename Frame>
Frame* frameOf(const QWidget* widget)
{
  return widget ? widget->property("ui").value<Frame*>() : nullptr;
}

} }
