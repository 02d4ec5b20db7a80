#pragma once

#include <cstdint>
#include <string>

namespace OthLib
{

/// The message identification set (MSGID) that opens every OTH-Gold message, with the message
/// number (MSN) counter that numbers outgoing messages. Fields are kept as the text they had in
/// the message. `unpack` changes only the text `msn`; `setMonth` only the counter. A plain value.
class OTHMsgID
{
public:
  /// All texts empty, counter 0.
  OTHMsgID() = default;

  /// Reads "MSGID/" and at least four non-empty fields (three more after the first required ones may
  /// follow). Returns 0, or 1 for any failure; fields stored before a failure stay.
  int unpack(const std::string& text);
  /// "MSGID/" and the seven fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// Advances the counter (9999, or a counter outside 0 to 9998, is followed by 1) and writes it as four digits into `msn`.
  void incrementMSN();
  /// Sets `month` from a time in seconds since 1 January 00:00 of `year` (a calendar year) and restarts the
  /// counter at 1 when the month changes; any failure sets "JAN".
  void setMonth(double seconds, int year);

  std::string command;      ///< field 1
  std::string messageType;  ///< field 2: "XCTC" or "GOLD" in composed messages
  int32_t msnCounter = 0;   ///< counter of outgoing messages; never read from or written to the set
  std::string msn;          ///< field 3: the message number as written
  std::string month;        ///< field 4: three-letter month
  std::string optional1;    ///< field 5
  std::string optional2;    ///< field 6
  std::string optional3;    ///< field 7
};

}
