/*
 * Checks the metadata record that describes a setting: what the factories fill in, that comparison
 * notices a difference in a single field, how the record is written to and read from a
 * QDataStream, and that it survives inside a QVariant. Table-driven tests give each case a label
 * and pass it to SCOPED_TRACE, so a failure names its row. Two stream tests take their bytes from
 * streamed() and read them field by field, as a whole record, or cut short. The last test pins the
 * texts of shared constants.
 */
#include <gtest/gtest.h>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include "qttoolkit/settings/Settings.h"
#include "testing/QtTestPrinters.h"

using kelQt::Settings;
typedef Settings::MetaData MetaData;

namespace {

// Also requires that there are no enumeration texts, so it does not suit records that have some.
// An invalid QVariant stands for a limit or filter that is not set.
void expectFields(const MetaData& metaData, Settings::DataTypes type, const QVariant& minValue, const QVariant& maxValue,
  int numDecimals, const QVariant& filter)
{
  EXPECT_EQ(type, metaData.type());
  EXPECT_EQ(minValue, metaData.minValue());
  EXPECT_EQ(maxValue, metaData.maxValue());
  EXPECT_EQ(numDecimals, metaData.numDecimals());
  EXPECT_EQ(filter, metaData.filenameFilter());
  EXPECT_TRUE(metaData.enumValues().isEmpty());
}

// Writer and readers both use the default stream version, so the bytes match within one run.
QByteArray streamed(const MetaData& metaData)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << metaData;
  return bytes;
}

}

TEST(MetaData, DefaultRecordIsStandardStringWithInvalidDefault)
{
  const MetaData metaData;
  EXPECT_EQ(MetaData::makeString(QVariant(), QString(), Settings::STANDARD), metaData);
  // Decimals are 2 even for a string: it is the general default, whatever the type.
  expectFields(metaData, Settings::STRING, QVariant(), QVariant(), 2, QVariant());
  EXPECT_FALSE(metaData.defaultValue().isValid());
  EXPECT_TRUE(metaData.toolTip().isEmpty());
  EXPECT_EQ(Settings::STANDARD, metaData.level());
}

TEST(MetaData, FactoriesSetTypeLimitsDecimalsAndFilter)
{
  // The default is not checked against the type: 7 comes back equal even from makePoint and
  // makeFont.
  const QVariant def(7);
  const QString tip("tip");
  const auto level = Settings::ADVANCED;
  const QVariant low(1);
  const QVariant high(9);
  struct Case
  {
    const char* factory;
    MetaData made;
    Settings::DataTypes type;
    QVariant minValue;
    QVariant maxValue;
    int numDecimals;
    QVariant filter;
  };
  // Limits are expected for integer, double and hex, a filter for file names, and decimals other
  // than 2 for double. The remaining columns make sure that the other factories leave these fields
  // unset.
  const Case cases[] = {
    {"makeInteger", MetaData::makeInteger(def, tip, level, low, high), Settings::INTEGER, low, high, 2, QVariant()},
    {"makeDouble", MetaData::makeDouble(def, tip, level, low, high, 5), Settings::DOUBLE, low, high, 5, QVariant()},
    {"makeBoolean", MetaData::makeBoolean(def, tip, level), Settings::BOOLEAN, QVariant(), QVariant(), 2, QVariant()},
    {"makeString", MetaData::makeString(def, tip, level), Settings::STRING, QVariant(), QVariant(), 2, QVariant()},
    {"makeFilename", MetaData::makeFilename(def, tip, level, QString("*.ini")), Settings::FILENAME, QVariant(),
      QVariant(), 2, QString("*.ini")},
    {"makeDirectory", MetaData::makeDirectory(def, tip, level), Settings::DIRECTORY, QVariant(), QVariant(), 2,
      QVariant()},
    {"makePoint", MetaData::makePoint(def, tip, level), Settings::POINT, QVariant(), QVariant(), 2, QVariant()},
    {"makeSize", MetaData::makeSize(def, tip, level), Settings::SIZE, QVariant(), QVariant(), 2, QVariant()},
    {"makeFont", MetaData::makeFont(def, tip, level), Settings::FONT, QVariant(), QVariant(), 2, QVariant()},
    {"makeHex", MetaData::makeHex(def, tip, level, low, high), Settings::HEX, low, high, 2, QVariant()},
    {"makeColor", MetaData::makeColor(def, tip, level), Settings::COLOR, QVariant(), QVariant(), 2, QVariant()},
    {"makeEnumeration", MetaData::makeEnumeration(def, tip, level), Settings::ENUMERATION, QVariant(), QVariant(), 2,
      QVariant()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.factory);
    expectFields(c.made, c.type, c.minValue, c.maxValue, c.numDecimals, c.filter);
    EXPECT_EQ(def, c.made.defaultValue());
    EXPECT_EQ(tip, c.made.toolTip());
    EXPECT_EQ(level, c.made.level());
  }
}

