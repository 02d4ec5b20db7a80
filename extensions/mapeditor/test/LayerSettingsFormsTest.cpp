/*
 * Compares the forms of four layer settings panels with tables written out here: named widgets and
 * layouts with their class, place and text, and a choice of their properties. expectForm() works
 * in two directions. It looks up each expected part and checks it, then walks the panel with
 * collectNames() and requires the same set of names, so that an extra control shows as well as a
 * missing one. placeOf() and textOf() turn live objects into the strings used in the tables. Rows
 * and settings that panels have in common come from small builders, joined with operator+.
 */
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <osg/Group>
#include "core/time/ClockImpl.h"
#include "extensions/mapeditor/ElevationLayerSettings.h"
#include "extensions/mapeditor/FeatureModelLayerSettings.h"
#include "extensions/mapeditor/ImageLayerSettings.h"
#include "extensions/mapeditor/OtherLayerSettings.h"
#include "extensions/mapeditor/test/FocusChain.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

/// One named object of a panel's form: its class, where it stands and its text.
struct Part
{
  // The object name, which is also the key for the lookup, so it has to be unique within the
  // panel.
  const char* name;
  // The class as the meta object names it, with its namespace, as in "kelQt::ColorWidget". A
  // subclass without Q_OBJECT reports the name of its base class.
  const char* kind;
  /// "<layout> <place>": a form layout's row and role ("3 label", "3 field", "7 span"), a grid's row and
  /// column, a box's index; "of <widget>" for a widget's own layout.
  std::string place;
  /// A label's or button's text, a group box's title; empty for other objects.
  const char* text = "";
};

/// A property of a named object, as text.
struct Setting
{
  // The object's name; several settings may name the same object, one for each property.
  const char* name;
  const char* property;
  // The property as QVariant writes it: "true" or "false" for a flag, "1e+08" for a large double,
  // "#ff0000" for a colour.
  const char* value;
};

// Finds an object's place by asking the panel's layouts which of them holds it. The check box in
// row 7, column 1 of gridLayout gives "gridLayout 7 1". An object that no layout holds gives
// "nowhere", which fails the comparison with a readable text.
std::string placeOf(const QWidget& panel, QObject* object)
{
  auto* layout = qobject_cast<QLayout*>(object);
  // A widget's own layout is an item of no other layout, so it has to be answered before the
  // search. parentWidget() is set for a nested layout too, since it climbs to the widget around
  // it; only the comparison with that widget's layout tells the two apart.
  if (layout && layout->parentWidget() && layout->parentWidget()->layout() == layout)
    return "of " + layout->parentWidget()->objectName().toStdString();
  // The search covers nested layouts as well. An item stands in one layout at a time, so the first
  // hit is the answer.
  for (QLayout* holder : panel.findChildren<QLayout*>())
  {
    // Layouts and widgets need different overloads of indexOf(). Whatever is not a layout is cast
    // to a widget without a check, so a part may name only widgets and layouts.
    const int index = layout ? holder->indexOf(layout) : holder->indexOf(static_cast<QWidget*>(object));
    if (index < 0)
      continue;
    std::string place;
    if (auto* form = qobject_cast<QFormLayout*>(holder))
    {
      int row = -1;
      QFormLayout::ItemRole role;
      form->getItemPosition(index, &row, &role);
      // An item that is neither label nor field fills the whole row, as cacheGroupBox does with
      // "formLayout 7 span".
      place = std::to_string(row) +
        (role == QFormLayout::LabelRole ? " label" : role == QFormLayout::FieldRole ? " field" : " span");
    }
    else if (auto* grid = qobject_cast<QGridLayout*>(holder))
    {
      int row = -1, column = -1, rows = 0, columns = 0;
      // The call also hands out the spans, but they are not part of the place, so a change of span
      // alone is not noticed here.
      grid->getItemPosition(index, &row, &column, &rows, &columns);
      place = std::to_string(row) + " " + std::to_string(column);
    }
    else
      place = std::to_string(index);
    return holder->objectName().toStdString() + " " + place;
  }
  return "nowhere";
}

