#pragma once

#include <string>
#include <vector>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

class PIIcon;

/// Makes the proxy of a page that the host built; the host calls it while it adds a tab.
class PIVerticalFrameFactory
{
public:
  virtual ~PIVerticalFrameFactory() = default;
  /// A new proxy of the host page with the handle and owns flag given.
  virtual PIVerticalFrame* newVerticalFrame(void* handle, bool owns) const = 0;
};

/// The proxy of a tab page: a column frame that the host built, owned by the plug-in.
class PIVertFrameWrapper : public PIVerticalFrame
{
};

/// Makes tab page proxies with the default layout; sends nothing to the host.
class PIVertFrameFactoryImpl : public PIVerticalFrameFactory
{
public:
  PIVerticalFrame* newVerticalFrame(void* handle, bool owns) const override;
};

/**
 * A tab widget whose pages the host builds. Each new page comes back as a
 * page proxy that belongs to the plug-in and in which children stand in one
 * column. Its integer value is the current tab's index.
 */
class PITabWidget : public PIWindow
{
public:
  /// Makes the tab widget without pages in parent (spacings always 2); a null parent makes nothing.
  explicit PITabWidget(PICanvas* parent, int flags = PI_FRAME_THICK, int width = 0, int height = 0,
                       int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                       int pb = PI_DEFAULT_PAD);

  /// The number of tabs; 0 when not answered.
  int numTabs();
  /// The index of the current tab; -1 when there is none or not answered.
  int current();
  /// Makes the tab with the index current.
  void setCurrent(int newIndex);
  /// Sets the tab's icon (none for null).
  void setTabIcon(int index, PIIcon* icon);
  /// The tab's label; empty when not answered.
  std::string tabText(int index);
  /// Sets the tab's label.
  void setTabText(int index, const std::string& label);
  /// Appends a page labelled label; its proxy, or null when no page was made.
  PICanvas* addTab(const std::string& label);
  /// Inserts a page labelled label at the index; its proxy, or null when no page was made.
  PICanvas* insertTab(int index, const std::string& label);
  /// Removes the tab from the widget; the page and its proxy stay.
  void removeTab(int index);

private:
  PICanvas* makePage(int selector, int index, const std::string& label);
  int askInt(int selector, int preset);
  void sendIndexed(int selector, int index, std::vector<std::string> strings);
};

}