TEST(MetaData, EnumerationWithTextsCopiesThem)
{
  const QMap<int, QString> texts{{0, "Off"}, {1, "On"}};
  // In this overload the texts come before the tool tip and level.
  const MetaData metaData = MetaData::makeEnumeration(1, texts, "tip", Settings::PRIVATE);
  EXPECT_EQ(Settings::ENUMERATION, metaData.type());
  EXPECT_EQ(texts, metaData.enumValues());
  EXPECT_EQ(QVariant(1), metaData.defaultValue());
  EXPECT_EQ("tip", metaData.toolTip());
  EXPECT_EQ(Settings::PRIVATE, metaData.level());
}

TEST(MetaData, AddEnumerationReplacesTextOfSameValueAndChains)
{
  MetaData metaData = MetaData::makeEnumeration(0, QString(), Settings::STANDARD);
  // The second call has to act on metaData itself. If addEnumeration() returned a copy, "second"
  // would be lost and the text would still be "first".
  metaData.addEnumeration(3, "first").addEnumeration(3, "second");
  EXPECT_EQ((QMap<int, QString>{{3, "second"}}), metaData.enumValues());
}

TEST(MetaData, EqualityComparesEveryField)
{
  // Each field is set, including ones that no factory combines, so that every row below can change
  // a single one. The arguments are type, default, tool tip, level, minimum, maximum, decimals and
  // filter.
  const MetaData base(Settings::INTEGER, 1, "tip", Settings::ADVANCED, 0, 10, 3, QString("*.txt"));
  EXPECT_EQ(base, MetaData(base));
  // Each row departs from base in the field it names. The minimum row shows that a missing limit
  // differs from a limit of 0, and the last row adds its text to a copy, which leaves base as it
  // is.
  const std::pair<const char*, MetaData> different[] = {
    {"type", MetaData(Settings::HEX, 1, "tip", Settings::ADVANCED, 0, 10, 3, QString("*.txt"))},
    {"default", MetaData(Settings::INTEGER, 2, "tip", Settings::ADVANCED, 0, 10, 3, QString("*.txt"))},
    {"tool tip", MetaData(Settings::INTEGER, 1, "other", Settings::ADVANCED, 0, 10, 3, QString("*.txt"))},
    {"level", MetaData(Settings::INTEGER, 1, "tip", Settings::PRIVATE, 0, 10, 3, QString("*.txt"))},
    {"minimum", MetaData(Settings::INTEGER, 1, "tip", Settings::ADVANCED, QVariant(), 10, 3, QString("*.txt"))},
    {"maximum", MetaData(Settings::INTEGER, 1, "tip", Settings::ADVANCED, 0, 11, 3, QString("*.txt"))},
    {"decimals", MetaData(Settings::INTEGER, 1, "tip", Settings::ADVANCED, 0, 10, 2, QString("*.txt"))},
    {"filter", MetaData(Settings::INTEGER, 1, "tip", Settings::ADVANCED, 0, 10, 3, QVariant())},
    {"enumeration", MetaData(base).addEnumeration(0, "zero")},
  };
  for (const auto& entry : different)
  {
    SCOPED_TRACE(entry.first);
    // Both operators are checked, since each is a function of its own and could miss a field.
    EXPECT_FALSE(base == entry.second);
    EXPECT_TRUE(base != entry.second);
  }
}

TEST(MetaData, EnumerationTextsCompareByPairsNotByInsertionOrder)
{
  MetaData first;
  first.addEnumeration(0, "zero").addEnumeration(1, "one");
  MetaData second;
  second.addEnumeration(1, "one").addEnumeration(0, "zero");
  // The map is sorted by key, so both records hold the same pairs in the same order.
  EXPECT_EQ(first, second);
  // Replaces the text for 1; a difference in case alone is enough to make the records unequal.
  second.addEnumeration(1, "One");
  EXPECT_NE(first, second);
}

TEST(MetaData, StreamFormWritesFieldsInOrderAndMapFromHighestValue)
{
  MetaData metaData(Settings::ENUMERATION, 1, "tip", Settings::ADVANCED, 0, 1, 4, QString("filter"));
  metaData.addEnumeration(0, "Off").addEnumeration(1, "On");
  const QByteArray bytes = streamed(metaData);

  // Read with plain types instead of the record's own operator, so that a matching change to
  // writing and reading would still be noticed. Enumerators travel as qint32, and the map as a
  // quint32 count followed by pairs of key and text.
  QDataStream in(bytes);
  qint32 type = -1, level = -1, decimals = -1;
  QVariant def, minValue, maxValue, filter;
  QString tip;
  quint32 count = 0;
  qint32 firstKey = -1, secondKey = -1;
  QString firstText, secondText;
  in >> type >> def >> tip >> level >> minValue >> maxValue >> decimals >> filter >> count;
  in >> firstKey >> firstText >> secondKey >> secondText;
  EXPECT_EQ(QDataStream::Ok, in.status());
  // Nothing may be left over: a field added to the stream form would shift what follows it or
  // remain unread here.
  EXPECT_TRUE(in.atEnd());
  // The literals 8 and 1 fix the stored numbers of ENUMERATION and ADVANCED. Renumbering either
  // would change the meaning of data already written.
  EXPECT_EQ(8, type);
  EXPECT_EQ(QVariant(1), def);
  EXPECT_EQ("tip", tip);
  EXPECT_EQ(1, level);
  EXPECT_EQ(QVariant(0), minValue);
  EXPECT_EQ(QVariant(1), maxValue);
  EXPECT_EQ(4, decimals);
  EXPECT_EQ(QVariant(QString("filter")), filter);
  EXPECT_EQ(2u, count);
  EXPECT_EQ(1, firstKey);
  EXPECT_EQ("On", firstText);
  EXPECT_EQ(0, secondKey);
  EXPECT_EQ("Off", secondText);

  QDataStream reread(bytes);
  MetaData copy;
  reread >> copy;
  EXPECT_EQ(metaData, copy);
}

