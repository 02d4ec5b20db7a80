/*
 * Turns message lines into a tree of contact and overlay records, and composes position and delete
 * messages from the contacts. parseMessage matches each line to a set name, lets the matching
 * class unpack it and attaches the result to the contact or overlay opened last, so the order of
 * lines decides where a set belongs. One failed set ends the parse. Both compositions first
 * advance the shared msgId, so each call changes the object, and both end with a literal ENDAT
 * line. Sending is a separate step that takes the finished text.
 */
#include "plugins/filereader/oth/OTHMessage.h"

#include <iostream>
#include <memory>
#include "plugins/filereader/oth/ContactMsgData.h"
#include "plugins/filereader/oth/OTHArc.h"
#include "plugins/filereader/oth/OTHChart.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHExpandedRadarData.h"
#include "plugins/filereader/oth/OTHLine.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/OTHRemarks.h"
#include "plugins/filereader/oth/OTHText.h"
#include "plugins/filereader/oth/OverlayMsgData.h"
#include "plugins/filereader/oth/SockIO.h"

namespace OthLib
{

namespace
{

/// The sets a message is made of, in the order their names are tried against a set text.
enum class SetKind
{
  MsgId,
  EndData,
  Contact,
  Position,
  ExpandedPosition,
  Overlay,
  Arc,
  Line,
  Text,
  Chart,
  AreaAmplification,
  Remarks,
  RadarData
};

struct SetName
{
  const char* name;
  SetKind kind;
};

const SetName SET_NAMES[] = {{"MSGID", SetKind::MsgId}, {"ENDAT", SetKind::EndData}, {"CTC", SetKind::Contact},
  {"POS", SetKind::Position}, {"XPOS", SetKind::ExpandedPosition}, {"OVLY", SetKind::Overlay},
  {"ARC", SetKind::Arc}, {"LINE", SetKind::Line}, {"TEXT", SetKind::Text}, {"CHART", SetKind::Chart},
  {"AREAM", SetKind::AreaAmplification}, {"RMKS", SetKind::Remarks}, {"RADB", SetKind::RadarData}};

// Compares only the start of the text, without the "/" after the name. No name in the table begins
// another, and "XPOS/" does not match POS because the comparison starts at the first character.
const SetName* setNameOf(const std::string& text)
{
  for (const SetName& set : SET_NAMES)
    if (text.compare(0, std::char_traits<char>::length(set.name), set.name) == 0)
      return &set;
  return nullptr;
}

/// What became of a set.
enum class Outcome
{
  Accepted,
  // Lets the parse go on but, unlike Accepted, does not count as a position seen.
  Ignored,
  Failed
};

/// Reads a set into a new object and appends it to `list` of the current record; a set without a
/// current record is ignored.
template <class Record, class Set>
Outcome appendSet(Record* record, std::vector<std::unique_ptr<Set>> Record::*list, const std::string& text)
{
  auto set = std::make_unique<Set>();
  // Unpacking comes before the check for a record, so a malformed set fails the message even where
  // a readable one would be ignored.
  if (set->unpack(text) != 0)
    return Outcome::Failed;
  if (record == nullptr)
    return Outcome::Ignored;
  (record->*list).push_back(std::move(set));
  return Outcome::Accepted;
}

/// Reads a drawn element and appends it to the current overlay; without one the set fails.
template <class Drawable>
Outcome appendDrawable(OverlayMsgData* overlay, const std::string& text)
{
  auto drawable = std::make_unique<Drawable>();
  if (drawable->unpack(text) != 0 || overlay == nullptr)
    return Outcome::Failed;
  overlay->drawables.push_back(std::move(drawable));
  return Outcome::Accepted;
}

const size_t MINIMUM_LINES = 4;

}

OTHMessage::OTHMessage() = default;

// Defined here, where ContactMsgData and OverlayMsgData are complete: the header only declares
// them, and unique_ptr needs the full type to delete the records.
OTHMessage::~OTHMessage() = default;

int OTHMessage::parseMessage(const std::string& text)
{
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    if (end > start)
      lines.push_back(text.substr(start, end - start));
    // When no "\n" is left, this moves start past the size and ends the loop.
    start = end + 1;
  }
  return parseMessage(lines);
}