// Check boxes and tool buttons both come under QAbstractButton. A line edit gives "", since its
// text is content and not a caption; where that matters it is listed as a Setting.
std::string textOf(const QObject* object)
{
  if (auto* label = qobject_cast<const QLabel*>(object))
    return label->text().toStdString();
  if (auto* button = qobject_cast<const QAbstractButton*>(object))
    return button->text().toStdString();
  if (auto* group = qobject_cast<const QGroupBox*>(object))
    return group->title().toStdString();
  return "";
}

/// The names of the form's objects: the panel's and its group boxes' widgets and all their layouts, not
/// the inner parts of composite controls.
void collectNames(const QObject& parent, std::set<std::string>& names)
{
  for (const QObject* child : parent.children())
  {
    // Passes over children that are neither widgets nor layouts, such as actions or timers.
    if (!child->isWidgetType() && !qobject_cast<const QLayout*>(child))
      continue;
    // The same rule on names as in tabStops(): unnamed objects and Qt's own "qt_" parts do not
    // belong to the form.
    if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
      names.insert(child->objectName().toStdString());
    // The walk goes down only here. A nested layout is a child of its outer layout, so it is
    // reached through that one, while the widgets it arranges are children of the group box or
    // panel. A slider box adds its own name, but its inner widgets are not visited.
    if (qobject_cast<const QGroupBox*>(child) || qobject_cast<const QLayout*>(child))
      collectNames(*child, names);
  }
}

/// Checks that the panel's form holds exactly the parts, each in its place, with these settings.
void expectForm(const QWidget& panel, const char* name, QSize size, const std::vector<Part>& parts,
  const std::vector<Setting>& settings)
{
  EXPECT_EQ(name, panel.objectName().toStdString());
  EXPECT_EQ(size, panel.size());
  EXPECT_EQ("Form", panel.windowTitle().toStdString());
  std::set<std::string> expected;
  for (const Part& part : parts)
  {
    expected.insert(part.name);
    // findChild() looks through all levels, so a part inside a group box is found by its name
    // alone.
    QObject* object = panel.findChild<QObject*>(part.name);
    // The assertion leaves only this helper: the rest of the form goes unchecked, but the calling
    // test carries on. This is why the callers check for null again before they use a widget.
    ASSERT_NE(nullptr, object) << part.name;
    EXPECT_EQ(part.kind, std::string(object->metaObject()->className())) << part.name;
    EXPECT_EQ(part.place, placeOf(panel, object)) << part.name;
    EXPECT_EQ(part.text, textOf(object)) << part.name;
  }
  std::set<std::string> names;
  collectNames(panel, names);
  // The parts were all found above, so this comparison is what brings out an object that the table
  // does not list.
  EXPECT_EQ(expected, names);
  for (const Setting& setting : settings)
  {
    const QObject* object = panel.findChild<QObject*>(setting.name);
    ASSERT_NE(nullptr, object) << setting.name;
    // An unknown property gives an invalid QVariant, which reads as "", so a misspelt name fails
    // against any value that is not empty.
    EXPECT_EQ(setting.value, object->property(setting.property).toString().toStdString())
      << setting.name << "." << setting.property;
  }
}

/// The name, location and driver rows that three of the panels' forms share.
std::vector<Part> sourceRows(const char* layout, int first)
{
  // Rows count from the given first one: with 3, the name stands in row 3, the location in row 4
  // and the driver in row 5.
  const auto place = [layout, first](int row, const char* role) {
    return std::string(layout) + " " + std::to_string(first + row) + " " + role;
  };
  return {{"label_4", "QLabel", place(0, "label"), "Name:"}, {"nameEdit", "QLineEdit", place(0, "field")},
    {"locationLabel", "QLabel", place(1, "label"), "Location:"}, {"locationEdit", "QLineEdit", place(1, "field")},
    {"driverLabel", "QLabel", place(2, "label"), "Driver:"}, {"driverEdit", "QLineEdit", place(2, "field")}};
}

// Joins tables in the order of their rows. A braced list cannot be an operand, so literal tables
// in the tests spell out their vector type.
std::vector<Part> operator+(std::vector<Part> parts, const std::vector<Part>& more)
{
  parts.insert(parts.end(), more.begin(), more.end());
  return parts;
}

