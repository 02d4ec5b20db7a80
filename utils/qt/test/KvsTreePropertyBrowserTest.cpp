/*
 * Drives the tree property browser through a real, shown window and judges it by what the user
 * meets: row flags, icons, open editors, signals and painted pixels. The fixture builds the
 * properties once, and a test then changes either a property or the browser and reads the row
 * again. Properties are turned into rows by matching the browser's items with the view's rows in
 * tree order, and rows are turned into viewport points or areas for mouse events and pixel checks.
 * Rows and items are rebuilt when a property is removed or the browser cleared, so they have to be
 * looked up afresh, while the properties live on in their managers.
 */
#include <cstdlib>
#include <list>
#include <gtest/gtest.h>
#include <QPointer>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include "qtpropertybrowser/QtVariantProperty.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/KvsTreePropertyBrowser.h"

namespace {

using UTILS::KvsTreePropertyBrowser;

/// A shown browser over a group "Appearance" holding the int "Size", the double "Scale" and the
/// bool "Visible", and a second top-level group "Label" holding a group "Appearance" with "Text".
class TreeFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    browser.setFactoryForManager(&values, &factory);
    appearance = groups.addProperty("Appearance");
    size = values.addProperty(QMetaType::Int, "Size");
    scale = values.addProperty(QMetaType::Double, "Scale");
    visible = values.addProperty(QMetaType::Bool, "Visible");
    appearance->addSubProperty(size);
    appearance->addSubProperty(scale);
    appearance->addSubProperty(visible);
    label = groups.addProperty("Label");
    labelAppearance = groups.addProperty("Appearance");
    text = values.addProperty(QMetaType::QString, "Text");
    labelAppearance->addSubProperty(text);
    label->addSubProperty(labelAppearance);
    addTree();
    // Mouse events and grabbed pictures need rows that are laid out, so the window gets a fixed
    // size and is waited for. If it does not appear, the fatal assertion keeps the test body from
    // running.
    browser.resize(400, 400);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
  }

  // Kept apart from SetUp() so that a test can fill the browser again after clear(), with the same
  // property objects.
  void addTree()
  {
    browser.addProperty(appearance);
    browser.addProperty(label);
  }

  // The inner view is found by its object name, so renaming it in the browser makes this return
  // null.
  QTreeWidget* view() const { return browser.findChild<QTreeWidget*>("Tree"); }

  // Compares the name first and the property itself second, because two rows are called
  // "Appearance". For labelAppearance the first row matches by name but belongs to the other
  // group, so the search goes on to the sixth row. Returns null when the property has no row,
  // which the tests also use to see that a row is gone.
  QTreeWidgetItem* row(QtProperty* property) const
  {
    QTreeWidgetItemIterator it(view());
    for (; *it; ++it)
    {
      if ((*it)->text(0) == property->propertyName() && browserItemOf(*it) == property)
        return *it;
    }
    return nullptr;
  }

  /// The property of a row, found through the browser's items in tree order.
  QtProperty* browserItemOf(QTreeWidgetItem* target) const
  {
    // Relies on the view and the browser listing parents before their children, in the same order:
    // the row at index n then belongs to the item at index n. With the fixture's tree, index 0 is
    // the first "Appearance", 4 is "Label" and 6 is "Text".
    QTreeWidgetItemIterator it(view());
    QList<QtBrowserItem*> items;
    for (QtBrowserItem* top : browser.topLevelItems())
      collect(top, items);
    for (int i = 0; *it; ++it, ++i)
    {
      // value() gives null instead of failing when there are more rows than items.
      if (*it == target)
        return items.value(i) ? items.value(i)->property() : nullptr;
    }
    return nullptr;
  }

  // Appends the parent before it descends, which is the order of QTreeWidgetItemIterator; another
  // order would pair rows with the wrong properties.
  static void collect(QtBrowserItem* item, QList<QtBrowserItem*>& items)
  {
    items.append(item);
    for (QtBrowserItem* child : item->children())
      collect(child, items);
  }

  // The result is in viewport coordinates, so events must be sent to the viewport and not to the
  // view. The row's rectangle covers both columns, which is why the column's place is taken from
  // the header.
  QPoint cellCentre(QTreeWidgetItem* row, int column) const
  {
    return view()->visualItemRect(row).topLeft() +
      QPoint(view()->header()->sectionViewportPosition(column) + view()->header()->sectionSize(column) / 2,
        view()->visualItemRect(row).height() / 2);
  }

  /// The browser items that a signal of the browser carries, in order.
  const QList<QtBrowserItem*>& record(void (KvsTreePropertyBrowser::*signal)(QtBrowserItem*))
  {
    recorded.emplace_back();
    QList<QtBrowserItem*>* items = &recorded.back();
    // The lambda keeps a pointer into the list, and the connection lasts as long as the browser. A
    // test must therefore start recording before it causes the events that it wants to count.
    QObject::connect(&browser, signal, [items](QtBrowserItem* item) { items->append(item); });
    return *items;
  }

  /// The number of pixels of the view's picture within `area` that differ from the area's
  /// background (its first inner pixel): the text and icons drawn there, grid lines excluded.
  int inkPixels(const QRect& area) const
  {
    // Grabbing renders the viewport afresh, so the picture shows the present state without waiting
    // for a paint event.
    const QImage picture = view()->viewport()->grab().toImage();
    const QRgb background = picture.pixel(area.left() + 1, area.top() + 1);
    int count = 0;
    // The border is left out on each side, where the grid lines run. For an area of height 20 at
    // top 0, bottom() is 19 and the rows 1 to 17 are counted.
    for (int y = area.top() + 1; y < area.bottom() - 1; ++y)
    {
      for (int x = area.left() + 1; x < area.right() - 1; ++x)
        count += picture.pixel(x, y) != background ? 1 : 0;
    }
    return count;
  }

  // Spans the full width of the column, with the indentation of the row included, since the left
  // edge comes from the header.
  QRect cellRect(QTreeWidgetItem* target, int column) const
  {
    const QRect rowRect = view()->visualItemRect(target);
    return QRect(view()->header()->sectionViewportPosition(column), rowRect.top(),
      view()->header()->sectionSize(column), rowRect.height());
  }

  // A std::list, because record() hands out references that must stay valid when a later call adds
  // another element. It is declared before the browser and so outlives it and its connections.
  std::list<QList<QtBrowserItem*>> recorded;
  // The managers own the properties made through them and delete them at the end. Being declared
  // before the browser, they and the factory are destroyed after it.
  QtVariantPropertyManager values;
  QtGroupPropertyManager groups;
  QtVariantEditorFactory factory;
  KvsTreePropertyBrowser browser;
  // Not owned here: the managers delete these, and SetUp() fills them in.
  QtProperty* appearance = nullptr;
  QtVariantProperty* size = nullptr;
  QtVariantProperty* scale = nullptr;
  QtVariantProperty* visible = nullptr;
  QtProperty* label = nullptr;
  QtProperty* labelAppearance = nullptr;
  QtVariantProperty* text = nullptr;
};

