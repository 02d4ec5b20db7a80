#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "core/text/LockFile.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "testing/FileModes.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"
#include "testing/FullFileSystem.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ProcessesAtOneSignal.h"
#include "testing/RefusedRenames.h"
#include "testing/SkippedModeRows.h"
#include "testing/StreamCapture.h"

using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::findIndex;
using kelQtTest::RecordingObserver;
typedef Settings::MetaData MetaData;

namespace {

class SettingsFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
  }

  QString path(const QString& name) const
  {
    return dir.filePath(name);
  }

  /// Writes an INI file holding the values (and, under the metadata group, records) given.
  QString writeIni(const QString& name, const QVariantMap& values) const
  {
    const QString file = path(name);
    QSettings settings(file, QSettings::IniFormat);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
      settings.setValue(it.key(), it.value());
    settings.sync();
    return file;
  }

  static QVariant metaDataValue(const MetaData& metaData)
  {
    return QVariant::fromValue(metaData);
  }

  /// The keys and values a settings file holds now.
  static QVariantMap readIni(const QString& file)
  {
    QSettings settings(file, QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : settings.allKeys())
      values[key] = settings.value(key);
    return values;
  }

  static QByteArray fileText(const QString& file)
  {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  QTemporaryDir dir;
};

const MetaData RATE = MetaData::makeInteger(60, "Frames per second", Settings::STANDARD, 1, 120);
const MetaData FILTER = MetaData::makeString(QVariant(), "Saved filter", Settings::PRIVATE);

MetaData onOff()
{
  return MetaData::makeEnumeration(0, "Switch", Settings::ADVANCED).addEnumeration(0, "Off").addEnumeration(1, "On");
}

}

TEST_F(SettingsFileTest, ValuesAndDeclaredMetaDataSurviveSaveAndReload)
{
  const QString file = path("settings.ini");
  {
    QSettings settings(file, QSettings::IniFormat);
    SettingsModel model(nullptr, settings);
    EXPECT_FALSE(model.isReadOnly());
    EXPECT_EQ(file, model.fileName());
    model.value("Display/Frame Rate", RATE, nullptr);
    model.value("/FilterSettings/Button One", FILTER, nullptr);
    model.setValue("/FilterSettings/Button One", "name=a*");
    model.value("Display/Mode", onOff(), nullptr);
    model.setValue("Display/Mode", 1);
    EXPECT_EQ(0, model.save());
  }

  const QVariantMap stored = readIni(file);
  EXPECT_EQ(QVariant(60), stored.value("Display/Frame Rate"));
  EXPECT_EQ(QVariant("name=a*"), stored.value("FilterSettings/Button One"));
  EXPECT_TRUE(stored.contains("_MetaData/FilterSettings/Button One"));

  QSettings settings(file, QSettings::IniFormat);
  SettingsModel reloaded(nullptr, settings);
  EXPECT_EQ(QVariant(60), reloaded.value("Display/Frame Rate"));
  EXPECT_EQ(QVariant(1), reloaded.value("Display/Mode"));
  EXPECT_EQ(QVariant("name=a*"), reloaded.value("/FilterSettings/Button One", FILTER, nullptr));
  const std::pair<const char*, MetaData> declared[] = {
    {"Display/Frame Rate", RATE}, {"/FilterSettings/Button One", FILTER}, {"Display/Mode", onOff()}};
  for (const auto& entry : declared)
  {
    SCOPED_TRACE(entry.first);
    MetaData metaData;
    EXPECT_EQ(0, reloaded.metaData(entry.first, metaData));
    EXPECT_EQ(entry.second, metaData);
  }
  // The metadata group holds records, not settings.
  EXPECT_FALSE(findIndex(reloaded, "_MetaData").isValid());
  EXPECT_EQ((QStringList{"Display/Frame Rate", "Display/Mode", "FilterSettings/Button One"}), reloaded.allNames());
}

TEST_F(SettingsFileTest, DestructionSavesChangedValues)
{
  const QString file = path("settings.ini");
  {
    QSettings settings(file, QSettings::IniFormat);
    SettingsModel model(nullptr, settings);
    model.setValue("A/x", 3);
  }
  EXPECT_EQ(QVariant(3), readIni(file).value("A/x"));
}

