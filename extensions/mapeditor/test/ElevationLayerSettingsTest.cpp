/*
 * Tests the panel that shows and edits an elevation layer: its tab order, its tool tips, and what
 * it reports and leaves on screen when the layer throws while being shown. ThrowingOptions and
 * ThrowingLayer are real osgEarth objects with a hook in a virtual call that the panel reaches, so
 * a test can interrupt the fill at a chosen point. The fixture holds the panel, finds its controls
 * by object name and reads the error messages back from a capture. The system time has to be set
 * before the panel reports, because the expected lines carry a time stamp.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <osgEarth/ElevationLayer>
#include "core/time/Exception.h"
#include "extensions/mapeditor/ElevationLayerSettings.h"
#include "extensions/mapeditor/test/FocusChain.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScopedSystemTime.h"

namespace {

using Orvane::MapEditor::ElevationLayerSettings;

/// What a layer call throws; empty throws nothing.
using Thrower = std::function<void()>;

/// Options whose configuration throws what the test chooses.
class ThrowingOptions : public osgEarth::ElevationLayer::Options
{
public:
  // The hook runs before the base call, so a throw reaches the caller with no configuration built.
  // An empty hook leaves the plain configuration.
  osgEarth::Config getConfig() const override
  {
    if (thrower)
      thrower();
    return osgEarth::ElevationLayer::Options::getConfig();
  }

  Thrower thrower;
};

/// An elevation layer whose configuration (read while the panel shows the layer's name and refresh) or driver
/// name (read with its location and values) throws what the test chooses.
class ThrowingLayer : public osgEarth::ElevationLayer
{
public:
  // The layer gets ThrowingOptions here because configThrower() later casts its options back to
  // that type.
  ThrowingLayer() : osgEarth::ElevationLayer(new ThrowingOptions)
  {
    setName("heights");
    // -55.5 has an exact binary form, so the panel can show it as "-55.5" without stray digits.
    setMinValidValue(-55.5f);
  }
  std::string getConfigKey() const override
  {
    if (driverThrower)
      driverThrower();
    return osgEarth::ElevationLayer::getConfigKey();
  }
  // The static cast holds only as long as the constructor passes ThrowingOptions. The reference
  // lets a test set the hook or clear it in place.
  Thrower& configThrower() { return static_cast<ThrowingOptions&>(mutableOptions()).thrower; }

  Thrower driverThrower;
};

class ElevationLayerSettingsTest : public ::testing::Test
{
protected:
  // Searches the whole tree below the panel. A miss fails the test with the name but still returns
  // null, since EXPECT does not stop the caller.
  template <class T = QWidget>
  T* child(const char* name) const
  {
    T* found = panel_.findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }

  /// The first lines reported, each checked to be an error (a core exception reports itself after them).
  static std::vector<std::string> errorLines(const kelTest::NotifyCapture& capture, size_t count)
  {
    std::vector<std::string> lines;
    for (const kelTest::NotifyCapture::Message& message : capture.messages())
    {
      // Messages past the asked count are neither compared nor checked for their severity. Too few
      // messages give a shorter list, which then differs from the expected one.
      if (lines.size() == count)
        break;
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, message.severity) << message.text;
      lines.push_back(message.text);
    }
    return lines;
  }

  ElevationLayerSettings panel_{nullptr};
};

TEST_F(ElevationLayerSettingsTest, TheTabKeyVisitsTheControlsInTheirOrder)
{
  // These are eleven names, so the walk may collect up to twelve. With exactly eleven stops it
  // ends by coming back to visibleCheck.
  const QStringList expected{"visibleCheck", "nameEdit", "locationEdit", "driverEdit", "minValidValue",
    "applyMinValidValue", "verticalDatumComboBox", "applyVerticalDatum", "refreshCheck", "refreshIntervalSpin",
    "elevProfileEdit"};
  // One more than expected, so that an extra stop shows.
  EXPECT_EQ(expected, mapEditorTest::tabStops(panel_, child("visibleCheck"), expected.size() + 1));
}

TEST_F(ElevationLayerSettingsTest, TheToolTipsNameAndExplainEachControl)
{
  const QString refresh = kelQt::formatTooltip("Refresh Periodically",
    "Periodically invalidate the layer data and fetch it again from the server.<p>Useful for weather layers in particular.");
  // The tips are compared with their markup. The refresh check box and its interval share one
  // text, and profileGroup alone has a plain string that does not go through formatTooltip().
  const struct
  {
    const char* control;
    QString tip;
  } tips[] = {
    {"visibleCheck", kelQt::formatTooltip("Visible", "Toggle the visibility of the selected elevation layer.")},
    {"nameEdit", kelQt::formatTooltip("Name",
      "Set the name of the selected elevation layer.<p>Used to identify the layer in the Map Editor layer list.")},
    {"locationEdit", kelQt::formatTooltip("Location", "The filename or URL of the elevation layer.")},
    {"driverEdit", kelQt::formatTooltip("Driver", "The driver type for this layer.")},
    {"elevProfileEdit", kelQt::formatTooltip("Elevation Driver Settings",
      "Display various elevation profile values based on driver type.")},
    {"minValidValue", kelQt::formatTooltip("Minimum Valid Value",
      "Set the minimum valid value.<p>Set this to a small value if there is no bathymetry data, to optimize mixing "
      "and matching bathymetry. A field without a number applies -32000.<p>Pressing Enter will trigger a map reload.")},
    {"applyMinValidValue", kelQt::formatTooltip("Apply Minimum Valid Value",
      "Apply the minimum valid value changes, triggering a map reload.")},
    {"verticalDatumComboBox", kelQt::formatTooltip("Vertical Datum",
      "Set the vertical datum used for this elevation layer. The apply button triggers a map reload and must be "
      "pressed for changes to take place.")},
    {"applyVerticalDatum", kelQt::formatTooltip("Apply Vertical Datum",
      "Apply the new vertical datum, triggering a map reload.")},
    {"refreshCheck", refresh},
    {"refreshIntervalSpin", refresh},
    {"profileGroup", "Driver specific settings for selected layer"},
  };
  for (const auto& row : tips)
  {
    QWidget* control = child(row.control);
    // Stops the test before the null pointer would be used in the next check.
    ASSERT_NE(nullptr, control) << row.control;
    EXPECT_EQ(row.tip, control->toolTip()) << row.control;
  }
}

TEST_F(ElevationLayerSettingsTest, WhatTheLayerThrowsWhileShownIsReportedInTheStepItInterrupted)
{
  // This time is day 318 of 2023 at 22:13:20.25 UTC, the stamp in the expected header lines.
  const kelTest::ScopedSystemTime clock(1700000000.25);
  // The text comes from the exception itself, so its wording is not repeated here; only the code
  // in brackets after it, " (17)", is written out below.
  const std::string coreText = kelCore::Exception("Layer", "no driver", 17).what();
  // Throws from the driver name are reported with this step. The configuration throws outside it,
  // so that case expects the method name alone.
  const std::string pulling = "ElevationLayerSettings::setLayer(): Pulling from Layer";
  const struct
  {
    const char* what;
    bool fromConfig;  ///< thrown by the configuration, else by the driver name
    Thrower thrower;
    std::vector<std::string> lines;
  } cases[] = {
    {"a core exception from the driver", false, [] { throw kelCore::Exception("Layer", "no driver", 17); },
      {"", "< KELCORE EXC > 318 2023 22:13:20.25 The following exception was raised " + pulling + ":",
        "\t " + coreText + " (17)"}},
    {"a standard exception from the driver", false, [] { throw std::runtime_error("driver gone"); },
      {"", "< STD EXC > 318 2023 22:13:20.25 The following std exception was raised " + pulling + ":",
        "\t driver gone"}},
    {"anything else from the driver", false, [] { throw 3; },
      {"", "< UNKNOWN EXC > 318 2023 22:13:20.25 An unexpected exception was raised " + pulling + "."}},
    {"a standard exception from the configuration", true, [] { throw std::runtime_error("config gone"); },
      {"", "< STD EXC > 318 2023 22:13:20.25 The following std exception was raised "
        "ElevationLayerSettings::setLayer():", "\t config gone"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // A new layer starts with both hooks empty, while the panel and its texts carry over from the
    // case before.
    osg::ref_ptr<ThrowingLayer> layer = new ThrowingLayer;
    auto* location = child<QLineEdit>("locationEdit");
    auto* minimum = child<QLineEdit>("minValidValue");
    // Marker texts show how far the fill came: a field that still reads "before" was not reached.
    location->setText("before");
    minimum->setText("before");
    (c.fromConfig ? layer->configThrower() : layer->driverThrower) = c.thrower;
    {
      // The capture ends with this block, so the later, undisturbed setLayer() call adds nothing
      // to the compared lines.
      kelTest::NotifyCapture capture;
      panel_.setLayer(layer.get());
      EXPECT_EQ(c.lines, errorLines(capture, c.lines.size()));
    }
    // The name was shown before either call; the fill stopped where the layer threw.
    auto* name = child<QLineEdit>("nameEdit");
    EXPECT_EQ("heights", name->text().toStdString());
    // This layer has no address, so a location that was filled reads "" and one that was not
    // reached keeps "before".
    EXPECT_EQ(c.fromConfig ? "before" : "", location->text().toStdString())
      << "the location is shown just before the driver";
    EXPECT_EQ("before", minimum->text().toStdString());
    // The name field's signals work again: typing renames the layer.
    layer->configThrower() = nullptr;
    layer->driverThrower = nullptr;
    QSignalSpy renamed(&panel_, &ElevationLayerSettings::layerNameChanged);
    // The letter lands behind "heights" and gives "heightss". If the field's signals were still
    // blocked after the throw, the layer would keep its name and the count would stay 0.
    QTest::keyClick(name, Qt::Key_S);
    EXPECT_EQ("heightss", layer->getName());
    EXPECT_EQ(1, renamed.count());
    // Nothing thrown: the layer's values are shown.
    panel_.setLayer(layer.get());
    // The minimum is filled after the driver name, so seeing its value proves that the fill went
    // past both points where it stopped before.
    EXPECT_EQ("-55.5", minimum->text().toStdString());
  }
}

}