TEST(KvsTreePropertyBrowserTest, NewBrowserHasInteractiveHeaderThatResizesOnDoubleClick)
{
  KvsTreePropertyBrowser browser;
  EXPECT_EQ(KvsTreePropertyBrowser::Interactive, browser.resizeMode());
  auto* view = browser.findChild<QTreeWidget*>("Tree");
  ASSERT_NE(nullptr, view);
  QHeaderView* header = view->header();
  EXPECT_EQ(QHeaderView::Interactive, header->sectionResizeMode(0));
  EXPECT_FALSE(header->sectionsMovable());
  EXPECT_EQ("Properties", view->headerItem()->text(0));
  EXPECT_EQ("Values", view->headerItem()->text(1));
  EXPECT_TRUE(header->toolTip().contains("Double clicking column will resize to contents"));

  QtVariantPropertyManager values;
  browser.addProperty(values.addProperty(QMetaType::QString, "A rather long property name that needs room"));
  // Far narrower than the long name, so that resizing to the contents has to widen the column.
  browser.setSplitterPosition(40);
  ASSERT_EQ(40, browser.splitterPosition());
  // Emitting the header's signal stands for the double click, so this browser need not be shown.
  emit header->sectionDoubleClicked(0);
  EXPECT_GT(browser.splitterPosition(), 40);

  // The cast hands over a bare number as the mode; the header must then stretch its sections.
  browser.setResizeMode(static_cast<KvsTreePropertyBrowser::ResizeMode>(7));
  EXPECT_EQ(QHeaderView::Stretch, header->sectionResizeMode(0));
}

