/*
 * Checks the requests that context menu client calls send and the results they hand back. Table
 * rows pair a call with its expected integers, strings and pointers, plus the result expected
 * without and with a host answer, and the shared CatchAllCall suite runs them. A separate test
 * passes an icon proxy and inspects the recorded pointers.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "pluginapi/PIIcon.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

constexpr PIServerFunctions_t CONTEXTMENU = PI_SERVERFUNC_ORVANE_CONTEXTMENU;

class NullMenuCallback : public ContextMenuCallbackV3
{
public:
  void menuRequested(WhatWasClicked, DOVeri::UniqueID_t, ContextMenu*) override {}
  void menuRequested(WhatWasClicked, const std::vector<DOVeri::UniqueID_t>&, const std::map<std::string, std::string>&,
    ContextMenu*) override
  {
  }
  void menuRequested(const std::string&, ContextMenuData*, ContextMenu*) override {}
};

NullMenuCallback callback;
NullCallback chosen;
// Made-up addresses that are only passed along and compared. No menu exists behind them, so
// nothing here may dereference them.
ContextMenu* const MENU = reinterpret_cast<ContextMenu*>(0x1000);
ContextMenu* const SUB_MENU = reinterpret_cast<ContextMenu*>(0x2000);

/// A status call of code 440: unanswered 1, answered 0.
CatchAllCase menuStatus(const char* name, std::function<int()> call, std::vector<int32_t> ints,
  std::vector<std::string> strings, std::vector<void*> pointers)
{
  // The status lives in ints[1]: the request carries 1 there, which the call returns if nobody
  // answers, and the host overwrites it with 0. In {2, 1, 30, 1} that is the second number; the 30
  // and the enabled flag follow it.
  return {name, resultOf(call), CONTEXTMENU, std::move(ints), {}, std::move(strings), std::move(pointers),
    writesInt(1, 0), "1", "0"};
}

// Callback pointers are cast to their base class before they become void*, because a base
// subobject may have another address than the whole object. The submenu row has no status: its
// result returns in pointers[0], preset to null, which moves the parent menu to pointers[1].
const CatchAllCase CONTEXTMENU_CALLS[] = {
  menuStatus("registerContextMenuCallback", [] { return registerContextMenuCallback(&callback); }, {0, 1}, {},
    {static_cast<ContextMenuCallback*>(&callback)}),
  menuStatus("removeContextMenuCallback", [] { return removeContextMenuCallback(&callback); }, {1, 1}, {},
    {static_cast<ContextMenuCallback*>(&callback)}),
  menuStatus("addContextMenuItemWithoutIconIsEnabled",
    [] { return addContextMenuItem(MENU, "Centre", &chosen, 30); }, {2, 1, 30, 1}, {"Centre"},
    {MENU, static_cast<FunctorTwoParams__*>(&chosen), nullptr}),
  menuStatus("addContextMenuItemDisabled",
    [] { return addContextMenuItem(MENU, "Centre", &chosen, 30, nullptr, false); }, {2, 1, 30, 0}, {"Centre"},
    {MENU, static_cast<FunctorTwoParams__*>(&chosen), nullptr}),
  menuStatus("addContextMenuSeparator", [] { return addContextMenuSeparator(MENU, 40); }, {3, 1, 40}, {}, {MENU}),
  {"addContextMenuSubMenu", resultOf([] { return static_cast<void*>(addContextMenuSubMenu(MENU, "More", 50)); }),
   CONTEXTMENU, {4, 50}, {}, {"More"}, {nullptr, MENU}, [](PI_DATA_CATCHALL& record) { record.pointers[0] = SUB_MENU; },
   shown<void*>(nullptr), shown<void*>(SUB_MENU)},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEContextMenu, CatchAllCall, testing::ValuesIn(CONTEXTMENU_CALLS),
                         rowName<CatchAllCase>);

TEST(ContextMenuItem, SendsTheIconsHostHandleRatherThanTheProxy)
{
  RecordingHost host;
  PIGUI::PIIcon icon;
  // Ownership is switched off before the handle is set, since 0x3000 is no real object to release.
  icon.setOwnsObject(false);
  void* const iconHandle = reinterpret_cast<void*>(0x3000);
  icon.setObject(iconHandle);
  addContextMenuItem(MENU, "Centre", &chosen, 30, &icon);
  const std::vector<RecordedRequest> sent = host.callsOf(CONTEXTMENU);
  ASSERT_EQ(1u, sent.size());
  ASSERT_EQ(3u, sent[0].pointers.size());
  EXPECT_EQ(iconHandle, sent[0].pointers[2]);
}

}
