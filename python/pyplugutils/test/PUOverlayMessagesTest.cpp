/*
 * Checks that pending overlay messages survive a transfer that cannot make the table and are
 * written once by a later one.
 */
#include <gtest/gtest.h>
#include "pluginapi/DOVeriDataTables.h"
#include "python/pyplugutils/PUOverlayMessages.h"
#include "testing/PluginDataHost.h"
#include "utils/datatables/CountRowsFunctor.h"

namespace
{

/// The number of rows of the scenario's overlay message table; -1 when it has none.
int overlayRows()
{
  DataTableId_t table = -1;
  if (DOVeri::findDataTable(0, PUOverlayMessages::OVERLAY_MSG_DATA_TABLE_NAME, &table) == 0)
    return -1;
  CountRowsFunctor rows(nullptr);
  DOVeri::forEachDataTableRow(table, -1.0, -1.0, &rows);
  return static_cast<int>(rows.rowCount());
}

TEST(PUOverlayMessagesTest, WithoutATableTheRowsWaitForTheNextTransfer)
{
  kelTest::PluginDataHost host;
  PUOverlayMessages::OverlayMessageManager messages;
  host.scenario.mode = 0;
  // Mode 0 means no scenario, hence the answer 1.
  EXPECT_EQ(messages.createOverlayDataTable(), 1);
  messages.addMessage("s", "c", "m", 1.0);
  messages.transferMessages();
  host.scenario.mode = 1;
  // The failed transfer made no table, which the helper reports as -1 rather than 0 rows.
  EXPECT_EQ(overlayRows(), -1);
  messages.transferMessages();
  EXPECT_EQ(overlayRows(), 1);
  // Nothing is pending any more, so the count stays at 1.
  messages.transferMessages();
  EXPECT_EQ(overlayRows(), 1);
}

}
