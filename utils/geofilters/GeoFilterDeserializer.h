#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UTILS
{

class GeoFilter;
class GeoFilterInterface;
class GeoFilterManager;

/**
 * Reads the text form of "GeoFilter.prefs" (see GeoFilterSerializer). Lines
 * are split into tokens with quotes and comments (kelCore::tokenizeLine); a
 * line whose first token begins with "GeoFilter" names a filter by its index,
 * and the "GeoFilter" line of an index must come before the other lines of
 * that index. The reader never stops at a bad line: each one is reported on
 * the notification stream at error severity and dropped, so a file full of
 * errors still yields its sound filters. When the stream has been read, every
 * complete filter is handed to a manager or an interface in ascending index
 * order; a filter that fails its shape check is reported and deleted. The
 * names of filters marked disabled are kept for the caller. A line longer
 * than kelCore::MAX_LINE_LENGTH stops the reading: no filter of the stream is
 * handed on, and readError() says which line it was.
 */
class GeoFilterDeserializer
{
public:
  /// A reader that creates its filters through the factory's createFilter (the factory is not owned).
  explicit GeoFilterDeserializer(GeoFilterInterface& factory);
  /// Deletes the filters read but not handed on.
  virtual ~GeoFilterDeserializer();
  GeoFilterDeserializer(const GeoFilterDeserializer&) = delete;
  GeoFilterDeserializer& operator=(const GeoFilterDeserializer&) = delete;

  /// Reads the stream and hands its filters to the manager; 0, 1 when a filter was invalid or refused, or -1 when
  /// the reading stopped at a line too long (no filter is handed on).
  int readFromStream(std::istream& is, GeoFilterManager& manager);
  /// Reads the stream, clears the interface and hands it the filters; 0, 1 when a filter was invalid or refused,
  /// -1 for a null interface (the stream is not read), a stream without filters or one whose reading stopped at a
  /// line too long (the interface is untouched).
  int readFromStream(std::istream& is, GeoFilterInterface* iface);
  /// Handles one line's tokens; false when they are empty or not a geo-filter line.
  bool acceptLine(const std::vector<std::string>& tokens);
  /// Hands the filters read so far to the manager; 0, or 1 when a filter was invalid or refused.
  int finishParsing(GeoFilterManager& manager);
  /// The names of the filters marked disabled, in file order.
  std::vector<std::string> getDisabledFilters() const;
  /// Why the last stream was not read to its end ("Line N is longer than M bytes"); empty when it was.
  const std::string& readError() const { return readError_; }
  /// Deletes the filters held and forgets the disabled names.
  void resetParser();

private:
  /// Reads the stream's lines; false, with readError_ set and no filter kept, at a line too long.
  bool readStream_(std::istream& is);
  void addFilter_(uint32_t index, const std::vector<std::string>& tokens);
  void parseBounds_(const std::vector<std::string>& tokens, GeoFilter* filter);
  bool isValid_(GeoFilter* filter) const;
  int finishParsing_(GeoFilterInterface* iface);
  /// Hands every filter read to `add` in ascending index order and empties the entries. An invalid filter is
  /// reported and deleted, its name leaving the disabled names when `forgetInvalidNames` is set; a filter that
  /// `add` refuses (any answer but 0) is reported and deleted, its name leaving the disabled names. 0, or 1 when
  /// a filter was invalid or refused.
  int handOn_(const std::function<int(GeoFilter*)>& add, bool forgetInvalidNames);
  /// Removes the first occurrence of the name from the disabled names.
  void forgetDisabled_(const std::string& name);

  GeoFilterInterface& factory_;
  /// The filters read, until the manager or interface takes them.
  std::map<uint32_t, std::unique_ptr<GeoFilter>> filters_;
  std::vector<std::string> disabled_;
  std::string readError_;
};

}
