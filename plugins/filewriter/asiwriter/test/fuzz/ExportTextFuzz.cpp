// Arbitrary entity names and descriptions, category names and values and generic keys and values, written by
// the ASI format and split back into fields by the scenario line tokenizer the file reader uses. Every line
// must be one of the lines the same export of plain texts gives (no text may start a line of its own or
// change the fields of its line), and each text must come back as its field, with its line ends as blanks: a
// platform name without its double quotes, which the reader of names leaves out, and a text that holds both
// double and single quotes whole or, where no field can hold it, without its double quotes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "core/text/LineTokenizer.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataStruct.h"
#include "plugins/filewriter/asiwriter/AsiFormat.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"

namespace
{

/// The texts of one run, in the order the export writes them.
enum Text
{
  PLATFORM_NAME,
  BEAM_DESCRIPTION,
  CATEGORY_NAME,
  CATEGORY_VALUE,
  GENERIC_KEY,
  GENERIC_VALUE,
  TEXT_COUNT
};

/// A host that answers the header requests with the run's texts and leaves every other request unprocessed.
class TextHost : public Functor__
{
public:
  void* operator()(void* from, PIServerFunctions_t code, void* data) override { return Call(from, code, data); }
  void* Call(void*, PIServerFunctions_t code, void* data) override
  {
    if (code != PI_SERVERFUNC_DATA_GETHEADER)
      return nullptr;
    auto& record = *static_cast<DOVeri::PI_DATA_STRUCT*>(data);
    if (record.objectType == DOVeri::PI_OBJECT_PLATFORM)
      static_cast<DOVeri::PIPlatformHeader*>(record.pointer1)->callsign = (*texts)[PLATFORM_NAME];
    else if (record.objectType == DOVeri::PI_OBJECT_BEAM)
      static_cast<DOVeri::PIBeamHeader*>(record.pointer1)->description = (*texts)[BEAM_DESCRIPTION];
    return nullptr;
  }
  const std::vector<std::string>* texts = nullptr;
};

/// The tokenized lines of an export of the texts, comments and empty lines left out.
std::vector<std::vector<std::string>> exportLines(const std::vector<std::string>& texts)
{
  static TextHost host;
  host.texts = &texts;
  g_FunctionMap = &host;
  static const std::string path = "/tmp/asi-export-text-fuzz-" + std::to_string(getpid()) + ".asi";
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(path);
  FileWriterLib::AsiFormat format(options, FileWriterLib::AsiOutputFile::Writing::SAVE);
  if (format.openFile(path, 0.0) != 0)
    return {};
  format.writePlatformHeader(1, DOVeri::PICoordReferenceFrame());
  format.writeBeamHeader(1, 2);
  DOVeri::PICategoryDataPoint category;
  category.time = 1.0;
  category.category = texts[CATEGORY_NAME];
  category.value = texts[CATEGORY_VALUE];
  format.writeCategoryData(1, category);
  DOVeri::PIGenericDataPoint generic;
  generic.time = 1.0;
  generic.expireTime = -1.0;
  generic.tag = texts[GENERIC_KEY];
  generic.data = texts[GENERIC_VALUE];
  format.writeGenericData(1, generic);
  if (format.closeFile(0.0) != 0)
    __builtin_trap();
  std::vector<std::vector<std::string>> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
  {
    std::vector<std::string> tokens;
    kelCore::tokenizeLine(line, tokens);
    if (!tokens.empty() && tokens[0][0] != '#')
      lines.push_back(tokens);
  }
  std::remove(path.c_str());
  return lines;
}

/// The text as its field reads back: line feeds and carriage returns as blanks.
std::string asField(std::string text)
{
  for (char& c : text)
    if (c == '\n' || c == '\r')
      c = ' ';
  return text;
}

/// The text without its double quotes.
std::string withoutDoubleQuotes(std::string text)
{
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

/// The field of a line that holds the text, by the line's keyword; -1 for a line without one.
int fieldOf(const std::string& keyword, Text& text)
{
  struct Place
  {
    const char* keyword;
    Text text;
    int field;
  };
  static const Place places[] = {{"PlatformName", PLATFORM_NAME, 2}, {"BeamDesc", BEAM_DESCRIPTION, 2},
    {"CategoryData", CATEGORY_NAME, 3}, {"GenericData", GENERIC_KEY, 2}};
  for (const Place& place : places)
    if (keyword == place.keyword)
    {
      text = place.text;
      return place.field;
    }
  return -1;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::vector<std::string> texts(TEXT_COUNT);
  size_t text = 0;
  for (size_t i = 0; i < size && text < TEXT_COUNT; ++i)
  {
    if (data[i] == 0)
      ++text;
    else
      texts[text] += static_cast<char>(data[i]);
  }
  // The same export with plain texts: the lines, and their keywords, that the export must give.
  std::vector<std::string> plain(TEXT_COUNT);
  for (size_t i = 0; i < TEXT_COUNT; ++i)
    plain[i] = texts[i].empty() ? "" : "x";
  const std::vector<std::vector<std::string>> lines = exportLines(texts);
  const std::vector<std::vector<std::string>> expected = exportLines(plain);
  if (lines.size() != expected.size())
    __builtin_trap();
  for (size_t i = 0; i < lines.size(); ++i)
  {
    if (lines[i][0] != expected[i][0] || lines[i].size() != expected[i].size())
      __builtin_trap();
    Text first = TEXT_COUNT;
    const int field = fieldOf(lines[i][0], first);
    if (field < 0)
      continue;
    // The category and generic lines hold a second text in the field after the first.
    const bool pair = first == CATEGORY_NAME || first == GENERIC_KEY;
    for (int k = 0; k < (pair ? 2 : 1); ++k)
    {
      const std::string& given = texts[static_cast<size_t>(first + k)];
      const std::string& written = lines[i][static_cast<size_t>(field + k)];
      const std::string kept = withoutDoubleQuotes(asField(given));
      if (first == PLATFORM_NAME)
      {
        // A name without a character but double quotes is written as "None".
        if (!kept.empty() && written != kept)
          __builtin_trap();
        continue;
      }
      const bool bothQuotes = given.find('"') != std::string::npos && given.find('\'') != std::string::npos;
      if (!given.empty() && written != asField(given) && !(bothQuotes && written == kept))
        __builtin_trap();
    }
  }
  return 0;
}
