#include "plugins/filereader/readers/ReaderFactory.h"

#include <algorithm>
#include <filesystem>
#include "core/text/ByteOrderMark.h"
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/Utf8Text.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/engine/FileReader.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/filereader/zip/Unzip.h"

namespace FileReaderPlugin
{

namespace
{

void reportError(const std::string& text)
{
  ZADezuri::Notify(ZADezuri::NOTIFY_ERROR) << text;
}

/// Why the path, which names something, cannot be read as a file: a FIFO, a device or a folder is no regular file,
/// and is refused before any reader opens it (a FIFO's open could wait for good). Empty when it is readable or
/// names nothing, which the readers report in their own terms.
std::string unreadableReason(const std::string& path)
{
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return {};
  const kelCore::RegularFileStream file(path);
  return file.error();
}

/// The refusal of a file saved as UTF-16 text, which the readers of text lines do not read, with what to do; empty
/// for a file that does not begin with a UTF-16 byte-order mark.
std::string utf16Refusal(const std::string& path, const std::string& shownPath)
{
  char start[2] = {};
  kelCore::RegularFileStream in(path);
  if (!in.read(start, sizeof(start)))
    return {};
  const kelCore::TextEncodingMark mark = kelCore::encodingMark(std::string_view(start, sizeof(start)));
  if (mark != kelCore::TextEncodingMark::UTF16_LE && mark != kelCore::TextEncodingMark::UTF16_BE)
    return {};
  return "The file \"" + shownPath + "\" is saved as UTF-16 text (" +
         (mark == kelCore::TextEncodingMark::UTF16_LE ? "little-endian" : "big-endian") +
         "), which cannot be read: save it as UTF-8 text and open it again.\n";
}

/// Warns of a text file that is not all UTF-8, which the readers of text lines read: its first line that is not, and
/// what to do. The file is read all the same, its bytes that are no UTF-8 shown as replacement characters.
void warnOfTextNotUtf8(const std::string& path, const std::string& shownPath)
{
  kelCore::RegularFileStream in(path);
  const uint64_t line = kelCore::firstLineNotUtf8(in);
  if (line == 0)
    return;
  ZADezuri::Notify(ZADezuri::NOTIFY_WARN)
    << "The file \"" << shownPath << "\" is not saved as UTF-8 text: line " << line
    << " is the first that is not UTF-8 (as in a file saved as Latin-1), and its letters outside ASCII are shown "
       "replaced. Save it as UTF-8 text and open it again.\n";
}

/// Whether the path names an existing regular file that holds no bytes.
bool isEmptyFile(const std::string& path)
{
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error;
}

}

ReaderFactory::ReaderFactory(const PrototypeBuilder& buildPrototypes)
  : unzip_(new PUUnzip::Unzip)
{
  readers_ = buildPrototypes(*unzip_);
}

ReaderFactory::~ReaderFactory()
{
  readers_.clear();
  unzip_.reset();
}

void ReaderFactory::getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const
{
  for (const auto& reader : readers_)
    reader->getSupportedFileExtensions(extensions);
}

std::shared_ptr<FileReader> ReaderFactory::createReader(const std::string& path)
{
  const std::string shownPath = kelCore::toNativeSeparators(path);
  const std::string unreadable = unreadableReason(path);
  if (!unreadable.empty())
  {
    reportError("File \"" + shownPath + "\" cannot be read: " + unreadable + "\n");
    return nullptr;
  }
  // An empty file holds no format at all: saying so tells the user more than any reader's refusal.
  if (isEmptyFile(path))
  {
    reportError("The file \"" + shownPath + "\" is empty.\n");
    return nullptr;
  }
  // A reader that reads its format's own encodings (GPX, an XML format) decides for its files.
  const auto readsOwnEncodings = [&path](const auto& reader) { return reader->readsOwnEncodings(path); };
  if (const std::string refusal = utf16Refusal(path, shownPath);
      !refusal.empty() && std::none_of(readers_.begin(), readers_.end(), readsOwnEncodings))
  {
    reportError(refusal);
    return nullptr;
  }
  const std::string severalTypes =
    "File \"" + shownPath + "\" contains multiple supported file types.  Please remove unnecessary extra files.\n";
  std::shared_ptr<FileReader> chosen;
  bool versionMissing = false;
  for (const auto& reader : readers_)
  {
    switch (reader->canReadFile(path))
    {
    case FileReader::NOT_VERSION_COMMAND:
      versionMissing = true;
      break;
    case FileReader::CAN_READ:
      if (chosen)
      {
        reportError(severalTypes);
        return nullptr;
      }
      chosen.reset(reader->clone());
      break;
    case FileReader::SEVERAL_TYPES:
      reportError(severalTypes);
      return nullptr;
    case FileReader::CANNOT_OPEN:
      reportError("File \"" + shownPath + "\" not found or not readable.\n");
      return nullptr;
    case FileReader::LINE_TOO_LONG:
      reportError("Unsupported format for the file \"" + shownPath + "\": a line before its first command is longer than " +
                  std::to_string(kelCore::MAX_LINE_LENGTH) + " bytes\n");
      return nullptr;
    default:
      break;
    }
  }
  if (chosen)
  {
    if (!chosen->readsOwnEncodings(path) && !UTILS::isZipFile(path))
      warnOfTextNotUtf8(path, shownPath);
    return chosen;
  }
  if (isZippedHdf5_(path))
    reportError("A zipped HDF5 file must have an hdfz extension.\n");
  else if (versionMissing)
    reportError("The file \"" + shownPath + "\" does not begin with a Version line: the first command of an ASI file "
                "is \"Version\" and its number, as in \"Version " + std::to_string(FileReaderEngine::NEWEST_VERSION) +
                "\". Add the line at the top of the file and open it again.\n");
  else if (isDamagedZip_(path))
    reportError("The zip archive \"" + shownPath +
                "\" is damaged: its list of members cannot be read, as when the file was cut short\n");
  else
    reportError("Unsupported format for the file \"" + shownPath + "\"\n");
  return nullptr;
}

bool ReaderFactory::isDamagedZip_(const std::string& path)
{
  // Every zip archive begins with the signature of its first member's header; one whose member list (at its end)
  // cannot be read is damaged, not of another format.
  static constexpr char MEMBER_SIGNATURE[] = "PK\x03\x04";
  if (kelCore::getExtension(path, true) != ".zip")
    return false;
  char start[sizeof(MEMBER_SIGNATURE) - 1] = {};
  kelCore::RegularFileStream in(path);
  return in.read(start, sizeof(start)) && std::equal(start, start + sizeof(start), MEMBER_SIGNATURE) &&
         !UTILS::isZipFile(path);
}

bool ReaderFactory::isZippedHdf5_(const std::string& path)
{
  if (kelCore::getExtension(path, true) != ".zip")
    return false;
  std::vector<std::string> members;
  const int found = unzip_->getSupportedFile(path, {".hdf5"}, members);
  unzip_->clear();
  return found == 0 && !members.empty();
}

}
