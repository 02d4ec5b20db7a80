// The bookmark window over a list read from a bookmark index file, executing, with one current
// row (arrow and bold) and one invalid row (red), and the editor pane open. The picture is kept as
// <build>/test-artifacts/bookmark-window.png; the marks must show in their rows and nowhere else.

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QSplitter>
#include <QTest>
#include <QTreeView>
#include "extensions/bookmarks/window/test/BookmarkWindowFixture.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using namespace test;

/// An event the host cannot carry out.
class BrokenEvent : public RecordingEvent
{
public:
  using RecordingEvent::RecordingEvent;
  bool isEventValid() const override { return false; }
};

/// How many pixels of the image are strongly of the hue: that channel high, the others low.
int pixelsOf(const QImage& image, int channel)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
    {
      const QColor pixel = image.pixelColor(x, y);
      const int values[] = {pixel.red(), pixel.green(), pixel.blue()};
      bool strong = values[channel] > 150;
      for (int other = 0; other < 3; ++other)
        strong = strong && (other == channel || values[other] < values[channel] - 60);
      count += strong ? 1 : 0;
    }
  return count;
}

constexpr int RED = 0;
constexpr int GREEN = 1;

class BookmarkWindowPictureTest : public BookmarkWindowFixture
{
};

TEST_F(BookmarkWindowPictureTest, ShowsTheLoadedListWithItsCurrentAndInvalidRows)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  TNBookmarks source;
  const char* const texts[] = {"Briefing starts", "Aircraft airborne", "Tanker on station", "Strike package",
    "Weapons release", "Egress", "Recovery"};
  for (int i = 0; i < 7; ++i)
    source.addEntry(at(3600 * 13 + 300 * i), texts[i], i % 2 == 0 ? "Note" : "Ops", "");
  const std::string toc = scratch.file("exercise.toc");
  ASSERT_EQ(0, source.saveToTOC(toc, 1970));
  ASSERT_EQ(0, model_.loadFromFile(&store_, QString::fromStdString(toc), 1970, true));
  list_.addEntry(new BrokenEvent(journal_, "lost link", at(3600 * 13 + 300 * 5 + 30)));

  window_->setEditPaneVisible(true);
  window_->setFloating(true);
  window_->resize(720, 640);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  window_->findChild<QSplitter*>("splitter")->setSizes({300, 300});
  model_.setExecute(true);
  model_.refreshArrow(at(3600 * 13 + 300 * 2 + 10));
  tree()->header()->resizeSections(QHeaderView::ResizeToContents);
  QApplication::processEvents();

  const QImage picture = window_->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts"));
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/bookmark-window.png"));

  ASSERT_EQ(8, tree()->model()->rowCount());
  const auto rowImage = [&](int row, int column) {
    const QRect cell = tree()->visualRect(tree()->model()->index(row, column));
    return picture.copy(QRect(tree()->viewport()->mapTo(window_.get(), cell.topLeft()), cell.size()));
  };
  for (int row = 0; row < 8; ++row)
  {
    const bool current = row == 2;
    const bool invalid = row == 6;
    EXPECT_EQ(current, pixelsOf(rowImage(row, 0), GREEN) > 10) << "arrow in row " << row;
    for (int column = 1; column < 3; ++column)
      EXPECT_EQ(invalid, pixelsOf(rowImage(row, column), RED) > 10) << "red text in row " << row;
  }
  EXPECT_EQ("Tanker on station", tree()->model()->index(2, 2).data().toString());
  EXPECT_TRUE(tree()->model()->index(2, 2).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ("Invalid event", tree()->model()->index(6, 1).data(Qt::ToolTipRole).toString());
}

}
}
}
