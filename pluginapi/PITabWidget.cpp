#include "pluginapi/PITabWidget.h"

#include <utility>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/PIIcon.h"

namespace PIGUI
{

namespace
{

enum TabWidgetSelector
{
  TAB_CREATE = 0,
  TAB_NUM_TABS = 1,
  TAB_CURRENT = 2,
  TAB_SET_CURRENT = 3,
  TAB_SET_ICON = 4,
  TAB_TEXT = 5,
  TAB_SET_TEXT = 6,
  TAB_ADD = 7,
  TAB_INSERT = 8,
  TAB_REMOVE = 9
};

}

PIVerticalFrame* PIVertFrameFactoryImpl::newVerticalFrame(void* handle, bool owns) const
{
  auto* page = new PIVertFrameWrapper;
  page->setObject(handle);
  page->setOwnsObject(owns);
  return page;
}

PITabWidget::PITabWidget(PICanvas* parent, int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PIWindow(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
  if (!mayCreateIn(parent))
    return;
  PIBase::CatchAllRequest request(PI_SERVERFUNC_TABWIDGET);
  request.ints({TAB_CREATE}).pointers({nullptr, parent->getObject(), const_cast<PI_VISUAL_OPTIONS*>(&layout())});
  adoptObject(request.send().pointers[0], parent->getObject());
}

int PITabWidget::askInt(int selector, int preset)
{
  if (isGone())
    return preset;
  return PIBase::CatchAllRequest(PI_SERVERFUNC_TABWIDGET).ints({selector, preset}).pointers({getObject()}).send().ints[1];
}

void PITabWidget::sendIndexed(int selector, int index, std::vector<std::string> strings)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_TABWIDGET)
      .ints({selector, index})
      .pointers({getObject()})
      .strings(std::move(strings))
      .send();
}

int PITabWidget::numTabs()
{
  return askInt(TAB_NUM_TABS, 0);
}

int PITabWidget::current()
{
  return askInt(TAB_CURRENT, -1);
}

void PITabWidget::setCurrent(int newIndex)
{
  sendIndexed(TAB_SET_CURRENT, newIndex, {});
}

void PITabWidget::setTabIcon(int index, PIIcon* icon)
{
  if (!isGone())
    PIBase::CatchAllRequest(PI_SERVERFUNC_TABWIDGET)
      .ints({TAB_SET_ICON, index})
      .pointers({getObject(), handleOf(icon)})
      .send();
}

std::string PITabWidget::tabText(int index)
{
  if (isGone())
    return std::string();
  return PIBase::CatchAllRequest(PI_SERVERFUNC_TABWIDGET)
    .ints({TAB_TEXT, index})
    .pointers({getObject()})
    .strings({std::string()})
    .send()
    .strings[0];
}

void PITabWidget::setTabText(int index, const std::string& label)
{
  sendIndexed(TAB_SET_TEXT, index, {label});
}

PICanvas* PITabWidget::addTab(const std::string& label)
{
  return makePage(TAB_ADD, 0, label);
}

PICanvas* PITabWidget::insertTab(int index, const std::string& label)
{
  return makePage(TAB_INSERT, index, label);
}

PICanvas* PITabWidget::makePage(int selector, int index, const std::string& label)
{
  if (isGone())
    return nullptr;
  // The host calls the factory while it serves the request, so it lives on this stack for the call.
  PIVertFrameFactoryImpl factory;
  PIBase::CatchAllRequest request(PI_SERVERFUNC_TABWIDGET);
  if (selector == TAB_ADD)
    request.ints({selector});
  else
    request.ints({selector, index});
  void* const made = request.pointers({getObject(), nullptr, &factory}).strings({label}).send().pointers[1];
  auto* page = static_cast<PIVerticalFrame*>(made);
  if (page)
    PIHandleRegistry::addChild(page->getObject(), getObject());
  return page;
}

void PITabWidget::removeTab(int index)
{
  sendIndexed(TAB_REMOVE, index, {});
}

}
