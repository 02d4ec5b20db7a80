#pragma once

#include <string>
#include <vector>

namespace Orvane { namespace Extensions {

/// The bookmark index: timed bookmark events with a category and a text, kept in files.
/// Status results are 0 done and any other value not done.
class BookmarkTocManager
{
public:
  virtual ~BookmarkTocManager() = default;
  /// Reads the bookmarks of a file; with `announce` the file becomes the scenario's bookmark file.
  virtual int loadFile(const std::string& fileName, bool announce) = 0;
  /// Removes every bookmark.
  virtual void clear() = 0;
  /// Writes the bookmarks to a file.
  virtual int saveFile(const std::string& fileName) = 0;
  /// Adds a bookmark and gives its handle.
  virtual int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** event) = 0;
  /// Reads a bookmark: its time in seconds of the reference year, category tag and text form.
  virtual int getBookmarkEvent(void* event, double* time, std::string& category, std::string& text) = 0;
  /// Removes a bookmark.
  virtual int removeBookmarkEvent(void* event) = 0;
  /// Appends the handles of every bookmark.
  virtual int getAllBookmarkEvents(std::vector<void*>* events) = 0;
  /// Reads a bookmark's display category and display text.
  virtual int getBookmarkEventData(void* event, double* time, std::string& category, std::string& text) = 0;
};

} }
