// The XML parser's file road (XML::XmlTreeParser::parseFile with the line bound, as the GPX and bookmark XML
// readers call it) on documents of comments full of '>', each half the bound long, against expat alone handed
// the same bytes in one call, in one run. The parser hands expat the file in the file reader's blocks, and expat
// scans an unfinished comment again with each block, so the parser takes a few times expat's time (5 to 7 here),
// the same at 8 and 64 MiB: the time grows with the size alone. A comment past the bound is refused once the
// bound is read, in about 11 ms at either size. After the run the ratio of the two times is printed for each
// size; the bytes per second of the documents read are the counters.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <expat.h>

#include "core/text/LineReader.h"
#include "utils/xml/XmlTreeParser.h"

#include "bench/RatioReporter.h"

namespace
{

/// A document of `size` bytes or a little more: comments of half the bound, each full of '>'; with
/// `refused`, one comment past the bound at its start.
std::string document(size_t size, bool refused)
{
  const std::string comment = "<!--" + std::string(kelCore::MAX_LINE_LENGTH / 2, '>') + "-->\n";
  std::string text = "<r>\n";
  if (refused)
    text += "<!--" + std::string(kelCore::MAX_LINE_LENGTH * 2, '>') + "-->\n";
  while (text.size() < size)
    text += comment;
  return text + "</r>\n";
}

/// The document written to a file of the temporary folder, removed at the end.
class DocumentFile
{
public:
  DocumentFile(size_t size, bool refused)
    : path_((std::filesystem::temp_directory_path() / "XmlFileParseBench.xml").string()), text_(document(size, refused))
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

void parseFile(benchmark::State& state, size_t megabytes, bool refused)
{
  const DocumentFile file(megabytes << 20, refused);
  const XML::XmlParser::FileParse expected =
    refused ? XML::XmlParser::FileParse::REFUSED : XML::XmlParser::FileParse::PARSED;
  for (auto _ : state)
  {
    XML::XmlTreeParser parser(false);
    std::string error;
    if (parser.parseFile(file.path(), kelCore::MAX_LINE_LENGTH, error) != expected)
      state.SkipWithError("the document was not read as expected");
  }
  if (!refused)
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.text().size()));
}

void expatWhole(benchmark::State& state, size_t megabytes)
{
  const DocumentFile file(megabytes << 20, false);
  for (auto _ : state)
  {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (XML_Parse(parser, file.text().data(), static_cast<int>(file.text().size()), XML_TRUE) != XML_STATUS_OK)
      state.SkipWithError("expat refused the document");
    XML_ParserFree(parser);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.text().size()));
}

}

int main(int argc, char** argv)
{
  for (const size_t megabytes : {8, 64})
  {
    const std::string size = "/" + std::to_string(megabytes) + "MiB";
    benchmark::RegisterBenchmark(("comments" + size + "/parseFile").c_str(), parseFile, megabytes, false)
      ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("comments" + size + "/expat").c_str(), expatWhole, megabytes)
      ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("refused" + size + "/parseFile").c_str(), parseFile, megabytes, true)
      ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/parseFile", "/expat", "expat");
  benchmark::Shutdown();
  return 0;
}
