/*
 * Saves the bookmark list to an index file and reads it back. Each line is unescaped twice on the
 * way in: lineTokens splits it into fields, and the event's setText then splits its own text form.
 * The reference year runs through the whole file, since bookmark times are written and read
 * against it. A bad bookmark costs only its own line, while a bad header line, an unopened file or
 * an overlong line makes the load return 1.
 */
#include <cstdlib>
#include <QString>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/text/StringConversion.h"
#include "utils/qt/FilenameFormatter.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/BookmarkTimes.h"
#include "plugins/common/bookmarks/MPBookmarks.h"

// The bookmark index file (.toc): a version line, a reference-year line and
// one line per bookmark with its time, category tag and text form, each
// field in double quotes.

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

/// The tokens of a line up to an unquoted "#", each without one layer of quotes.
std::vector<std::string> lineTokens(const std::string& line)
{
  std::vector<std::string> tokens = tokenizeText(line);
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    // This test must come before the quotes are removed: a quoted field still starts with its
    // quote here, so "#1" in quotes is kept while a bare #1 starts a comment. A # inside a word,
    // as in a#b, does not.
    if (!tokens[i].empty() && tokens[i][0] == '#')
    {
      tokens.resize(i);
      break;
    }
  }
  // Only one layer goes, because the inner one belongs to the event. The field "\"Full Screen\""
  // is a token with doubled quotes at this point and leaves as "Full Screen" with its single
  // quotes, which setText needs to keep the two words together.
  UTILS::removeOneLayerOfQuotes(tokens);
  return tokens;
}

}

int MPBookmarks::saveToTOC(const std::string& fileName, int referenceYear)
{
  // An empty list writes nothing and counts as a failure, so an existing file is not replaced by
  // an empty one.
  if (entries_.empty())
    return 1;
  UTILS::FilenameFormatter formatter;
  // Loading sets the same kind of base path, from the name of the file being read, so that stored
  // file names are expanded against the index file they came from.
  formatter.setBasePath(QString::fromStdString(fileName));
  const int fileYear = fileReferenceYear_(referenceYear);

  // The text goes to the file as it is made: a line's three fields are
  // made first, so that a field that fails leaves out the line.
  return saveFile_(fileName, [this, fileYear, &formatter](kelCore::AtomicFileWriter::Output& file) {
    // The year must stand before the bookmarks, because the loader applies it only to the lines
    // that follow.
    file.append("Version ").append(std::to_string(CURRENT_VERSION)).append("\nReferenceYear ")
      .append(std::to_string(fileYear)).append("\n");
    for (const auto& [time, events] : entries_)
    {
      for (const BMEvent* event : events)
      {
        // The try block sits inside the loop so that a time that cannot be converted skips one
        // bookmark and the rest are still written.
        try
        {
          const BookmarkTimeText timeText(event->timeStamp(), fileYear);
          // The tag is escaped like a text form, so that a quote, a back
          // slash or a line break in a category reads back; ordinary tags
          // keep their form.
          const std::string tag = kelCore::StringUtils::addEscapeSlashes(event->serializeCategory(), true);
          // Unlike the tag, the text is not escaped here: serializeText already returns it escaped
          // for the line, and another pass would leave stray back slashes after loading.
          const std::string text = event->serializeText(&formatter);
          file.append("Bookmark \"").append(timeText.text()).append("\" \"").append(tag).append("\" \"").append(text)
            .append("\"\n");
        }
        catch (const kelCore::TimeException& e)
        {
          kelNotify::notify(kelNotify::NOTIFY_ERROR) << "EXC caught saving Bookmark TOC: " << e.message() << "\n";
        }
      }
    }
  }, "Saving Bookmark TOC: ");
}

int MPBookmarks::loadFromTOC(const BmeStore* registry, const std::string& fileName, int referenceYear)
{
  kelCore::RegularFileStream in(fileName);
  if (!in)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": Unable to open file: " << in.error() << "\n";
    return 1;
  }
  UTILS::FilenameFormatter formatter;
  formatter.setBasePath(QString::fromStdString(fileName));
  // Taken before any entry is added, so that fileRead_ receives the state from before the load.
  const bool wasModified = modified_;
  // The caller's year holds until a ReferenceYear line replaces it.
  int year = referenceYear;

  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const uint64_t lineNumber = lines.lineNumber();
    line = kelCore::StringUtils::trim(line, kelCore::STR_WHITE_SPACE_CHARS);
    if (line.empty() || line[0] == '#')
      continue;
    const std::vector<std::string> tokens = lineTokens(line);
    if (tokens.empty())
      continue;
    const auto where = [&fileName, lineNumber] { return fileName + ":" + std::to_string(lineNumber) + ": "; };
    const std::string& keyword = tokens[0];
    if (keyword == "ReferenceYear")
    {
      if (tokens.size() < 2)
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << where() << "Expected 1 argument to keyword ReferenceYear.\n";
        // Entries added from earlier lines stay in the list on this and the later error returns,
        // and fileRead_ is not called.
        return 1;
      }
      year = static_cast<int>(std::strtol(tokens[1].c_str(), nullptr, 10));
    }
    else if (keyword == "Version")
    {
      if (tokens.size() < 2)
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << where() << "Expected 1 argument to keyword Version.\n";
        return 1;
      }
      const long version = std::strtol(tokens[1].c_str(), nullptr, 10);
      // Text without leading digits converts to 0, so it is refused here as well.
      if (version <= 0)
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << where() << "Version must be a positive number.\n";
        return 1;
      }
      // A newer version only warns, and reading goes on with the keywords known here.
      if (version > CURRENT_VERSION)
        kelNotify::notify(kelNotify::NOTIFY_WARN) << where() << "Expected a Version value of " << CURRENT_VERSION
          << " or less.  Software may not support all features of the file.\n";
    }
    else if (keyword == "Bookmark")
    {
      // The keyword counts as a token, so three arguments make four; further tokens are ignored.
      if (tokens.size() < 4)
      {
        kelNotify::notify(kelNotify::NOTIFY_WARN) << where() << "Expected 3 arguments to keyword Bookmark.\n";
        continue;
      }
      std::string refusal;
      const std::optional<double> seconds = bookmarkTimeSeconds(tokens[1], year, refusal);
      if (!seconds)
      {
        kelNotify::notify(kelNotify::NOTIFY_WARN) << where() << "The time \"" << tokens[1]
          << "\" of the bookmark cannot be read: " << refusal << " The bookmark is left out.\n";
        continue;
      }
      const kelCore::TimeStamp time(year, kelCore::Seconds(*seconds));
      if (registry == nullptr)
      {
        // Without a registry each bookmark is added from its raw fields, with the text ahead of
        // the tag, and the text form is not split any further.
        addEntry(time, tokens[3], tokens[2], fileName);
        continue;
      }
      BMEvent* event = registry->cloneByCategory(tokens[2]);
      // Time and text are set before the event joins the list, which is grouped by time.
      event->setTimeStamp(time);
      event->setText(tokens[3], &formatter);
      addEntry(event);
    }
    else
      kelNotify::notify(kelNotify::NOTIFY_WARN) << where() << "Unrecognized keyword " << keyword << ".\n";
  }
  // The end of the loop alone does not show that the whole file was read, so an overlong line is
  // checked for here.
  if (lines.tooLong())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": " << lines.error() << "\n";
    return 1;
  }
  fileRead_(fileName, wasModified);
  return 0;
}

}
}
