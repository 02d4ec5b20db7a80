// The XML parser's file road (XML::XmlParser::parseFile with the line bound, as the GPX and bookmark XML
// readers call it, through an element parser that keeps nothing) on documents of comments full of '>', each half the bound long, against expat alone handed
// the same bytes in one call, in one run. The parser hands expat the file in the file reader's blocks, and expat
// scans an unfinished comment again with each block, so the parser takes a few times expat's time (5 to 7 here),
// the same at 8 and 64 MiB: the time grows with the size alone. A comment past the bound is refused once the
// bound is read, in about 11 ms at either size. After the run the ratio of the two times is printed for each
// size; the bytes per second of the documents read are the counters.
//
// The same on documents of long distinct names, 256 KiB less a byte each: four of them (1 MiB) keep within the
// bound on the bytes of a document's names, and 64 MiB of them are refused at the fifth name, in about 15 ms.
// The "held" counter is the heap that the parser holds once the document is read: 2.6 MB for the 1 MiB of names,
// which expat alone keeps (expat handed the whole document in one call holds 4.2 MB); a copy of the names kept
// beside expat's would add 1 MiB.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>

#include "core/text/LineReader.h"
#include "utils/xml/XmlElementParser.h"

#include "bench/RatioReporter.h"

namespace
{

/// What a document of the bench holds.
enum class Content
{
  COMMENTS,          ///< comments of half the line bound, each full of '>'
  REFUSED_COMMENTS,  ///< the same, after one comment past the bound at its start
  LONG_NAMES         ///< elements of an attribute each whose name of 256 KiB less a byte is its own
};

/// A document of `size` bytes or a little more.
std::string document(size_t size, Content content)
{
  const std::string comment = "<!--" + std::string(kelCore::MAX_LINE_LENGTH / 2, '>') + "-->\n";
  std::string text = "<r>\n";
  if (content == Content::REFUSED_COMMENTS)
    text += "<!--" + std::string(kelCore::MAX_LINE_LENGTH * 2, '>') + "-->\n";
  for (size_t line = 0; text.size() < size; ++line)
    if (content == Content::LONG_NAMES)
    {
      const std::string number = std::to_string(line);
      text += "<a n" + number + std::string((256 << 10) - 2 - number.size(), 'n') + "=\"\"/>\n";
    }
    else
      text += comment;
  return text + "</r>\n";
}

/// An element parser that keeps nothing of what it hears, so that what it holds is the parser's own.
class KeepingNothing : public XML::XmlElementParser
{
protected:
  void startElementHandler_(const char*, const char**) override {}
  void endElementHandler_(const char*) override {}
  void characterDataHandler_(const char*, int) override {}
};

/// The bytes of the heap in use, as the C library counts them: its arena's and its mapped blocks'.
size_t heapInUse()
{
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

/// The document written to a file of the temporary folder, removed at the end.
class DocumentFile
{
public:
  DocumentFile(size_t size, Content content)
    : path_((std::filesystem::temp_directory_path() / "XmlFileParseBench.xml").string()), text_(document(size, content))
  {
    std::ofstream(path_, std::ios::binary) << text_;
  }
  ~DocumentFile() { std::remove(path_.c_str()); }
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;

  const std::string& path() const { return path_; }
  const std::string& text() const { return text_; }

private:
  std::string path_;
  std::string text_;
};

void parseFile(benchmark::State& state, size_t megabytes, Content content, XML::XmlParser::FileParse expected)
{
  const DocumentFile file(megabytes << 20, content);
  for (auto _ : state)
  {
    const size_t heap = heapInUse();
    KeepingNothing parser;
    std::string error;
    if (parser.parseFile(file.path(), kelCore::MAX_LINE_LENGTH, error) != expected)
      state.SkipWithError("the document was not read as expected");
    state.counters["held"] = static_cast<double>(heapInUse() - heap);
  }
  if (expected == XML::XmlParser::FileParse::PARSED)
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.text().size()));
}

void expatWhole(benchmark::State& state, size_t megabytes, Content content)
{
  const DocumentFile file(megabytes << 20, content);
  for (auto _ : state)
  {
    const size_t heap = heapInUse();
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (XML_Parse(parser, file.text().data(), static_cast<int>(file.text().size()), XML_TRUE) != XML_STATUS_OK)
      state.SkipWithError("expat refused the document");
    state.counters["held"] = static_cast<double>(heapInUse() - heap);
    XML_ParserFree(parser);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.text().size()));
}

}

int main(int argc, char** argv)
{
  using Parse = XML::XmlParser::FileParse;
  for (const size_t megabytes : {8, 64})
  {
    const std::string size = "/" + std::to_string(megabytes) + "MiB";
    benchmark::RegisterBenchmark(("comments" + size + "/parseFile").c_str(), parseFile, megabytes, Content::COMMENTS,
      Parse::PARSED)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("comments" + size + "/expat").c_str(), expatWhole, megabytes, Content::COMMENTS)
      ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("refused" + size + "/parseFile").c_str(), parseFile, megabytes,
      Content::REFUSED_COMMENTS, Parse::REFUSED)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("longNames/1MiB/parseFile", parseFile, 1, Content::LONG_NAMES, Parse::PARSED)
    ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("longNames/1MiB/expat", expatWhole, 1, Content::LONG_NAMES)
    ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("longNames/64MiB/parseFile", parseFile, 64, Content::LONG_NAMES, Parse::REFUSED)
    ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/parseFile", "/expat", "expat");
  benchmark::Shutdown();
  return 0;
}
