/*
 * Sends hand-made mouse and help events to a CategoryTreeItemDelegate and paints toggle switches
 * into images, then checks the answers, the emitted signals, the model's roles and single pixels.
 * The fixture binds a CategoryTreeModel to a small store and hands the model and a style option to
 * the delegate, so a hit shows as a changed role or a recorded index. The delegate remembers a
 * press between calls, which makes the order of events within a test matter. The painter tests
 * stand apart and need just a font and a QImage.
 */
#include <algorithm>
#include <vector>
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QTreeView>
#include "qttoolkit/categoryfilter/CategoryTreeItemDelegate.h"
#include "qttoolkit/categoryfilter/CategoryTreeModel.h"
#include "qttoolkit/categoryfilter/ToggleSwitchPainter.h"
#include "qttoolkit/categoryfilter/test/CategoryTestSupport.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::CategoryTreeItemDelegate;
using kelQt::CategoryTreeModel;
using kelQt::StyleOptionToggleSwitch;
using kelQt::ToggleSwitchPainter;

namespace {

/// The row rectangle the delegate is handed in these tests.
const QRect ROW(0, 0, 300, 24);

// No view takes part in the mouse tests: the position is a coordinate in option.rect and the index
// is passed by hand, so a test must keep the two in step.
class CategoryTreeItemDelegateTest : public ::testing::Test
{
protected:
  // The platforms come first so that the model finds its three categories when it is bound; the
  // expression and the lock are then set by row number. Row 0 stays an ordinary category, the one
  // whose switch reacts.
  CategoryTreeItemDelegateTest()
  {
    data.addPlatform({{"Plain", "x"}, {"Pattern", "p"}, {"Locked", "l"}});
    data.addPlatform({{"Plain", "y"}});
    model.setDataStore(&data.store);
    model.setData(category(1), "p", CategoryTreeModel::ROLE_REGEXP_STRING);
    model.setData(category(2), true, CategoryTreeModel::ROLE_LOCKED_STATE);
    option.rect = ROW;
    QObject::connect(&delegate, &CategoryTreeItemDelegate::expandClicked, [this](const QModelIndex& index) { expanded.push_back(index); });
    QObject::connect(&delegate, &CategoryTreeItemDelegate::editRegExpClicked, [this](const QModelIndex& index) { regExpClicked.push_back(index); });
  }

  /// Rows: 0 Plain (values x, y), 1 Pattern (regular expression "p"), 2 Locked.
  QModelIndex category(int row) const { return model.index(row, 0); }

  /// Where the switch of a category row starts: its width is the thumb's one and a half
  /// heights plus the widest label, and it ends one pixel inside the row.
  static int toggleLeft()
  {
    // The default labels measured in the default font: the left edge depends on the font at hand,
    // so it is computed here and not written as a number.
    const QFontMetrics metrics{QFont()};
    const int labels = std::max({metrics.horizontalAdvance("Exclude"), metrics.horizontalAdvance("Match"),
      metrics.horizontalAdvance("Locked")});
    // With ROW 24 high and right() at 299, the height is 22, the thumb's part is 33 and the left
    // edge is 298 - (33 + labels).
    const int height = ROW.height() - 2;
    return ROW.right() - 1 - (static_cast<int>(1.5 * height) + labels);
  }

  // Passes one event straight to editorEvent(). True means that the delegate consumed it, false
  // leaves it to the view. The rectangle comes from the fixture's option, so a test of a row
  // elsewhere changes option.rect first.
  bool send(QEvent::Type type, const QPoint& pos, const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton)
  {
    QMouseEvent event(type, pos, button, button, Qt::NoModifier);
    return delegate.editorEvent(&event, &model, option, index);
  }

  /// A press and a release on the row; the answers of both.
  std::pair<bool, bool> click(const QPoint& press, const QPoint& release, const QModelIndex& index)
  {
    // The press gets a statement of its own because the release depends on what the press left in
    // the delegate.
    const bool pressed = send(QEvent::MouseButtonPress, press, index);
    return {pressed, send(QEvent::MouseButtonRelease, release, index)};
  }

  bool exclude(const QModelIndex& index) const { return index.data(CategoryTreeModel::ROLE_EXCLUDE).toBool(); }

