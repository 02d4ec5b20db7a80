/*
 * Checks the relay through which extensions hear of application events, by emitting its signals
 * directly and recording what spies and a connected lambda receive. Receivers may connect by the
 * text of a signature, so the shorter forms of a signal and the wording of the named values are
 * part of the contract.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "pluginapi/ExtensionSignals.h"
#include "testing/QtTestApplication.h"

namespace {

using Orvane::Extensions::ExtensionSignals;

TEST(ExtensionSignalsTest, ReceiversOfTheShorterSignaturesHearTheFullSignals)
{
  ExtensionSignals relay;
  // The SIGNAL text is resolved at run time, so a signature that no longer exists would still
  // compile and the spy would count nothing. One emit with both arguments has to reach each
  // shorter form exactly once.
  QSignalSpy closingWithout(&relay, SIGNAL(mainWindowClosing()));
  QSignalSpy closingWithEvent(&relay, SIGNAL(mainWindowClosing(QCloseEvent*)));
  QSignalSpy mapNode(&relay, SIGNAL(mapNodeChanged()));
  QCloseEvent event;
  QMainWindow window;
  emit relay.mainWindowClosing(&event, &window);
  emit relay.mapNodeChanged(nullptr);
  EXPECT_EQ(1, closingWithout.count());
  EXPECT_EQ(1, closingWithEvent.count());
  EXPECT_EQ(1, mapNode.count());
}

TEST(ExtensionSignalsTest, MapNodeChangeMayCarryNoMapNode)
{
  ExtensionSignals relay;
  // Starts as an arbitrary non-null pointer that is never dereferenced. If it started as null, the
  // test would pass even when the lambda was not called.
  osgEarth::MapNode* received = reinterpret_cast<osgEarth::MapNode*>(&relay);
  QObject::connect(&relay, &ExtensionSignals::mapNodeChanged, [&](osgEarth::MapNode* node) { received = node; });
  emit relay.mapNodeChanged();
  EXPECT_EQ(nullptr, received);
}

// The name travels as the first argument and its value as a variant, so one signal serves many
// settings. Receivers compare the name as text, so changing either constant would silently cut
// them off.
TEST(ExtensionSignalsTest, NamedValuesReachStringConnectedReceivers)
{
  ExtensionSignals relay;
  QSignalSpy fired(&relay, SIGNAL(signalFired(QString, QVariant)));
  emit relay.signalFired(Orvane::Extensions::TIME_SLIDER_ACTIVE, true);
  emit relay.signalFired(Orvane::Extensions::TIME_SLIDER_ACTIVE, false);
  ASSERT_EQ(2, fired.count());
  EXPECT_EQ("Time Slider Active", fired[0][0].toString());
  EXPECT_TRUE(fired[0][1].toBool());
  EXPECT_FALSE(fired[1][1].toBool());
  EXPECT_EQ("Remote Control/Process Rules", Orvane::Extensions::REMOTE_CONTROL_PROCESS_RULES);
}

}
