#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kelVis {

/**
 * The text form of saved eye positions, read and written without the scene. A file is a list of
 * lines, one keyword and its values each; blank lines and lines starting with "#" are comments:
 * - "position <latitude> <longitude> <altitude> <heading> <pitch> <range> <name>": a new eye
 *   position looking at a point (degrees, metres above the ellipsoid) from a heading and pitch
 *   (degrees) and a range (metres); the name is the rest of the line;
 * - "tether <entity name>": the previous position's camera follows that entity (one line per
 *   entity, in order);
 * - "watch <entity name>": the previous position's camera watches that entity;
 * - "inset <x> <y> <width> <height> <view name>": the extents of an inset, as ratios of its host.
 * A line that cannot be read is reported as a warning naming the file and the line, and the rest
 * of the file is still read.
 */
class EyePositionFile
{
public:
  struct Position
  {
    std::string name;
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    double heading = 0.0;
    double pitch = -90.0;
    double range = 0.0;
    std::vector<std::string> tetherNames;
    std::string watchName;
    unsigned lineNumber = 0;  ///< where it was read; 0 when not read from a file
  };

  struct Inset
  {
    std::string name;
    double x = 0.0;
    double y = 0.0;
    double width = 1.0;
    double height = 1.0;
    unsigned lineNumber = 0;
  };

  /// Whether the name can be written and read back unchanged: not empty, no line breaks, no
  /// spaces at either end.
  static bool isValidName(const std::string& name);

  /// The positions and insets of the text, in file order; `fileName` names the source in messages.
  static EyePositionFile read(std::istream& in, const std::string& fileName);
  /// Writes the positions and then the insets, with a comment line first.
  void write(std::ostream& out) const;
  /// The lines of one position (its "position" line and its "tether" and "watch" lines).
  static void writePosition(std::ostream& out, const Position& position);
  /// The line of one inset.
  static void writeInset(std::ostream& out, const Inset& inset);

  std::vector<Position> positions;
  std::vector<Inset> insets;
};

}
