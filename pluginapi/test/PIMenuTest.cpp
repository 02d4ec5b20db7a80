#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIIcon.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

char g_menu;

class MenuTest : public WidgetTest
{
protected:
  MenuTest()
  {
    menu_.setObject(&g_menu);
    menu_.setOwnsObject(false);
    icon_.setObject(&g_icon);
    icon_.setOwnsObject(false);
    for (PIServerFunctions_t code : {PI_SERVERFUNC_MENU_ADDMENU, PI_SERVERFUNC_MENU_ADDMENUITEM,
                                     PI_SERVERFUNC_MENU_ADDTOOLBUTTON, PI_SERVERFUNC_MENU_ADDSEPARATOR})
      makesHandles(code);
    host_.clearRequests();
  }

  /// Checks that the last two requests created the proxy and then named it.
  void expectCreatedAndNamed(const PIObject& proxy, PIServerFunctions_t code)
  {
    EXPECT_EQ((std::vector<int>{code, MAP}), codes());
    ASSERT_NE(nullptr, proxy.getObject());
    const RecordedRequest mapping = host_.lastCall();
    EXPECT_EQ(proxy.getObject(), mapping.pointer);
    EXPECT_EQ(&proxy, mapping.pointer2);
  }

  PIMenu menu_;
  PIIcon icon_;
};

TEST_F(MenuTest, MenusGoIntoTheirParentOrThePluginMenu)
{
  PIMenu top("Tools");
  expectCreatedAndNamed(top, PI_SERVERFUNC_MENU_ADDMENU);
  RecordedRequest create = callsOf(PI_SERVERFUNC_MENU_ADDMENU)[0];
  EXPECT_EQ(nullptr, create.pointer);
  EXPECT_EQ("Tools", create.text);
  EXPECT_TRUE(sameLayout(layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), create.options));

  host_.clearRequests();
  PIMenu sub("More", &menu_);
  expectCreatedAndNamed(sub, PI_SERVERFUNC_MENU_ADDMENU);
  EXPECT_EQ(&g_menu, callsOf(PI_SERVERFUNC_MENU_ADDMENU)[0].pointer);
}

TEST_F(MenuTest, MenuItemsCarryMenuTextAndCallBack)
{
  PIMenuItem item(&menu_, "Open\t\tOpens a file", &g_noCallback);
  expectCreatedAndNamed(item, PI_SERVERFUNC_MENU_ADDMENUITEM);
  const RecordedRequest create = callsOf(PI_SERVERFUNC_MENU_ADDMENUITEM)[0];
  EXPECT_EQ(&g_menu, create.pointer);
  EXPECT_EQ("Open\t\tOpens a file", create.text);
  EXPECT_EQ(&g_noCallback, create.function);

  host_.clearRequests();
  PIMenuItem inPluginMenu(nullptr, "Plain");
  expectCreatedAndNamed(inPluginMenu, PI_SERVERFUNC_MENU_ADDMENUITEM);
  EXPECT_EQ(nullptr, host_.calls()[0].pointer);
  EXPECT_EQ(nullptr, host_.calls()[0].function);
}

TEST_F(MenuTest, ToolbarButtonsCarryIconTextAndCallBack)
{
  PIToolbarButton button("Snap\tshot", &icon_, &g_noCallback);
  expectCreatedAndNamed(button, PI_SERVERFUNC_MENU_ADDTOOLBUTTON);
  const RecordedRequest create = callsOf(PI_SERVERFUNC_MENU_ADDTOOLBUTTON)[0];
  EXPECT_EQ(&g_icon, create.pointer);
  EXPECT_EQ("Snap\tshot", create.text);
  EXPECT_EQ(&g_noCallback, create.function);

  host_.clearRequests();
  PIToolbarButton withoutIcon("Text", nullptr);
  EXPECT_EQ(nullptr, callsOf(PI_SERVERFUNC_MENU_ADDTOOLBUTTON)[0].pointer);
}

TEST_F(MenuTest, SeparatorsPassTheMenuHandleItselfAndAreNotNamed)
{
  PIMenuSeparator separator(&menu_);
  EXPECT_EQ(std::vector<int>{PI_SERVERFUNC_MENU_ADDSEPARATOR}, codes());
  EXPECT_EQ(&g_menu, host_.lastCall().record);
  EXPECT_NE(nullptr, separator.getObject());

  host_.clearRequests();
  PIMenuSeparator withoutMenu(nullptr);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(nullptr, withoutMenu.getObject());
}

