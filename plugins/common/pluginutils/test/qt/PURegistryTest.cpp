// Typed values in the plug-in registry, written and read through the client calls into the host's
// real registry, which keeps them in a settings file under the plug-in's name.

#include <cmath>
#include <limits>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/common/pluginutils/PURegistryCoordReferenceFrame.h"
#include "testing/PluginRegistryHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedLocale.h"

using namespace PURegistry;

namespace
{

TEST(PURegistryTest, TypedValuesRoundTripInTheirSharedTextForms)
{
  kelTest::PluginRegistryHost host("Tool");
  saveReg("name", std::string("Grüße, Welt"));
  saveReg("cstring", "plain");
  saveReg("on", true);
  saveReg("off", false);
  saveReg("count", -42);
  saveReg("mask", 255u, true);
  saveReg("decimal", 255u, false);
  saveReg("latitude", 38.123456789);
  saveReg("tenth", 0.1);
  saveReg("large", 1234567.0);

  const struct
  {
    const char* key;
    const char* text;
  } written[] = {
    {"name", "Grüße, Welt"}, {"cstring", "plain"},  {"on", "1"},          {"off", "0"},
    {"count", "-42"},        {"mask", "0x000000ff"}, {"decimal", "255"},  {"latitude", "38.1235"},
    {"tenth", "0.1"},        {"large", "1.23457e+06"},
  };
  for (const auto& w : written)
    EXPECT_EQ(w.text, host.fileText(std::string("Tool/") + w.key)) << w.key;

  EXPECT_EQ("Grüße, Welt", loadReg(std::string("none"), "name"));
  EXPECT_EQ("plain", loadReg("none", "cstring"));
  EXPECT_TRUE(loadReg(false, "on"));
  EXPECT_FALSE(loadReg(true, "off"));
  EXPECT_EQ(-42, loadReg(7, "count"));
  EXPECT_EQ(255u, loadReg(7u, "mask", true));
  EXPECT_EQ(255u, loadReg(7u, "decimal", false));
  // Doubles keep 6 significant digits.
  EXPECT_EQ(38.1235, loadReg(1.0, "latitude"));
  EXPECT_EQ(0.1, loadReg(1.0, "tenth"));
  EXPECT_EQ(1234570.0, loadReg(1.0, "large"));
}

TEST(PURegistryTest, DoublesKeepTheirDecimalPointInADecimalCommaLocale)
{
  const kelTest::ScopedLocale locale("de_DE.UTF-8");
  if (!locale.active())
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
  kelTest::PluginRegistryHost host("Tool", "[Tool]\nshared=2.75\n");
  EXPECT_EQ(2.75, loadReg(0.0, "shared"));
  saveReg("written", -0.5);
  EXPECT_EQ("-0.5", host.fileText("Tool/written"));
  EXPECT_EQ(-0.5, loadReg(0.0, "written"));
}

TEST(PURegistryTest, StoredTextsReadAsTheirDefaultsOrAsTheLeadingNumber)
{
  kelTest::PluginRegistryHost host("Tool", "[Tool]\n"
                                           "empty=\n"
                                           "cut=12abc\n"
                                           "garbage=abc\n"
                                           "negative=-7\n"
                                           "huge=99999999999\n"
                                           "word=true\n"
                                           "one=1\n"
                                           "cutDouble=3.5e\n"
                                           "hexText=0x000000ff\n"
                                           "decimalText=255\n"
                                           "two=2\n");
  const struct
  {
    const char* key;
    int defaultValue;
    int expected;
  } ints[] = {
    {"missing", 5, 5}, {"empty", 5, 5}, {"cut", 5, 12}, {"garbage", 5, 0}, {"negative", 5, -7},
    // Beyond 32 bits the number is cut, not kept.
    {"huge", 5, static_cast<int>(99999999999LL & 0xffffffffLL)}, {"cutDouble", 5, 3},
  };
  for (const auto& c : ints)
    EXPECT_EQ(c.expected, loadReg(c.defaultValue, c.key)) << c.key;

  const struct
  {
    const char* key;
    bool defaultValue;
    bool expected;
  } bools[] = {{"missing", true, true}, {"empty", true, true}, {"word", true, false}, {"one", false, true},
               {"garbage", true, false}};
  for (const auto& c : bools)
    EXPECT_EQ(c.expected, loadReg(c.defaultValue, c.key)) << c.key;

  const struct
  {
    const char* key;
    double expected;
  } doubles[] = {{"missing", 2.5}, {"empty", 2.5}, {"cutDouble", 3.5}, {"garbage", 0.0}, {"cut", 12.0}};
  for (const auto& c : doubles)
    EXPECT_EQ(c.expected, loadReg(2.5, c.key)) << c.key;

  const struct
  {
    const char* key;
    bool hex;
    unsigned int expected;
  } unsignedValues[] = {{"hexText", true, 255u}, {"hexText", false, 0u}, {"decimalText", true, 597u},
                        {"decimalText", false, 255u}, {"empty", true, 9u}, {"garbage", false, 0u}};
  for (const auto& c : unsignedValues)
    EXPECT_EQ(c.expected, loadReg(9u, c.key, c.hex)) << c.key << " " << c.hex;

  const struct
  {
    const char* key;
    int expected;
  } clamped[] = {{"missing", 3}, {"negative", 0}, {"two", 2}, {"huge", 3}};
  for (const auto& c : clamped)
    EXPECT_EQ(c.expected, loadReg(5, c.key, 0, 3)) << c.key;

  EXPECT_EQ("none", loadReg(std::string("none"), "empty"));
  EXPECT_EQ("none", loadReg("none", "missing"));
  EXPECT_EQ("", loadReg(static_cast<const char*>(nullptr), "missing"));
  EXPECT_EQ("12abc", loadReg("none", "cut"));
}

TEST(PURegistryTest, EmptyTextReadsAsTheDefaultAndAnEmptyKeyStoresNothing)
{
  kelTest::PluginRegistryHost host("Tool");
  saveReg("label", std::string());
  EXPECT_EQ("default", loadReg("default", "label"));
  saveReg("label", static_cast<const char*>(nullptr));
  EXPECT_EQ("default", loadReg(std::string("default"), "label"));
  saveReg("", 5);
  saveReg("", std::string("text"));
  EXPECT_EQ(7, loadReg(7, ""));
  host.registry.model.save();
  const QStringList keys = QSettings(QString::fromStdString(host.registry.path), QSettings::IniFormat).allKeys();
  EXPECT_FALSE(keys.contains("Tool")) << keys.join(" ").toStdString();
}

TEST(PURegistryTest, AFrameIsSavedUnderItsKeysAndReadBackOverTheFieldsItHas)
{
  DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_GTP, DOVeri::PIPoint(0.5, -1.25, 120.0),
                                      DOVeri::PI_VERTDATA_USER, 12.5, DOVeri::PI_MAGVAR_USER, 0.125, 100.0, -200.0,
                                      0.75, 3600.0);
  {
    kelTest::PluginRegistryHost host("Editor");
    PURegistryCoordReferenceFrame saved(frame);
    saved.saveValues("Range frame");
    EXPECT_EQ("Range frame", host.fileText("Editor/COORD_REFERENCE_FRAME_TAG"));
    EXPECT_EQ("8", host.fileText("Editor/COORD_REFERENCE_FRAME_SYSTEM"));
    EXPECT_EQ("-1.25", host.fileText("Editor/COORD_REFERENCE_FRAME_LON"));
    EXPECT_EQ("3600", host.fileText("Editor/COORD_REFERENCE_FRAME_REF_TIME_ECI"));

    PURegistryCoordReferenceFrame loaded{DOVeri::PICoordReferenceFrame()};
    EXPECT_FALSE(loaded == saved);
    EXPECT_EQ("Range frame", loaded.loadValues());
    EXPECT_TRUE(loaded == saved);
    DOVeri::PICoordReferenceFrame out;
    loaded.getCoordReferenceFrame(&out);
    EXPECT_EQ(DOVeri::PI_MAGVAR_USER, out.magneticVariance);
    EXPECT_EQ(-200.0, out.tpYOffset);
  }

  // Only the keys stored change their fields; without a tag the tag is empty.
  kelTest::PluginRegistryHost partial("Editor", "[Editor]\n"
                                                "COORD_REFERENCE_FRAME_LAT=0.25\n"
                                                "COORD_REFERENCE_FRAME_VERT_DATUM=2\n");
  PURegistryCoordReferenceFrame loaded(frame);
  EXPECT_EQ("", loaded.loadValues());
  DOVeri::PICoordReferenceFrame expected = frame;
  expected.originLLA.x = 0.25;
  expected.verticalDatum = static_cast<DOVeri::PIVerticalDatum_t>(2);
  EXPECT_TRUE(loaded == PURegistryCoordReferenceFrame(expected));

  // A field that is not a number never compares equal, not even to itself.
  expected.tpAngle = std::numeric_limits<double>::quiet_NaN();
  const PURegistryCoordReferenceFrame broken(expected);
  EXPECT_FALSE(broken == broken);
  loaded.setCoordReferenceFrame(frame);
  EXPECT_TRUE(loaded == PURegistryCoordReferenceFrame(frame));
}

}
