/*
 * Supplies set lines whose check digits agree with their digits, and joins them into message
 * texts. In POS, 061230 sums to 12, giving the 2 after Z.
 */
#pragma once

#include <string>
#include <vector>

namespace othTest
{

// Accepted set lines of the message tests.
inline const std::string MSGID = "MSGID/XCTC/GOLD/0042/MAR";
// Eleven fields, the fewest a contact is accepted with; CTC2 has seventeen.
inline const std::string CTC = "CTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND";
inline const std::string CTC2 = "CTC/T002/CALL2/F3/SUB/F5/F6/F7/SC2/F9/F10/HOSTILE/F12/TRK/F14/F15/F16/F17";
inline const std::string POS = "POS/061230Z2/JAN/4012N7/07000W7";
inline const std::string XPOS = "XPOS/01010101.2Z6/JAN24/LL:403000.00N7-0701500.00W3";
inline const std::string OVLY = "OVLY/A/B/C/D/E";
inline const std::string ARC = "ARC/0/A/0/A/1/2/3";
inline const std::string ENDAT = "ENDAT";

/// The lines joined by "\n", as one message text.
inline std::string messageText(const std::vector<std::string>& lines)
{
  std::string text;
  // The separator depends on the text so far, so empty strings at the front of the list add no
  // newline.
  for (const std::string& line : lines)
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

}
