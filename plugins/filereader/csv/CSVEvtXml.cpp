/*
 * Fills NTDS and attack records from an event line and appends them to the collector's lists. Both
 * adders check the token count, let _AddECP fill the common part, cut named elements out of the
 * fragment with extractXmlSection_ and read the platform items through readXmlItem_. Attacks also
 * pass each item to readXmlCalls_, which fills only fields that are still empty, so the order of
 * the items sets their precedence. A record joins its list as the last step, and a non-zero result
 * means that the line added none.
 */
#include <iostream>
#include "plugins/filereader/csv/CSVEvt.h"
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVUnits.h"
#include "utils/time/TimeString.h"

// The adders of the two kinds that carry an XML fragment in token 21: NTDS reports and attacks.
// The fragment is searched, not parsed: elements are found by their exact opening text.

namespace
{

constexpr char LAUNCH_ITEM[] = "item xsi:type=\"ns:lnch\"";
constexpr char TARGET_ITEM[] = "item xsi:type=\"ns:tgt\"";
constexpr char WEAPON_ITEM[] = "item xsi:type=\"ns:aswWeapon\"";

/// Replaces every occurrence of `from`, searching again from the start after each replacement.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
  // Because the search restarts at the beginning, `to` must not contain `from`, or the loop would
  // never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
    text.replace(at, from.size(), to);
  return text;
}

}

void CSVEvt::readXmlItem_(const std::string& section, bool withMotion, PlatData& platform) const
{
  // Angles are stored in radians, altitudes in metres and speeds in metres per second: an "alt" of
  // 100 becomes 30.48, and a "spd" of 10 about 5.14.
  platform.lat = CSVUnits::toDouble(extractXmlSection_(section, "lat")) * kelCore::DEG2RAD;
  platform.lon = CSVUnits::toDouble(extractXmlSection_(section, "lon")) * kelCore::DEG2RAD;
  platform.zTp = CSVUnits::toDouble(extractXmlSection_(section, "alt")) * CSVUnits::FEET_TO_METRES;
  // Without motion the platform's course and speed keep the values they had.
  if (withMotion)
  {
    platform.course = CSVUnits::toDouble(extractXmlSection_(section, "crs")) * kelCore::DEG2RAD;
    platform.speed = CSVUnits::toDouble(extractXmlSection_(section, "spd")) * CSVUnits::KNOTS_TO_MPS;
  }
  platform.callsign = extractXmlSection_(section, "ident");
}

void CSVEvt::readXmlCalls_(const std::string& section, AttackEvent& attack) const
{
  static const char* const sections[] = {
    "call xsi:type=\"ns:calls\"", "actual xsi:type=\"ns:calls\"", "delta xsi:type=\"ns:calls\""};
  static const char* const items[] = {"item xsi:type=\"ns:brgTotgt\"", "item xsi:type=\"ns:rngTotgt\"",
    "item xsi:type=\"ns:tgtCrs\"", "item xsi:type=\"ns:tgtSpd\""};
  // Rows follow `sections` and columns follow `items`, so the three tables must be changed
  // together. For example, fields[1][2] takes the "ns:tgtCrs" value of the "actual" section.
  std::string* const fields[3][4] = {
    {&attack.callBrg, &attack.callRng, &attack.callCrs, &attack.callSpd},
    {&attack.actualBrg, &attack.actualRng, &attack.actualCrs, &attack.actualSpd},
    {&attack.deltaBrg, &attack.deltaRng, &attack.deltaCrs, &attack.deltaSpd}};
  for (size_t s = 0; s < 3; ++s)
  {
    // The same item names are looked up in all three sections, so the text is first cut down to
    // one section; otherwise a search could find the value of another.
    const std::string calls = extractXmlSection_(section, sections[s]);
    for (size_t i = 0; i < 4; ++i)
    {
      // Precedence holds field by field: if an earlier item gave the bearing but no range, a later
      // item can still supply the range.
      if (fields[s][i]->empty())
        *fields[s][i] = extractXmlSection_(extractXmlSection_(calls, items[i]), "val");
    }
  }
}

int CSVEvt::_AddNTDS(std::vector<std::string> tokens, int dataFormat)
{
  // Index 21 is the highest one read directly here, hence at least 22 tokens.
  if (tokens.size() < 22)
  {
    std::cout << "AddNTDS size = " << tokens.size() << std::endl;
    return 1;
  }
  auto record = std::make_unique<NTDSEvent>();
  _AddECP(tokens, &record->common, dataFormat);
  const std::string& text = tokens[21];
  record->xmlText = text;
  const std::pair<std::string*, const char*> elements[] = {{&record->stamp, "stamp"},
    {&record->rptType, "rpttype"}, {&record->cntType, "cnttype"}, {&record->cls, "cls"},
    {&record->pickNo, "pickno"}, {&record->radius, "radius"}, {&record->dbrg, "dbrg"},
    {&record->width, "width"}, {&record->length, "length"}, {&record->safeTime, "safetime"},
    {&record->wType, "wtype"}, {&record->wNo, "wno"}, {&record->excSpd, "excspd"}};
  for (const auto& [field, name] : elements)
    *field = extractXmlSection_(text, name);
  const std::pair<PlatData*, const char*> items[] = {{&record->lnch, LAUNCH_ITEM}, {&record->tgt, TARGET_ITEM}};
  for (const auto& [platform, tag] : items)
  {
    const std::string section = extractXmlSection_(text, tag);
    // An item that was not found leaves its platform as constructed, instead of overwriting it
    // with values read from empty text.
    if (!section.empty())
      readXmlItem_(section, false, *platform);
  }
  // Ownership passes to the list only now; leaving the method earlier, even by an exception,
  // destroys the record and leaves the list as it was.
  ntdsEvents.push_back(std::move(record));
  return 0;
}

