/*
 * Checks the filter texts that name file types for file dialogs, and the bare pattern lists built
 * from them. A filter text holds one entry per line, a description followed by its patterns in
 * parentheses, so the checks walk the text from line feed to line feed. Some texts close with a
 * line feed and others do not, which both the line counter and the entry loop have to allow for.
 */
#include <algorithm>
#include <string>
#include <gtest/gtest.h>
#include "core/text/FilePatterns.h"

namespace {

// A closing line feed adds no line: "a\nb" and "a\nb\n" both count as 2, and an empty text as 0.
size_t lineCount(const std::string& text)
{
  size_t lines = 0;
  size_t start = 0;
  while (start < text.size())
  {
    const size_t end = text.find('\n', start);
    ++lines;
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return lines;
}

// The length is compared first because the subtraction would wrap around if the text were shorter
// than the ending.
bool endsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(FilePatternsTest, FilterTextsEndWithAllFilesSomeWithALineFeed)
{
  EXPECT_EQ(14u, lineCount(kelCore::ORVANE_FILE_PATTERNS));
  EXPECT_TRUE(endsWith(kelCore::ORVANE_FILE_PATTERNS, "\nAll Files (*)"));
  for (const std::string* text : {&kelCore::ORVANE_MEDIA_FILE_PATTERNS, &kelCore::ANTENNA_FILE_PATTERNS,
         &kelCore::ABSOLUTE_GOG_FILE_PATTERNS, &kelCore::RELATIVE_GOG_FILE_PATTERNS, &kelCore::GOG_FILE_SAVE_PATTERNS})
    EXPECT_TRUE(endsWith(*text, "All Files (*)\n")) << *text;
  EXPECT_NE(std::string::npos, kelCore::POINT_MAP_FILE_PATTERNS.find("Point Map Files v3 (*.pmd)\n"));
}

// A file dialog takes an entry's patterns from the parentheses that end it; an entry of any other form
// filters by its words and so hides the files it names.
TEST(FilePatternsTest, EveryEntryEndsWithItsPatternsInParentheses)
{
  // A new filter text has to be added here by hand to be covered. Bare lists such as
  // ALL_DATA_FILE_PATTERNS stay out, as they start with a pattern and have no parentheses to
  // check.
  const std::string* const texts[] = {&kelCore::ORVANE_FILE_PATTERNS, &kelCore::ORVANE_ASCII_FILE_PATTERNS,
    &kelCore::ORVANE_ASI_FILE_PATTERNS, &kelCore::ORVANE_FCT_FILE_PATTERNS, &kelCore::ORVANE_ZIP_FILE_PATTERNS,
    &kelCore::ORVANE_PREFS_FILE_PATTERNS, &kelCore::ORVANE_RULE_FILE_PATTERNS, &kelCore::ORVANE_VIEW_FILE_PATTERNS,
    &kelCore::ORVANE10_VIEW_FILE_PATTERNS, &kelCore::ORVANE_BOOKMARK_FILE_PATTERNS,
    &kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, &kelCore::ORVANE_IMAGERY_CONFIG_FILE_PATTERNS,
    &kelCore::ORVANE_RASTER_DB_FILE_PATTERNS, &kelCore::ORVANE10_IMAGERY_CONFIG_LOAD_PATTERNS,
    &kelCore::ORVANE10_IMAGERY_CONFIG_SAVE_PATTERNS, &kelCore::ORVANE_MODEL_FILE_PATTERNS,
    &kelCore::ORVANE_IMAGE_FILE_PATTERNS, &kelCore::ORVANE_MEDIA_FILE_PATTERNS, &kelCore::ANTENNA_FILE_PATTERNS,
    &kelCore::GOG_FILE_PATTERNS, &kelCore::ABSOLUTE_GOG_FILE_PATTERNS, &kelCore::RELATIVE_GOG_FILE_PATTERNS,
    &kelCore::GOG_FILE_SAVE_PATTERNS, &kelCore::POINT_MAP_FILE_PATTERNS, &kelCore::WVS_FILE_PATTERNS,
    &kelCore::RFPROP_CONFIG_FILE_PATTERNS, &kelCore::AREPS_CONFIG_FILE_PATTERNS, &kelCore::APM_CONFIG_FILE_PATTERNS,
    &kelCore::RCS_CONFIG_FILE_PATTERNS, &kelCore::HDF5_FILE_PATTERNS, &kelCore::TRACKSTATUS_REPORT_FILE_PATTERNS,
    &kelCore::HOTKEY_FILE_PATTERNS, &kelCore::QHOTKEY_FILE_PATTERNS, &kelCore::UDP_CAPTURE_FILE_PATTERNS,
    &kelCore::ORVANE10_SETTINGS_FILE_LOAD_PATTERNS, &kelCore::ORVANE10_SETTINGS_FILE_PATTERNS,
    &kelCore::LINTRA_SETTINGS_FILE_LOAD_PATTERNS, &kelCore::LINTRA_SETTINGS_FILE_PATTERNS,
    &kelCore::GDAL_IMAGE_LAYER_FILE_PATTERNS, &kelCore::MBTILES_IMAGE_LAYER_FILE_PATTERNS,
    &kelCore::FILEBASED_IMAGE_LAYER_FILE_PATTERNS, &kelCore::FILEBASED_ELEVATION_LAYER_FILE_PATTERNS,
    &kelCore::XML_FILE_PATTERNS, &kelCore::MEDIA_FILE_PATTERNS};
  for (const std::string* text : texts)
  {
    size_t start = 0;
    while (start < text->size())
    {
      // For a last entry without a line feed, find gives npos, the largest size_t, and min turns
      // that into the end of the text.
      const size_t end = std::min(text->find('\n', start), text->size());
      const std::string entry = text->substr(start, end - start);
      const size_t open = entry.rfind('(');
      // The first closing parenthesis after the last opening one must be the final character, so
      // "A (*.x) b" fails. The test for npos has to come first: it also stops an empty entry, on
      // which back() would be undefined.
      EXPECT_TRUE(open != std::string::npos && entry.back() == ')' &&
        entry.find(')', open) == entry.size() - 1) << entry;
      start = end + 1;
    }
  }
}

TEST(FilePatternsTest, ComposedTextsJoinTheirParts)
{
  // Position 0 means that the text begins with this entry.
  EXPECT_EQ(0u, kelCore::MEDIA_FILE_PATTERNS.find("All Supported Media Formats (*.avi,*.wmv,"));
  EXPECT_NE(std::string::npos, kelCore::MEDIA_FILE_PATTERNS.find("*.pst,*.toc)\nTernelo Files (*.tmd,*.lst,*.pst,*.toc)\n"));
  EXPECT_EQ(13u, lineCount(kelCore::MEDIA_FILE_PATTERNS));
  EXPECT_TRUE(endsWith(kelCore::MEDIA_FILE_PATTERNS, "\nWindows Media File (*.asf)\nAll Files (*)"));

  const std::string& all = kelCore::ALL_DATA_FILE_PATTERNS;
  EXPECT_EQ(0u, all.find("*.fct,"));
  EXPECT_TRUE(endsWith(all, "*.tmd,*.lst"));
  // The parts are joined in a fixed order with one comma between them, so reordering them fails
  // here.
  const std::string head =
    kelCore::ALL_ORVANE_FILE_PATTERNS + ",*.prefs,*.rul,*.view,*.svml,*.rcs,*.hdf5," + kelCore::ALL_GOG_FILE_PATTERNS + ",";
  EXPECT_EQ(head, all.substr(0, head.size()));
  // A doubled comma would show up if a part were empty or brought its own comma at the end.
  EXPECT_EQ(std::string::npos, all.find(",,"));
}

}
