/*
 * Checks a value type that pairs a description with a settings map: its default state, its byte
 * form, its trip through a QVariant and its copying. The helpers streamed() and read() wrap the
 * two QDataStream operators around a byte array, so a test can write, damage and re-read a
 * configuration in memory. sampleSettings() supplies the same map on each call, which lets the
 * tests rebuild the expected value.
 */
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QRegExp>
#include "qttoolkit/entitytree/FilterConfiguration.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "testing/QtTestPrinters.h"

using FilterConfiguration = kelQt::EntityTreeComposite::FilterConfiguration;

namespace {

QByteArray streamed(const FilterConfiguration& configuration)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << configuration;
  return bytes;
}

FilterConfiguration read(const QByteArray& bytes)
{
  QDataStream in(bytes);
  // Starts with contents in both parts, so an operator that left one of them untouched would fail
  // the comparisons.
  FilterConfiguration configuration("stale", QMap<QString, QVariant>{{"stale", 1}});
  in >> configuration;
  return configuration;
}

QMap<QString, QVariant> sampleSettings()
{
  return QMap<QString, QVariant>{{"RegExp", QRegExp("Ship", Qt::CaseSensitive, QRegExp::Wildcard)}, {"Types", 5},
    {"Alpha", "text"}};
}

}

TEST(FilterConfigurationTest, EmptyConfigurationIsANullStringAndAZeroCount)
{
  const FilterConfiguration empty;
  EXPECT_TRUE(empty.description().isNull());
  EXPECT_TRUE(empty.configuration().isEmpty());
  // QDataStream writes a null QString as the length ffffffff, while an empty one has length 0; the
  // other four bytes are the map's count.
  EXPECT_EQ(QByteArray::fromHex("ffffffff00000000"), streamed(empty));
}

TEST(FilterConfigurationTest, StreamFormIsTheDescriptionFollowedByTheMap)
{
  const FilterConfiguration configuration("Red ships", sampleSettings());
  QByteArray expected;
  QDataStream out(&expected, QIODevice::WriteOnly);
  out << QString("Red ships") << sampleSettings();
  EXPECT_EQ(expected, streamed(configuration));
}

TEST(FilterConfigurationTest, ReadsBackWhatItWrote)
{
  const FilterConfiguration cases[] = {
    FilterConfiguration(), FilterConfiguration(QString(), sampleSettings()), FilterConfiguration("", {}),
    FilterConfiguration("Red ships", sampleSettings())};
  for (const FilterConfiguration& original : cases)
  {
    const FilterConfiguration copy = read(streamed(original));
    EXPECT_EQ(original.description(), copy.description());
    // QString() and "" compare equal, so only this check tells a null description from an empty
    // one.
    EXPECT_EQ(original.description().isNull(), copy.description().isNull());
    EXPECT_EQ(original.configuration(), copy.configuration());
  }
}

TEST(FilterConfigurationTest, TruncatedMapReadsAsEmpty)
{
  QByteArray bytes = streamed(FilterConfiguration("Red ships", sampleSettings()));
  // The description comes first and stays whole; the cut falls inside the value of the last map
  // entry.
  bytes.chop(3);
  const FilterConfiguration copy = read(bytes);
  EXPECT_EQ("Red ships", copy.description());
  EXPECT_TRUE(copy.configuration().isEmpty());
}

TEST(FilterConfigurationTest, TravelsInAVariantThroughADataStream)
{
  kelQt::ResourceInitializer::initialize();
  const int type = QMetaType::type("kelQt::EntityTreeComposite::FilterConfiguration");
  // A QVariant stream identifies a custom type by its name, so the name must lead back to the same
  // id.
  ASSERT_EQ(qMetaTypeId<FilterConfiguration>(), type);

  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << QVariant::fromValue(FilterConfiguration("Red ships", sampleSettings()));
  QDataStream in(bytes);
  QVariant copy;
  in >> copy;
  ASSERT_EQ(QDataStream::Ok, in.status());
  ASSERT_EQ(type, copy.userType());
  EXPECT_EQ("Red ships", copy.value<FilterConfiguration>().description());
  EXPECT_EQ(sampleSettings(), copy.value<FilterConfiguration>().configuration());
}

TEST(FilterConfigurationTest, CopiesAreIndependent)
{
  FilterConfiguration original("Red ships", sampleSettings());
  FilterConfiguration copy(original);
  FilterConfiguration assigned;
  assigned = original;
  // Changed after both copies were made, so any state shared with either would show below.
  original.setDescription("Blue ships");
  original.setConfiguration({});
  EXPECT_EQ("Red ships", copy.description());
  EXPECT_EQ(sampleSettings(), assigned.configuration());
  EXPECT_EQ("Blue ships", original.description());
}
