/*
 * Fills an action record from the split fields of one line by reading them strictly in sequence.
 * parseLine checks the field count once, then drives a cursor whose readers take one field, two
 * for an angle or three for a date and time. The order of its calls and the sizes of the member
 * arrays are thus what ties a column to its member: a call added, dropped or moved shifts all that
 * follow.
 */
#include "plugins/filereader/wam/WAMAction.h"

#include <cstdlib>
#include <iostream>
#include "core/text/StringUtils.h"
#include "plugins/filereader/wam/WAMFields.h"

namespace WAMLib
{

namespace
{

// Indices 0 to 147. The last one read is 146, so the cursor's unchecked indexing stays in range
// once this count is met.
constexpr size_t ACTION_FIELDS = 148;

/// Reads the fields of an ACTION line in order, each by its kind.
class ActionFields
{
public:
  explicit ActionFields(const std::vector<std::string>& fields) : fields_(fields) {}

  /// The field with its double quotes removed.
  std::string unquoted() { return kelCore::StringUtils::substitute(fields_[next_++], "\"", "", true); }

  void text(std::string& member) { member = unquoted(); }
  template <size_t N>
  void texts(std::array<std::string, N>& members)
  {
    for (std::string& member : members)
      text(member);
  }
  void real(double& member) { member = readReal(fields_[next_++]); }
  template <size_t N>
  void reals(std::array<double, N>& members)
  {
    for (double& member : members)
      real(member);
  }
  // Takes the leading digits: "12abc" gives 12, and a field without a leading number gives 0.
  void integer(int32_t& member) { member = static_cast<int32_t>(std::strtol(fields_[next_++].c_str(), nullptr, 10)); }
  void flag(bool& member) { member = parseBool(fields_[next_++]); }
  template <size_t N>
  void flags(std::array<bool, N>& members)
  {
    for (bool& member : members)
      flag(member);
  }
  void angle(double& member)
  {
    // Taken in a statement of its own, because C++ leaves the order of evaluating two arguments
    // open and the fields could be swapped.
    const std::string value = unquoted();
    member = parseLatLon(value, unquoted());
  }
  void dateTime(int32_t year, double& member)
  {
    const std::string date = unquoted();
    const std::string hhmmss = unquoted();
    member = parseTime(year, date, hhmmss, unquoted());
  }

private:
  // Only a reference: the line's fields must outlive the reader.
  const std::vector<std::string>& fields_;
  // Starts past the keyword in field 0.
  size_t next_ = 1;
};

}

int WAMAction::getDataType() const
{
  return ACTION;
}

int WAMAction::parseLine(const std::vector<std::string>& fields)
{
  // Refused before a member is written, so the record stays as it was.
  if (fields.size() < ACTION_FIELDS)
  {
    std::cerr << "\nError parsing ACTION, expected 148 tokens, received " << fields.size() << std::endl;
    return 1;
  }
  ActionFields in(fields);
  // Looks at field 1 without moving the cursor: dateTime needs the year beforehand and then reads
  // the same field again. The first four characters count, so a date beginning "2021" gives 2021.
  const std::string date = kelCore::StringUtils::substitute(fields[1], "\"", "", true);
  year = static_cast<int32_t>(std::strtol(date.substr(0, 4).c_str(), nullptr, 10));
  in.dateTime(year, time);
  in.text(field4);
  in.text(trackSource);
  in.text(trackNumber);
  in.texts(fields7to12);
  in.text(dataValue);
  in.angle(latitude14);
  in.angle(longitude16);
  in.real(field18);
  in.text(field19);
  in.reals(fields20to21);
  in.text(field22);
  in.reals(fields23to25);
  in.texts(fields26to28);
  in.integer(field29);
  in.texts(fields30to39);
  in.flag(field40);
  in.text(dataLabel);
  in.angle(latitude42);
  in.angle(longitude44);
  in.real(field46);
  in.text(field47);
  in.reals(fields48to49);
  in.text(field50);
  in.reals(fields51to63);
  in.texts(fields64to65);
  in.real(field66);
  // Uses the year of the line's first date, so that the three times of the record count from the
  // same start.
  in.dateTime(year, time67);
  in.text(field70);
  in.flag(field71);
  in.texts(fields72to74);
  in.reals(fields75to76);
  in.texts(fields77to88);
  in.reals(fields89to93);
  in.text(field94);
  in.real(field95);
  in.dateTime(year, time96);
  in.reals(fields99to100);
  in.texts(fields101to105);
  in.reals(fields106to112);
  in.texts(fields113to115);
  in.flags(fields116to121);
  in.texts(fields122to145);
  in.integer(field146);
  return 0;
}

std::string WAMAction::unitTrackID() const
{
  return trackSource + "_" + trackNumber;
}

}