TEST(KvsTreePropertyBrowserTest, SpinBoxStyleSheetPlacesBothButtonsAtTheLeft)
{
  const QString sheet = QString::fromLatin1(UTILS::SPINBOX_STYLESHEET);
  // The length is that of the template, before arg() puts in the class name of the spin box.
  EXPECT_EQ(184, sheet.size());
  EXPECT_TRUE(sheet.endsWith("width: 20px;  } "));
  // Either corner counts, one for each of the two buttons.
  EXPECT_EQ(2, sheet.count("subcontrol-position: top left") + sheet.count("subcontrol-position: bottom left"));
}

TEST_F(TreeFixture, TopLevelRowsCanNeitherBeSelectedNorEdited)
{
  QTreeWidgetItem* top = row(appearance);
  ASSERT_NE(nullptr, top);
  // Compared as a whole, so an additional flag would fail the test too.
  EXPECT_EQ(Qt::ItemIsEnabled, top->flags());
  EXPECT_EQ(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled, row(size)->flags());

  // A top-level value property, which has a value cell: neither a click nor the edit keys edit it.
  QtVariantProperty* loose = values.addProperty(QMetaType::Int, "Loose");
  browser.addProperty(loose);
  QTreeWidgetItem* looseRow = row(loose);
  ASSERT_NE(nullptr, looseRow);
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(looseRow, 1));
  EXPECT_EQ(nullptr, view()->findChild<QSpinBox*>());
  // The keys act on the current cell, so the row is made current even though it cannot be
  // selected.
  view()->setCurrentItem(looseRow, 0);
  QTest::keyClick(view(), Qt::Key_Space);
  QTest::keyClick(view(), Qt::Key_Return);
  EXPECT_EQ(nullptr, view()->findChild<QSpinBox*>());
  EXPECT_FALSE(looseRow->isSelected());

  // A child row opens its editor on a click on its value cell, formatted with the spin buttons at the left.
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(row(size), 1));
  // The earlier searches found no spin box, so this one was opened by the click just made.
  auto* spin = view()->findChild<QSpinBox*>();
  ASSERT_NE(nullptr, spin);
  EXPECT_EQ(QString::fromLatin1(UTILS::SPINBOX_STYLESHEET).arg("QSpinBox"), spin->styleSheet());
  EXPECT_EQ(Qt::AlignLeft, spin->alignment());
}

TEST_F(TreeFixture, EditKeysMoveToTheValueCellAndEditIt)
{
  // Starts in the label column, so that one key press has to do both steps: move to column 1 and
  // open the editor.
  view()->setCurrentItem(row(scale), 0);
  QTest::keyClick(view(), Qt::Key_Return);
  EXPECT_EQ(1, view()->currentColumn());
  auto* spin = view()->findChild<QDoubleSpinBox*>();
  ASSERT_NE(nullptr, spin);
  EXPECT_EQ(QString::fromLatin1(UTILS::SPINBOX_STYLESHEET).arg("QDoubleSpinBox"), spin->styleSheet());
}

TEST_F(TreeFixture, CheckBoxEditorsArePadded)
{
  // Opens the editor without a click, which on a check box could also change its value.
  browser.editItem(browser.items(visible).first());
  auto* box = view()->findChild<QCheckBox*>();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ("padding-left:3px;", box->styleSheet());
}

TEST_F(TreeFixture, LabelSignalsComeOnlyFromLabelsOfValueRows)
{
  const QList<QtBrowserItem*>& clicked = record(&KvsTreePropertyBrowser::labelClicked);
  const QList<QtBrowserItem*>& doubleClicked = record(&KvsTreePropertyBrowser::labelDoubleClicked);
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(row(appearance), 0));
  EXPECT_EQ(0, clicked.count());
  // A double click follows a press on the same cell.
  const auto doubleClick = [this](QTreeWidgetItem* target, int column) {
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(target, column));
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(target, column));
  };
  // The value column is tried first, while the list is still empty, so a wrong signal would show
  // at once.
  doubleClick(row(text), 1);
  EXPECT_EQ(0, doubleClicked.count());

  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(row(size), 0));
  // Checked before the next double click, which starts with a click on another label.
  ASSERT_EQ(1, clicked.count());
  EXPECT_EQ(size, clicked.at(0)->property());
  doubleClick(row(scale), 0);
  ASSERT_EQ(1, doubleClicked.count());
  EXPECT_EQ(scale, doubleClicked.at(0)->property());
}

TEST_F(TreeFixture, CollapsedNamesAreAppendedAndUnknownNamesKept)
{
  // A name without a row is remembered and handed back, so the state of a property that is not in
  // the tree at the moment is not lost. The getter appends to what the list already holds, hence
  // callers that want only the browser's names pass an empty list.
  browser.setCollapsedPrefs({"No such row"});
  QStringList names{"Already here"};
  browser.getCollapsedPrefs(names);
  EXPECT_EQ((QStringList{"Already here", "No such row"}), names);
}