TEST(MetaData, TruncatedStreamKeepsFieldsReadAndEmptiesTexts)
{
  MetaData metaData(Settings::ENUMERATION, 1, "tip", Settings::ADVANCED);
  metaData.addEnumeration(0, "Off").addEnumeration(1, "On");
  const QByteArray bytes = streamed(metaData);

  // The text for value 0 comes last: a 4-byte length and 6 bytes for the three UTF-16 characters
  // of "Off". Without the final 4 bytes only its first character is left, so the fields ahead of
  // the map are complete and reading fails inside the map.
  QDataStream in(bytes.left(bytes.size() - 4));
  MetaData damaged;
  // Must not survive the read, even though the read fails.
  damaged.addEnumeration(5, "stale");
  in >> damaged;
  EXPECT_NE(QDataStream::Ok, in.status());
  EXPECT_EQ(Settings::ENUMERATION, damaged.type());
  EXPECT_EQ("tip", damaged.toolTip());
  EXPECT_EQ(Settings::ADVANCED, damaged.level());
  // The pair for value 1 was still complete in the stream, but it is dropped too: the texts are
  // read whole or not at all.
  EXPECT_TRUE(damaged.enumValues().isEmpty());
}

TEST(MetaData, ColorDefaultBecomesUnsignedRgba)
{
  struct Case
  {
    const char* what;
    QVariant given;
    uint stored;
  };
  // An invalid QColor reports opaque black from rgba(), hence 0xFF000000. A number is taken as it
  // stands, with its alpha of 0x80.
  const Case cases[] = {
    {"opaque red", QColor(255, 0, 0), 0xFFFF0000u},
    {"invalid colour", QColor(), 0xFF000000u},
    {"unsigned number", 0x80FF0000u, 0x80FF0000u},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const QVariant stored = MetaData::makeColor(c.given, QString(), Settings::STANDARD).defaultValue();
    // toUInt() would convert other types as well, so the stored type is checked separately.
    EXPECT_EQ(QMetaType::UInt, stored.userType());
    EXPECT_EQ(c.stored, stored.toUInt());
  }
}

TEST(MetaData, RegisteredTypeStreamsInsideVariantBeforeAnyModelExists)
{
  EXPECT_EQ(qMetaTypeId<MetaData>(), QMetaType::type("kelQt::Settings::MetaData"));
  // Registering again returns the id already in use instead of creating a second type.
  EXPECT_EQ(qMetaTypeId<MetaData>(), MetaData::registerMetaType());

  MetaData metaData = MetaData::makeInteger(3, "count", Settings::ADVANCED, 0, 9);
  metaData.addEnumeration(1, "one");
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // A QVariant writes a custom type by name and then calls the stream operators registered for it,
  // so reading back works only if both the name and the operators are known.
  out << QVariant::fromValue(metaData);
  QDataStream in(bytes);
  QVariant read;
  in >> read;
  // Stops here on failure, because value() would otherwise quietly return a default record.
  ASSERT_TRUE(read.canConvert<MetaData>());
  EXPECT_EQ(metaData, read.value<MetaData>());
}

TEST(MetaData, SharedConstantsHoldTheirTexts)
{
  // The slashes are part of the constants: this one ends with a slash, while the column width and
  // splitter texts begin with one, so they join to a key without a separator.
  EXPECT_EQ("WindowsSettings/", kelQt::WINDOWS_SETTINGS);
  EXPECT_EQ("_MetaData", kelQt::METADATA_GROUP);
  EXPECT_EQ("Name", kelQt::HEADER_NAME);
  EXPECT_EQ("Value", kelQt::HEADER_VALUE);
  EXPECT_EQ("Startup Tasks", kelQt::STARTUP_TASKS);
  EXPECT_EQ("/Column Widths", kelQt::COLUMN_WIDTHS);
  EXPECT_EQ("/Splitter Data", kelQt::SPLITTER_DATA);
  // These compare whole records, so level and tool tip wording are fixed along with the type.
  EXPECT_EQ(MetaData::makeString(QVariant(), QString(), Settings::PRIVATE), kelQt::METADATA_METADATA);
  EXPECT_EQ(MetaData::makeString(QVariant(), QString(), Settings::ADVANCED), kelQt::DEFAULT_METADATA);
  EXPECT_EQ(MetaData::makeString(QVariant(), "Names of tasks to execute on start-up.", Settings::PRIVATE),
    kelQt::STARTUP_TASKS_METADATA);
}
