/*
 * Turns a text file into token lists and hands them, line by line, to the derived class's
 * processTokens_, adding up the failures it returns. loadFile records the file's directory before
 * reading the first line, so processTokens_ can call resolvePath_ for names relative to that file.
 * The directory stays in force until another file is opened, and a nested load on the same object
 * would replace it.
 */
#include "utils/qt/media/AbstractFileLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include "core/text/FileSearch.h"
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "core/text/NumberUtils.h"
#include "core/text/RegularFile.h"
#include "core/time/TimeFormatterRegistry.h"
#include "kelNotify/Notify.h"

namespace Ternelo2
{

// Until a file has been opened, the default QDir stands for the working directory, and
// resolvePath_ resolves against that.
AbstractFileLoader::AbstractFileLoader()
  : directory_(std::make_unique<QDir>()), timeFormats_(std::make_unique<kelCore::TimeFormatterRegistry>(false))
{
}

AbstractFileLoader::~AbstractFileLoader() = default;

int AbstractFileLoader::loadFile(const std::string& filename)
{
  const QString name = QString::fromStdString(filename);
  // What is no regular file (a FIFO would hold the window until something wrote to it) is refused unopened.
  const kelCore::RegularFileStream checked(filename);
  if (!checked.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(filename, checked.error()) << "\n";
    return 1;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
  {
    reportError_("Unable to open file: ", filename);
    return 1;
  }
  *directory_ = QFileInfo(name).dir();
  QTextStream in(&file);
  in.setCodec("UTF-8");
  // A byte-order mark for UTF-16 or UTF-32 overrides the UTF-8 codec set above.
  in.setAutoDetectUnicode(true);
  int failed = 0;
  unsigned int lineNumber = 0;
  std::vector<std::string> tokens;
  while (!in.atEnd())
  {
    ++lineNumber;
    // A line is read no further than one character past its bound, so a file without line breaks is not taken
    // whole: the load stops there.
    const QString line = in.readLine(static_cast<qint64>(kelCore::MAX_LINE_LENGTH) + 1);
    // A line of exactly MAX_LINE_LENGTH characters passes; one more character, the most readLine
    // can return here, ends the load.
    if (static_cast<size_t>(line.size()) > kelCore::MAX_LINE_LENGTH)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << filename << ": " << kelCore::lineTooLong(lineNumber) << "\n";
      // Counts the overlong line as one failure on top of the earlier ones: after two failed lines
      // the result is 3.
      return failed + 1;
    }
    kelCore::tokenizeLine(line.toStdString(), tokens);
    if (!tokens.empty())
      failed += processTokens_(lineNumber, tokens);
  }
  return failed;
}

std::string AbstractFileLoader::resolvePath_(const std::string& path) const
{
  // absoluteFilePath returns a path that is already absolute unchanged, so such names skip the
  // loaded file's directory.
  const QString absolute = directory_->absoluteFilePath(QString::fromStdString(path));
  if (QFileInfo::exists(absolute))
    return absolute.toStdString();
  if (fallbackFileSearch_)
  {
    const std::string found = fallbackFileSearch_->findFile(path, kelCore::FileSearch::FILE_MEDIA);
    if (!found.empty())
      return found;
  }
  // Nothing was found, yet the caller still gets a full path that it can try or report.
  return absolute.toStdString();
}

void AbstractFileLoader::reportError_(const std::string& message, const std::string& text)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << message << text << std::endl;
}

int AbstractFileLoader::readReferenceYear_(const std::string& value, int& year) const
{
  // Parsing goes into a local first, so a failed read can't disturb the caller's year.
  int32_t read = 0;
  if (!kelCore::isValidNumber(value, read, true))
  {
    reportError_("Invalid reference year: ", value);
    return 1;
  }
  year = read;
  return 0;
}

int AbstractFileLoader::parseTimeToken_(const std::string& text, kelCore::TimeStamp& stamp, int referenceYear) const
{
  return timeFormats_->fromString(text, stamp, referenceYear);
}

}
