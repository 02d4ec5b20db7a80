#include <gtest/gtest.h>
#include <QPluginLoader>
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/test/TestHostWindow.h"
#include "extensions/prefstool/dictionary/FieldDictionary.h"
#include "kelData/MemoryDataStore.h"
#include "pluginapi/Extension.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::Dictionary::FieldDictionary;

/// The host window with settings and a real memory store.
class BrowserHostWindow : public extensionTest::HostWindow
{
public:
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
};

/// The staged extension, loaded as the host loads it, in the 3-D host's services.
class DataBrowserExtensionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    object_ = loader_.instance();
    ASSERT_TRUE(object_) << loader_.errorString().toStdString();
    extension_ = qobject_cast<Orvane::Extensions::Extension*>(object_);
    ASSERT_TRUE(extension_);
  }

  void TearDown() override { loader_.unload(); }

  QPluginLoader loader_{QStringLiteral(BROWSEREXT_LIBRARY)};
  QObject* object_ = nullptr;
  Orvane::Extensions::Extension* extension_ = nullptr;
  BrowserHostWindow window_;
  Orvane::Gui::ExtensionServices services_{&window_, false};
};

TEST_F(DataBrowserExtensionTest, NamesItselfAndNeedsThePluginAdapter)
{
  EXPECT_EQ("orvaneid.ORVANE10.Extension.DataBrowser", loader_.metaData().value("IID").toString().toStdString());
  EXPECT_EQ("DataBrowserExtension", loader_.metaData().value("className").toString().toStdString());
  EXPECT_TRUE(object_->inherits("Orvane::DataBrowser::DataBrowserExtension"));
  EXPECT_EQ("Data Browser", extension_->Name().toStdString());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.PluginAdapter"}, extension_->RequiredDependencies());
  EXPECT_TRUE(extension_->ProvidedDependencies().isEmpty());
}

TEST_F(DataBrowserExtensionTest, TheStartDeclaresTheUpdateTimer)
{
  extension_->StartUp(&services_);
  const QString key = QStringLiteral("Data Browser/Update Timeout");
  EXPECT_EQ(QVariant(500), window_.settings_.value(key));
  kelQt::Settings::MetaData metaData;
  ASSERT_EQ(0, window_.settings_.metaData(key, metaData));
  EXPECT_EQ(QVariant(250), metaData.minValue());
  EXPECT_EQ(QVariant(2000), metaData.maxValue());
  extension_->Close();
}

TEST_F(DataBrowserExtensionTest, TheExtensionsDictionaryIsItsOwn)
{
  // The dictionary of this program stays apart from the one the extension creates and destroys.
  FieldDictionary::create(&window_.store_);
  const FieldDictionary* ours = FieldDictionary::instance();
  extension_->StartUp(&services_);
  EXPECT_EQ(ours, FieldDictionary::instance());
  extension_->Close();
  ASSERT_EQ(ours, FieldDictionary::instance());
  EXPECT_FALSE(FieldDictionary::instance()->field("commonPrefs.name")->qualifiedFriendlyName().empty());
  FieldDictionary::destroy();
  // A second start after a close builds the extension's dictionary afresh.
  extension_->StartUp(&services_);
  EXPECT_EQ(nullptr, FieldDictionary::instance());
  extension_->Close();
}

}
