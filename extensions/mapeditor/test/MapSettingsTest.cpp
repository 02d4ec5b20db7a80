/*
 * Checks the map settings panel as a form, with no map behind it. Each test builds its own
 * settings model and a panel over it, then finds the panel's children by object name and compares
 * them with a table of what is expected. The names in the tables are therefore part of the
 * contract: renaming a widget in the form fails these tests.
 */
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <vector>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include "extensions/mapeditor/MapSettings.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace
{

using Orvane::MapEditor::MapSettings;

TEST(MapSettingsTest, TheFormHasItsTitleSizeAndGroups)
{
  kelQt::SettingsModel settings;
  const MapSettings panel(nullptr, settings);
  EXPECT_EQ(QString("MapSettings"), panel.objectName());
  EXPECT_EQ(QString("Map Settings"), panel.windowTitle());
  EXPECT_EQ(QSize(414, 436), panel.size());
  const struct
  {
    const char* box;
    const char* title;
    std::vector<const char*> fields;
  } groups[] = {
    {"groupBox_2", "Network Timeouts", {"connectTimeoutSpin", "dataTimeoutSpin"}},
    {"groupBox_4", "Cache Options", {"cachePathLabel"}},
    {"groupBox", "Profile Options", {"srsEdit", "vsrsEdit", "namedProfile"}},
    {"groupBox_3", "Map Options", {"elevationInterpolation", "coordSysType"}},
  };
  for (const auto& group : groups)
  {
    const auto* box = panel.findChild<QGroupBox*>(group.box);
    // Asserted rather than expected, because the box is dereferenced in the lines that follow.
    ASSERT_TRUE(box) << group.box;
    EXPECT_EQ(QString(group.title), box->title()) << group.box;
    for (const char* field : group.fields)
    {
      const auto* widget = box->findChild<QWidget*>(field);
      ASSERT_TRUE(widget) << field;
      // Only the line edits are held to be read-only; for the other kinds of widget it is enough
      // that they sit inside their group.
      if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
      {
        EXPECT_TRUE(edit->isReadOnly()) << field;
      }
    }
  }
  EXPECT_FALSE(panel.findChild<QLineEdit*>("nameEdit")->isReadOnly());
}

TEST(MapSettingsTest, EachLabelIsItsFieldsBuddyAndTabGoesDownTheFields)
{
  kelQt::SettingsModel settings;
  MapSettings panel(nullptr, settings);
  const struct
  {
    const char* label;
    const char* field;
  } rows[] = {
    {"Name:", "nameEdit"},
    {"Connect Timeout:", "connectTimeoutSpin"},
    {"Data Timeout:", "dataTimeoutSpin"},
    {"Location:", "cachePathLabel"},
    {"SRS:", "srsEdit"},
    {"Vertical SRS:", "vsrsEdit"},
    {"Named Profile:", "namedProfile"},
    {"Elevation Interpolation:", "elevationInterpolation"},
    {"Coordinate System Type:", "coordSysType"},
  };
  std::map<QString, QString> buddies;
  // A label without a buddy is kept with an empty name. Labels are keyed by their text, so the
  // size check below also catches a label missing from the table.
  for (const QLabel* label : panel.findChildren<QLabel*>())
    buddies[label->text()] = label->buddy() ? label->buddy()->objectName() : QString();
  EXPECT_EQ(std::size(rows), buddies.size());
  QStringList fields;
  for (const auto& row : rows)
  {
    EXPECT_EQ(QString(row.field), buddies[row.label]) << row.label;
    fields.append(row.field);
  }

  // The focus chain passes through the fields in the order of their rows.
  QStringList chain;
  QWidget* widget = panel.findChild<QWidget*>("nameEdit");
  // Qt's focus chain is a ring through all the widgets of the window, so others are skipped. The
  // walk ends once nine fields are found or it is back at the name.
  do
  {
    if (fields.contains(widget->objectName()))
      chain.append(widget->objectName());
    widget = widget->nextInFocusChain();
  } while (chain.size() < fields.size() && widget != panel.findChild<QWidget*>("nameEdit"));
  EXPECT_EQ(fields, chain);
}

}
