/*
 * Checks that ResourceInitializer makes the toolkit's images loadable and registers its types with
 * Qt's meta-type system. Types are looked up by name, as code without the C++ type would do, and
 * values are then written to a data stream and read back inside a QVariant. Each test calls
 * initialize() itself, so neither relies on the other having run.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QMetaType>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/entitytree/FilterConfiguration.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/settings/Settings.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::ResourceInitializer;

namespace {

/// A variant after a trip through a data stream.
QVariant throughStream(const QVariant& value)
{
  // The inner block ends the writing stream before the bytes are read through a second one.
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
  }
  QDataStream in(bytes);
  QVariant read;
  in >> read;
  return read;
}

}

TEST(ResourceInitializer, RegistersEveryToolkitImage)
{
  ResourceInitializer::initialize();
  const char* const images[] = {"Navigation Blue Stop.png", "Find.png", "Navigation Blue Left.png",
    "Data Purple Filter.png", "lob.png", "Navigation Blue Previous.png", "Navigation Blue Last.png", "projector.png",
    "Globe.png", "Undock.png", "Dock.png", "Data Red Filter.png", "Help_2.png", "Restore.png", "Loop.png", "Copy.png",
    "Close.png", "Symbol Clock.png", "Navigation Blue Next.png", "Image.png", "all.png", "Expand.png", "platform.png",
    "Search.png", "gate.png", "Save.png", "Tree View.png", "laser.png", "Data Green Filter.png", "Filter.png",
    "Folder.png", "Navigation Blue Right.png", "Maximize.png", "beam.png", "Building Corporation.png",
    "CustomRender.png", "Clean Up.png", "Delete.png", "Data Blue Filter.png", "Navigation Blue First.png",
    "Collapse.png"};
  // Guards the list itself, so that a name dropped from it by accident is noticed.
  EXPECT_EQ(sizeof images / sizeof *images, 41u);
  for (const char* image : images)
  {
    const QString path = QStringLiteral(":/kelQt/images/") + image;
    // An image is null both when the resource is missing and when its data cannot be decoded, so
    // this covers more than the path.
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
  }
}

TEST(ResourceInitializer, RegistersTheToolkitTypesOnceAndTheyTravelThroughStreams)
{
  ResourceInitializer::initialize();
  // The name lookup comes before the qMetaTypeId call below, which can register the type itself.
  // The name must therefore be known from initialize().
  const int severityType = QMetaType::type("kelNotify::NotifySeverity");
  const int keysType = QMetaType::type("QList<QKeySequence>");
  const int metaDataType = QMetaType::type("kelQt::Settings::MetaData");
  const int stateType = QMetaType::type("EntityStateFilter::State");
  EXPECT_EQ(severityType, qMetaTypeId<kelNotify::NotifySeverity>());
  EXPECT_NE(keysType, QMetaType::UnknownType);
  EXPECT_NE(metaDataType, QMetaType::UnknownType);
  EXPECT_NE(stateType, QMetaType::UnknownType);

  // A second call must leave the ids unchanged, since values already stored in variants refer to
  // their type by id.
  ResourceInitializer::initialize();
  EXPECT_EQ(QMetaType::type("kelNotify::NotifySeverity"), severityType);
  EXPECT_EQ(QMetaType::type("QList<QKeySequence>"), keysType);
  EXPECT_EQ(QMetaType::type("kelQt::Settings::MetaData"), metaDataType);
  EXPECT_EQ(QMetaType::type("EntityStateFilter::State"), stateType);

  const QList<QKeySequence> keys{QKeySequence("Ctrl+F"), QKeySequence("Alt+Shift+X")};
  // A QVariant can stream a custom type only when stream operators are registered for it, so equal
  // keys prove more than the type's name being known.
  EXPECT_EQ(throughStream(QVariant::fromValue(keys)).value<QList<QKeySequence>>(), keys);

  const auto metaData = kelQt::Settings::MetaData::makeString("default", "tip", kelQt::Settings::PRIVATE);
  EXPECT_EQ(throughStream(QVariant::fromValue(metaData)).value<kelQt::Settings::MetaData>(), metaData);

  using kelQt::EntityTreeComposite;
  // One value is text and the other a number, so the nested values must keep their own types on
  // the way.
  const EntityTreeComposite::FilterConfiguration filters("Mine", {{"Name", "ab*"}, {"Count", 3}});
  const QVariant read = throughStream(QVariant::fromValue(filters));
  // Checked first because value() returns a default-constructed object when the variant holds an
  // unrelated type, which would make the later failures harder to read.
  ASSERT_EQ(read.userType(), QMetaType::type("kelQt::EntityTreeComposite::FilterConfiguration"));
  EXPECT_EQ(read.value<EntityTreeComposite::FilterConfiguration>().description(), "Mine");
  EXPECT_EQ(read.value<EntityTreeComposite::FilterConfiguration>().configuration(), filters.configuration());
}
