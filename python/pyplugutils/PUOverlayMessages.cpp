/*
 * Gathers messages in memory by time and moves them in batches to a data table of the scenario.
 * addMessage fills pending_, and transferMessages finds or makes the table, writes one row per
 * time and empties pending_. The table is looked up by name at each transfer, so tableId_ is just
 * the latest answer and a table removed in between is made anew.
 */
#include "python/pyplugutils/PUOverlayMessages.h"

#include <iostream>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTableCreateHelper.h"
#include "pluginapi/ZADezuriActions.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace PUOverlayMessages
{

const char* const OVERLAY_MSG_DELIM = ".;.";
const char* const OVERLAY_MSG_DATA_TABLE_NAME = "Overlay Messages";

namespace
{

/// The action that loads the rows written.
const char LOAD_ACTION[] = "Load Overlay Messages";

// These indexes must match the order in which createOverlayDataTable adds the columns, since cells
// are placed by index.
enum Column : uint64_t
{
  SENDER = 0,
  CHANNEL = 1,
  MESSAGE = 2
};

}

// All three fields grow together, so the n-th pieces belong to one message as long as no text
// contains the separator. Senders "a" and "b" at one time give "a.;.b".
void OverlayMessageManager::OverlayMessageRow::appendMsg(const std::string& newSender, const std::string& newChannel,
                                                         const std::string& newMessage)
{
  sender += OVERLAY_MSG_DELIM + newSender;
  channel += OVERLAY_MSG_DELIM + newChannel;
  message += OVERLAY_MSG_DELIM + newMessage;
}

void OverlayMessageManager::addMessage(const std::string& sender, const std::string& chan, const std::string& msg,
                                       double time)
{
  // Times are matched exactly: 1.0 and 1.001 make two rows.
  const auto row = pending_.find(time);
  if (row != pending_.end())
    row->second.appendMsg(sender, chan, msg);
  else
    pending_.emplace(time, OverlayMessageRow{sender, chan, msg});
}

void OverlayMessageManager::transferMessages()
{
  // Without a table the rows wait for the next transfer, which tries to make it again.
  if (DOVeri::findDataTable(0, OVERLAY_MSG_DATA_TABLE_NAME, &tableId_) == 0 && createOverlayDataTable() != 0)
    return;
  // This test follows the table step, so a transfer with nothing pending still makes a lacking
  // table.
  if (pending_.empty())
    return;
  // The map is ordered by time, so rows are written from the earliest to the latest.
  for (const auto& entry : pending_)
  {
    DataTableRowT row;
    row.time = entry.first;
    row.addCell(SENDER, new DataTableCellTyped<std::string>(entry.second.sender));
    row.addCell(CHANNEL, new DataTableCellTyped<std::string>(entry.second.channel));
    row.addCell(MESSAGE, new DataTableCellTyped<std::string>(entry.second.message));
    DOVeri::addDataTableRow(tableId_, &row);
  }
  pending_.clear();
  // In other clock modes the rows are written all the same, but the action is not run.
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  if ((mode == DOVeri::PI_CLOCKMODE_FREEWHEEL || mode == DOVeri::PI_CLOCKMODE_SIMULATION) &&
      ZADezuri::doesActionExist(LOAD_ACTION))
    ZADezuri::executeAction(LOAD_ACTION);
}

int OverlayMessageManager::createOverlayDataTable()
{
  // Answers 1 and leaves tableId_ as it was. Either nonzero answer makes transferMessages return
  // with its rows still pending.
  if (!DOVeri::isScenarioInitialized())
    return 1;
  DOVeri::DOVeriTableCreateHelper table(OVERLAY_MSG_DATA_TABLE_NAME);
  table.addColumn("Sender", UTILS::VT_STRING, UTILS::CU_UNKNOWN);
  table.addColumn("Channel", UTILS::VT_STRING, UTILS::CU_UNKNOWN);
  table.addColumn("Message", UTILS::VT_STRING, UTILS::CU_UNKNOWN);
  try
  {
    tableId_ = table.create(0);
  }
  catch (const DOVeri::DOVeriTableCreateHelper::CreateException&)
  {
    std::cerr << "createOverlayDataTable EXC caught:  Unable to create data table" << std::endl;
    tableId_ = -1;
    return -1;
  }
  return 0;
}

void OverlayMessageManager::removeOverlayDataTable()
{
  pending_.clear();
  DOVeri::removeDataTable(tableId_);
  tableId_ = -1;
}

void OverlayMessageManager::clearMessages()
{
  pending_.clear();
}

}