TEST_F(MenuTest, UnprocessedCreationsLeaveNullHandlesAndAreStillNamed)
{
  host_.clearAnswers();
  PIMenu menu("Tools");
  PIMenuItem item(&menu, "Item");
  PIToolbarButton button("Button", nullptr);
  PIPopup popup;
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_MENU_ADDMENU, MAP, PI_SERVERFUNC_MENU_ADDMENUITEM, MAP,
                              PI_SERVERFUNC_MENU_ADDTOOLBUTTON, MAP, PI_SERVERFUNC_MENU_POPUP, MAP}),
            codes());
  for (const PIObject* proxy : std::vector<const PIObject*>{&menu, &item, &button, &popup})
    EXPECT_EQ(nullptr, proxy->getObject());
}

TEST_F(MenuTest, ProxiesMadeWithoutArgumentsSendNothing)
{
  PIMenu menu;
  PIMenuSeparator separator;
  PIMenuItem item;
  PIToolbarButton button;
  EXPECT_TRUE(codes().empty());
  for (const PIWindow* proxy : std::vector<const PIWindow*>{&menu, &separator, &item, &button})
  {
    EXPECT_EQ(nullptr, proxy->getObject());
    EXPECT_TRUE(sameLayout(layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), proxy->layout()));
  }
}

TEST_F(MenuTest, PopupTakesItsHandleFromTheRecordAndExecutesWithIt)
{
  char popupHandle;
  host_.answer(PI_SERVERFUNC_MENU_POPUP, 0, [&popupHandle](PI_DATA_CATCHALL& r) -> void* {
    r.pointers[0] = &popupHandle;
    return nullptr;
  });
  PIPopup popup;
  popup.setOwnsObject(false);
  expectCreatedAndNamed(popup, PI_SERVERFUNC_MENU_POPUP);
  RecordedRequest create = callsOf(PI_SERVERFUNC_MENU_POPUP)[0];
  EXPECT_EQ(std::vector<int32_t>{0}, create.ints);
  EXPECT_EQ(std::vector<void*>{nullptr}, create.pointers);
  EXPECT_EQ(&popupHandle, popup.getObject());

  host_.clearRequests();
  popup.execute();
  popup.execute(40, 60);
  const std::vector<RecordedRequest> executes = callsOf(PI_SERVERFUNC_MENU_POPUP);
  ASSERT_EQ(2u, executes.size());
  EXPECT_EQ(std::vector<int32_t>{1}, executes[0].ints);
  EXPECT_EQ((std::vector<int32_t>{2, 40, 60}), executes[1].ints);
  for (const RecordedRequest& sent : executes)
    EXPECT_EQ(std::vector<void*>{&popupHandle}, sent.pointers);
}

TEST_F(MenuTest, MenuItemSetIconAttachesWithSelectorZero)
{
  PIMenuItem item;
  char itemHandle;
  item.setObject(&itemHandle);
  item.setOwnsObject(false);
  item.setIcon(&icon_);
  item.setIcon(nullptr);
  const std::vector<RecordedRequest> sent = callsOf(PI_SERVERFUNC_OBJECT_SETICON);
  ASSERT_EQ(2u, sent.size());
  EXPECT_EQ(std::vector<int32_t>{0}, sent[0].ints);
  EXPECT_EQ((std::vector<void*>{&itemHandle, &g_icon}), sent[0].pointers);
  EXPECT_EQ((std::vector<void*>{&itemHandle, nullptr}), sent[1].pointers);
}

TEST_F(MenuTest, ItemsGoWithTheirMenuAndAreNotDeletedAgain)
{
  auto* menu = new PIMenu("Tools");
  PIMenuItem item(menu, "Item");
  PIMenuSeparator separator(menu);
  delete menu;
  host_.clearRequests();
  item.hide();
  EXPECT_TRUE(codes().empty());
}

TEST_F(MenuTest, EveryFoxAccessorAnswersNull)
{
  PIMenuItem item;
  PIMenuSeparator separator;
  item.setObject(&g_menu);
  item.setOwnsObject(false);
  separator.setObject(&g_menu);
  separator.setOwnsObject(false);
  EXPECT_EQ(nullptr, menu_.getFoxMenuCascade());
  EXPECT_EQ(nullptr, item.getFoxMenuItem());
  EXPECT_EQ(nullptr, item.getFoxButton());
  EXPECT_EQ(nullptr, separator.getFoxMenuSeparator());
  EXPECT_EQ(4u, callsOf(PI_SERVERFUNC_ENGINE_REGISTERVERSION).size());
}

}
