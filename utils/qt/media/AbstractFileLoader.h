#pragma once

#include <memory>
#include <string>
#include <vector>

class QDir;
namespace kelCore
{
class FileSearch;
class TimeFormatterRegistry;
class TimeStamp;
}

namespace Ternelo2
{

/**
 * Reads a line-oriented media text file (playlists, lists of playlists, media descriptions): each
 * line is split into tokens (white space between them; quoted stretches kept whole), an unquoted
 * "#" or "//" starts a comment that ends the line, quotes are removed, and every line that keeps a
 * token goes to processTokens_. Files are decoded as UTF-8, with byte-order marks recognised.
 * Relative names in a file are resolved beside it, then by the fallback file search.
 */
class AbstractFileLoader
{
public:
  AbstractFileLoader();
  virtual ~AbstractFileLoader();
  AbstractFileLoader(const AbstractFileLoader&) = delete;
  AbstractFileLoader& operator=(const AbstractFileLoader&) = delete;

  /// Reads the whole file: 1 when it cannot be opened (reported at error severity), else the sum of
  /// what processTokens_ returned for its lines.
  int loadFile(const std::string& filename);

  /// The search asked for names that are not found beside the loaded file; not owned, may be null.
  void setFallbackFileSearch(kelCore::FileSearch* search) { fallbackFileSearch_ = search; }
  kelCore::FileSearch* fallbackFileSearch() const { return fallbackFileSearch_; }

protected:
  /// The path of a name written in the loaded file: beside the file when something is there, else
  /// what the fallback search finds for the name as written, else the path beside the file.
  std::string resolvePath_(const std::string& path) const;
  /// Reads a time text against the reference year: 0 when it was read into `stamp`.
  int parseTimeToken_(const std::string& text, kelCore::TimeStamp& stamp, int referenceYear) const;
  /// Reads a "ReferenceYear" value into `year`: 0, or 1 with the error reported and the year in
  /// force kept.
  int readReferenceYear_(const std::string& value, int& year) const;
  /// Reports the message followed by the offending text at error severity.
  static void reportError_(const std::string& message, const std::string& text);

  /// Takes one line's tokens (its number counted from 1, blank and comment lines included); 0 for an
  /// accepted line, 1 for a failed one.
  virtual int processTokens_(unsigned int lineNumber, const std::vector<std::string>& tokens) = 0;

private:
  std::unique_ptr<QDir> directory_;
  std::unique_ptr<kelCore::TimeFormatterRegistry> timeFormats_;
  kelCore::FileSearch* fallbackFileSearch_ = nullptr;
};

}
