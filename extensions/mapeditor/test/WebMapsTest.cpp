/*
 * Checks how the list of web maps is read from a file, replaced by the built-in list when the file
 * cannot be read, and shown in a combo box. Each kind of map has an item list, which keeps the
 * order and the separator markers, and a map from name to entry, which holds the details. The
 * tests compare both, and read the reported mistakes from captured notifications.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <QComboBox>
#include "extensions/mapeditor/WebMaps.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::MapEditor::MapLayerInfo;
using Orvane::MapEditor::WebMaps;

/// The warnings written.
std::vector<std::string> warnings(const kelTest::NotifyCapture& capture)
{
  std::vector<std::string> lines;
  for (const auto& message : capture.messages())
    if (message.severity == kelNotify::NOTIFY_WARN)
      lines.push_back(message.text);
  return lines;
}

/// "name|url|layers|description|format|kind" of an entry.
std::string fields(const MapLayerInfo& info)
{
  // The last field is the number of the layer's kind, 0 for an image entry and 1 for an elevation
  // entry.
  return info.name + "|" + info.url + "|" + info.layers + "|" + info.description + "|" + info.format + "|" +
         std::to_string(info.layerType);
}

/// The texts of the combo box, "---" for a separator.
QStringList entries(const QComboBox& box)
{
  QStringList texts;
  // Qt's combo box marks its separators with this accessible description; their text alone would
  // not tell them from an entry with an empty name.
  for (int i = 0; i < box.count(); ++i)
    texts << (box.itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator" ? "---" : box.itemText(i));
  return texts;
}

TEST(WebMapsTest, AMissingFileGivesTheBuiltInListOnce)
{
  kelTest::ScratchDirectory directory;
  kelTest::NotifyCapture capture;
  WebMaps maps;
  // The result is 1 when the defaults were supplied in place of the file, and 0 when the file was
  // read, even if some of its lines were refused.
  EXPECT_EQ(1, maps.loadFile(directory.file("none.config")));
  EXPECT_EQ(std::vector<std::string>{"Map Editor could not load " + directory.file("none.config") +
                                     ".  Supplying default web maps."}, warnings(capture));
  // Separator markers stand only in the item lists, so there are 18 entries but 21 items.
  EXPECT_EQ(5u + 10u + 3u, maps.arcGisLayers.size() + maps.weatherLayers.size() + maps.readyMapLayers.size());
  EXPECT_EQ(6u + 12u + 3u, maps.arcGisItems.size() + maps.weatherItems.size() + maps.readyMapItems.size())
    << "three separator markers";
  EXPECT_TRUE(maps.userDefinedItems.empty());
  EXPECT_EQ(1, maps.readyMapLayers.at("SRTM Elevation").layerType);
  EXPECT_EQ("tif", maps.readyMapLayers.at("SRTM Elevation").format);
  EXPECT_EQ(0u, maps.arcGisLayers.at("World Imagery").url.find("http://"));

  // A folder in place of the file cannot be read either.
  capture.clear();
  WebMaps unreadable;
  EXPECT_EQ(1, unreadable.loadFile(directory.path()));
  EXPECT_EQ(1u, warnings(capture).size());
  EXPECT_EQ(maps.arcGisItems, unreadable.arcGisItems);
}

TEST(WebMapsTest, EachLineIsACommandOrAReportedMistake)
{
  kelTest::ScratchDirectory directory;
  const std::string file = directory.write("webMaps.config",
    "# comment line\n"
    "\n"
    "AddImageLayer ReadyMap Tiles \"http://tiles.example/1/\" - \"two words\"\n"
    "   AddImageLayer ReadyMap Roads \"http://roads.example/\" - 'd' png # the format stays\n"
    "addelevationlayer \"User Defined\" Heights \"http://heights.example/\" h1,h2 \"with # inside\" tif extra\n"
    "// comment after blanks\n"
    "AddImageLayer User Defined x \"http://x.example/\" - d\n"
    "AddImageLayer ReadyMap short \"http://s.example/\" -\n"
    "AddImageLineSeparator Weather\n"
    "AddElevationLineSeparator Weather third\n"
    "AddImageLineSeparator Nowhere\n"
    "Bogus command here\n");
  kelTest::NotifyCapture capture;
  WebMaps maps;
  // Mistakes do not stop the reading: each bad line is reported and skipped, and the good lines
  // around it are kept.
  EXPECT_EQ(0, maps.loadFile(file));
  EXPECT_EQ((std::vector<std::string>{
              "Unknown driver name encountered: " + file + " line 7.",
              "AddLayer keywords require at least 6 arguments: " + file + " line 8.",
              "AddLineSeparator keywords require 2 arguments: " + file + " line 10.",
              "Unknown driver name encountered: " + file + " line 11.",
              "Unsupported command \"Bogus command here\" in " + file,
            }), warnings(capture));
  EXPECT_EQ((std::vector<std::string>{"Tiles", "Roads"}), maps.readyMapItems);
  // A "-" stands for no layers, and a line without a format gets jpg.
  EXPECT_EQ("Tiles|http://tiles.example/1/||two words|jpg|0", fields(maps.readyMapLayers.at("Tiles")));
  EXPECT_EQ("Roads|http://roads.example/||d|png|0", fields(maps.readyMapLayers.at("Roads")));
  // The keyword is matched without regard to case, a # inside quotes is plain text, and the word
  // after the format is ignored.
  EXPECT_EQ("Heights|http://heights.example/|h1,h2|with # inside|tif|1", fields(maps.userDefinedLayers.at("Heights")));
  // The marker kept in the item list is the command word itself.
  EXPECT_EQ(std::vector<std::string>{"AddImageLineSeparator"}, maps.weatherItems);
  EXPECT_TRUE(maps.arcGisItems.empty());
}

TEST(WebMapsTest, TheComboBoxShowsTheEntriesOfOneKindWithTheirSeparators)
{
  WebMaps maps;
  const auto add = [&maps](const char* name, int kind, const char* description) {
    MapLayerInfo info;
    info.name = name;
    info.layerType = kind;
    info.description = description;
    maps.addMapLayerInfo("weather", info);
  };
  // The items become separator, Radar, Heights, separator, Heights 2, Radar. The name Radar is
  // listed twice but has one entry, whose description is the later "new".
  maps.addItem("Weather", "AddElevationLineSeparator");
  add("Radar", 0, "old");
  add("Heights", 1, "");
  maps.addItem("Weather", "AddElevationLineSeparator");
  add("Heights 2", 1, "");
  add("Radar", 0, "new");
  QComboBox box;
  // An entry already in the box must be gone after the fill.
  box.addItem("left over");
  maps.fillComboBox(box, maps.weatherItems, maps.weatherLayers, 0);
  // For images the leading separator is dropped and both Heights are passed over, which leaves
  // Radar, the second separator and Radar again. The separator applies to images although its
  // marker names elevation.
  EXPECT_EQ((QStringList{"Radar", "---", "Radar"}), entries(box)) << "no leading separator; the later values twice";
  EXPECT_EQ("<strong>Radar<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\"><p>new</p></div>",
            box.itemData(2, Qt::ToolTipRole).toString().toStdString());
  maps.fillComboBox(box, maps.weatherItems, maps.weatherLayers, 1);
  EXPECT_EQ((QStringList{"Heights", "---", "Heights 2"}), entries(box));
  // Without a description the tooltip is the name alone, with no empty paragraph below it.
  EXPECT_EQ("<strong>Heights<hotkey /></strong>", box.itemData(0, Qt::ToolTipRole).toString().toStdString());

  WebMaps builtIn;
  builtIn.fillWithDefaults();
  builtIn.fillComboBox(box, builtIn.readyMapItems, builtIn.readyMapLayers, 1);
  EXPECT_EQ(QStringList{"SRTM Elevation"}, entries(box));
  builtIn.fillComboBox(box, builtIn.readyMapItems, builtIn.readyMapLayers, 0);
  EXPECT_EQ((QStringList{"GLCF Imagery", "Street Maps"}), entries(box));
}

TEST(WebMapsTest, TheShippedFileHoldsTheBuiltInList)
{
  kelTest::NotifyCapture capture;
  WebMaps shipped;
  EXPECT_EQ(0, shipped.loadFile(ORVANE_WEB_MAPS));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings(capture).empty()) << warnings(capture).front();
  WebMaps builtIn;
  builtIn.fillWithDefaults();
  for (const auto& [read, built] : {std::pair{&shipped.arcGisLayers, &builtIn.arcGisLayers},
         {&shipped.readyMapLayers, &builtIn.readyMapLayers}, {&shipped.weatherLayers, &builtIn.weatherLayers}})
  {
    // With equal sizes, finding every built-in name in the file's map also proves that the file
    // has no entry beyond them.
    ASSERT_EQ(built->size(), read->size());
    for (const auto& [name, info] : *built)
      EXPECT_EQ(fields(info), fields(read->at(name)));
  }
  // The maps are sorted by name, so the order of the entries and the places of the separators are
  // compared here.
  EXPECT_EQ(builtIn.arcGisItems, shipped.arcGisItems);
  EXPECT_EQ(builtIn.weatherItems, shipped.weatherItems);
  EXPECT_EQ(builtIn.readyMapItems, shipped.readyMapItems);
}

}