  // Declared before the model, which is bound to its store, so that the store is destroyed after
  // the model.
  kelQtTest::CategoryStore data;
  CategoryTreeModel model;
  CategoryTreeItemDelegate delegate;
  QStyleOptionViewItem option;
  std::vector<QModelIndex> expanded;
  std::vector<QModelIndex> regExpClicked;
};

TEST_F(CategoryTreeItemDelegateTest, TheSwitchTogglesOnAPressAndAReleaseOnIt)
{
  const int y = ROW.center().y();
  const QPoint onSwitch(toggleLeft(), y);
  const QPoint onText(toggleLeft() - 1, y);
  // right() is 299, so x = 298 is the last column that belongs to the switch and 299 lies past it.
  const QPoint switchEnd(ROW.right() - 1, y);
  struct Case
  {
    const char* what;
    QPoint press;
    QPoint release;
    bool toggles;
  };
  const Case cases[] = {
    {"left edge of the switch", onSwitch, onSwitch, true},
    {"right edge of the switch", switchEnd, switchEnd, true},
    {"pressed on the switch, released over the text", onSwitch, onText, false},
    {"pressed on the text, released on the switch", onText, onSwitch, false},
    {"just left of the switch", onText, onText, false},
    {"past the switch's end", QPoint(ROW.right(), y), QPoint(ROW.right(), y), false},
  };
  // One model serves the whole table, so a case is judged against the state just before it: the
  // first case turns exclude on, the second turns it off again, and the others must leave it off.
  for (const Case& c : cases)
  {
    const bool before = exclude(category(0));
    const auto answers = click(c.press, c.release, category(0));
    EXPECT_FALSE(answers.first) << c.what;  // a press on a category row's switch is also left to the view
    EXPECT_EQ(c.toggles, answers.second) << c.what;
    EXPECT_EQ(c.toggles, exclude(category(0)) != before) << c.what;
  }
}

TEST_F(CategoryTreeItemDelegateTest, ARightPressClearsAPendingPress)
{
  const QPoint onSwitch(toggleLeft() + 5, ROW.center().y());
  EXPECT_FALSE(send(QEvent::MouseButtonPress, onSwitch, category(0)));
  // The right press has to drop the remembered left press, not just be ignored: the release that
  // follows is on the same spot and would otherwise complete a click.
  EXPECT_FALSE(send(QEvent::MouseButtonPress, onSwitch, category(0), Qt::RightButton));
  EXPECT_FALSE(send(QEvent::MouseButtonRelease, onSwitch, category(0)));
  EXPECT_FALSE(exclude(category(0)));
}

TEST_F(CategoryTreeItemDelegateTest, ALockedCategoryTakesNoClicks)
{
  const QPoint onSwitch(toggleLeft() + 5, ROW.center().y());
  // Both events are consumed although nothing changes; on the unlocked row 0 the same press
  // answers false.
  EXPECT_EQ(std::make_pair(true, true), click(onSwitch, onSwitch, category(2)));
  EXPECT_FALSE(exclude(category(2)));
  // x = 5 lies on the arrow: the press is consumed, but expandClicked is not emitted for a locked
  // category.
  EXPECT_TRUE(send(QEvent::MouseButtonPress, QPoint(5, 5), category(2)));
  EXPECT_TRUE(expanded.empty());
  EXPECT_TRUE(send(QEvent::MouseButtonDblClick, QPoint(100, 5), category(2)));
}

TEST_F(CategoryTreeItemDelegateTest, TheRegExpButtonFillsTheLast71PixelsInsteadOfTheSwitch)
{
  const int y = ROW.center().y();
  // The button starts at x = 299 - 71 = 228. The release at 298 shows that press and release may
  // hit different points of it.
  const QPoint onButton(ROW.right() - 71, y);
  EXPECT_EQ(std::make_pair(true, true), click(onButton, QPoint(ROW.right() - 1, y), category(1)));
  ASSERT_EQ(1u, regExpClicked.size());
  EXPECT_EQ(category(1), regExpClicked[0]);
  EXPECT_FALSE(exclude(category(1)));

  // x = 227 is one pixel short of the button, so both events are left to the view.
  const QPoint beforeButton(ROW.right() - 72, y);
  EXPECT_EQ(std::make_pair(false, false), click(beforeButton, beforeButton, category(1)));
  EXPECT_EQ(1u, regExpClicked.size());
  // Pressed on the button, released beside it: no click.
  EXPECT_EQ(std::make_pair(true, false), click(onButton, beforeButton, category(1)));
  EXPECT_EQ(1u, regExpClicked.size());
}

TEST_F(CategoryTreeItemDelegateTest, TheArrowActsOnThePressAndDoubleClicksOnItAreConsumed)
{
  // The arrow's area still includes x = 24, the height of the row. The signal comes with the
  // press, so the release below must add none.
  EXPECT_TRUE(send(QEvent::MouseButtonPress, QPoint(ROW.height(), 3), category(0)));
  ASSERT_EQ(1u, expanded.size());
  EXPECT_EQ(category(0), expanded[0]);
  EXPECT_FALSE(send(QEvent::MouseButtonRelease, QPoint(ROW.height(), 3), category(0)));
  EXPECT_EQ(1u, expanded.size());

  struct Case
  {
    QPoint at;
    bool consumed;
  };
  // In order: the arrow, the text and the switch. Double clicks on the arrow and the switch are
  // kept from the view, since a QTreeView expands on a double click by default; they neither emit
  // expandClicked nor toggle the switch.
  const Case cases[] = {{QPoint(3, 3), true}, {QPoint(100, 3), false}, {QPoint(toggleLeft() + 2, 3), true}};
  for (const Case& c : cases)
    EXPECT_EQ(c.consumed, send(QEvent::MouseButtonDblClick, c.at, category(0))) << c.at.x();
  EXPECT_EQ(1u, expanded.size());
  EXPECT_FALSE(exclude(category(0)));
}

TEST_F(CategoryTreeItemDelegateTest, AClickAnywhereOnAValueRowTogglesItsCheck)
{
  // Row 0 below a category is its no-value row, so x and y are rows 1 and 2.
  const QModelIndex x = model.index(1, 0, category(0));
  const QModelIndex y = model.index(2, 0, category(0));
  // Stands for a value row below the category row, with y from 24 to 47, so that the points used
  // here lie inside it.
  option.rect = QRect(0, 24, 300, 24);
  EXPECT_EQ(std::make_pair(true, true), click(QPoint(3, 30), QPoint(290, 40), x));
  EXPECT_EQ(Qt::Checked, x.data(Qt::CheckStateRole).toInt());
  EXPECT_EQ(std::make_pair(true, true), click(QPoint(150, 30), QPoint(150, 30), x));
  EXPECT_EQ(Qt::Unchecked, x.data(Qt::CheckStateRole).toInt());

  // Released on another row, or with another button: nothing.
  EXPECT_TRUE(send(QEvent::MouseButtonPress, QPoint(150, 30), x));
  // The release over y ends the press that was pending on x, so the next release on x has nothing
  // to complete.
  EXPECT_FALSE(send(QEvent::MouseButtonRelease, QPoint(150, 30), y));
  EXPECT_FALSE(send(QEvent::MouseButtonRelease, QPoint(150, 30), x));
  EXPECT_FALSE(send(QEvent::MouseButtonPress, QPoint(150, 30), x, Qt::RightButton));
  EXPECT_FALSE(send(QEvent::MouseButtonDblClick, QPoint(150, 30), x));
  EXPECT_EQ(Qt::Unchecked, x.data(Qt::CheckStateRole).toInt());
  EXPECT_EQ(Qt::Unchecked, y.data(Qt::CheckStateRole).toInt());

  // The values of a category with a regular expression are not enabled: a click changes nothing.
  const QModelIndex p = model.index(1, 0, category(1));
  // The click is consumed even though it has no effect, so the answers alone would not tell; the
  // check state from before the click does.
  const int before = p.data(Qt::CheckStateRole).toInt();
  EXPECT_EQ(std::make_pair(true, true), click(QPoint(150, 30), QPoint(150, 30), p));
  EXPECT_EQ(before, p.data(Qt::CheckStateRole).toInt());
}

TEST_F(CategoryTreeItemDelegateTest, ToolTipsExplainTheSwitchAndTheButtonOnly)
{
  // Serves as the widget that the tooltip belongs to and gives the global position; the row comes
  // from the index passed in.
  QTreeView view;
  const int y = ROW.center().y();
  struct Case
  {
    int row;
    QPoint at;
    QString title;
  };
  // An empty title marks a place without a tooltip, where helpEvent() must answer false.
  const Case cases[] = {
    {0, QPoint(toggleLeft() + 3, y), "Exclude"},
    {1, QPoint(ROW.right() - 10, y), "Set Regular Expression"},
    {0, QPoint(100, y), QString()},
  };
  for (const Case& c : cases)
  {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, c.at, view.mapToGlobal(c.at));
    const bool shown = delegate.helpEvent(&event, &view, option, category(c.row));
    EXPECT_EQ(!c.title.isEmpty(), shown) << c.at.x();
    if (!c.title.isEmpty())
    {
      // With an empty body, formatTooltip() gives the start of the expected text: the title is
      // fixed here, the explanation after it is not.
      EXPECT_TRUE(QToolTip::text().startsWith(kelQt::formatTooltip(c.title, QString()))) << c.at.x();
    }
  }
}