TEST_F(TreeFixture, GroupsOfOneNameShareTheirCollapsedState)
{
  const QList<QtBrowserItem*>& collapsed = record(&KvsTreePropertyBrowser::collapsed);
  browser.setExpanded(browser.items(labelAppearance).first(), false);
  ASSERT_EQ(1, collapsed.count());
  // The signal tells which of the two groups was collapsed, while the saved list holds just the
  // shared name.
  EXPECT_EQ(labelAppearance, collapsed.at(0)->property());
  QStringList saved;
  browser.getCollapsedPrefs(saved);
  EXPECT_EQ(QStringList{"Appearance"}, saved);

  // Deletes the browser's items but not the properties, so the same tree can be added again. The
  // item pointers recorded so far must not be followed after this.
  browser.clear();
  addTree();
  // Inserting expands every row, which forgets the name until the owner restores it.
  QStringList afterRebuild;
  browser.getCollapsedPrefs(afterRebuild);
  EXPECT_TRUE(afterRebuild.isEmpty());
  browser.setCollapsedPrefs(saved);
  EXPECT_FALSE(browser.isExpanded(browser.items(appearance).first()));
  EXPECT_FALSE(browser.isExpanded(browser.items(labelAppearance).first()));
  EXPECT_TRUE(browser.isExpanded(browser.items(label).first()));

  // Connected only now, so that the expanding done while the rows were inserted is not counted.
  const QList<QtBrowserItem*>& expanded = record(&KvsTreePropertyBrowser::expanded);
  // Expanding one of the two groups is enough to drop the name from the saved list.
  browser.setExpanded(browser.items(appearance).first(), true);
  EXPECT_EQ(1, expanded.count());
  QStringList afterExpand;
  browser.getCollapsedPrefs(afterExpand);
  EXPECT_TRUE(afterExpand.isEmpty());
}

TEST_F(TreeFixture, DisabledRowIsEnabledAgainByTheNextRefresh)
{
  browser.setPropertiesEnabled({size}, false);
  EXPECT_FALSE(row(size)->flags().testFlag(Qt::ItemIsEnabled));
  // Only the row was disabled, not the property, and that difference is what the next refresh
  // undoes.
  EXPECT_TRUE(size->isEnabled());
  // The value has to differ from the default of 0, because setting an equal value reports no
  // change and so refreshes nothing. Whoever disables a row this way must do it again after a
  // change.
  size->setValue(5);
  EXPECT_TRUE(row(size)->flags().testFlag(Qt::ItemIsEnabled));
}

TEST_F(TreeFixture, DisablingAGroupDisablesItsRowsAndClosesTheirEditors)
{
  browser.editItem(browser.items(size).first());
  // A QPointer becomes null when the editor is deleted, which makes the deletion visible to the
  // test.
  QPointer<QSpinBox> spin = view()->findChild<QSpinBox*>();
  ASSERT_FALSE(spin.isNull());
  appearance->setEnabled(false);
  EXPECT_FALSE(row(size)->flags().testFlag(Qt::ItemIsEnabled));
  EXPECT_FALSE(row(visible)->flags().testFlag(Qt::ItemIsEnabled));
  // The test runs no event loop, so deletions put off with deleteLater() are carried out here by
  // hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(spin.isNull());

  // Disabled on its own while the group is off: enabling the group brings back "Size", but "Scale"
  // stays disabled, since a row needs both its property and its group enabled.
  scale->setEnabled(false);
  appearance->setEnabled(true);
  EXPECT_TRUE(row(size)->flags().testFlag(Qt::ItemIsEnabled));
  EXPECT_FALSE(row(scale)->flags().testFlag(Qt::ItemIsEnabled));
}

TEST_F(TreeFixture, RowsKeepTheirModifiedIconUntilRefreshed)
{
  QPixmap red(8, 8);
  red.fill(Qt::red);
  // Setting an icon leaves the existing rows as they are; the change of value below refreshes the
  // row and brings the icon in.
  browser.setUnmodifiedIcon(QIcon(red));
  EXPECT_TRUE(row(size)->icon(0).isNull());
  size->setValue(3);
  EXPECT_FALSE(row(size)->icon(0).isNull());
  // Asked for at its own size of 8 by 8, so the picture is not scaled and can be compared exactly.
  EXPECT_EQ(red.toImage(), row(size)->icon(0).pixmap(8, 8).toImage());

  QPixmap blue(8, 8);
  blue.fill(Qt::blue);
  browser.setModifiedIcon(QIcon(blue));
  size->setModified(true);
  EXPECT_EQ(blue.toImage(), row(size)->icon(0).pixmap(8, 8).toImage());
}