TEST_F(SettingsFileTest, SaveWritesOnlyChangedKeysAndKeepsTheOthers)
{
  const QString file = writeIni("settings.ini", {{"A/kept", 1}, {"A/changed", 1}});
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("A/changed", 2);
  {
    // Another writer changes a key the model never changed.
    QSettings other(file, QSettings::IniFormat);
    other.setValue("A/kept", 5);
  }
  EXPECT_EQ(0, model.save());
  const QVariantMap stored = readIni(file);
  EXPECT_EQ(QVariant(5), stored.value("A/kept"));
  EXPECT_EQ(QVariant(2), stored.value("A/changed"));
  // Loaded metadata-less keys write no metadata.
  EXPECT_FALSE(stored.contains("_MetaData/A/changed"));
}

TEST_F(SettingsFileTest, UnknownKeysOfNewerVersionAreKeptAndSavedBack)
{
  const MetaData future = MetaData::makeBoolean(true, "A later option", Settings::ADVANCED);
  const QString file = writeIni("settings.ini",
    {{"Display/Frame Rate", 30}, {"Future/Feature", true}, {"Future/Level", 7},
      {"_MetaData/Future/Feature", metaDataValue(future)}});
  {
    QSettings settings(file, QSettings::IniFormat);
    SettingsModel model(nullptr, settings);
    EXPECT_EQ(QVariant(30), model.value("Display/Frame Rate", RATE, nullptr));
    MetaData metaData;
    ASSERT_EQ(0, model.metaData("Future/Feature", metaData));
    EXPECT_EQ(future, metaData);
    model.setValue("Display/Frame Rate", 50);
    EXPECT_EQ(0, model.save());
  }
  QVariantMap stored = readIni(file);
  EXPECT_EQ(QVariant(50), stored.value("Display/Frame Rate"));
  EXPECT_EQ(QVariant(true), stored.value("Future/Feature"));
  EXPECT_EQ(QVariant(7), stored.value("Future/Level"));
  EXPECT_EQ(future, stored.value("_MetaData/Future/Feature").value<MetaData>());

  // Merged into another model and written out, the unknown keys travel along.
  SettingsModel other;
  ASSERT_EQ(0, other.loadSettingsFile(file));
  const QString copy = path("copy.ini");
  ASSERT_EQ(0, other.saveSettingsFileAs(copy));
  stored = readIni(copy);
  EXPECT_EQ(QVariant(true), stored.value("Future/Feature"));
  EXPECT_EQ(QVariant(7), stored.value("Future/Level"));
}

TEST_F(SettingsFileTest, StoredMetaDataReplacesPlaceholdersButNotDeclarations)
{
  const MetaData stored = MetaData::makeInteger(9, "stored", Settings::ADVANCED, 0, 10);
  const QString file = writeIni("layout.ini",
    {{"Declared", 1}, {"Loaded", 2}, {"_MetaData/Declared", metaDataValue(stored)},
      {"_MetaData/Loaded", metaDataValue(stored)}, {"_MetaData/Nowhere", metaDataValue(stored)}});
  SettingsModel model;
  model.value("Declared", RATE, nullptr);
  ASSERT_EQ(0, model.loadSettingsFile(file));
  MetaData metaData;
  model.metaData("Declared", metaData);
  EXPECT_EQ(RATE, metaData);
  model.metaData("Loaded", metaData);
  EXPECT_EQ(stored, metaData);
  EXPECT_FALSE(model.contains("Nowhere"));
  EXPECT_FALSE(model.contains("_MetaData/Loaded"));
}

TEST_F(SettingsFileTest, DeclaringALoadedKeyReturnsTheLoadedValueAndNotifiesNobody)
{
  const QString file = writeIni("settings.ini", {{"Display/Frame Rate", 25}});
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  auto global = RecordingObserver::create();
  model.addObserver(global);
  auto key = RecordingObserver::create();

  EXPECT_EQ(QVariant(25), model.value("Display/Frame Rate", RATE, key));
  EXPECT_TRUE(global->changes.empty());
  EXPECT_TRUE(key->changes.empty());
  MetaData metaData;
  model.metaData("Display/Frame Rate", metaData);
  EXPECT_EQ(RATE, metaData);
}

TEST_F(SettingsFileTest, LoadingOnlyMetaDataChangesNoValue)
{
  SettingsModel model;
  model.setValue("Key", 4);
  auto observer = RecordingObserver::create();
  model.addObserver(observer);
  const QString file = writeIni("meta.ini", {{"_MetaData/Key", metaDataValue(RATE)}});
  EXPECT_EQ(0, model.loadSettingsFile(file));
  EXPECT_EQ(QVariant(4), model.value("Key"));
  EXPECT_TRUE(observer->changes.empty());
  MetaData metaData;
  model.metaData("Key", metaData);
  EXPECT_EQ(RATE, metaData);
}

