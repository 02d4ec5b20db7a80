// The value editors of preference fields: colour texts and swatches, on/off and click-to-clear
// fields that toggle when their editor opens, and time texts checked as they are typed.

#include <memory>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include "plugins/common/prefsfieldgui/ValueEditors.h"
#include "testing/QtTestApplication.h"

namespace
{

namespace D = Orvane::Dictionary;

/// A property of a manager with an editor of the factory opened on it, as a browser pairs them.
template <class Factory, class Manager>
struct OpenEditor
{
  // The value is in place before an editor exists, so a toggle seen later comes from opening the
  // editor and not from this setup.
  explicit OpenEditor(int type, const QVariant& value)
  {
    property = manager.addProperty(type, "Field");
    property->setValue(value);
    factory.addPropertyManager(&manager);
  }

  QWidget* open()
  {
    QtAbstractEditorFactoryBase& base = factory;
    return base.createEditor(property, &parent);
  }

  // Destruction runs in reverse: the parent with its child editors first, then the factory, then
  // the manager that owns the property.
  Manager manager;
  Factory factory;
  QWidget parent;
  QtVariantProperty* property = nullptr;
};

TEST(ValueEditorsTest, ColoursReadAsTheirComponentsWithAHalvedSwatch)
{
  struct Case
  {
    unsigned int rgba;
    const char* text;
    QRgb upperLeft;
    QRgb lowerRight;
  };
  // The bytes read red, green, blue, alpha from the highest down. The upper left half blends the
  // colour over white and the lower right over black. For alpha 128, the white half keeps 255 -
  // 128 = 127 in red and green, and the black half has blue 128.
  const Case cases[] = {
    {0xff0000ffu, "[255, 0, 0, 255]", qRgb(255, 0, 0), qRgb(255, 0, 0)},
    {0x00ff0000u, "[0, 255, 0, 0]", qRgb(255, 255, 255), qRgb(0, 0, 0)},
    {0x0000ff80u, "[0, 0, 255, 128]", qRgb(127, 127, 255), qRgb(0, 0, 128)},
  };
  D::ColorPropertyManager manager;
  QtVariantProperty* property = manager.addProperty(QMetaType::UInt, "Colour");
  for (const Case& c : cases)
  {
    property->setValue(c.rgba);
    EXPECT_EQ(c.text, property->valueText());
    const QImage swatch = property->valueIcon().pixmap(16, 16).toImage();
    ASSERT_EQ(QSize(16, 16), swatch.size());
    // Setting the alpha bits limits the comparison to the colour, as qRgb gives opaque values. The
    // two sample points lie well inside opposite halves.
    EXPECT_EQ(c.upperLeft, swatch.pixel(3, 3) | 0xff000000u) << c.text;
    EXPECT_EQ(c.lowerRight, swatch.pixel(12, 12) | 0xff000000u) << c.text;
    EXPECT_EQ(qRgb(0, 0, 0), swatch.pixel(0, 8) | 0xff000000u) << "outline " << c.text;
  }
}

TEST(ValueEditorsTest, OpeningACheckBoxTogglesTheValueAndAClickTogglesItBack)
{
  OpenEditor<D::CheckBoxFactory, D::BoolPropertyManager> editor(QMetaType::Bool, true);
  EXPECT_EQ("", editor.property->valueText());
  auto* box = qobject_cast<QCheckBox*>(editor.open());
  ASSERT_NE(nullptr, box);
  // Creating the editor is itself the toggle: the value starts true and is false before any click
  // on the box.
  EXPECT_FALSE(editor.property->value().toBool());
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(box->text().isEmpty());
  box->click();
  EXPECT_TRUE(editor.property->value().toBool());
  // The click left the box checked, so this shows that it follows a value set from outside.
  editor.property->setValue(false);
  EXPECT_FALSE(box->isChecked());
}

TEST(ValueEditorsTest, OpeningAClickToClearFieldTogglesItsValue)
{
  OpenEditor<D::EmptyValueFactory, D::EmptyPropertyManager> editor(QMetaType::Bool, false);
  EXPECT_EQ("Click to Clear", editor.property->valueText());
  auto* label = qobject_cast<QLabel*>(editor.open());
  ASSERT_NE(nullptr, label);
  EXPECT_EQ("Click To Clear", label->text());
  EXPECT_TRUE(editor.property->value().toBool());
  // The first editor is removed so that the second open() creates a new one, which toggles the
  // value back from true to false.
  delete label;
  editor.open();
  EXPECT_FALSE(editor.property->value().toBool());
}

TEST(ValueEditorsTest, TimeTextsTurnRedUnlessOrdinalAndAreStoredWhenFinished)
{
  OpenEditor<D::TimeEditorWidgetFactory, QtVariantPropertyManager> editor(QMetaType::QString, "032 2024 12:34:56");
  auto* edit = qobject_cast<QLineEdit*>(editor.open());
  ASSERT_NE(nullptr, edit);
  EXPECT_EQ("032 2024 12:34:56", edit->text());
  edit->setText("not a time");
  EXPECT_EQ("QLineEdit {color: red }", edit->styleSheet());
  // setText does not emit editingFinished, so the test emits it. The text is stored although it is
  // shown in red: the colour warns but does not block.
  emit edit->editingFinished();
  EXPECT_EQ("not a time", editor.property->value().toString());
  // A value from outside replaces the text and has its colour worked out anew.
  editor.property->setValue("100 2025 01:02:03");
  EXPECT_EQ("100 2025 01:02:03", edit->text());
  EXPECT_EQ("QLineEdit {color: black }", edit->styleSheet());
}

}
