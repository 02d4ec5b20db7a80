/*
 * Checks how OrvaneExtensionFunctions finds the extension interface behind a plain QObject and
 * forwards calls to it. The fixture classes share one recording base and differ only in what they
 * declare to the meta-object system, which decides whether calls arrive. Objects without a
 * declared interface, and null, get fallback answers instead.
 */
#include <gtest/gtest.h>
#include <QObject>
#include "pluginapi/Extension.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "app/extensions/test/ExtensionFixtures.h"

namespace {

/// An extension that records what it was handed.
class RecordingExtension : public Orvane::Extensions::Extension
{
public:
  // Keeps the last pointer handed over but counts the calls, so a test can tell a repeated start
  // from a changed provider.
  void StartUp(Orvane::Extensions::ServiceProvider* services) override { startedWith = services; ++starts; }
  void Close() override { ++closes; }
  QString Name() const override { return "Recording"; }
  QStringList RequiredDependencies() const override { return {"fixture.X"}; }

  Orvane::Extensions::ServiceProvider* startedWith = nullptr;
  int starts = 0;
  int closes = 0;
};

}

/// Declares the extension interface to the meta-object system.
class DeclaredExtension : public QObject, public RecordingExtension
{
  Q_OBJECT
  Q_INTERFACES(Orvane::Extensions::Extension)
};

/// Derives from the interface without declaring it.
class UndeclaredExtension : public QObject, public RecordingExtension
{
  Q_OBJECT
};

/// The same operations under the second identifier the host accepts.
class RTExtension : public RecordingExtension
{
};
// Stands at global scope because the macro specialises Qt's own templates, and ahead of the class
// that names this interface in Q_INTERFACES.
Q_DECLARE_INTERFACE(RTExtension, "orvaneid.RTExtension/10.0/SR8")

class DeclaredRTExtension : public QObject, public RTExtension
{
  Q_OBJECT
  Q_INTERFACES(RTExtension)
};

namespace {

using Orvane::Utils::OrvaneExtensionFunctions;

TEST(OrvaneExtensionFunctionsTest, PlainObjectsAndNullAreNoExtensions)
{
  const OrvaneExtensionFunctions functions;
  QObject plain;
  extensionTest::AcceptingRegistration registration;
  for (QObject* object : {&plain, static_cast<QObject*>(nullptr)})
  {
    EXPECT_FALSE(functions.isValidExtension(object));
    EXPECT_EQ("Invalid_Name", functions.name(object));
    EXPECT_TRUE(functions.requiredDependencies(object).isEmpty());
    EXPECT_TRUE(functions.providedDependencies(object).isEmpty());
    functions.start(object);
    functions.close(object);
    functions.configureCommandLine(object, registration);
  }
}

TEST(OrvaneExtensionFunctionsTest, InterfaceMustBeDeclaredToTheMetaObjectSystem)
{
  const OrvaneExtensionFunctions functions;
  UndeclaredExtension undeclared;
  // Inheriting from the interface in C++ is not enough: without Q_INTERFACES the object is not
  // recognised, and start leaves the counter at 0.
  EXPECT_FALSE(functions.isValidExtension(&undeclared));
  functions.start(&undeclared);
  EXPECT_EQ(0, undeclared.starts);
}

TEST(OrvaneExtensionFunctionsTest, CallsReachTheExtensionUnderEitherIdentifier)
{
  DeclaredExtension declared;
  DeclaredRTExtension rt;
  // RecordingExtension only stores this pointer, so an arbitrary non-null address can stand for
  // the provider. It must not be dereferenced.
  auto* services = reinterpret_cast<Orvane::Extensions::ServiceProvider*>(&declared);
  for (RecordingExtension* extension : {static_cast<RecordingExtension*>(&declared), static_cast<RecordingExtension*>(&rt)})
  {
    // RecordingExtension is no QObject, so the address is compared to find the complete object,
    // whose QObject base is then passed on.
    QObject* object = extension == &declared ? static_cast<QObject*>(&declared) : static_cast<QObject*>(&rt);
    OrvaneExtensionFunctions functions;
    // Starting before a provider is set still reaches the extension, with null. Together with the
    // second start this makes the 2 expected below.
    functions.start(object);
    EXPECT_EQ(nullptr, extension->startedWith);
    functions.setServiceProvider(services);
    functions.start(object);
    functions.close(object);
    EXPECT_TRUE(functions.isValidExtension(object));
    EXPECT_EQ("Recording", functions.name(object));
    EXPECT_EQ(services, extension->startedWith);
    EXPECT_EQ(2, extension->starts);
    EXPECT_EQ(1, extension->closes);
    EXPECT_EQ(QStringList({"fixture.X"}), functions.requiredDependencies(object));
    EXPECT_TRUE(functions.providedDependencies(object).isEmpty());
  }
}

}

#include "OrvaneExtensionFunctionsTest.moc"