TEST_F(SettingsFileTest, FailedLoadsReturnOneSayWhyAndChangeNothing)
{
  const QString empty = path("empty.ini");
  QFile(empty).open(QIODevice::WriteOnly);
  const QString malformed = path("malformed.ini");
  {
    QFile out(malformed);
    out.open(QIODevice::WriteOnly);
    out.write("[Group\nkey=1\n");
  }
  // Bytes of no text, among which the INI reader would find keys and values.
  const QString garbage = path("garbage.ini");
  {
    QFile out(garbage);
    out.open(QIODevice::WriteOnly);
    static const char bytes[] = "\x7f" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00>\x00key=\x01\x00\n";
    out.write(bytes, sizeof bytes - 1);
  }
  // The file is scanned in blocks of 65536 bytes: a byte of no text in a later block, and one in the first
  // block before blocks of text, each make the file damaged.
  const int block = 65536;
  const QString lateGarbage = path("late-garbage.ini");
  {
    QFile out(lateGarbage);
    out.open(QIODevice::WriteOnly);
    out.write("key=1\n" + QByteArray(block, '\n') + "other=\x01\n");
  }
  const QString earlyGarbage = path("early-garbage.ini");
  {
    QFile out(earlyGarbage);
    out.open(QIODevice::WriteOnly);
    out.write("key=\x01\n" + QByteArray(2 * block, '\n') + "other=1\n");
  }
  // Text one byte past the bound of 4 MiB; cut to the bound, it loads.
  const int bound = 4 * 1024 * 1024;
  const QString large = path("large.ini");
  {
    QFile out(large);
    out.open(QIODevice::WriteOnly);
    out.write("key=1\n" + QByteArray(bound + 1 - 6, '\n'));
  }
  QDir(dir.path()).mkdir("folder.ini");
  const kelTest::HeldFifo fifo(QFile::encodeName(path("fifo.ini")).toStdString());
  const struct
  {
    const char* what;
    QString file;
    QString why;
  } cases[] = {
    {"empty path", QString(), "the file does not exist"},
    {"missing file", path("missing.ini"), "the file does not exist"},
    {"empty file", empty, "it holds no settings"},
    {"malformed file", malformed, "it is not a settings file: its lines are not in the INI format"},
    {"bytes of no text", garbage, "it is not a settings file: it holds bytes that are not text"},
    {"a byte of no text past the first block", lateGarbage,
      "it is not a settings file: it holds bytes that are not text"},
    {"a byte of no text before blocks of text", earlyGarbage,
      "it is not a settings file: it holds bytes that are not text"},
    {"directory", path("folder.ini"), "it is a folder"},
    {"FIFO", path("fifo.ini"), "Not a regular file"},
    {"device", "/dev/zero", "Not a regular file"},
    {"file past the bound", large, "Larger than 4194304 bytes"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    SettingsModel model;
    auto observer = RecordingObserver::create();
    model.addObserver(observer);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QString why;
    EXPECT_EQ(1, model.loadSettingsFile(c.file, &why));
    EXPECT_EQ(c.why, why);
    EXPECT_EQ(0, inserted.count());
    EXPECT_TRUE(observer->changes.empty());
  }
  EXPECT_FALSE(fifo.deadlinePassed());
  ASSERT_TRUE(QFile::resize(large, bound));
  EXPECT_EQ(0, SettingsModel().loadSettingsFile(large));
}

TEST_F(SettingsFileTest, LoadedValuesNotifyAndAreSavedIntoOwnFile)
{
  const QString own = path("own.ini");
  const QString layout = writeIni("layout.ini", {{"A/x", 1}, {"A/y", "text"}, {"Private/z", 3}});
  QSettings settings(own, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  auto key = RecordingObserver::create();
  model.value("A/x", MetaData::makeInteger(0, QString(), Settings::STANDARD, QVariant(), QVariant()), key);
  EXPECT_EQ(0, model.loadSettingsFile(layout));
  EXPECT_EQ((std::vector<RecordingObserver::Change>{{"A/x", 1}}), key->changes);
  MetaData metaData;
  model.metaData("A/y", metaData);
  EXPECT_EQ(Settings::UNKNOWN, metaData.level());
  EXPECT_EQ(QVariant(int(Settings::PRIVATE)), findIndex(model, "Private/z").data(SettingsModel::LEVEL_ROLE));
  EXPECT_EQ(own, model.fileName());

  EXPECT_EQ(0, model.save());
  const QVariantMap stored = readIni(own);
  EXPECT_EQ(QVariant(1), stored.value("A/x"));
  EXPECT_EQ(QVariant("text"), stored.value("A/y"));
  EXPECT_EQ(QVariant(3), stored.value("Private/z"));
}

TEST_F(SettingsFileTest, LayoutLoadedOnlyForDeclaredWindowLayoutKeys)
{
  const QString file = writeIni("layout.ini", {{"Main Window/Layout", QByteArray("state")}});
  SettingsModel undeclared;
  QSignalSpy notLoaded(&undeclared, &SettingsModel::layoutLoaded);
  EXPECT_EQ(0, undeclared.loadSettingsFile(file));
  EXPECT_EQ(0, notLoaded.count());

  SettingsModel declared;
  declared.value("Main Window/Layout", MetaData(Settings::WINDOW_LAYOUT, QVariant(), QString(), Settings::PRIVATE), nullptr);
  QSignalSpy loaded(&declared, &SettingsModel::layoutLoaded);
  EXPECT_EQ(0, declared.loadSettingsFile(file));
  EXPECT_EQ(1, loaded.count());
  EXPECT_EQ(QVariant(QByteArray("state")), declared.value("Main Window/Layout"));
}

TEST_F(SettingsFileTest, PrivateGroupOfAnyCaseInFileReportsPrivateLevel)
{
  const QString file = writeIni("settings.ini", {{"PRIVATE/Inner/Key", 1}, {"Public/Key", 2}});
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  EXPECT_EQ(QVariant(int(Settings::PRIVATE)), findIndex(model, "PRIVATE/Inner/Key").data(SettingsModel::LEVEL_ROLE));
  EXPECT_EQ(QVariant(int(Settings::ADVANCED)), findIndex(model, "Public/Key").data(SettingsModel::LEVEL_ROLE));
}

TEST_F(SettingsFileTest, AKeyAndTheKeysBelowItAreAllSavedAndReadBack)
{
  // Distinct values for the key, the key below it and a key below that one; both orders of writing.
  const QVariantMap values{{"Window/Layout", 1}, {"Window/Layout/Splitter", 2}, {"Window/Layout/Splitter/Left", 3}};
  const QStringList orders[] = {
    {"Window/Layout", "Window/Layout/Splitter", "Window/Layout/Splitter/Left"},
    {"Window/Layout/Splitter/Left", "Window/Layout/Splitter", "Window/Layout"}};
  for (const QStringList& order : orders)
  {
    SCOPED_TRACE(order.first().toStdString());
    const QString file = path(order.first().section('/', -1) + ".ini");
    {
      QSettings settings(file, QSettings::IniFormat);
      SettingsModel model(nullptr, settings);
      for (const QString& key : order)
        model.setValue(key, values.value(key));
      model.setMetaData("Window/Layout", RATE);
      ASSERT_EQ(0, model.save());

      const QString all = path("all.ini");
      const QString deltas = path("deltas.ini");
      ASSERT_EQ(0, model.saveSettingsFileAs(all));
      ASSERT_EQ(0, model.saveSettingsFileAs(deltas, true));
      EXPECT_EQ(values, readIni(all));
      EXPECT_EQ(values, readIni(deltas));
    }
    const QVariantMap stored = readIni(file);
    EXPECT_EQ(RATE, stored.value("_MetaData/Window/Layout").value<MetaData>());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
      EXPECT_EQ(it.value(), stored.value(it.key())) << it.key().toStdString();

    QSettings settings(file, QSettings::IniFormat);
    SettingsModel reloaded(nullptr, settings);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
      EXPECT_EQ(it.value(), reloaded.value(it.key())) << it.key().toStdString();
    MetaData metaData;
    reloaded.metaData("Window/Layout", metaData);
    EXPECT_EQ(RATE, metaData);
    // One row per name: the key that holds keys below it is their group.
    EXPECT_EQ(1, reloaded.rowCount(findIndex(reloaded, "Window")));
  }
}

TEST_F(SettingsFileTest, SaveAsWritesEveryValueWithoutMetaDataAndReplacesTheFile)
{
  SettingsModel model;
  model.value("A/declared", RATE, nullptr);
  model.setValue("A/set", "x");
  model.value("A/empty", nullptr);
  const QString target = writeIni("target.ini", {{"Old/key", 1}});

  QSignalSpy about(&model, &SettingsModel::aboutToSaveSettingsFile);
  ASSERT_EQ(0, model.saveSettingsFileAs(target));
  ASSERT_EQ(1, about.count());
  EXPECT_EQ(target, about.at(0).at(0).toString());
  EXPECT_EQ((QVariantMap{{"A/declared", 60}, {"A/set", "x"}}), readIni(target));
}

TEST_F(SettingsFileTest, SaveAsDeltasLeavesOutDefaults)
{
  SettingsModel model;
  model.value("Default", RATE, nullptr);
  model.value("Changed", RATE, nullptr);
  model.setValue("Changed", 61);
  model.setValue("NoDefault", 1);
  const QString target = path("deltas.ini");
  ASSERT_EQ(0, model.saveSettingsFileAs(target, true));
  EXPECT_EQ((QVariantMap{{"Changed", 61}, {"NoDefault", 1}}), readIni(target));
}

TEST_F(SettingsFileTest, ListenersOfAboutToSaveGetTheirStateIntoTheFile)
{
  SettingsModel model;
  QObject::connect(&model, &SettingsModel::aboutToSaveSettingsFile,
    [&model] { model.setValue("Main Window/Layout", QByteArray("current")); });
  const QString target = path("with-layout.ini");
  ASSERT_EQ(0, model.saveSettingsFileAs(target));
  EXPECT_EQ(QVariant(QByteArray("current")), readIni(target).value("Main Window/Layout"));
}

TEST_F(SettingsFileTest, SaveAsRefusesEmptyPathAndOwnFile)
{
  const QString own = writeIni("own.ini", {{"A", 1}});
  const QByteArray before = fileText(own);
  QSettings settings(own, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("B", 2);
  QSignalSpy about(&model, &SettingsModel::aboutToSaveSettingsFile);
  EXPECT_EQ(1, model.saveSettingsFileAs(QString()));
  EXPECT_EQ(0, about.count());
  EXPECT_EQ(1, model.saveSettingsFileAs(own));
  EXPECT_EQ(1, model.saveSettingsFileAs(dir.path() + "/./own.ini"));
  EXPECT_EQ(2, about.count());
  EXPECT_EQ(before, fileText(own));
}

TEST_F(SettingsFileTest, SaveAsToNewFileWorksBeforeOwnFileExists)
{
  // Neither file exists yet: they are still told apart by their paths.
  QSettings settings(path("not-yet-written.ini"), QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setReadOnly(true);
  model.setValue("A", 1);
  ASSERT_EQ(0, model.saveSettingsFileAs(path("new/other.ini")));
  EXPECT_EQ((QVariantMap{{"A", 1}}), readIni(path("new/other.ini")));

  SettingsModel withoutFile;
  withoutFile.setValue("B", 2);
  ASSERT_EQ(0, withoutFile.saveSettingsFileAs(path("another.ini")));
}

TEST_F(SettingsFileTest, ReadOnlyModelDoesNotSave)
{
  const QString file = writeIni("settings.ini", {{"A", 1}});
  const QByteArray before = fileText(file);
  {
    QSettings settings(file, QSettings::IniFormat);
    SettingsModel model(nullptr, settings);
    model.setReadOnly(true);
    EXPECT_TRUE(model.isReadOnly());
    model.setValue("A", 2);
    EXPECT_EQ(1, model.save());
  }
  EXPECT_EQ(before, fileText(file));
}

TEST_F(SettingsFileTest, SaveThatCannotWriteReportsFailure)
{
  // A directory that became a regular file stops every writer, root included.
  ASSERT_TRUE(QDir(dir.path()).mkdir("config"));
  const QString file = path("config/settings.ini");
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("A", 1);
  ASSERT_TRUE(QDir(path("config")).removeRecursively());
  QFile(path("config")).open(QIODevice::WriteOnly);

  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, model.save());
  EXPECT_EQ(1, model.saveSettingsFileAs(path("config/copy.ini")));
  ASSERT_EQ(2u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages()[0].severity);
  EXPECT_EQ("Could not write settings file " + file.toStdString() + ": Not a directory", capture.messages()[0].text);
  EXPECT_EQ("Could not write settings file " + path("config/copy.ini").toStdString() + ": Not a directory",
    capture.messages()[1].text);
  model.setReadOnly(true);  // no further attempt on destruction
}

TEST_F(SettingsFileTest, FailedWriteKeepsThePreviousFile)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "runs as root, whom a read-only directory does not stop from writing";
  const QString file = writeIni("settings.ini", {{"A", 1}});
  const QByteArray before = fileText(file);
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("A", 2);
  // The file stays writable, but its replacement cannot be created beside it.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, model.save());
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ("Could not write settings file " + file.toStdString() + ": Permission denied", capture.messages()[0].text);
  EXPECT_EQ(before, fileText(file));
  model.setReadOnly(true);  // no further attempt on destruction
}

TEST_F(SettingsFileTest, AFullDiskKeepsThePreviousFile)
{
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const QString file = QString::fromStdString(disk.file("settings.ini"));
  {
    QSettings old(file, QSettings::IniFormat);
    old.setValue("A", 1);
  }
  const QByteArray before = fileText(file);
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("A", QString::fromStdString(kelTest::FullFileSystem::tooLarge()));
  disk.fill();

  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, model.save());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ("Could not write settings file " + file.toStdString() + ": No space left on device",
    capture.messages()[0].text);
  EXPECT_EQ(before, fileText(file));
  EXPECT_EQ(QStringList({QStringLiteral("settings.ini")}), QDir(QString::fromStdString(disk.path())).entryList(QDir::Files))
    << "the file tried for the reason is gone";
  model.setReadOnly(true);  // no further attempt on destruction
}

namespace {

/// The keys and values of the file as the next start reads them: the settings class of this process still holds
/// what it could not write itself, so a copy of the file is read.
QVariantMap readAsTheNextStart(const QString& file)
{
  // A name of its own each time: the class would take a name it read before from what it holds.
  static int copies = 0;
  const QString copy = QFileInfo(file).dir().filePath(QStringLiteral("next-start-%1.ini").arg(++copies));
  EXPECT_TRUE(QFile::copy(file, copy));
  QSettings settings(copy, QSettings::IniFormat);
  QVariantMap values;
  for (const QString& key : settings.allKeys())
    values[key] = settings.value(key);
  return values;
}

// A settings file that refuses to be replaced by a rename, as one mounted over another does: the settings class's
// own write fails, and the file gets the whole of the settings in place, which is said once.
TEST_F(SettingsFileTest, AFileThatRefusesToBeReplacedGetsTheSettingsInPlace)
{
  const QString file = writeIni("ORVANE.ini", {{"Kept/Old", 1}, {"Changed", "before"}});
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("Changed", "after");
  model.setValue("Main Window/Frame Rate", 30);
  const kelTest::RefusedRenames busy({file.toStdString()}, EBUSY);
  kelTest::NotifyCapture capture;

  EXPECT_EQ(0, model.save());
  EXPECT_EQ(1, busy.refused()) << "the one rename of the save";
  const QVariantMap stored = readAsTheNextStart(file);
  EXPECT_EQ(1, stored.value("Kept/Old").toInt());
  EXPECT_EQ("after", stored.value("Changed").toString());
  EXPECT_EQ(30, stored.value("Main Window/Frame Rate").toInt());
  EXPECT_EQ(QStringList({QStringLiteral("ORVANE.ini")}),
    QDir(dir.path()).entryList({QStringLiteral("ORVANE*")}, QDir::Files | QDir::Hidden))
    << "no new file is left beside it";
  // A second save says nothing more.
  model.setValue("Changed", "again");
  EXPECT_EQ(0, model.save());
  EXPECT_EQ("again", readAsTheNextStart(file).value("Changed").toString());
  ASSERT_EQ(1u, capture.messages().size()) << capture.text();
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages()[0].severity);
  EXPECT_EQ("The file " + file.toStdString() + " cannot be replaced by a new file (Device or resource busy), as a "
    "file mounted over another cannot: it is written in place, where a write that fails part-way leaves it "
    "incomplete.", capture.messages()[0].text);
  model.setReadOnly(true);
}

/// Saves `rounds` settings of the writer's own into `file`, one each save; gives the number of saves that failed.
int saveRounds(const QString& file, int writer, int rounds)
{
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  int failed = 0;
  for (int round = 0; round < rounds; ++round)
  {
    model.setValue(QStringLiteral("Writer %1/Round %2").arg(writer).arg(round), round);
    failed += model.save();
  }
  model.setReadOnly(true);
  return failed;
}

// Processes that save their settings at once into one file each read, change and write it under its lock, a file
// that is replaced by each save's new file as one that refuses to be replaced and is written in place: every setting
// each saved is in the file, every save that was told done was done, and no save's file is left beside it, as none
// ends over a file another wrote meanwhile.
TEST_F(SettingsFileTest, ProcessesSavingOneFileAtOnceLoseNoSettingWhetherItIsReplacedOrWrittenInPlace)
{
  for (const bool refusesToBeReplaced : {false, true})
  {
    SCOPED_TRACE(refusesToBeReplaced ? "a file that refuses to be replaced" : "a file replaced by each save");
    const QString file = writeIni("ORVANE.ini", {{"Kept/Old", 1}});
    std::optional<kelTest::RefusedRenames> busy;
    if (refusesToBeReplaced)
      busy.emplace(std::vector<std::string>{file.toStdString()}, EBUSY);
    kelTest::NotifyCapture capture;
    constexpr int WRITERS = 4;
    constexpr int ROUNDS = 50;
    std::vector<std::function<int()>> writers;
    for (int writer = 0; writer < WRITERS; ++writer)
      writers.push_back([&file, writer] { return saveRounds(file, writer, ROUNDS); });
    // Each save waits two seconds at most for the lock: writers still running after a minute are hung.
    const kelTest::ProcessesOutcome outcome = kelTest::runAtOneSignal(writers, std::chrono::seconds(60));
    EXPECT_EQ(0, outcome.hung) << "writers that did not end within a minute";
    EXPECT_EQ(0, outcome.failed) << "saves that failed";
    busy.reset();

    const QVariantMap stored = readAsTheNextStart(file);
    EXPECT_EQ(1, stored.value("Kept/Old").toInt());
    QStringList lost;
    for (int writer = 0; writer < WRITERS; ++writer)
      for (int round = 0; round < ROUNDS; ++round)
      {
        const QString key = QStringLiteral("Writer %1/Round %2").arg(writer).arg(round);
        if (stored.value(key) != QVariant(QString::number(round)))
          lost << key;
      }
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " settings lost, among them " << lost.value(0).toStdString();
    EXPECT_EQ(QStringList({QStringLiteral("ORVANE.ini")}),
      QDir(dir.path()).entryList({QStringLiteral("ORVANE*")}, QDir::Files | QDir::Hidden))
      << "no new file and no lock file is left beside it";
    QFile::remove(file);
  }
}

// A save that changes nothing leaves the file as it stands, lines the settings class would not write again included.
TEST_F(SettingsFileTest, ASaveThatChangesNothingLeavesTheFileAsItIs)
{
  const QString file = path("ORVANE.ini");
  const QByteArray text = "; kept by hand\n[General]\nA=1\n";
  {
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    ASSERT_EQ(text.size(), written.write(text));
  }
  const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
  {
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(old, QFileDevice::FileModificationTime));
  }
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  EXPECT_EQ(0, model.save());
  EXPECT_EQ(text, fileText(file));
  EXPECT_EQ(old, QFileInfo(file).lastModified().toUTC()) << "not written again";
  model.setValue("A", 2);
  EXPECT_EQ(0, model.save());
  EXPECT_EQ(2, readAsTheNextStart(file).value("A").toInt()) << "a change is written";
  model.setReadOnly(true);
}