TEST_F(TreeFixture, PersistentEditorReturnsWithItsRow)
{
  browser.setPropertyToUsePersistentEditor(text);
  EXPECT_TRUE(view()->isPersistentEditorOpen(row(text), 1));
  // The row goes together with its editor, yet the browser still knows the property's wish and
  // opens an editor when the row comes back, without a second request.
  browser.removeProperty(label);
  EXPECT_EQ(nullptr, row(text));
  browser.addProperty(label);
  ASSERT_NE(nullptr, row(text));
  EXPECT_TRUE(view()->isPersistentEditorOpen(row(text), 1));
}

TEST_F(TreeFixture, PressAtTheLeftTogglesValuelessRowsOnlyWhenMarkedAndUndecorated)
{
  // Rows whose own branch indicator lies elsewhere, so that only the browser may toggle them.
  struct Case
  {
    QtProperty* group;
    bool marked;
    bool decorated;
    // Whether the press is expected to flip the group's state.
    bool toggles;
  };
  for (const Case& c : {Case{appearance, true, false, true}, Case{labelAppearance, true, true, false},
         Case{appearance, false, false, false}})
  {
    browser.setPropertiesWithoutValueMarked(c.marked);
    browser.setRootIsDecorated(c.decorated);
    QtBrowserItem* group = browser.items(c.group).first();
    // An earlier case may have left the group collapsed; starting expanded makes a toggle show as
    // a collapse.
    browser.setExpanded(group, true);
    const QRect rect = view()->visualItemRect(row(c.group));
    // The press is 5 pixels from the viewport's left edge, however deep the row is indented.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, QPoint(5, rect.center().y()));
    EXPECT_EQ(c.toggles, !browser.isExpanded(group)) << "marked " << c.marked << " decorated " << c.decorated;
  }
}

TEST_F(TreeFixture, MarkedValuelessRowsGetTheExpandIconWhenUndecorated)
{
  browser.setRootIsDecorated(false);
  // Being undecorated is not enough for an icon; the rows must be marked as well. Unlike the
  // modified icons, both settings reach existing rows at once.
  EXPECT_TRUE(row(appearance)->icon(0).isNull());
  browser.setPropertiesWithoutValueMarked(true);
  EXPECT_FALSE(row(appearance)->icon(0).isNull());
  EXPECT_TRUE(row(size)->icon(0).isNull());
  browser.setRootIsDecorated(true);
  EXPECT_TRUE(row(appearance)->icon(0).isNull());
  // A row without a value lets its name run across both columns.
  EXPECT_TRUE(row(appearance)->isFirstColumnSpanned());
  EXPECT_FALSE(row(size)->isFirstColumnSpanned());
}

TEST_F(TreeFixture, VisibilityAndColoursFollowTheirItems)
{
  EXPECT_TRUE(browser.isPropertyVisible(size));
  browser.setPropertiesVisible({size, scale}, false);
  EXPECT_FALSE(browser.isPropertyVisible(size));
  EXPECT_FALSE(browser.isItemVisible(browser.items(scale).first()));
  EXPECT_TRUE(browser.isPropertyVisible(visible));
  QtVariantProperty* unshown = values.addProperty(QMetaType::Int, "Unshown");
  // A property that was not added to the browser has no items and counts as not visible.
  EXPECT_FALSE(browser.isPropertyVisible(unshown));

  QtBrowserItem* group = browser.items(appearance).first();
  browser.setBackgroundColor(group, Qt::yellow);
  // The calculated colour is taken over from the parent, while backgroundColor() tells only what
  // was set on the item itself.
  EXPECT_EQ(QColor(Qt::yellow), browser.calculatedBackgroundColor(browser.items(size).first()));
  EXPECT_FALSE(browser.backgroundColor(browser.items(size).first()).isValid());
  // An invalid colour removes the one set before, and the child loses what it took over.
  browser.setBackgroundColor(group, QColor());
  EXPECT_FALSE(browser.calculatedBackgroundColor(browser.items(size).first()).isValid());
}

