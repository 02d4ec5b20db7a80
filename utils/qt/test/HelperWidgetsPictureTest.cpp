// The helper widgets together in one window: the unit selection panel over a unit context, the
// breadcrumbs over an entity category filter, the code editor with coloured Python and a property
// tree with colour, file, font, button and units properties. The picture is kept as
// <build>/test-artifacts/helper-widgets.png; each part must show in its place in it.

#include <set>
#include <gtest/gtest.h>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QListWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest/QTest>
#include "core/geodesy/UnitsRegistry.h"
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/MemoryDataStore.h"
#include "qtpropertybrowser/QtTreePropertyBrowser.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/helpers/CategoryDataBreadcrumbs.h"
#include "testing/EnvironmentGuard.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/BriskPythonSyntaxHighlighter.h"
#include "utils/qt/CodeEditorWidget.h"
#include "utils/qt/EditorFactories.h"
#include "utils/qt/KelCoreUnitsProperty.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/qt/UnitSelectionWidget.h"
#include "utils/qt/QtUtils.h"

namespace
{

/// The part of the picture under the widget.
QImage under(const QImage& picture, const QWidget& window, const QWidget& widget)
{
  return picture.copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

/// How many colours the image holds: one for a blank area.
int colourCount(const QImage& image)
{
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      seen.insert(image.pixel(x, y));
  return int(seen.size());
}

/// How many pixels of the image are within a small distance of the colour in each channel.
int pixelsNear(const QImage& image, const QColor& colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
    {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40 &&
          std::abs(pixel.blue() - colour.blue()) < 40)
        ++count;
    }
  return count;
}

const char* const PYTHON =
  "def highest(points):\n"
  "    \"\"\"The highest point.\"\"\"\n"
  "    best = None\n"
  "    for point in points:\n"
  "        if best is None or point.altitude > best.altitude:\n"
  "            best = point  # so far\n"
  "    return best\n";

}

