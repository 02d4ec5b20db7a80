/*
 * Exercises the line reading, tokenizing, error reports and path resolution of AbstractFileLoader.
 * A small subclass records the token lines that the base class hands over and opens up two
 * protected helpers, while a map stands in for the fallback search and records each request. The
 * files are written to temporary directories, so the expected paths are built from the directory
 * at run time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "core/text/FileSearch.h"
#include "core/text/LineReader.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/media/AbstractFileLoader.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"

namespace
{

/// Keeps every line it is given, and fails the lines whose first token is "bad".
class RecordingLoader : public Ternelo2::AbstractFileLoader
{
public:
  using AbstractFileLoader::parseTimeToken_;
  using AbstractFileLoader::resolvePath_;

  std::vector<std::pair<unsigned int, std::vector<std::string>>> lines;

private:
  int processTokens_(unsigned int lineNumber, const std::vector<std::string>& tokens) override
  {
    // The line is kept before it is judged, so failed lines show up in the record too.
    lines.emplace_back(lineNumber, tokens);
    return tokens.front() == "bad" ? 1 : 0;
  }
};

/// Finds the names it was given, and keeps what it was asked.
class MapSearch : public kelCore::FileSearch
{
public:
  std::string findFile(const std::string& filename, SearchFileType type) override
  {
    // Requests are kept whether or not they succeed, so a test can also prove that no search took
    // place.
    asked.emplace_back(filename, type);
    const auto found = known.find(filename);
    return found == known.end() ? std::string() : found->second;
  }
  std::map<std::string, std::string> known;
  std::vector<std::pair<std::string, SearchFileType>> asked;
};

std::string writeFile(const QTemporaryDir& directory, const QString& name, const std::string& bytes)
{
  QFile file(directory.filePath(name));
  // Opened without the text flag, so line ends such as "\r\n" reach the disk unchanged.
  file.open(QIODevice::WriteOnly);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return directory.filePath(name).toStdString();
}

TEST(AbstractFileLoaderTest, LinesAreTokenizedWithCommentsAndQuotesRemoved)
{
  QTemporaryDir directory;
  const std::string path = writeFile(directory, "list.lst",
    "# a comment\n"
    "\n"
    "a#b.wav c\r\n"
    "\"x # y.wav\" z\n"
    "p//q r\n"
    "// nothing\n"
    "\"\" 'one two'\n"
    "\"say \\\"hi\\\"\"x\n"
    "\"unclosed rest\n"
    "bad line\n"
    "bad again");
  RecordingLoader loader;
  EXPECT_EQ(2, loader.loadFile(path));
  const std::vector<std::pair<unsigned int, std::vector<std::string>>> expected{
    {3, {"a"}},
    {4, {"x # y.wav", "z"}},
    {5, {"p"}},
    {7, {"", "one two"}},
    {8, {"say \\\"hi\\\"", "x"}},
    {9, {"\"unclosed rest"}},
    {10, {"bad", "line"}},
    {11, {"bad", "again"}},
  };
  EXPECT_EQ(expected, loader.lines);
}

TEST(AbstractFileLoaderTest, FilesAreReadAsUtf8WithOrWithoutAByteOrderMark)
{
  QTemporaryDir directory;
  // The mark must be dropped, or its three bytes would become part of the first name.
  for (const std::string& start : {std::string(), std::string("\xEF\xBB\xBF")})
  {
    RecordingLoader loader;
    EXPECT_EQ(0, loader.loadFile(writeFile(directory, "names.lst", start + "caf\xC3\xA9.wav\n")));
    ASSERT_EQ(1u, loader.lines.size());
    EXPECT_EQ(std::vector<std::string>{"caf\xC3\xA9.wav"}, loader.lines[0].second);
  }
  RecordingLoader empty;
  // A file without lines is a successful load, not an error.
  EXPECT_EQ(0, empty.loadFile(writeFile(directory, "empty.lst", "")));
  EXPECT_TRUE(empty.lines.empty());
}

TEST(AbstractFileLoaderTest, AFileThatDoesNotOpenIsReportedAsAnError)
{
  kelTest::NotifyCapture capture;
  RecordingLoader loader;
  EXPECT_EQ(1, loader.loadFile("/nonexistent/list.lst"));
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("Cannot read file /nonexistent/list.lst: No such file or directory.", capture.messages()[0].text);
  // A FIFO is refused unread: the test holds its writer, so that a reader that opened it would not wait.
  QTemporaryDir directory;
  const std::string fifo = directory.filePath("pipe.lst").toStdString();
  const kelTest::HeldFifo held(fifo);
  capture.clear();
  EXPECT_EQ(1, loader.loadFile(fifo));
  EXPECT_EQ(fifo + " is not a regular file.", capture.text());
  EXPECT_TRUE(loader.lines.empty());
  EXPECT_FALSE(held.deadlinePassed());
  // A line of exactly the bound is read; one a character longer stops the load there, named with its number.
  const std::string atBound = "a" + std::string(kelCore::MAX_LINE_LENGTH - 1, 'b');
  const std::string list = writeFile(directory, "long.lst", "first\n" + atBound + "\n" + atBound + "c\nlast\n");
  capture.clear();
  loader.lines.clear();
  EXPECT_EQ(1, loader.loadFile(list));
  EXPECT_EQ(list + ": Line 3 is longer than 1048576 bytes", capture.text());
  ASSERT_EQ(2u, loader.lines.size());
  EXPECT_EQ(atBound, loader.lines[1].second.at(0));
}

TEST(AbstractFileLoaderTest, NamesResolveBesideTheFileThenByTheFallbackSearch)
{
  QTemporaryDir directory;
  const std::string beside = writeFile(directory, "clip.wav", "x");
  RecordingLoader loader;
  MapSearch search;
  search.known = {{"clip.wav", "/elsewhere/clip.wav"}, {"/gone/song.mp3", "/found/song.mp3"}};
  loader.setFallbackFileSearch(&search);
  EXPECT_EQ(&search, loader.fallbackFileSearch());
  // Loading even an empty file tells the loader which directory relative names belong to, so this
  // must come before the resolvePath_ calls.
  EXPECT_EQ(0, loader.loadFile(writeFile(directory, "list.lst", "")));

  EXPECT_EQ(beside, loader.resolvePath_("clip.wav"));
  // The search knows a clip.wav as well, but the file beside the list wins without the search
  // being asked.
  EXPECT_TRUE(search.asked.empty());
  EXPECT_EQ("/found/song.mp3", loader.resolvePath_("/gone/song.mp3"));
  // When the search finds nothing either, the result is the path beside the list, although no such
  // file exists.
  EXPECT_EQ(directory.filePath("missing.wav").toStdString(), loader.resolvePath_("missing.wav"));
  // The search is given the name as written, not joined with the directory.
  const std::vector<std::pair<std::string, kelCore::FileSearch::SearchFileType>> asked{
    {"/gone/song.mp3", kelCore::FileSearch::FILE_MEDIA}, {"missing.wav", kelCore::FileSearch::FILE_MEDIA}};
  EXPECT_EQ(asked, search.asked);

  kelCore::TimeStamp stamp;
  EXPECT_NE(0, loader.parseTimeToken_("not a time", stamp, 2020));
}

}