TEST_F(TreeFixture, ValueCellsShowTheDisplayTextAndTooltip)
{
  size->setValue(42);
  EXPECT_EQ("42", row(size)->text(1));
  // Without a tooltip of its own, the property's value text serves as one, which helps when the
  // column cuts it off.
  EXPECT_EQ("42", row(size)->toolTip(1));
  size->setToolTip("How big");
  EXPECT_EQ("How big", row(size)->toolTip(1));
  EXPECT_EQ("How big", row(size)->statusTip(0));
  // The label's tooltip remains the name, whatever the property's tooltip says.
  EXPECT_EQ("Size", row(size)->toolTip(0));
}

TEST_F(TreeFixture, LabelCellsCarryThePropertysOwnWhatsThisHelp)
{
  size->setToolTip("How big");
  size->setWhatsThis("The width in pixels");
  EXPECT_EQ("The width in pixels", row(size)->whatsThis(0));
  // Set a second time to show that the row follows later changes, not just the first.
  size->setWhatsThis("The height in pixels");
  EXPECT_EQ("The height in pixels", row(size)->whatsThis(0));
  EXPECT_EQ("How big", row(size)->toolTip(1));
}

TEST_F(TreeFixture, ValueCellUnderAnOpenEditorIsPaintedWithoutItsText)
{
  text->setValue("WWWWWWWW");
  const QRect cell = cellRect(row(text), 1);
  // Shows that the text does leave ink, without which the count of 0 below would prove nothing.
  ASSERT_GT(inkPixels(cell), 0);
  browser.editItem(browser.items(text).first());
  auto* editor = view()->findChild<QLineEdit*>();
  ASSERT_NE(nullptr, editor);
  // Hidden but not closed: the cell still counts as being edited, and the grab shows what is
  // painted beneath the editor.
  editor->hide();
  EXPECT_EQ(0, inkPixels(cell));
}

TEST_F(TreeFixture, LeafLabelsStartAtTheLeftEdgeUnlessIndented)
{
  // "Text" lies at depth 2, below "Label" and its "Appearance".
  const QRect leftStrip(0, view()->visualItemRect(row(text)).top(), 2 * view()->indentation(),
    view()->visualItemRect(row(text)).height());
  // With an indentation of 20 the strip is 40 pixels wide. Ink inside it means that the label
  // starts at the left edge; once indented, the label starts beyond the strip.
  EXPECT_GT(inkPixels(leftStrip), 0);
  browser.setIndentationOnLeafNodes(true);
  EXPECT_TRUE(browser.getIndentationOnLeafNodes());
  EXPECT_EQ(0, inkPixels(leftStrip));
}

TEST_F(TreeFixture, GroupRowsArePaintedDarkerAndItemColoursFillTheirRows)
{
  browser.setBackgroundColor(browser.items(appearance).first(), QColor(Qt::yellow));
  const QImage picture = view()->viewport()->grab().toImage();
  const auto colourAt = [&](QtProperty* property) {
    const QRect cell = cellRect(row(property), 1);
    // A point near the upper right corner, away from the text at the left and from the grid lines
    // at the edges.
    return QColor(picture.pixel(cell.right() - 3, cell.top() + 2));
  };
  // Colours are compared in 8-bit components, which the 16-bit shading may miss by one.
  const auto near = [](const QColor& expected, const QColor& actual) {
    return std::abs(expected.red() - actual.red()) <= 1 && std::abs(expected.green() - actual.green()) <= 1 &&
      std::abs(expected.blue() - actual.blue()) <= 1;
  };
  const QColor yellow(Qt::yellow);
  EXPECT_TRUE(near(view()->palette().color(QPalette::Dark).lighter(112), colourAt(labelAppearance)))
    << colourAt(labelAppearance).name().toStdString();
  EXPECT_TRUE(near(yellow, colourAt(appearance)));
  // The leaf rows take the colour of their group, lighter on alternate rows: one of two neighbours.
  const QColor lighter = yellow.lighter(112);
  for (QtProperty* leaf : QList<QtProperty*>{size, scale})
    EXPECT_TRUE(near(yellow, colourAt(leaf)) || near(lighter, colourAt(leaf))) << colourAt(leaf).name().toStdString();
  // Exactly one of the two neighbours must have the plain colour, whichever of them the
  // alternation starts with.
  EXPECT_NE(near(yellow, colourAt(size)), near(yellow, colourAt(scale)));
  EXPECT_FALSE(near(yellow, colourAt(text)));
}

}