TEST(ToggleSwitchPainterTest, EachStateHasItsTrackThumbAndLabel)
{
  struct Case
  {
    const char* what;
    bool value;
    bool locked;
    QColor track;
    QColor thumb;
    bool thumbRight;
  };
  // The locked case has its value set and still expects the thumb at the left, because the lock
  // takes precedence over the value.
  const Case cases[] = {
    {"exclude", true, false, QColor(0, 150, 136), QColor(0, 150, 136), true},
    {"match", false, false, Qt::black, QColor(200, 200, 200), false},
    {"locked", true, true, QColor(100, 100, 100), QColor(150, 150, 150), false},
  };
  for (const Case& c : cases)
  {
    QImage image(120, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    StyleOptionToggleSwitch option;
    option.rect = image.rect();
    option.value = c.value;
    option.locked = c.locked;
    {
      // The painter has its own block so that painting has ended before the pixels are read.
      QPainter painter(&image);
      ToggleSwitchPainter().paint(option, &painter);
    }
    // The track is sampled at the end opposite the thumb, where the thumb does not cover it: thumb
    // at 109 and track at 4 for exclude, 11 and 115 for the other two.
    const int thumbX = c.thumbRight ? 120 - 11 : 11;
    const int trackX = c.thumbRight ? 4 : 115;
    EXPECT_EQ(c.thumb, image.pixelColor(thumbX, 12)) << c.what;
    // The track is drawn at 45 % opacity over the white background.
    const QColor track = image.pixelColor(trackX, 12);
    // A channel of 0 gives 0.55 * 255 = 140.25 and a channel of 100 gives 185.25; the tolerance of
    // 2 takes up the rounding.
    const auto blended = [](int channel) { return 0.45 * channel + 0.55 * 255; };
    EXPECT_NEAR(blended(c.track.red()), track.red(), 2) << c.what;
    EXPECT_NEAR(blended(c.track.green()), track.green(), 2) << c.what;
    EXPECT_NEAR(blended(c.track.blue()), track.blue(), 2) << c.what;
  }
  const StyleOptionToggleSwitch defaults;
  EXPECT_EQ("Exclude", defaults.on.text);
  EXPECT_EQ("Match", defaults.off.text);
  EXPECT_EQ("Locked", defaults.lock.text);
  EXPECT_EQ(QColor(Qt::white), defaults.off.textColor);
}

TEST(ToggleSwitchPainterTest, ALockedSwitchLooksTheSameWhateverItsValue)
{
  // The label lies beside the thumb: a locked switch keeps its thumb at the left, so its label is on the right
  // also while its value is set.
  const auto painted = [](bool value) {
    // Whole images are compared, which covers the label's place too, not just the sampled pixels
    // of the test above.
    QImage image(120, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    StyleOptionToggleSwitch option;
    option.rect = image.rect();
    option.value = value;
    option.locked = true;
    QPainter painter(&image);
    ToggleSwitchPainter().paint(option, &painter);
    return image;
  };
  EXPECT_TRUE(painted(true) == painted(false));
}

TEST(ToggleSwitchPainterTest, TheSizeHintIsOneAndAHalfHeightsPlusTheWidestLabel)
{
  StyleOptionToggleSwitch option;
  option.on.text = "On";
  option.off.text = "Off";
  option.lock.text = "Locked for good";
  const QFontMetrics metrics(option.font);
  option.rect = QRect(0, 0, 50, 21);
  // 1.5 * 21 is 31.5, cut to 31.
  EXPECT_EQ(QSize(31 + metrics.horizontalAdvance("Locked for good"), 21), ToggleSwitchPainter().sizeHint(option));
  // A null rectangle has height 0: the thumb adds no width, and the font's height becomes the
  // height of the hint.
  option.rect = QRect();
  EXPECT_EQ(QSize(metrics.horizontalAdvance("Locked for good"), metrics.height()), ToggleSwitchPainter().sizeHint(option));
  // lock.text is still set, but with both other labels empty it adds no width.
  option.on.text.clear();
  option.off.text.clear();
  EXPECT_EQ(QSize(0, metrics.height()), ToggleSwitchPainter().sizeHint(option));
}

}