// A save of what the file holds already writes nothing, and so it is done, without a word, also where the file could
// not be written: a file the user may not write, or one whose lock another holds, which the save does not wait for.
// A change is refused there with the reason, and the file stays as it was.
TEST_F(SettingsFileTest, ASaveOfWhatTheFileHoldsIsDoneWhereAChangeCouldNotBeWritten)
{
  kelTest::SkippedModeRows skipped("writes");
  for (const bool readOnly : {false, true})
  {
    SCOPED_TRACE(readOnly ? "a file the user may not write" : "a file whose lock another holds");
    if (skipped.skips("a file the user may not write", readOnly))
      continue;
    const QString file = writeIni(readOnly ? "read-only.ini" : "locked.ini", {{"A", 1}, {"B", "kept"}});
    const QByteArray before = fileText(file);
    const std::string name = QFile::encodeName(file).toStdString();
    std::optional<kelCore::LockFile> holder;
    if (readOnly)
      ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
    else
      holder.emplace(name, 0);
    const QSettings settings(file, QSettings::IniFormat);
    kelTest::NotifyCapture capture;

    EXPECT_TRUE(kelQt::saveSettingsOrWarn(settings, [](QSettings& stored) {
      stored.setValue("A", 1);
      stored.remove("Missing");
      return true;
    }));
    EXPECT_TRUE(capture.messages().empty()) << capture.text();
    EXPECT_FALSE(kelQt::saveSettingsOrWarn(settings, [](QSettings& stored) {
      stored.setValue("A", 2);
      return true;
    }));
    EXPECT_EQ(before, fileText(file));
    ASSERT_EQ(1u, capture.messages().size()) << capture.text();
    EXPECT_EQ("Could not write settings file " + name + ": " +
        (readOnly ? std::string("Permission denied") : "another process holds its lock file " + name + ".lock"),
      capture.messages()[0].text);
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

// The saves of a batch (those of a close) wait for the lock of their file once, together: while another process
// holds it, the first waits out the bound and those after it fail at once, each warning told on the notification
// stream and on standard error alike; where no one holds it, none waits and every change is written.
TEST_F(SettingsFileTest, TheSavesOfABatchWaitForTheLockOnceAndTellEveryFailureOnStandardError)
{
  for (const bool held : {true, false})
  {
    SCOPED_TRACE(held ? "the lock held by another" : "the lock free");
    const QString file = writeIni(held ? "held.ini" : "free.ini", {{"A", 1}});
    const std::string name = QFile::encodeName(file).toStdString();
    std::optional<kelCore::LockFile> holder;
    if (held)
      holder.emplace(name, 0);
    const QSettings settings(file, QSettings::IniFormat);
    kelTest::NotifyCapture capture;
    kelTest::StreamCapture standardError;
    int waits = 0;
    {
      const kelQt::SettingsSaveBatch batch(50);
      for (const int value : {2, 3, 4})
        EXPECT_EQ(!held, kelQt::saveSettingsOrWarn(settings, [value](QSettings& stored) {
          stored.setValue("A", value);
          return true;
        })) << value;
      waits = batch.waits();
    }
    EXPECT_EQ(held ? 1 : 0, waits);
    const std::string warning =
      "Could not write settings file " + name + ": another process holds its lock file " + name + ".lock";
    ASSERT_EQ(held ? 3u : 0u, capture.messages().size()) << capture.text();
    for (const auto& message : capture.messages())
      EXPECT_EQ(warning, message.text);
    EXPECT_EQ(held ? warning + "\n" + warning + "\n" + warning + "\n" : "", standardError.text());
    holder.reset();
    EXPECT_EQ(held ? 1 : 4, readAsTheNextStart(file).value("A").toInt());
  }
}

// A remembered value is saved into the file of its settings at once, under its full path, beside what the file holds;
// settings without a file have none to save it into.
TEST_F(SettingsFileTest, AValueSavedAtOnceIsInTheFileBeforeTheModelSaves)
{
  const QString file = writeIni("ORVANE.ini", {{"Kept", "as before"}});
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("Private/Main Window/Most Recently Used", QStringList{"/data/b.asi", "/data/a.asi"});
  model.setValue("Private/Other", "not saved yet");
  EXPECT_TRUE(kelQt::saveValueOrWarn(model, "Private/Main Window/Most Recently Used"));
  const QVariantMap stored = readAsTheNextStart(file);
  EXPECT_EQ((QStringList{"/data/b.asi", "/data/a.asi"}),
    stored.value("Private/Main Window/Most Recently Used").toStringList());
  EXPECT_EQ("as before", stored.value("Kept").toString());
  EXPECT_FALSE(stored.contains("Private/Other"));
  model.setReadOnly(true);

  SettingsModel withoutFile;
  withoutFile.setValue("Private/Other", "nowhere");
  EXPECT_TRUE(kelQt::saveValueOrWarn(withoutFile, "Private/Other"));
}

// A rename refused for another cause fails the save as before, with the cause, and leaves the file as it was.
TEST_F(SettingsFileTest, ARenameRefusedForAnotherCauseFailsTheSaveWithItsCause)
{
  const QString file = writeIni("ORVANE.ini", {{"Changed", "before"}});
  const QByteArray before = fileText(file);
  QSettings settings(file, QSettings::IniFormat);
  SettingsModel model(nullptr, settings);
  model.setValue("Changed", "after");
  const kelTest::RefusedRenames refused({file.toStdString()}, EXDEV);
  kelTest::NotifyCapture capture;

  EXPECT_EQ(1, model.save());
  EXPECT_EQ(before, fileText(file));
  ASSERT_EQ(1u, capture.messages().size()) << capture.text();
  EXPECT_EQ("Could not write settings file " + file.toStdString() + ": Invalid cross-device link",
    capture.messages()[0].text);
  model.setReadOnly(true);
}

}
