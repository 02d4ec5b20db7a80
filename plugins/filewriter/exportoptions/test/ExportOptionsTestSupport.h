#pragma once

// The running test host for the export option pages, with the platforms, geo-filters and dialog answers
// that their tests need.

#include <functional>
#include <map>
#include <string>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "utils/geofilters/GeoFilter.h"

namespace ExportOptionsTest
{

class PageFixture : public ::testing::Test
{
protected:
  PageFixture() { DOVeri::initializeScenario("options.asi"); }

  uint64_t platform(const std::string& name)
  {
    const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
    const DOVeri::PIPlatformPoint point(10.0, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    return DOVeri::createPlatform(&header, &point);
  }

  void addGeoFilter(const std::string& name)
  {
    UTILS::GeoFilter* filter = host.geoFilters().createFilter(UTILS::GeoFilter::CIRCLE);
    filter->setName(name);
    ASSERT_EQ(0, host.geoFilters().addFilter(filter));
  }

  template <typename Child>
  static Child* child(const QWidget& page, const char* name)
  {
    Child* found = page.findChild<Child*>(name);
    EXPECT_NE(nullptr, found) << name;
    return found;
  }

  static QString text(const QWidget& page, const char* label) { return child<QLabel>(page, label)->text(); }

  template <typename Page>
  static FileWriterLib::FileWriterPreferences optionsOf(const Page& page)
  {
    FileWriterLib::FileWriterPreferences options;
    EXPECT_EQ(0, page.getOptions(options));
    return options;
  }

  /// The option map of a default record filled from the page.
  template <typename Page>
  static std::map<std::string, std::string> mapOf(const Page& page)
  {
    std::map<std::string, std::string> map;
    optionsOf(page).fillStringMap(map);
    return map;
  }

  /// Runs the action while the next modal dialog is shown, then closes that dialog with the result.
  static void answerNextDialog(std::function<void(QDialog&)> action, int result)
  {
    QTimer::singleShot(0, [action, result] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(nullptr, dialog);
      action(*dialog);
      dialog->done(result);
    });
  }

  PluginHostTest::PluginHost host;
};

}