// Goes with sourceRows() and adds the visible check box. The name can be edited, while location
// and driver are only shown. A panel without these fields cannot use this list, as expectForm()
// stops at the first object it does not find.
const std::vector<Setting> SOURCE_SETTINGS = {{"visibleCheck", "checked", "true"}, {"nameEdit", "readOnly", "false"},
  {"locationEdit", "readOnly", "true"}, {"driverEdit", "readOnly", "true"}};

// For the image and elevation panels. The interval starts disabled because the check box that
// governs it starts unchecked.
const std::vector<Setting> REFRESH_SETTINGS = {{"refreshCheck", "checked", "false"},
  {"refreshIntervalSpin", "enabled", "false"}, {"refreshIntervalSpin", "minimum", "1"},
  {"refreshIntervalSpin", "maximum", "99"}, {"refreshIntervalSpin", "value", "15"},
  {"refreshIntervalSpin", "suffix", " minute(s)"}};

// A later entry does not replace an earlier one for the same property: each is checked, so two
// different values could never both pass.
std::vector<Setting> operator+(std::vector<Setting> settings, const std::vector<Setting>& more)
{
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

/// A percentage slider's settings: range, decimals and suffix.
std::vector<Setting> percent(const char* name, const char* minimum, const char* maximum, const char* decimals)
{
  // The limits are arguments because they differ: the alpha colour filter runs from 0 to 99 for
  // clear and from 1 to 100 for opaque, with one decimal. The other sliders run from 0 to 100 in
  // whole numbers.
  return {{name, "minimum", minimum}, {name, "maximum", maximum}, {name, "decimals", decimals}, {name, "suffix", " %"}};
}

/// A distance box's settings.
std::vector<Setting> metres(const char* name)
{
  // The maximum is 100000000 m, but a double of that size becomes "1e+08" as text, so the plain
  // digits would not match.
  return {{name, "minimum", "0"}, {name, "maximum", "1e+08"}, {name, "singleStep", "1000"}, {name, "decimals", "2"},
    {name, "suffix", " m"}};
}

/// The driver-settings box's settings.
std::vector<Setting> driverText(const char* name)
{
  return {{name, "readOnly", "true"}, {name, "undoRedoEnabled", "false"}, {name, "minimumHeight", "120"}};
}

// Checks what the Setting table does not hold as text: the wrap mode, the interaction flags and
// the size policy of the group around the text.
void expectDriverText(const QWidget& panel, const char* name)
{
  const auto* text = panel.findChild<QTextEdit*>(name);
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(QTextEdit::NoWrap, text->lineWrapMode());
  // The flags are compared as a whole. The text can be selected and so copied, and any further
  // flag, such as one for editing or for links, would fail.
  EXPECT_EQ(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard, text->textInteractionFlags());
  const auto* group = panel.findChild<QGroupBox*>("profileGroup");
  ASSERT_NE(nullptr, group);
  // The group has to expand both ways so that the driver table gets the room the other rows leave
  // over.
  EXPECT_EQ(QSizePolicy::Expanding, group->sizePolicy().horizontalPolicy());
  EXPECT_EQ(QSizePolicy::Expanding, group->sizePolicy().verticalPolicy());
}

TEST(LayerSettingsFormsTest, TheImagePanelIsItsForm)
{
  // The clock, the callback group and the manager are declared before the panel, so they are
  // destroyed after it.
  kelCore::ClockImpl clock;
  osg::ref_ptr<osg::Group> callbacks = new osg::Group;
  kelQt::TimestampedLayerManager timed(clock, callbacks.get());
  const Orvane::MapEditor::ImageLayerSettings panel(timed, nullptr);
  // The visible check box is item 0 of verticalLayout and the form with the source rows is item 1,
  // so those rows start at 0 in a layout of their own. The settings put the shared lists first and
  // then the starting values.
  expectForm(panel, "ImageLayerSettings", QSize(379, 641),
    std::vector<Part>{{"verticalLayout", "QVBoxLayout", "of ImageLayerSettings"},
      {"visibleCheck", "QCheckBox", "verticalLayout 0", "Visible"}, {"formLayout", "QFormLayout", "verticalLayout 1"}} +
      sourceRows("formLayout", 0) +
      std::vector<Part>{{"groupBox", "QGroupBox", "verticalLayout 2", "Image Options"},
        {"gridLayout", "QGridLayout", "of groupBox"},
        {"opacityLabel", "QLabel", "gridLayout 0 0", "Opacity:"},
        {"opacitySliderSpin", "UTILS::SliderSpinBox", "gridLayout 0 1"},
        {"brightnessLabel", "QLabel", "gridLayout 1 0", "Brightness:"},
        {"brightnessSliderSpin", "UTILS::SliderSpinBox", "gridLayout 1 1"},
        {"contrastLabel", "QLabel", "gridLayout 2 0", "Contrast:"},
        {"contrastSliderSpin", "UTILS::SliderSpinBox", "gridLayout 2 1"},
        {"altitudeLabel", "QLabel", "gridLayout 3 0", "Altitude:"},
        {"altitudeSpinBox", "QDoubleSpinBox", "gridLayout 3 1"},
        {"minRangeLabel", "QLabel", "gridLayout 4 0", "Min Visible Range:"},
        {"minRangeSpin", "QDoubleSpinBox", "gridLayout 4 1"},
        {"maxRangeLabel", "QLabel", "gridLayout 5 0", "Max Visible Range:"},
        {"maxRangeSpin", "QDoubleSpinBox", "gridLayout 5 1"},
        {"chromaFilterLabel", "QLabel", "gridLayout 7 0", "Chroma Filter:"},
        {"chromaFilterCheckBox", "QCheckBox", "gridLayout 7 1", "Active"},
        {"chromaColorLabel", "QLabel", "gridLayout 8 0", "Chroma Color:"},
        {"chromaFilterColorWidget", "kelQt::ColorWidget", "gridLayout 8 1"},
        {"chromaDistanceLabel", "QLabel", "gridLayout 9 0", "Chroma Distance:"},
        {"chromaDistanceSliderSpin", "UTILS::SliderSpinBox", "gridLayout 9 1"},
        {"refreshCheck", "QCheckBox", "gridLayout 10 0", "Refresh Periodically"},
        {"refreshIntervalSpin", "QSpinBox", "gridLayout 10 1"},
        {"imageGroupBox", "QGroupBox", "verticalLayout 3", "Alpha Color Filter"},
        {"formLayout_2", "QFormLayout", "of imageGroupBox"},
        {"enableAlphaColorFilterCheck", "QCheckBox", "formLayout_2 0 span", "Enable"},
        {"clearThresholdLabel", "QLabel", "formLayout_2 1 label", "Clear Threshold:"},
        {"alphaColorFilterClearSliderSpin", "UTILS::SliderSpinBox", "formLayout_2 1 field"},
        {"opaqueThresholdLabel", "QLabel", "formLayout_2 2 label", "Opaque Threshold:"},
        {"alphaColorFilterOpaqueSliderSpin", "UTILS::SliderSpinBox", "formLayout_2 2 field"},
        {"profileGroup", "QGroupBox", "verticalLayout 4", "Driver Settings"},
        {"verticalLayout_2", "QVBoxLayout", "of profileGroup"},
        {"imageProfileEdit", "QTextEdit", "verticalLayout_2 0"}},
    SOURCE_SETTINGS + REFRESH_SETTINGS + percent("opacitySliderSpin", "0", "100", "0") +
      percent("brightnessSliderSpin", "0", "100", "0") + percent("contrastSliderSpin", "0", "100", "0") +
      percent("chromaDistanceSliderSpin", "0", "100", "0") + percent("alphaColorFilterClearSliderSpin", "0", "99", "1") +
      percent("alphaColorFilterOpaqueSliderSpin", "1", "100", "1") + metres("altitudeSpinBox") +
      metres("minRangeSpin") + metres("maxRangeSpin") + driverText("imageProfileEdit") +
      std::vector<Setting>{{"opacitySliderSpin", "value", "100"}, {"opacitySliderSpin", "singleStep", "1"},
        {"brightnessSliderSpin", "value", "100"}, {"contrastSliderSpin", "value", "100"},
        {"chromaFilterColorWidget", "InitialColor", "#ff0000"}, {"chromaFilterColorWidget", "ShowAlpha", "false"}});
  expectDriverText(panel, "imageProfileEdit");
  auto* grid = panel.findChild<QGridLayout*>("gridLayout");
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ(nullptr, grid->itemAtPosition(6, 0)) << "an empty row between the ranges and the chroma key";
  EXPECT_EQ(nullptr, grid->itemAtPosition(6, 1));
  // A fixed height keeps this group from taking space that the expanding driver settings group
  // should get.
  EXPECT_EQ(QSizePolicy::Fixed, panel.findChild<QGroupBox*>("imageGroupBox")->sizePolicy().verticalPolicy());

  // The slider boxes and the colour widget are not in the list, because tabStops() names a widget
  // only if it has a name and takes the Tab focus itself. The limit is the length of the list, so
  // the walk ends once twelve names are collected.
  const QStringList tabs{"visibleCheck", "nameEdit", "locationEdit", "driverEdit", "altitudeSpinBox", "minRangeSpin",
    "maxRangeSpin", "chromaFilterCheckBox", "refreshCheck", "refreshIntervalSpin", "enableAlphaColorFilterCheck",
    "imageProfileEdit"};
  EXPECT_EQ(tabs, mapEditorTest::tabStops(panel, panel.findChild<QWidget*>("visibleCheck"), tabs.size()));
}

TEST(LayerSettingsFormsTest, TheElevationPanelIsItsForm)
{
  const Orvane::MapEditor::ElevationLayerSettings panel(nullptr);
  // Each field with an Apply button is a nested box layout in one cell: horizontalLayout stands at
  // "formLayout_2 0 field", and within it minValidValue is item 0 and its button item 1. The
  // driver text sits in verticalLayout_3, which belongs to profileGroup.
  expectForm(panel, "ElevationLayerSettings", QSize(267, 441),
    std::vector<Part>{{"verticalLayout", "QVBoxLayout", "of ElevationLayerSettings"},
      {"visibleCheck", "QCheckBox", "verticalLayout 0", "Visible"}, {"formLayout", "QFormLayout", "verticalLayout 1"}} +
      sourceRows("formLayout", 0) +
      std::vector<Part>{{"groupBox", "QGroupBox", "verticalLayout 2", "Data Options"},
        {"formLayout_2", "QFormLayout", "of groupBox"},
        {"label", "QLabel", "formLayout_2 0 label", "Min. Valid:"},
        {"horizontalLayout", "QHBoxLayout", "formLayout_2 0 field"},
        {"minValidValue", "QLineEdit", "horizontalLayout 0"},
        {"applyMinValidValue", "QToolButton", "horizontalLayout 1", "Apply"},
        {"label_2", "QLabel", "formLayout_2 1 label", "Vertical Datum:"},
        {"horizontalLayout_2", "QHBoxLayout", "formLayout_2 1 field"},
        {"verticalDatumComboBox", "QComboBox", "horizontalLayout_2 0"},
        {"applyVerticalDatum", "QToolButton", "horizontalLayout_2 1", "Apply"},
        {"refreshCheck", "QCheckBox", "formLayout_2 2 label", "Refresh Periodically"},
        {"refreshIntervalSpin", "QSpinBox", "formLayout_2 2 field"},
        {"profileGroup", "QGroupBox", "verticalLayout 3", "Driver Settings"},
        {"verticalLayout_3", "QVBoxLayout", "of profileGroup"},
        {"elevProfileEdit", "QTextEdit", "verticalLayout_3 0"}},
    SOURCE_SETTINGS + REFRESH_SETTINGS + driverText("elevProfileEdit") +
      std::vector<Setting>{{"minValidValue", "text", ""}, {"minValidValue", "clearButtonEnabled", "false"}});
  expectDriverText(panel, "elevProfileEdit");
  // The button keeps its width, so a wider panel gives the room to the combo box beside it.
  EXPECT_EQ(QSizePolicy::Fixed, panel.findChild<QWidget*>("applyVerticalDatum")->sizePolicy().horizontalPolicy());
}

TEST(LayerSettingsFormsTest, TheFeatureModelPanelIsItsForm)
{
  const Orvane::MapEditor::FeatureModelLayerSettings panel(nullptr);
  // Here the form is the panel's own layout, and the check boxes fill label and field cells alike.
  // They take rows 0 and 1 and row 2 is empty, so the source rows start at 3 and the opacity
  // follows in row 6. This panel has no refresh controls and no driver text, so those shared
  // settings are left out.
  expectForm(panel, "FeatureModelLayerSettings", QSize(278, 413),
    std::vector<Part>{{"formLayout", "QFormLayout", "of FeatureModelLayerSettings"},
      {"visibleCheck", "QCheckBox", "formLayout 0 label", "Visible"},
      {"backfaceCheck", "QCheckBox", "formLayout 0 field", "Backface Culling"},
      {"lightingCheck", "QCheckBox", "formLayout 1 label", "Lighting"},
      {"alphaCheck", "QCheckBox", "formLayout 1 field", "Alpha Blending"}} +
      sourceRows("formLayout", 3) +
      std::vector<Part>{{"label", "QLabel", "formLayout 6 label", "Opacity:"},
        {"opacitySliderSpin", "UTILS::SliderSpinBox", "formLayout 6 field"},
        {"cacheGroupBox", "QGroupBox", "formLayout 7 span", "Cache"},
        {"cacheFormLayout", "QFormLayout", "of cacheGroupBox"},
        {"caching", "QLabel", "cacheFormLayout 0 label", "Cache Policy:"},
        {"cachePolicy", "QLineEdit", "cacheFormLayout 0 field"},
        {"cacheMaxAgeLabel", "QLabel", "cacheFormLayout 1 label", "Max Age:"},
        {"cacheMaxAge", "QLineEdit", "cacheFormLayout 1 field"},
        {"lineGroupBox", "QGroupBox", "formLayout 8 span", "Line"},
        {"formLayout_2", "QFormLayout", "of lineGroupBox"},
        {"lineColorWidget", "kelQt::ColorWidget", "formLayout_2 0 span"},
        {"lineWidthLabel", "QLabel", "formLayout_2 1 label", "Width:"},
        {"lineWidthSpinBox", "UTILS::DoubleSpinBox", "formLayout_2 1 field"},
        {"lineStyleLabel", "QLabel", "formLayout_2 2 label", "Style:"},
        {"lineStyleComboBox", "QComboBox", "formLayout_2 2 field"}},
    SOURCE_SETTINGS + percent("opacitySliderSpin", "0", "100", "0") +
      std::vector<Setting>{{"opacitySliderSpin", "value", "100"}, {"backfaceCheck", "checked", "true"},
        {"lightingCheck", "checked", "true"}, {"alphaCheck", "checked", "true"}, {"cachePolicy", "readOnly", "true"},
        {"cacheMaxAge", "readOnly", "true"}, {"lineWidthSpinBox", "displayPrecision", "2"},
        {"lineWidthSpinBox", "minimum", "0"}, {"lineWidthSpinBox", "maximum", "100"},
        {"lineWidthSpinBox", "singleStep", "1"}, {"lineWidthSpinBox", "value", "1"},
        {"lineWidthSpinBox", "suffix", " px"}});
  auto* form = panel.findChild<QFormLayout*>("formLayout");
  ASSERT_NE(nullptr, form);
  // An item in any one of the three roles would occupy the row, so each role is asked for.
  EXPECT_EQ(nullptr, form->itemAt(2, QFormLayout::SpanningRole)) << "an empty row above the name";
  EXPECT_EQ(nullptr, form->itemAt(2, QFormLayout::LabelRole));
  EXPECT_EQ(nullptr, form->itemAt(2, QFormLayout::FieldRole));
}

TEST(LayerSettingsFormsTest, TheOtherLayerPanelIsItsForm)
{
  const Orvane::MapEditor::OtherLayerSettings panel(nullptr);
  // This panel has a name but no location or driver row. It therefore lists its parts itself
  // instead of calling sourceRows(), and leaves out SOURCE_SETTINGS, which would look for the two
  // absent fields.
  expectForm(panel, "OtherLayerSettings", QSize(254, 167),
    {{"formLayout", "QFormLayout", "of OtherLayerSettings"}, {"visibleCheck", "QCheckBox", "formLayout 0 label", "Visible"},
      {"label_4", "QLabel", "formLayout 1 label", "Name:"}, {"nameEdit", "QLineEdit", "formLayout 1 field"},
      {"label", "QLabel", "formLayout 2 label", "Opacity:"},
      {"opacitySliderSpin", "UTILS::SliderSpinBox", "formLayout 2 field"}},
    percent("opacitySliderSpin", "0", "100", "0") +
      std::vector<Setting>{{"visibleCheck", "checked", "true"}, {"opacitySliderSpin", "value", "100"}});
}

}