TEST(HelperWidgetsPictureTest, ShowsTheUnitPanelBreadcrumbsCodeEditorAndPropertyTree)
{
  kelTest::EnvironmentGuard environment;
  environment.set("ORVANE_FONTPATH", ORVANE_FONT_DIR);
  // What the widgets show outlives them.
  UTILS::UnitRegistry units;
  kelData::MemoryDataStore store;
  QtVariantPropertyManager colours;
  QtVariantPropertyManager files;
  QtVariantPropertyManager fonts;
  QtVariantPropertyManager buttons;
  UTILS::KelCoreUnitsPropertyManager unitProperties;
  UTILS::ColorWidgetFactory colourFactory;
  UTILS::FileSelectorFactory fileFactory("Scenario", "PictureFile", "/tmp", kelQt::FileSelectorWidget::ORVANE_ASI_FILE_PATTERNS);
  UTILS::FontSelectorFactory fontFactory;
  UTILS::ButtonFactory buttonFactory;
  kelCore::UnitsRegistry unitsRegistry;
  unitsRegistry.registerDefaultUnits();
  UTILS::KelCoreUnitsSelectorFactory unitsFactory(&unitsRegistry);
  QWidget window;
  auto* layout = new QGridLayout(&window);

  // The unit selection panel over a context of the registry.
  UTILS::UnitContext* context = units.getOrCreateContext("Picture");
  units.setGlobalMirror(context, false);
  context->setDistanceUnits(UTILS::CU_NAUTICAL_MILES);
  auto* unitPanel = new UTILS::UnitSelectionWidget(&window);
  unitPanel->setContext(&units, context);
  layout->addWidget(unitPanel, 0, 0, 3, 1);

  // Breadcrumbs bound to an entity category filter.
  kelData::CategoryNameManager& names = store.categoryNameManager();
  kelData::CategoryFilter categories(&store);
  const int colour = names.addCategoryName("Colour");
  categories.setValue(colour, names.addCategoryValue(colour, "Red"), true);
  categories.setValue(colour, names.addCategoryValue(colour, "Blue"), true);
  const int kind = names.addCategoryName("Kind");
  categories.setValue(kind, kelData::CategoryNameManager::UNLISTED_CATEGORY_VALUE, true);
  categories.setValue(kind, names.addCategoryValue(kind, "Fighter"), false);
  kelQt::EntityCategoryFilter entityFilter(&store, kelQt::EntityCategoryFilter::NO_WIDGET);
  entityFilter.setCategoryFilter(categories);
  auto* crumbs = new kelQt::CategoryDataBreadcrumbs(&window);
  crumbs->bindTo(&entityFilter);
  layout->addWidget(crumbs, 0, 1);

  // The code editor with coloured Python.
  auto* editor = new UTILS::CodeEditorWidget(&window);
  editor->setCodeFont(QFont("Liberation Mono", 13));
  editor->setSyntaxHighlighter(std::make_unique<UTILS::BriskPythonSyntaxHighlighter>());
  editor->setText(PYTHON);
  layout->addWidget(editor, 1, 1);

  // A property tree: each kind of property has its own manager and factory.
  auto* tree = new QtTreePropertyBrowser(&window);
  tree->setFactoryForManager(&colours, &colourFactory);
  tree->setFactoryForManager(&files, &fileFactory);
  tree->setFactoryForManager(&fonts, &fontFactory);
  tree->setFactoryForManager(&buttons, &buttonFactory);
  tree->setFactoryForManager(&unitProperties, &unitsFactory);
  const QColor orange(255, 128, 0);
  QtVariantProperty* colourProperty = colours.addProperty(QMetaType::UInt, "Label Colour");
  colourProperty->setValue(UTILS::QtUtils::convertToRGBA(orange));
  QtVariantProperty* fileProperty = files.addProperty(QMetaType::QString, "Scenario File");
  fileProperty->setValue("/data/scenarios/harbour.asi");
  QtVariantProperty* fontProperty = fonts.addProperty(QMetaType::QString, "Label Font");
  fontProperty->setValue("arialbd.ttf");
  QtVariantProperty* buttonProperty = buttons.addProperty(QMetaType::QString, "Defaults");
  buttonProperty->setAttribute("buttonText", "Restore...");
  QtProperty* unitsProperty = unitProperties.addProperty("Range Units");
  unitProperties.setValue(unitsProperty, kelCore::Units::NAUTICAL_MILES);
  QtBrowserItem* colourItem = tree->addProperty(colourProperty);
  for (QtProperty* property : std::initializer_list<QtProperty*>{fileProperty, fontProperty, buttonProperty, unitsProperty})
    tree->addProperty(property);
  layout->addWidget(tree, 2, 1);

  layout->setColumnStretch(1, 1);
  window.resize(1120, 720);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  tree->editItem(colourItem);
  QCoreApplication::processEvents();

  const QImage picture = window.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts"));
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/helper-widgets.png"));

  for (const QWidget* part : std::initializer_list<const QWidget*>{unitPanel, crumbs, editor, tree})
    EXPECT_GT(colourCount(under(picture, window, *part)), 2) << part->metaObject()->className() << " shows";
  // Python keywords are blue in the editor's text, and nowhere else.
  const QWidget* text = editor->findChild<QTextEdit*>("textEdit");
  ASSERT_NE(nullptr, text);
  EXPECT_GT(pixelsNear(under(picture, window, *text), Qt::blue), 50);
  EXPECT_EQ(0, pixelsNear(under(picture, window, *tree), Qt::blue));
  // The crumbs Blue, Red, Has Kind and Not Fighter in their bubbles.
  const auto* list = crumbs->findChild<QListWidget*>();
  ASSERT_EQ(4, list->count());
  EXPECT_EQ("Blue", list->item(0)->text());
  EXPECT_EQ("Not Fighter", list->item(3)->text());
  const QImage crumbArea = under(picture, window, *crumbs);
  EXPECT_GT(pixelsNear(crumbArea, crumbs->fillColor()), 100);
  EXPECT_GT(pixelsNear(crumbArea, crumbs->altFillColor()), 100);
  // Five rows, and the open colour editor shows the property's colour.
  EXPECT_EQ(5, tree->treeWidget()->topLevelItemCount());
  EXPECT_GT(pixelsNear(under(picture, window, *tree), orange), 20);
}