int CSVEvt::_AddATK(std::vector<std::string> tokens, int dataFormat)
{
  if (tokens.size() < 22)
  {
    std::cout << "AddAtk size = " << tokens.size() << std::endl;
    return 1;
  }
  auto record = std::make_unique<AttackEvent>();
  // This has to come before the update text below, which is made from the time and year in the
  // common part.
  _AddECP(tokens, &record->common, dataFormat);
  // The rename catches opening and closing tags alike, and the stored fragment keeps the new
  // spelling. The lookup of "impact-pt" below depends on it.
  const std::string text = replaceAll(tokens[21], "impact_pt", "impact-pt");
  record->xmlText = text;
  record->stamp = extractXmlSection_(text, "stamp");
  record->title = extractXmlSection_(text, "title");
  record->impactPt = extractXmlSection_(text, "impact-pt");
  record->no = extractXmlSection_(text, "no");

  const std::string displayOption = extractXmlSection_(text, "dpyop");
  if (displayOption == "ASWCLEAR")
  {
    record->displayOption = "C";
    // A cleared attack without an update time gets the event time as one, before its page id,
    // always with five decimals (trailing zeros kept).
    const size_t pageId = text.find("<pgID>");
    // Without a "<pgID>" element there is no place to insert at, and the fragment is stored
    // without an update.
    if (extractXmlSection_(text, "update").empty() && pageId != std::string::npos)
    {
      const std::string update = "<update>" +
        UTILS::printTimeString(record->common.time, record->common.year, kelCore::TIMEFORMAT_SECONDS, 5, false,
          false, UTILS::NUMERIC_BASE_DECIMAL) +
        "</update>";
      // The insertion works on a copy, so `text`, which all later lookups use, stays without the
      // added element.
      record->xmlText = std::string(text).insert(pageId, update);
    }
  }
  else if (displayOption == "ASWFINAL")
  {
    record->displayOption = "A";
  }
  else
  {
    // Both results drop the record: 2 for "ASWDPY", 3 for any other option, including a missing
    // one.
    return displayOption == "ASWDPY" ? 2 : 3;
  }

  const std::pair<std::string*, const char*> elements[] = {{&record->weapon, "weapon"}, {&record->atk, "atk"},
    {&record->rn, "rn"}, {&record->depthP, "depth-p"}, {&record->ceilingP, "ceiling-p"}};
  for (const auto& [field, name] : elements)
    *field = extractXmlSection_(text, name);

  static const std::pair<const char*, const char*> callTypes[] = {{"item xsi:type=\"ns:asw-hats\"", "hats"},
    {"item xsi:type=\"ns:asw-circle\"", "circle"}, {"item xsi:type=\"ns:asw-svtt-nro\"", "nro"},
    {"item xsi:type=\"ns:asw-svtt-snake\"", "snake"}, {"item xsi:type=\"ns:asw-rtt-vla\"", "vla"}};
  // The first entry of the table with a non-empty section wins; "unknown" remains when none has
  // one.
  record->aswCallType = "unknown";
  for (const auto& [tag, callType] : callTypes)
  {
    if (!extractXmlSection_(text, tag).empty())
    {
      record->aswCallType = callType;
      break;
    }
  }

  // Names are matched as spelled, and this group mixes underscores ("firing_brg") with hyphens
  // ("firing-rng").
  const std::pair<std::string*, const char*> firing[] = {{&record->stab, "stab"}, {&record->gyro, "gyro"},
    {&record->firingBrg, "firing_brg"}, {&record->leadLag, "lead_lag"}, {&record->firingRng, "firing-rng"},
    {&record->tube, "tube"}};
  for (const auto& [field, name] : firing)
    *field = extractXmlSection_(text, name);

  // A call found in the launch item wins over the target's, the target's over the weapon's.
  const std::pair<PlatData*, const char*> items[] = {
    {&record->lnch, LAUNCH_ITEM}, {&record->tgt, TARGET_ITEM}, {&record->aswWeapon, WEAPON_ITEM}};
  for (const auto& [platform, tag] : items)
  {
    const std::string section = extractXmlSection_(text, tag);
    if (section.empty())
      continue;
    readXmlItem_(section, true, *platform);
    readXmlCalls_(section, *record);
  }
  attackEvents.push_back(std::move(record));
  return 0;
}
