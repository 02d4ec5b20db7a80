// The client library's preference stream calls through the Qt plug-in server's dispatcher into the
// application adapter, over the preference serialization service of the extension services.

#include <sstream>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "pluginapi/PrefsSerialization.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "testing/NotifyCapture.h"

namespace {

/// A serialization that writes and reads one word per call and records the entity asked for.
class WordSerialization : public Orvane::Extensions::PrefsSerialization
{
public:
  // Tells by address whether the store it is given is the fixture's. Any other store would appear
  // in the calls as "save elsewhere".
  int savePrefs(const kelData::DataStore& store, std::ostream& out) override
  {
    calls.push_back(&store == expectedStore ? "save all" : "save elsewhere");
    out << "all";
    return 0;
  }
  int loadPrefs(kelData::DataStore&, std::istream& in) override
  {
    // One word is taken from the stream and recorded, which proves that the caller's stream
    // arrives with its content unread.
    std::string word;
    in >> word;
    calls.push_back("load all " + word);
    return 0;
  }
  int savePrefs(const kelData::DataStore&, uint64_t id, std::ostream& out) override
  {
    calls.push_back("save " + std::to_string(id));
    out << "one";
    return 0;
  }
  int loadPrefs(kelData::DataStore&, uint64_t id, std::istream&) override
  {
    // Entity 13 stands for a service that throws. Any other entity answers 2, which differs from
    // the adapter's own 0 and 1, so a test can tell that the service's answer is passed through.
    if (id == 13)
      throw std::runtime_error("unlucky");
    calls.push_back("load " + std::to_string(id));
    return 2;
  }

  const kelData::DataStore* expectedStore = nullptr;
  std::vector<std::string> calls;
};

// The serialization is made here but not installed, so a test can also run the calls without it.
class PreferenceStreamsTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  PreferenceStreamsTest() { serialization->expectedStore = &store; }

  std::shared_ptr<WordSerialization> serialization = std::make_shared<WordSerialization>();
};

}

TEST_F(PreferenceStreamsTest, WithoutThePreferencesToolThereIsNoStream)
{
  // The extension services are present but hold no serialization: the call answers 1, writes
  // nothing to the stream and stays silent, unlike the case without any services.
  std::ostringstream out;
  EXPECT_EQ(PIORVANE::savePreferencesStream(out), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(takeLines().empty()) << "no message";
}

TEST_F(PreferenceStreamsTest, StreamsGoThroughTheSerializationOverTheScenariosStore)
{
  services.installPrefsSerialization(serialization);
  std::ostringstream all, one;
  EXPECT_EQ(PIORVANE::savePreferencesStream(all), 0);
  EXPECT_EQ(all.str(), "all");
  std::istringstream in("word");
  EXPECT_EQ(PIORVANE::loadPreferencesStream(in), 0);
  EXPECT_EQ(PIORVANE::saveEntityPreferencesStream(7, one), 0);
  EXPECT_EQ(one.str(), "one");
  std::istringstream entity("x");
  EXPECT_EQ(PIORVANE::loadEntityPreferencesStream(8, entity), 2) << "the service's answer";
  // One ordered list for the four calls shows that each reached its own overload, with the right
  // entity id and, for the saving of all preferences, the scenario's store.
  EXPECT_EQ(serialization->calls, (std::vector<std::string>{"save all", "load all word", "save 7", "load 8"}));
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(PreferenceStreamsTest, AFailingServiceOrNoServicesAnswerOne)
{
  services.installPrefsSerialization(serialization);
  std::istringstream in("x");
  {
    // The exception's text goes to the notify stream and not to the plug-in console, so it is
    // captured here. The console lines compared at the end do not contain it.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(PIORVANE::loadEntityPreferencesStream(13, in), 1) << "the exception is reported, not passed on";
    EXPECT_NE(capture.text().find("The following std exception was raised during PluginAdapter_Orvane "
                                  "loadEntityPreferencesStream:\n\t unlucky"),
      std::string::npos) << capture.text();
  }
  // The window is asked for its store at the time of the call, so taking the store away after the
  // set-up is enough. This failure adds no console line either.
  window.store_ = nullptr;
  std::ostringstream out;
  EXPECT_EQ(PIORVANE::savePreferencesStream(out), 1) << "no scenario";

  // Without a provider each of the four calls answers 1 and names itself in an error line. The
  // list below has exactly these four, in the order of the calls.
  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(PIORVANE::savePreferencesStream(out), 1);
  EXPECT_EQ(PIORVANE::loadPreferencesStream(in), 1);
  EXPECT_EQ(PIORVANE::saveEntityPreferencesStream(1, out), 1);
  EXPECT_EQ(PIORVANE::loadEntityPreferencesStream(1, in), 1);
  EXPECT_EQ(takeLines(), (Lines{error("savePreferencesStream(): No extension services.")[0],
                           error("loadPreferencesStream(): No extension services.")[0],
                           error("saveEntityPreferencesStream(): No extension services.")[0],
                           error("loadEntityPreferencesStream(): No extension services.")[0]}));
}
