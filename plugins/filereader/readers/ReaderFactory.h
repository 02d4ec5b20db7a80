#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PUUnzip
{
class Unzip;
}

namespace FileReaderPlugin
{

class FileReader;

/**
 * Chooses the reader of a file: asks every prototype whether it can read the
 * file and hands out a new copy of the single one that can, or reports with
 * one error message why none is chosen. It gathers the file patterns the
 * readers offer, and owns the one archive extractor the readers share.
 */
class ReaderFactory
{
public:
  /// Makes the reader prototypes, in the order they are asked, over the factory's extractor.
  typedef std::function<std::vector<std::unique_ptr<FileReader>>(PUUnzip::Unzip&)> PrototypeBuilder;

  /// Creates the extractor, then the prototypes.
  explicit ReaderFactory(const PrototypeBuilder& buildPrototypes);
  /// Deletes the prototypes, then the extractor.
  virtual ~ReaderFactory();
  ReaderFactory(const ReaderFactory&) = delete;
  ReaderFactory& operator=(const ReaderFactory&) = delete;

  /// Lets every prototype, in order, store its patterns and descriptions; a later one's description stands.
  void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const;
  /// A new copy of the one reader that accepts the file; empty after the refusal message. A text file for a reader
  /// of text lines that is not all UTF-8 is warned of, with its first line that is not.
  std::shared_ptr<FileReader> createReader(const std::string& path);

private:
  /// Whether the path is a zip archive holding ".hdf5" members.
  bool isZippedHdf5_(const std::string& path);
  /// Whether the path is a zip archive whose member list cannot be read (one cut short).
  static bool isDamagedZip_(const std::string& path);

  std::unique_ptr<PUUnzip::Unzip> unzip_;
  std::vector<std::unique_ptr<FileReader>> readers_;
};

}
