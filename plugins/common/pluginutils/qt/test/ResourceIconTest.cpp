// A menu item's icon from the PNG bytes of a Qt resource, through the host's icon requests; a resource
// that cannot be opened sends nothing and leaves the item without an icon.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/PIIcon.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/common/pluginutils/qt/ResourceIcon.h"

namespace
{

TEST(ResourceIconTest, LoadsTheResourcesPngBytesIntoTheItemOrLeavesItWithoutAnIcon)
{
  const struct
  {
    const char* resource;
    bool icon;
  } cases[] = {{":/QtEntityTreeModel/images/platform.png", true}, {":/QtEntityTreeModel/images/missing.png", false},
               {"", false}};
  for (const auto& [resource, icon] : cases)
  {
    SCOPED_TRACE(resource);
    // A new host for each case, so that no recorded request carries over to the next.
    PITest::RecordingHost host;
    std::string signature;
    int hostIcon = 0;
    host.answer(PI_SERVERFUNC_OBJECT_SETICON, PIGUI::PI_ICON_LOAD_PNG, [&](PI_DATA_CATCHALL& record) -> void* {
      // The PNG signature is eight bytes long. The length is given because image bytes do not end
      // at a zero.
      signature.assign(static_cast<const char*>(record.pointers.at(0)), 8);
      // The address stands for the loaded icon; the request that attaches the icon must hand the
      // same pointer back.
      return &hostIcon;
    });
    PIGUI::PIMenuItem item(nullptr, "Item");
    // Drops whatever making the item has sent, so that the checks below see only the requests of
    // setMenuItemIcon.
    host.clearRequests();
    PluginUtils::setMenuItemIcon(item, resource);
    if (!icon)
    {
      // Not even a load request may go out when the resource cannot be opened.
      EXPECT_TRUE(host.calls().empty());
      continue;
    }
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n"), signature);
    const std::vector<PITest::RecordedRequest> loads = host.callsOf(PI_SERVERFUNC_OBJECT_SETICON, PIGUI::PI_ICON_LOAD_PNG);
    ASSERT_EQ(1u, loads.size());
    EXPECT_EQ((std::vector<int32_t>{PIGUI::PI_ICON_LOAD_PNG, 0}), loads[0].ints) << "no alpha guessing";
    const std::vector<PITest::RecordedRequest> attached =
      host.callsOf(PI_SERVERFUNC_OBJECT_SETICON, PIGUI::PI_ICON_MENU_ITEM);
    ASSERT_EQ(1u, attached.size());
    ASSERT_EQ(2u, attached[0].pointers.size());
    // The second pointer is the icon that the load request returned.
    EXPECT_EQ(static_cast<void*>(&hostIcon), attached[0].pointers[1]);
  }
}

}
