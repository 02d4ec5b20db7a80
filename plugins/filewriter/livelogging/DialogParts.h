#pragma once

#include <memory>
#include <utility>
#include <vector>
#include "pluginapi/PIWindow.h"

namespace FileWriterLib
{

/// The padding, in pixels, around and between the widgets of the live-logging dialogs.
inline constexpr int PAD = 2;

/// The widget proxies of a live-logging dialog, made in layout order and kept until the dialog goes; they go
/// in the reverse order, each before the container it is in.
class DialogParts
{
public:
  DialogParts() = default;
  ~DialogParts()
  {
    while (!parts_.empty())
      parts_.pop_back();
  }
  DialogParts(const DialogParts&) = delete;
  DialogParts& operator=(const DialogParts&) = delete;

  /// Makes a proxy of the kind with the arguments and keeps it; the proxy, owned here.
  template <typename Widget, typename... Arguments>
  Widget* add(Arguments&&... arguments)
  {
    auto widget = std::make_unique<Widget>(std::forward<Arguments>(arguments)...);
    Widget* made = widget.get();
    parts_.push_back(std::move(widget));
    return made;
  }

private:
  std::vector<std::unique_ptr<PIGUI::PIWindow>> parts_;
};

}
