#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/oth/OTHEndData.h"
#include "plugins/filereader/oth/OTHMsgID.h"

class SockIO;

namespace OthLib
{

class ContactMsgData;
class OverlayMsgData;

/// One OTH-Gold message: its MSGID and ENDAT sets, its contacts (each a CTC set with its position,
/// expanded-position, remarks and radar data sets) and its overlays (each an OVLY set with its drawn
/// elements). Built on the heap, filled by one parseMessage and then read; it owns and deletes the
/// whole tree. The same message composes position and delete messages for a network peer, which
/// advances its message number. Never copied; used by one thread at a time.
class OTHMessage
{
public:
  /// An empty message: not valid, no contacts or overlays, default MSGID and ENDAT sets.
  OTHMessage();
  OTHMessage(const OTHMessage&) = delete;
  OTHMessage& operator=(const OTHMessage&) = delete;
  ~OTHMessage();

  /// Parses a message text whose lines are separated by "\n" (empty lines dropped).
  int parseMessage(const std::string& text);
  /// Fills the message from its lines; a line that begins with "/" goes on with the line before it, whose
  /// last character is dropped. Returns 1 as soon as a recognised set fails ("Error in processing " and the
  /// set name on the standard error stream), else 0; `valid` then tells whether the message is complete.
  int parseMessage(const std::vector<std::string>& lines);

  /// The MSGID set, every contact's CTC set and its XPOS sets (expanded) or POS sets, and "ENDAT"; advances
  /// the message number and sets the message type "XCTC" or "GOLD". With `verbose` the text goes to the
  /// standard output as well.
  std::string createPositionMessage(bool expanded, bool verbose);
  /// The MSGID set, one line "DEL/" contact id "/" command "/" field 17 per contact, and "ENDAT"; advances the
  /// message number, sets the message type and the month of `seconds` after the start of `referenceYear`.
  std::string createDeleteMessage(double seconds, int referenceYear, bool expanded, bool verbose);
  /// Writes the text to the socket once it is ready to send; −1 without a usable socket, else the
  /// socket's send result. Blocks until the socket is ready.
  static int transmitMessage(SockIO* socket, const std::string& text);

  bool valid = false;                     ///< MSGID and ENDAT read, and a contact with a position or an overlay
  OTHMsgID msgId;                         ///< the MSGID set
  std::vector<std::unique_ptr<ContactMsgData>> contacts;  ///< one record per accepted CTC set
  std::vector<std::unique_ptr<OverlayMsgData>> overlays;  ///< one record per accepted OVLY set
  OTHEndData endData;                     ///< the ENDAT set

private:
  /// Advances the message number and sets the message type; the first lines of both compositions.
  void startComposition_(bool expanded);
  /// Closes a composed message and writes it to the standard output with `verbose`.
  static std::string finishComposition_(std::string text, bool verbose);
};

}