int OTHMessage::parseMessage(const std::vector<std::string>& lines)
{
  // Cleared first, so that the early returns, for too few lines or a failed set, leave it false.
  valid = false;
  if (lines.size() < MINIMUM_LINES)
    return 0;

  bool msgIdSeen = false;
  bool endDataSeen = false;
  bool contactSeen = false;
  bool positionSeen = false;
  bool overlaySeen = false;
  // The two pointers refer to the open records without owning them; the unique_ptrs in contacts
  // and overlays do. Growth of those vectors moves the unique_ptrs and not the records, so the
  // addresses hold.
  ContactMsgData* contact = nullptr;
  OverlayMsgData* overlay = nullptr;

  for (size_t i = 0; i < lines.size(); ++i)
  {
    // A following line that begins with "/" goes on with this one, in place of its last character.
    std::string text = lines[i];
    // "POS/a-" followed by "/b" becomes "POS/a/b". The second line is still visited on its own,
    // but it starts with "/", matches no set name and is skipped.
    if (i + 1 < lines.size() && !lines[i + 1].empty() && lines[i + 1][0] == '/')
    {
      if (!text.empty())
        text.pop_back();
      text += lines[i + 1];
    }
    const SetName* set = setNameOf(text);
    if (set == nullptr)
      continue;

    Outcome outcome = Outcome::Accepted;
    switch (set->kind)
    {
    case SetKind::MsgId:
      outcome = msgId.unpack(text) == 0 ? Outcome::Accepted : Outcome::Failed;
      msgIdSeen = msgIdSeen || outcome == Outcome::Accepted;
      break;
    case SetKind::EndData:
      outcome = endData.unpack(text) == 0 ? Outcome::Accepted : Outcome::Failed;
      endDataSeen = endDataSeen || outcome == Outcome::Accepted;
      break;
    case SetKind::Contact:
    {
      auto record = std::make_unique<ContactMsgData>();
      contact = nullptr;
      if (record->contact.unpack(text) != 0)
      {
        outcome = Outcome::Failed;
        break;
      }
      // The address is taken before the move, which leaves `record` null.
      contact = record.get();
      contacts.push_back(std::move(record));
      contactSeen = true;
      break;
    }
    case SetKind::Position:
      outcome = appendSet(contact, &ContactMsgData::positions, text);
      positionSeen = positionSeen || outcome == Outcome::Accepted;
      break;
    case SetKind::ExpandedPosition:
      outcome = appendSet(contact, &ContactMsgData::expandedPositions, text);
      positionSeen = positionSeen || outcome == Outcome::Accepted;
      break;
    case SetKind::Overlay:
    {
      // An overlay closes the open contact, so POS, XPOS, RMKS and RADB sets after it are ignored
      // until the next CTC. A CTC does not close the overlay, so an ARC or LINE after it still
      // joins that overlay.
      contact = nullptr;
      overlay = nullptr;
      auto record = std::make_unique<OverlayMsgData>();
      if (record->overlay.unpack(text) != 0)
      {
        outcome = Outcome::Failed;
        break;
      }
      overlay = record.get();
      overlays.push_back(std::move(record));
      overlaySeen = true;
      break;
    }
    case SetKind::Arc:
      outcome = appendDrawable<OTHArc>(overlay, text);
      break;
    case SetKind::Line:
      outcome = appendDrawable<OTHLine>(overlay, text);
      break;
    case SetKind::Text:
      outcome = appendDrawable<OTHText>(overlay, text);
      break;
    case SetKind::Chart:
      outcome = appendDrawable<OTHChart>(overlay, text);
      break;
    case SetKind::AreaAmplification:
    {
      OTHAreaAmplification amplification;
      // With an overlay open but no element in it yet, the amplification is read, accepted and
      // dropped.
      if (amplification.unpack(text) != 0 || overlay == nullptr)
        outcome = Outcome::Failed;
      else if (!overlay->drawables.empty())
      {
        // An amplification amends the element read last; a later one replaces it.
        OTHOverlayDrawable* last = overlay->drawables.back().get();
        last->areaAmplification = amplification;
        last->hasAreaAmplification = true;
      }
      break;
    }
    case SetKind::Remarks:
      outcome = appendSet(contact, &ContactMsgData::remarks, text);
      break;
    case SetKind::RadarData:
      outcome = appendSet(contact, &ContactMsgData::radarData, text);
      break;
    }

    if (outcome == Outcome::Failed)
    {
      std::cerr << "Error in processing " << set->name << "\n";
      return 1;
    }
  }

  // The flags cover the whole message: a contact without positions does not spoil it if another
  // contact has one.
  valid = msgIdSeen && endDataSeen && ((contactSeen && positionSeen) || overlaySeen);
  return 0;
}

void OTHMessage::startComposition_(bool expanded)
{
  // The number advances before the callers pack msgId, so the text carries the new one.
  msgId.incrementMSN();
  msgId.messageType = expanded ? "XCTC" : "GOLD";
}

std::string OTHMessage::finishComposition_(std::string text, bool verbose)
{
  text += "ENDAT\n";
  if (verbose)
    std::cout << text << "\n";
  return text;
}

std::string OTHMessage::createPositionMessage(bool expanded, bool verbose)
{
  startComposition_(expanded);
  std::string text = msgId.packToString();
  for (const std::unique_ptr<ContactMsgData>& record : contacts)
  {
    if (record == nullptr)
      continue;
    // A contact with no position of the chosen kind still gets its CTC set.
    text += record->contact.packToString();
    if (expanded)
    {
      for (const std::unique_ptr<OTHExpandedPosition>& position : record->expandedPositions)
        if (position != nullptr)
          text += position->packToString();
    }
    else
    {
      for (const std::unique_ptr<OTHPosition>& position : record->positions)
        if (position != nullptr)
          text += position->packToString();
    }
  }
  return finishComposition_(std::move(text), verbose);
}

std::string OTHMessage::createDeleteMessage(double seconds, int referenceYear, bool expanded, bool verbose)
{
  startComposition_(expanded);
  // The month has to be set before msgId is packed on the next line. `expanded` changes only the
  // message type here; the DEL lines are the same either way.
  msgId.setMonth(seconds, referenceYear);
  std::string text = msgId.packToString();
  for (const std::unique_ptr<ContactMsgData>& record : contacts)
    if (record != nullptr)
      text += "DEL/" + record->contact.contactId + "/" + msgId.command + "/" + record->contact.field17 + "\n";
  return finishComposition_(std::move(text), verbose);
}

int OTHMessage::transmitMessage(SockIO* socket, const std::string& text)
{
  if (socket == nullptr || !socket->isValid())
    return -1;
  while (!socket->readyToSend(0, 1000))
  {
  }
  // The length is passed explicitly, so no terminating null is sent.
  return socket->send(text.data(), static_cast<int>(text.size()), 0);
}

}
