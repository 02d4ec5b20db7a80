/*
 * Saves the bookmark list as XML and reads it back. Saving composes the whole document in memory
 * and then hands the finished text to saveFile_; loading parses the file into a tree, which
 * fromXml_ walks to clone, fill and add one event per bookmark element. Times are written and read
 * against one reference year per file, so both directions settle that year before the first time.
 * A bookmark whose time fails is left out with a notice, while a failed parse or a wrong root ends
 * the load with 1.
 */
#include <cstdlib>
#include <sstream>
#include <expat.h>
#include <QString>
#include "core/text/LineReader.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/qt/FilenameFormatter.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/BookmarkTimes.h"
#include "plugins/common/bookmarks/MPBookmarks.h"

// The bookmark XML file (.bml): a root element "Bookmarks" holding the
// reference year and one element per bookmark with its type and time, inside
// which the event writes its own XML form.

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

/// The value of the element's first attribute of that name, or "".
std::string attribute(const XML::XmlTree& element, const std::string& name)
{
  // An absent attribute and an empty one give the same result, so a bookmark without a time
  // reaches the time parser as an empty text and is refused there.
  for (const auto& [key, value] : element.attributes())
  {
    if (key == name)
      return value;
  }
  return "";
}

}

int MPBookmarks::saveToXml(const std::string& fileName, int referenceYear)
{
  // Nothing has been written at this point, so a file already standing under that name stays as it
  // was.
  if (entries_.empty())
    return 1;
  UTILS::FilenameFormatter formatter;
  formatter.setBasePath(QString::fromStdString(fileName));
  // The year written to the file must be the one the times are composed with, because loading
  // counts the seconds from it.
  const int fileYear = fileReferenceYear_(referenceYear);

  std::ostringstream out;
  {
    // The inner scope ends the writer before out.str() is taken, so that anything it still writes
    // at its end is part of the text.
    XML::XmlWriter writer(out);
    writer.writeXmlDeclaration("1.0", "UTF-8", true);
    writer.startBlock(BML_BOOKMARKS, "", "");
    writer.writeTag(BML_REFERENCE_YEAR, std::to_string(fileYear), "", "");
    for (const auto& [time, events] : entries_)
    {
      for (const BMEvent* event : events)
      {
        // Composed before the element is opened: a time that throws then skips this bookmark
        // without leaving a half-written element behind.
        std::string timeText;
        try
        {
          timeText = bookmarkTimeText(event->timeStamp(), fileYear);
        }
        catch (const kelCore::TimeException& e)
        {
          kelNotify::notify(kelNotify::NOTIFY_ERROR) << "EXC caught saving Bookmark XML: " << e.message() << "\n";
          continue;
        }
        writer.startBlock(BML_BOOKMARK, "",
          std::string(BML_ATTIBUTE_TYPE) + "=\"" + event->xmlEventType() + "\" " + BML_ATTIBUTE_TIME + "=\"" + timeText
            + "\"");
        event->toXml(writer, &formatter);
        writer.endBlock();
      }
    }
  }
  const std::string text = out.str();
  // The lambda holds the text by reference and is valid only until this method returns.
  return saveFile_(fileName, [&text](kelCore::AtomicFileWriter::Output& file) { file.append(text); },
    "Saving Bookmark XML: ");
}

// The unnamed year argument is ignored, since the year comes from the file itself. The three
// failing parse results return before the list is touched.
int MPBookmarks::loadFromXml(const BmeStore& registry, const std::string& fileName, int)
{
  XML::XmlTreeParser parser(false);
  std::string error;
  switch (parser.parseFile(fileName, kelCore::MAX_LINE_LENGTH, error))
  {
  case XML::XmlParser::FileParse::UNREAD:
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load XML Configuration File " << fileName << ": " << error
      << "\n";
    return 1;
  case XML::XmlParser::FileParse::REFUSED:
    // A large file without tags (a text, a binary file) is refused at the bound, not read whole, and so is a
    // document that would fill the parser's memory (a document type of its own, names without end).
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Error while parsing XML configuration: "
      << parser.whyRefused() << "\n";
    return 1;
  case XML::XmlParser::FileParse::XML_ERROR:
    // Line and reason are asked of the expat parser itself, so they must be read while parser is
    // alive.
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Error while parsing XML configuration at line "
      << XML_GetCurrentLineNumber(parser.parser()) << ": " << XML_ErrorString(XML_GetErrorCode(parser.parser()))
      << "\n";
    return 1;
  case XML::XmlParser::FileParse::PARSED:
    break;
  }
  UTILS::FilenameFormatter formatter;
  formatter.setBasePath(QString::fromStdString(fileName));
  // Taken before the bookmarks are added, so that fileRead_ learns the state from before this
  // load.
  const bool wasModified = modified_;
  if (fromXml_(registry, fileName, formatter, parser.root()) != 0)
    return 1;
  fileRead_(fileName, wasModified);
  return 0;
}

int MPBookmarks::fromXml_(const BmeStore& registry, const std::string& fileName,
  const UTILS::FilenameFormatter& formatter, const XML::XmlTree* root)
{
  if (root == nullptr || root->name() != BML_BOOKMARKS)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Expected <" << BML_BOOKMARKS << "> and got <"
      << (root == nullptr ? "" : root->name()) << ">\n";
    return 1;
  }
  const XML::XmlTree* yearElement = root->findChild(BML_REFERENCE_YEAR);
  // Base 0 lets the prefix choose the base: "2024" and "0x7E8" both give 2024, and a leading zero
  // means octal. A text without a number gives 0; the default of 1970 is for a missing element.
  const int year = yearElement == nullptr ? 1970 : static_cast<int>(std::strtol(yearElement->text().c_str(), nullptr, 0));
  for (const auto& child : root->children())
  {
    if (child->name() != BML_BOOKMARK)
      continue;
    const std::string time = attribute(*child, BML_ATTIBUTE_TIME);
    std::string refusal;
    const std::optional<double> seconds = bookmarkTimeSeconds(time, year, refusal);
    if (!seconds)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << fileName << ":" << child->line() << ": The time \"" << time
        << "\" of the bookmark cannot be read: " << refusal << " The bookmark is left out.\n";
      continue;
    }
    // The type selects the event to clone; a null result passes over the element without a notice.
    BMEvent* event = registry.cloneByType(attribute(*child, BML_ATTIBUTE_TYPE));
    if (event == nullptr)
      continue;
    // Time and contents are set before addEntry, because entries_ groups the events by time.
    event->setTimeStamp(kelCore::TimeStamp(year, kelCore::Seconds(*seconds)));
    event->fromXml(*child, &formatter);
    addEntry(event);
  }
  // Skipped bookmarks do not count as failure: the result is 0 even when none was added.
  return 0;
}

}
}
