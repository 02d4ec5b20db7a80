#pragma once

#include <map>
#include <string>
#include "pluginapi/DOVeriDataTables.h"

namespace PUOverlayMessages
{

/// The separator between messages that share one time.
extern const char* const OVERLAY_MSG_DELIM;
/// The scenario's data table of the messages.
extern const char* const OVERLAY_MSG_DATA_TABLE_NAME;

/**
 * Collects time-tagged messages, each with a sender, a channel and its text, and writes them in
 * batches into the scenario's data table "Overlay Messages", one row per time; after a batch in
 * free-wheel or simulation clock mode it runs the action "Load Overlay Messages", so that whoever
 * registered it loads the new rows.
 */
class OverlayMessageManager
{
public:
  /// One pending row: the messages of one time, joined by the separator field by field.
  struct OverlayMessageRow
  {
    std::string sender;
    std::string channel;
    std::string message;

    /// Appends the separator and the message's fields to the row's fields.
    void appendMsg(const std::string& newSender, const std::string& newChannel, const std::string& newMessage);
  };

  /// Adds a message to the pending row of its time.
  void addMessage(const std::string& sender, const std::string& chan, const std::string& msg, double time);
  /// Writes the pending rows to the table, making it when the scenario has none, and forgets them;
  /// when the table can be neither found nor made, the rows stay pending.
  void transferMessages();
  /// Makes the table: 0 made, 1 no scenario (nothing done), -1 refused by the host.
  int createOverlayDataTable();
  /// Forgets the pending rows and removes the table from the scenario.
  void removeOverlayDataTable();
  /// Forgets the pending rows; the table keeps its rows.
  void clearMessages();

private:
  DataTableId_t tableId_ = -1;
  std::map<double, OverlayMessageRow> pending_;
};

}
