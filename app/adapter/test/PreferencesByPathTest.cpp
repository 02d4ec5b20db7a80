// The client library's preference calls by field path through the dispatcher into the adapter over a
// memory store: text forms of each field type, refusals with their console lines, and the field list.

#include <algorithm>
#include <stdexcept>
#include "app/maplayers/PreferenceFieldText.h"
#include "app/adapter/test/AdapterTestSupport.h"
#include "kelData/kelData.pb.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "testing/NotifyCapture.h"

using AdapterTest::error;

namespace {

class PreferencesByPathTest : public AdapterTest::AdapterFixture
{
protected:
  PreferencesByPathTest() : platform(kelVisTest::StoreBuilder(store).addPlatform("ship", 0xFF0000FF)) {}

  // Returns a copy, because the transaction that guards the stored message ends with this
  // function.
  kelData::PlatformPrefs prefs()
  {
    kelData::DataStore::Transaction txn;
    return *store.platformPrefs(platform, &txn);
  }
  std::string get(const std::string& path)
  {
    // The starting text would show up in the comparison if a call reported success without writing
    // its result.
    std::string value = "stale";
    EXPECT_EQ(PIORVANE::getPreference(platform, path, &value), 0) << path;
    return value;
  }

  const uint64_t platform;
};

/// A store whose reads throw.
class BrokenStore : public kelData::MemoryDataStore
{
public:
  // Only the type lookup is overridden. That is enough to make both setting and getting a
  // preference fail.
  kelData::ObjectType objectType(kelData::ObjectId) const override { throw std::runtime_error("store gone"); }
};

}

