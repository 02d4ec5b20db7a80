#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

/// Reading of two-line element files: element sets with an optional name line before each, keyed by
/// satellite number. Only the framing is checked (69-character element lines, both lines present,
/// unique numbers) and the checksums; the element values are read later by the propagator. Empty lines are
/// passed over, between sets and inside them. A set whose framing is broken is left out and the sets around
/// it are read. Errors and the warnings (a repeated number, a wrong checksum, padding after the sets) go to the
/// notification streams, quoting at most the first 40 characters of a name, the help text on the format to the
/// standard output.
namespace ParseTLE
{

/// One element set.
struct TwoLineElement
{
  std::string name;   ///< the name line, or "OIN " and the second field of line 1 without one
  std::string line1;  ///< element line 1, 69 characters
  std::string line2;  ///< element line 2, 69 characters
};

/// Element sets by satellite number, in ascending order.
using TwoLineElementMap = std::map<int32_t, TwoLineElement>;

/// Adds the element sets of the file to the map (never clearing it); a repeated satellite number
/// keeps the first set. An element line whose last column is not its checksum is warned of, naming the
/// file, its line, the element line and the satellite, and the set is stored as it is. A set with an
/// element line of another length than 69, or without one, is left out with an error naming the file,
/// the line, the element line and the set's name; a line of another length that begins with the element
/// line's number is the set's own, and the set's other lines are passed over, while any other line in
/// an element line's place begins the next set. The help text goes to the standard output once after a
/// set was left out. The first byte that no text holds (a control character other than a tab, a vertical tab or
/// a form feed) ends the file's text, the part of its line before it being the text's last line: where a set was
/// stored by then, what follows is told with the byte's line, as a warning where it is padding alone to the end of
/// the file (NUL bytes, the old end-of-file byte 0x1a, white space), else as an error that leaves it out; where
/// none was, the file is refused as no element set file, with an error naming the line and the byte and without
/// the help text. Sets the standard output's precision to 12 digits. Returns 0 when the file was read to its end
/// or its text's end and at least one set was stored, else -2 after an error notification (and, for a malformed
/// file, the help text); sets stored before an error stay in the map. A null map returns -2 without a
/// message.
int32_t parseTLEFile(const std::string& path, TwoLineElementMap* map);

/// Writes the help text on the expected format, line by line, and returns the stream.
std::ostream& correctTLEFormat(std::ostream& out);

}