TEST_F(PreferencesByPathTest, ValuesAreReadAsText)
{
  // 0xFF0000FF is 255 * 16777216 + 255 = 4278190335.
  EXPECT_EQ(get("commonPrefs.color"), "4278190335") << "a colour is its decimal number";
  EXPECT_EQ(get("commonPrefs.name"), "ship");
  EXPECT_EQ(get("commonPrefs.draw"), "True");
  EXPECT_EQ(get("commonPrefs.useAlias"), "False");
  EXPECT_EQ(get("scale"), "1.000000");
  // The label preferences were never set, so this and the next two reads give the defaults of the
  // message.
  EXPECT_EQ(get("commonPrefs.labelPrefs.offsetX"), "0");
  EXPECT_EQ(get("commonPrefs.labelPrefs.alignment"), std::to_string(kelData::ALIGN_CENTER_TOP)) << "an enumeration's number";
  EXPECT_EQ(get("commonPrefs..labelPrefs.overlayFontName."), "arial.ttf") << "empty segments are skipped";
  // Walking through an absent sub-message must not create it in the store.
  EXPECT_EQ(prefs().commonprefs().has_labelprefs(), false) << "a read changes nothing";
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(PreferencesByPathTest, ValuesAreWrittenFromText)
{
  struct Case
  {
    std::string path;
    std::string value;
    std::string readBack;
  };
  // Numbers may be decimal, signed decimal or unsigned hexadecimal: 0x00FF00FF is 255 * 65536 +
  // 255 = 16711935. A boolean text that is not recognised, such as "sure", is stored as False and
  // not refused. Strings keep their outer spaces.
  for (const Case& c : {Case{"commonPrefs.color", "0x00FF00FF", "16711935"}, Case{"commonPrefs.color", "255", "255"},
         Case{"commonPrefs.labelPrefs.offsetX", "+12", "12"}, Case{"commonPrefs.labelPrefs.offsetY", "-0x10", "0"},
         Case{"commonPrefs.labelPrefs.offsetY", "0x10", "16"}, Case{"scale", "2.5", "2.500000"},
         Case{"commonPrefs.useAlias", "yes", "True"}, Case{"commonPrefs.useAlias", "sure", "False"},
         Case{"commonPrefs.alias", " Big Ship ", " Big Ship "},
         Case{"commonPrefs.labelPrefs.alignment", std::to_string(kelData::ALIGN_LEFT_BOTTOM),
           std::to_string(kelData::ALIGN_LEFT_BOTTOM)}})
  {
    const int result = PIORVANE::setPreference(platform, c.path, c.value);
    // The one case that must be refused. Its readBack is not compared, because the loop moves on
    // after checking the console.
    if (c.value == "-0x10")
    {
      EXPECT_EQ(result, 1) << "a signed hexadecimal text is no number";
      EXPECT_EQ(takeConsole(), error("setPreference() invalid number for value.\n"));
      continue;
    }
    EXPECT_EQ(result, 0) << c.path << " = " << c.value;
    EXPECT_EQ(get(c.path), c.readBack) << c.path << " = " << c.value;
  }
  // Looks at the store directly, since the loop above only read values back through the same
  // interface.
  EXPECT_TRUE(prefs().commonprefs().labelprefs().has_offsetx()) << "committed to the store";
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(PreferencesByPathTest, RefusalsAreReportedAndStoreNothing)
{
  struct Case
  {
    std::string path;
    std::string value;
    std::string message;
  };
  // The paths fail for different reasons: a field this call does not take, no path, a path that
  // stops at a sub-message, and an unknown name. The values fail as text that is not a number, a
  // number with something after it, and a number the enumeration does not declare.
  for (const Case& c : {Case{"gogFile", "a.gog",
                          "setPreference() the gogFile field not supported by this routine.  Instead use the routine "
                          "PIORVANE::loadGOGFile(). \n"},
         Case{"", "1", "setPreference() must specify a field.\n"},
         Case{"commonPrefs", "1", "setPreference() invalid field: commonPrefs\n"},
         Case{"commonPrefs.nothing", "1", "setPreference() invalid field: commonPrefs.nothing\n"},
         Case{"commonPrefs.labelPrefs.offsetX", "ten", "setPreference() invalid number for value.\n"},
         Case{"scale", "2.5x", "setPreference() invalid number for value.\n"},
         Case{"commonPrefs.labelPrefs.alignment", "999", "setPreference() invalid enumeration for value.\n"}})
  {
    EXPECT_EQ(PIORVANE::setPreference(platform, c.path, c.value), 1) << c.path;
    EXPECT_EQ(takeConsole(), error(c.message)) << c.path;
  }
  // The offsetX and alignment cases both pass through labelPrefs before their value is refused, so
  // a partly built message would show here.
  EXPECT_FALSE(prefs().commonprefs().has_labelprefs()) << "a refused value commits no created sub-message";
  EXPECT_EQ(prefs().scale(), 1.0);

  EXPECT_EQ(PIORVANE::setPreference(424242, "commonPrefs.name", "x"), 1);
  EXPECT_EQ(takeConsole(), error("setPreference() invalid entity type.\n"));
  EXPECT_EQ(adapter->getPreference(platform, "commonPrefs.name", nullptr), 1) << "the client refuses it itself";
  EXPECT_EQ(takeConsole(), error("getPreference() value is NULL.\n"));
  std::string value = "stale";
  // The path ends at a sub-message, which has no text form, so reading refuses it just as writing
  // does.
  EXPECT_EQ(PIORVANE::getPreference(platform, "commonPrefs.labelPrefs", &value), 1);
  EXPECT_EQ(value, "") << "emptied first";
  EXPECT_EQ(takeConsole(), error("getPreference() invalid field: commonPrefs.labelPrefs\n"));

  // Kept to the end of the test, because the preference calls have no store to work on from here.
  window.store_ = nullptr;
  EXPECT_EQ(PIORVANE::getPreference(platform, "commonPrefs.name", &value), 1);
  EXPECT_EQ(takeConsole(), error("getPreference() cannot access NULL data store.\n"));
}

TEST_F(PreferencesByPathTest, RepeatedTextsAreListsSplitAtCommas)
{
  kelData::PlatformPrefs message;
  // The field functions are called directly because setPreference refuses gogFile.
  const google::protobuf::FieldDescriptor* gogFile = message.GetDescriptor()->FindFieldByName("gogFile");
  ASSERT_NE(gogFile, nullptr);
  // The old entry shows that setting a list replaces what was there.
  message.add_gogfile("old.gog");
  // Hides the error() helper of the same name for the rest of this test.
  std::string error;
  // Empty parts are dropped but spaces are kept, so "a,,b, c" gives "a", "b" and " c".
  EXPECT_EQ(Orvane::Plugin::setFieldFromString(message, *gogFile, "a,,b, c", error), 0);
  EXPECT_EQ(std::vector<std::string>(message.gogfile().begin(), message.gogfile().end()),
    (std::vector<std::string>{"a", "b", " c"}));
  std::string text;
  EXPECT_EQ(Orvane::Plugin::getFieldAsString(message, *gogFile, &text, error), 0);
  // Entries are joined with a comma and a space, so " c" ends up behind two spaces. Setting this
  // text again would not give the same list, as the added spaces would become part of the entries.
  EXPECT_EQ(text, "a, b,  c");
}

TEST_F(PreferencesByPathTest, EachKindListsItsFields)
{
  std::vector<PIORVANE::PISetPreferenceEntry> entries{{"kept", "", ""}};
  EXPECT_EQ(PIORVANE::getPreferenceList(DOVeri::PI_OBJECT_PLATFORM, entries), 0);
  ASSERT_GT(entries.size(), 1u);
  EXPECT_EQ(entries.front().fieldPath, "kept") << "appended to";
  // Gives the type and sample value listed for a path, or an empty vector if the path is not
  // listed, so a missing field fails the comparison without being dereferenced.
  auto entry = [&](const std::string& path) {
    const auto found = std::find_if(entries.begin(), entries.end(),
      [&](const PIORVANE::PISetPreferenceEntry& e) { return e.fieldPath == path; });
    return found == entries.end() ? std::vector<std::string>() : std::vector<std::string>{found->dataType, found->sampleValue};
  };
  // A colour is listed as hex, unlike the plain unsigned field dataLimitPoints below.
  EXPECT_EQ(entry("commonPrefs.color"), (std::vector<std::string>{"hex", "0xFF0000FF"}));
  EXPECT_EQ(entry("commonPrefs.labelPrefs.offsetX"), (std::vector<std::string>{"int32", "-5"}));
  EXPECT_EQ(entry("commonPrefs.dataLimitPoints"), (std::vector<std::string>{"unsigned int32", "5"}));
  EXPECT_EQ(entry("scale"), (std::vector<std::string>{"double", "5.2"}));
  EXPECT_EQ(entry("commonPrefs.draw"), (std::vector<std::string>{"bool", "True"}));
  EXPECT_EQ(entry("commonPrefs.name"), (std::vector<std::string>{"string", "A string value"}));
  EXPECT_EQ(entry("commonPrefs.labelPrefs.alignment"), (std::vector<std::string>{"enum", "1"}));
  EXPECT_TRUE(entry("gogFile").empty()) << "not offered";

  const size_t before = entries.size();
  // The value for all kinds is not itself a kind with preferences. It is refused without touching
  // the list, and the check at the end shows that no console line is written.
  EXPECT_EQ(PIORVANE::getPreferenceList(DOVeri::PI_OBJECT_ALL, entries), 1);
  EXPECT_EQ(entries.size(), before);
  for (DOVeri::PIScenarioObjectType_t kind : {DOVeri::PI_OBJECT_BEAM, DOVeri::PI_OBJECT_GATE, DOVeri::PI_OBJECT_LASER,
         DOVeri::PI_OBJECT_LOB, DOVeri::PI_OBJECT_PROJECTOR, DOVeri::PI_OBJECT_CUSTOM_RENDERING})
  {
    std::vector<PIORVANE::PISetPreferenceEntry> own;
    EXPECT_EQ(PIORVANE::getPreferenceList(kind, own), 0) << kind;
    EXPECT_FALSE(own.empty()) << kind;
  }
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(PreferencesByPathTest, AThrowingStoreIsReportedAndFails)
{
  BrokenStore broken;
  // The platform id belongs to the fixture's own store, but this store throws on the type lookup
  // whatever the id.
  window.store_ = &broken;
  kelTest::NotifyCapture capture;
  std::string value;
  // The exception has to be caught on the way and turned into the result 1. Its text goes to the
  // notify output, which is why the capture is searched and not the console.
  EXPECT_EQ(PIORVANE::setPreference(platform, "scale", "2"), 1);
  EXPECT_EQ(PIORVANE::getPreference(platform, "scale", &value), 1);
  EXPECT_NE(capture.text().find("The following std exception was raised during PluginAdapter_Orvane setPreference:"),
    std::string::npos) << capture.text();
  EXPECT_NE(capture.text().find("during PluginAdapter_Orvane getPreference:"), std::string::npos);
}
