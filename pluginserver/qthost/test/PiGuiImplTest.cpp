/*
 * Drives a PiGuiImpl through the opaque handles it gives to plug-ins and checks the real Qt
 * widgets behind them. A test passes a parent handle or null, gets a void* back, casts it to the
 * Qt class it expects and compares layout, text, selection or value. Errors that the GUI reports
 * are read from the host's recorded lines, and call-backs are counted. Handles made without a
 * parent are deleted by the test itself, while children go with their parent and icons are left to
 * the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <QBuffer>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTimer>
#include <QTreeWidget>
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/PngContentsLength.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;
using Cells = std::vector<std::pair<int, int>>;

using PIServerTest::CountingCallback;

// Each test gets a fresh host, GUI and plug-in record. The GUI is declared after the host, so it
// is destroyed first, while the server it was given still exists.
class PiGuiImplTest : public ::testing::Test
{
protected:
  PiGuiImplTest() { gui.setPluginServer(&host.server); }

  /// The cells of the grid's widgets, in the order they were added.
  static Cells cellsOf(QGridLayout* grid, const std::vector<QWidget*>& widgets)
  {
    // Cells come out in the order of the widgets passed in, so a test can compare them directly
    // with the expected fill order.
    Cells cells;
    for (QWidget* widget : widgets)
    {
      int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
      grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
      cells.emplace_back(row, column);
    }
    return cells;
  }

  /// Fills the matrix with labels and deletes it; the labels' cells.
  Cells fill(void* matrix, int count)
  {
    // The labels are gathered as they are added because their order is what the returned cells are
    // matched against.
    std::vector<QWidget*> labels;
    for (int i = 0; i < count; ++i)
      labels.push_back(static_cast<QWidget*>(gui.addLabel(matrix, std::to_string(i), nullptr)));
    // The positions must be read before the frame is deleted, since the frame owns both its layout
    // and the labels.
    const Cells cells = cellsOf(static_cast<QGridLayout*>(static_cast<QFrame*>(matrix)->layout()), labels);
    delete static_cast<QFrame*>(matrix);
    return cells;
  }

  // The plug-in's set holds plain pointers, so the icons a test leaves in it are freed here. An
  // icon already deleted through deletePiObject() must have left the set by then, or it would be
  // deleted twice.
  ~PiGuiImplTest() override
  {
    for (QIcon* icon : plugin.icons())
      delete icon;
  }

  PIServerTest::QtHost host;
  PIServer::PiGuiImpl gui;
  PluginClientData plugin{"widgets.so"};
};

TEST_F(PiGuiImplTest, MatricesFillByRowOrByColumn)
{
  // With 3 columns, label i lands in row i / 3 and column i % 3, so the seventh label, i = 6,
  // opens row 2 at (2, 0).
  EXPECT_EQ(fill(gui.addHorizontalMatrix(&plugin, nullptr, 3, nullptr), 7),
            (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
  // With 2 rows the roles swap: label i lands in row i % 2 and column i / 2, so the fifth label, i
  // = 4, stands at (0, 2).
  EXPECT_EQ(fill(gui.addVerticalMatrix(&plugin, nullptr, 2, nullptr), 5), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}));
  // A column count of 0 is reported but still yields a usable matrix, which fills as if it had one
  // column.
  EXPECT_EQ(fill(gui.addHorizontalMatrix(&plugin, nullptr, 0, nullptr), 2), (Cells{{0, 0}, {1, 0}}));
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "addHorizontalMatrix() numCols cannot be <= 0."}}));
}

TEST_F(PiGuiImplTest, DefaultVisualOptionsGiveTheirSpacingsAndMargins)
{
  // The six middle values are all 2, yet the spacing is expected to be 4 and the group box's
  // margins 5, so neither is a plain copy of one field. The last field carries the fill flags; 0
  // leaves both directions Fixed.
  const PI_VISUAL_OPTIONS options{0, 0, 2, 2, 2, 2, 2, 2, 0};
  auto* frame = static_cast<QFrame*>(gui.addVerticalLayout(&plugin, nullptr, &options));
  EXPECT_EQ(frame->layout()->spacing(), 4);
  EXPECT_EQ(frame->layout()->contentsMargins(), QMargins(2, 2, 2, 2));
  EXPECT_EQ(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  auto* box = static_cast<QGroupBox*>(gui.addGroupBox(nullptr, "Box", &options));
  EXPECT_EQ(box->layout()->contentsMargins(), QMargins(5, 5, 5, 5));
  EXPECT_EQ(box->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  // Either bit of a fill flag counts.
  for (const int fill : {0x001, 0x400})
  {
    // Only the horizontal policy may change to Expanding. The vertical one is checked as well, so
    // that a flag for one direction does not leak into the other.
    const PI_VISUAL_OPTIONS fillX{0, 0, 2, 2, 2, 2, 2, 2, fill};
    auto* filled = static_cast<QFrame*>(gui.addHorizontalLayout(&plugin, nullptr, &fillX));
    EXPECT_EQ(filled->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding) << fill;
    EXPECT_EQ(filled->sizePolicy().verticalPolicy(), QSizePolicy::Fixed) << fill;
    delete filled;
  }
  delete frame;
  delete box;
}

TEST_F(PiGuiImplTest, WithoutVisualOptionsQtsDefaultsStay)
{
  auto* frame = static_cast<QFrame*>(gui.addVerticalLayout(&plugin, nullptr, nullptr));
  // Qt's defaults depend on the style in use, so they are taken from an untouched frame and layout
  // instead of being written as numbers.
  QFrame plainFrame;
  const auto* plainLayout = new QVBoxLayout(&plainFrame);
  EXPECT_EQ(frame->sizePolicy(), plainFrame.sizePolicy());
  EXPECT_EQ(frame->frameShape(), plainFrame.frameShape());
  EXPECT_EQ(frame->layout()->spacing(), plainLayout->spacing());
  EXPECT_EQ(frame->layout()->contentsMargins(), plainLayout->contentsMargins());
  delete frame;
}

TEST_F(PiGuiImplTest, ALayoutAddedToASwitcherIsAPageOfItsOwn)
{
  auto* switcher = static_cast<QFrame*>(gui.addSwitcherLayout(&plugin, nullptr, nullptr));
  // The switcher's handle is its frame; the stacked layout inside it is what holds the pages.
  auto* pages = qobject_cast<QStackedLayout*>(switcher->layout());
  ASSERT_NE(pages, nullptr);
  // One page is added through the layout and the next through the frame: both kinds of parent
  // handle must lead to the same stack, with pages numbered in the order they were added.
  auto* first = static_cast<QWidget*>(gui.addVerticalLayout(&plugin, pages, nullptr));
  auto* second = static_cast<QWidget*>(gui.addLabel(switcher, "Second", nullptr));
  EXPECT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->widget(0), first);
  EXPECT_EQ(pages->widget(1), second);
  EXPECT_EQ(gui.setSwitcherCurrent(switcher, 1), 1);
  // The result speaks of the handle, not of the index: 7 lies beyond the two pages and still gives
  // 1, whereas a frame whose layout is no stack gives 0.
  EXPECT_EQ(gui.setSwitcherCurrent(switcher, 7), 1);
  EXPECT_EQ(gui.setSwitcherCurrent(first, 1), 0);
  delete switcher;
}

TEST_F(PiGuiImplTest, AGridLayoutWithoutFillOrderPutsEachObjectOnANewRow)
{
  // This grid is built directly with Qt and not by one of the matrix calls, so nothing has given
  // it a fill order. The frame owns the grid and the labels and frees them at the end of the test.
  QFrame frame;
  auto* grid = new QGridLayout(&frame);
  std::vector<QWidget*> labels;
  for (int i = 0; i < 3; ++i)
    labels.push_back(static_cast<QWidget*>(gui.addLabel(grid, std::to_string(i), nullptr)));
  const Cells cells = cellsOf(grid, labels);
  for (size_t i = 0; i < cells.size(); ++i)
    EXPECT_EQ(cells[i].second, 0);
  // Only the order of the rows is asked for, not their numbers, so a grid that skips a row would
  // still pass.
  EXPECT_LT(cells[0].first, cells[1].first);
  EXPECT_LT(cells[1].first, cells[2].first);
}

// Covers both ways a button can go: along with its parent frame, and by its own handle. In either
// case the GUI must drop the call-back, or a later executeOpaque() would run it for a widget that
// is gone.
TEST_F(PiGuiImplTest, ADeletedObjectsCallBackIsForgottenHoweverItGoes)
{
  CountingCallback callback;
  void* frame = gui.addVerticalLayout(&plugin, nullptr, nullptr);
  void* button = gui.addButton(&plugin, frame, "Go", &callback, nullptr);
  EXPECT_EQ(gui.executeOpaque(button, nullptr), 1);
  gui.deletePiObject(&plugin, frame);
  // The button went with its frame, so its handle is now only an address to look up. The result 0
  // says that no call-back is registered under it.
  EXPECT_EQ(gui.executeOpaque(button, nullptr), 0);

  void* other = gui.addButton(&plugin, nullptr, "Other", &callback, nullptr);
  gui.deletePiObject(&plugin, other);
  EXPECT_EQ(gui.executeOpaque(other, nullptr), 0);
  // The one call counted is the one made while the first button was alive; the two later attempts
  // added none.
  EXPECT_EQ(callback.calls, 1);
  gui.deletePiObject(&plugin, nullptr);
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "deletePiObject() object to delete is NULL."}}));
}

TEST_F(PiGuiImplTest, DeletingAnIconTakesItOutOfThePluginsSet)
{
  // A file that cannot be read still gives an icon object, and that object joins the plug-in's set
  // like any other.
  void* icon = gui.createIcon(&plugin, "/missing/icon.png");
  EXPECT_EQ(plugin.icons().size(), 1u);
  gui.deletePiObject(&plugin, icon);
  EXPECT_TRUE(plugin.icons().empty());
}

TEST_F(PiGuiImplTest, AnIconFileIsOpenedByTheBytesOfItsName)
{
  // A picture of each size as PNG bytes.
  const auto pngOfSize = [](int side) {
    // The side length serves as the picture's mark: an icon that reports 1x1 or 2x2 tells which
    // file it was read from.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer need not be opened first, because Qt's image writer opens a closed device for
    // writing.
    image.save(&buffer, "PNG");
    return png.toStdString();
  };
  const kelTest::ScratchDirectory scratch;
  // The same name in Latin-1 and in UTF-8: two files, told apart by their pictures' sizes.
  const std::string latin1 = scratch.write("caf\xe9.png", pngOfSize(1));
  const std::string utf8 = scratch.write("caf\xc3\xa9.png", pngOfSize(2));
  // A lone \xe9 is not valid UTF-8, so a name decoded as UTF-8 on its way to the file would no
  // longer match. The path has to reach the file system byte for byte.
  EXPECT_EQ(static_cast<QIcon*>(gui.createIcon(&plugin, latin1))->availableSizes(), QList<QSize>{QSize(1, 1)});
  EXPECT_EQ(static_cast<QIcon*>(gui.createIcon(&plugin, utf8))->availableSizes(), QList<QSize>{QSize(2, 2)});
  // No file was written under this third name, so its icon is empty, but it still counts among the
  // plug-in's three.
  EXPECT_TRUE(static_cast<QIcon*>(gui.createIcon(&plugin, scratch.file("caf\xe8.png")))->isNull());
  EXPECT_EQ(plugin.icons().size(), 3u);
}

TEST_F(PiGuiImplTest, AnIconFileThatIsNoRegularFileOrOverTheBoundGivesAnEmptyIconAtOnce)
{
  QImage image(1, 1, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  const kelTest::ScratchDirectory scratch;
  // The file is made one byte longer than the limit by truncate(), which fills the added length
  // with zeros. Its picture alone would load, so an empty icon can only come from the size check.
  const std::string huge = scratch.file("huge.png");
  ASSERT_TRUE(image.save(QString::fromStdString(huge), "PNG"));
  // The picture stands whole at the file's start; only the bytes after it pass the bound.
  ASSERT_EQ(0, ::truncate(huge.c_str(), static_cast<off_t>(PIGUI::PNG_CONTENTS_LIMIT) + 1));
  {
    const kelTest::HeldFifo fifo(scratch.file("fifo.png"));
    // Three sources that must be turned down: a FIFO, on which a plain open or read could block, a
    // device whose data never ends, and a regular file just over the limit.
    for (const std::string& path : {scratch.file("fifo.png"), std::string("/dev/zero"), huge})
      EXPECT_TRUE(static_cast<QIcon*>(gui.createIcon(&plugin, path))->isNull()) << path;
    // Checked after the loop, this shows that none of the three calls kept the test waiting until
    // the FIFO's deadline.
    EXPECT_FALSE(fifo.deadlinePassed());
  }
  // The limit itself is still allowed: the same file cut to exactly that size loads, zeros after
  // the picture included.
  ASSERT_EQ(0, ::truncate(huge.c_str(), static_cast<off_t>(PIGUI::PNG_CONTENTS_LIMIT)));
  EXPECT_FALSE(static_cast<QIcon*>(gui.createIcon(&plugin, huge))->isNull()) << "a picture within the bound";
}

TEST_F(PiGuiImplTest, PngArraysAreMeasuredWithinBounds)
{
  QImage image(1, 1, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  image.save(&buffer, "PNG");
  // Bytes after the end chunk are not the picture's.
  png += QByteArray("trailing bytes");
  const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());
  // The call gets a bare pointer without a length, so the picture's size has to be found by
  // walking the chunks up to the end chunk.
  auto* icon = static_cast<QIcon*>(gui.createIconByPNGArray(&plugin, bytes));
  EXPECT_EQ(icon->availableSizes(), QList<QSize>{QSize(1, 1)});
  EXPECT_TRUE(host.lines.empty());

  // A PNG chunk starts with a four-byte big-endian length and a four-byte type. After the genuine
  // 8-byte signature this one claims a length of 0xFFFFFFFF, far more than the 32 bytes that
  // follow; a walk that trusted it would run out of the array.
  const QByteArray broken = png.left(8) + QByteArray("\xff\xff\xff\xffIHDR", 8) + QByteArray(32, '\0');
  // Here the length, 1, is plausible, but the type bytes 1 to 4 are not letters, as PNG demands,
  // so the type has to be checked as well.
  const QByteArray badType = png.left(8) + QByteArray("\0\0\0\x01\x01\x02\x03\x04", 8) + QByteArray(32, '\0');
  const QByteArray notPng("GIF89a and more bytes", 22);
  for (const QByteArray& invalid : {broken, badType, notPng})
  {
    auto* empty =
      static_cast<QIcon*>(gui.createIconByPNGArray(&plugin, reinterpret_cast<const unsigned char*>(invalid.constData())));
    EXPECT_TRUE(empty->isNull());
  }
  const Lines::value_type invalidPng{kelNotify::NOTIFY_ERROR, "Plug-ins", "createIconByPNGArray(): Invalid PNG file."};
  EXPECT_EQ(host.lines, (Lines{invalidPng, invalidPng, invalidPng}));
  // One good icon and three empty ones: a rejected array still gives the plug-in an icon that it
  // owns.
  EXPECT_EQ(plugin.icons().size(), 4u);
}

TEST_F(PiGuiImplTest, RemovingAHeaderTakesItsCellsAlong)
{
  void* list = gui.addList(nullptr, "A\tB\tC", 50, nullptr);
  gui.appendListItem(list, "a\tb\tc", nullptr);
  // If only the header went, "a" would move under "B". The row's text must therefore shrink from
  // three cells to "b" and "c" in step with the headers.
  gui.removeListHeader(list, 0);
  auto* tree = static_cast<QTreeWidget*>(list);
  EXPECT_EQ(tree->columnCount(), 2);
  EXPECT_EQ(tree->headerItem()->text(0), "B");
  EXPECT_EQ(gui.getListItemText(list, 0), "b\tc");
  delete tree;
}

TEST_F(PiGuiImplTest, AListOfSingleSelectionHoldsOnlyTheRowSelectedLast)
{
  void* list = gui.addList(nullptr, "Name", 80, nullptr);
  for (int row = 0; row < 7; ++row)
    gui.appendListItem(list, std::to_string(row), nullptr);
  gui.setListSelectionMode(list, PIGUI::PIList::SELECT_SINGLE);
  gui.selectListItem(list, 5, true);
  gui.selectListItem(list, 2, true);
  // The second argument is the row where the search starts. Selecting 2 has dropped 5, so a search
  // from 0 finds 2 and one from 3 finds nothing, which is -1.
  EXPECT_EQ(gui.selectedListItem(list, 0), 2);
  EXPECT_EQ(gui.selectedListItem(list, 3), -1);
  // Rows of the other modes add up.
  gui.setListSelectionMode(list, PIGUI::PIList::SELECT_TOGGLE);
  gui.selectListItem(list, 5, true);
  // Both rows are selected now: from 3 the next one is 5, while from 0 it is still 2.
  EXPECT_EQ(gui.selectedListItem(list, 3), 5);
  EXPECT_EQ(gui.selectedListItem(list, 0), 2);
  delete static_cast<QTreeWidget*>(list);
}

TEST_F(PiGuiImplTest, ListsSelectAndReportTheirRows)
{
  void* list = gui.addList(nullptr, "Name\tValue", 80, nullptr);
  auto* tree = static_cast<QTreeWidget*>(list);
  EXPECT_EQ(tree->columnWidth(0), 80);
  EXPECT_EQ(tree->columnWidth(1), 80);
  // The row has three cells under two headers. The surplus cell is kept in the item and comes back
  // in its text, but adds no column to the list.
  EXPECT_EQ(gui.appendListItem(list, "x\ty\tz", nullptr), 0);
  EXPECT_EQ(tree->columnCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->columnCount(), 3);
  EXPECT_EQ(gui.getListItemText(list, 0), "x\ty\tz");
  // The list is emptied so that the rows added next are numbered from 0 again.
  gui.removeListItem(list, 0);
  for (int row = 0; row < 7; ++row)
    EXPECT_EQ(gui.appendListItem(list, std::to_string(row), nullptr), row);
  EXPECT_EQ(gui.piObjectValueInt(list), 0);
  gui.selectListItem(list, 5, true);
  gui.selectListItem(list, 2, true);
  // No selection mode was set here, and the row selected first stays: after 5 and then 2, a search
  // from 0 finds 5, unlike in single mode, where the last one wins.
  EXPECT_EQ(gui.selectedListItem(list, 0), 5);
  EXPECT_EQ(gui.selectedListItem(list, 3), 5);
  EXPECT_EQ(gui.selectedListItem(list, 6), -1);
  EXPECT_EQ(gui.getListItemText(list, 9), "");
  // Only the text asked for at row 9 is reported; a search that finds no selected row gives -1
  // without an error line.
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "getListItemText() no item at position 9."}}));
  delete tree;
}

TEST_F(PiGuiImplTest, ListTextsAreReadAndGivenBackAsLatin1WhereOptionTextsAreUtf8)
{
  // "Kühl" and "Grad °" in Latin-1 bytes.
  const std::string latin1Item = "K\xfchl\tGrad \xb0";
  // The literal is split because a hex escape takes in every hex digit that follows: written
  // together, \xdf and "e" would be read as a single escape.
  void* list = gui.addList(nullptr, "Gr\xfc\xdf" "e", 80, nullptr);
  auto* tree = static_cast<QTreeWidget*>(list);
  gui.appendListHeader(list, "Ma\xdf", 40);
  EXPECT_EQ(tree->headerItem()->text(0), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"));
  EXPECT_EQ(tree->headerItem()->text(1), QString::fromUtf8("Ma\xc3\x9f"));
  gui.appendListItem(list, latin1Item, nullptr);
  EXPECT_EQ(tree->topLevelItem(0)->text(1), QString::fromUtf8("Grad \xc2\xb0"));
  EXPECT_EQ(gui.getListItemText(list, 0), latin1Item);
  // The second row starts out empty, so the text that setListItemText() writes has to create its
  // second cell too.
  gui.appendListItem(list, "", nullptr);
  gui.setListItemText(list, 1, latin1Item);
  EXPECT_EQ(gui.getListItemText(list, 1), latin1Item);
  // A text read and set again, many times, stays as it was.
  for (int round = 0; round < 3; ++round)
    gui.setListItemText(list, 1, gui.getListItemText(list, 1));
  EXPECT_EQ(gui.getListItemText(list, 1), latin1Item);
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QString::fromUtf8("K\xc3\xbchl"));
  delete tree;

  void* menu = gui.addOptionMenu(&plugin, nullptr, nullptr, nullptr);
  gui.appendOptionMenuItem(menu, "Grad \xc2\xb0");
  // The degree sign goes in and comes back as the two bytes \xc2\xb0. Were option texts treated
  // like list texts, those bytes would be taken for two characters.
  EXPECT_EQ(gui.getOptionMenuItemText(menu, 0), "Grad \xc2\xb0");
  delete static_cast<QComboBox*>(menu);
}

TEST_F(PiGuiImplTest, OptionMenusStartWithAPlaceholderThatTheFirstEntryTakes)
{
  void* menu = gui.addOptionMenu(&plugin, nullptr, nullptr, nullptr);
  EXPECT_EQ(gui.getOptionMenuNumItems(menu), 1);
  EXPECT_EQ(gui.getOptionMenuItemText(menu, 0), "Empty Combo Box");
  // The first entry replaces the placeholder, so its index is 0 and the count stays 1. The part
  // after the tab is not in the entry's text.
  EXPECT_EQ(gui.appendOptionMenuItem(menu, "First\ttip"), 0);
  EXPECT_EQ(gui.getOptionMenuNumItems(menu), 1);
  EXPECT_EQ(gui.getOptionMenuItemText(menu, 0), "First");
  EXPECT_EQ(gui.appendOptionMenuItem(menu, "Second"), 1);
  // The entries have indexes 0 and 1, so 2 is past the end; the call still answers, with 1, the
  // index of the last entry.
  EXPECT_EQ(gui.removeOptionMenuItem(menu, 2), 1);
  delete static_cast<QComboBox*>(menu);
}

TEST_F(PiGuiImplTest, FillingAnEmptiedOptionMenuRunsNoCallBack)
{
  void* menu = gui.addOptionMenu(&plugin, nullptr, nullptr, nullptr);
  auto* combo = static_cast<QComboBox*>(menu);
  // The change signal is what runs the plug-in's call-back.
  QSignalSpy changes(combo, qOverload<int>(&QComboBox::currentIndexChanged));
  EXPECT_EQ(gui.appendOptionMenuItem(menu, "First"), 0);
  // This leaves the menu empty, without the placeholder it started with, so the next entry meets a
  // different state from the first.
  EXPECT_EQ(gui.removeOptionMenuItem(menu, 0), 0);
  // The entry that an empty menu takes becomes its current one, by the plug-in's doing, not the user's.
  EXPECT_EQ(gui.appendOptionMenuItem(menu, "Again"), 0);
  EXPECT_EQ(gui.piObjectValueInt(menu), 0);
  EXPECT_EQ(gui.appendOptionMenuItem(menu, "Second"), 1);
  // A QComboBox moves its current index from -1 to 0 by itself when an empty box gets an entry,
  // and signals that. The count stays 0 only if the signal is held back during the calls.
  EXPECT_EQ(changes.count(), 0);
  delete combo;
}

TEST_F(PiGuiImplTest, AHiddenProgressDialogKeepsItsValue)
{
  QMainWindow window;
  host.server.setQtMainWindow(&window);
  void* progress = gui.createProgressDialog(&plugin, nullptr, "Working", "Step", false, 10);
  gui.progressHide(progress);
  gui.progressSetValue(progress, 4);
  // While the dialog is hidden, a new value is ignored, and progressValue() reports what the
  // dialog really holds, not what was asked for.
  EXPECT_EQ(gui.progressValue(progress), static_cast<QProgressDialog*>(progress)->value());
  EXPECT_NE(gui.progressValue(progress), 4);
  gui.progressShow(progress);
  // The same call takes effect once the dialog is shown, so it is the hidden state that held the
  // value back before.
  gui.progressSetValue(progress, 4);
  EXPECT_EQ(gui.progressValue(progress), 4);
  gui.deletePiObject(&plugin, progress);
}

TEST_F(PiGuiImplTest, AProgressDialogStaysHiddenUntilShown)
{
  QMainWindow window;
  host.server.setQtMainWindow(&window);
  // A QProgressDialog starts a timer when it is made and shows itself once its minimum duration
  // has passed, so a dialog that is merely not shown yet could still pop up seconds later.
  void* progress = gui.createProgressDialog(&plugin, nullptr, "Working", "Step", true, 10);
  auto* dialog = static_cast<QProgressDialog*>(progress);
  // Whatever the dialog has set to run later runs now: none of it may show the dialog.
  for (QTimer* timer : dialog->findChildren<QTimer*>())
  {
    // QTimer's timeout is a private signal that other code cannot emit, so it is invoked by name.
    // Timers that are not running are left out, as they would not fire by themselves.
    if (timer->isActive())
      QMetaObject::invokeMethod(timer, "timeout");
  }
  EXPECT_FALSE(dialog->isVisible());
  gui.progressShow(progress);
  EXPECT_TRUE(dialog->isVisible());
  gui.deletePiObject(&plugin, progress);
}

TEST_F(PiGuiImplTest, ValuesAreSetWithoutRunningCallBacks)
{
  CountingCallback callback;
  void* well = gui.addColorWell(&plugin, nullptr, 0xFF000080u, &callback, nullptr);
  // The value comes back as a signed int: 0xFF000080 is 4278190208, and less 2^32 that is
  // -16777088.
  EXPECT_EQ(gui.piObjectValueInt(well), -16777088);
  void* label = gui.addLabel(nullptr, "x", nullptr);
  gui.setPiObjectValue(label, 0.1234567);
  // A number shown as text is rounded to six digits, so 0.1234567 ends in 7 instead of 67.
  EXPECT_EQ(gui.piObjectValueText(label), "0.123457");
  void* slider = gui.addSlider(&plugin, nullptr, 0, &callback, nullptr);
  // One text carries three parts divided by tabs: the value, the tool tip and the status tip.
  gui.setPiObjectValue(slider, std::string("12\tslider tip\tslider status"));
  EXPECT_EQ(gui.piObjectValueInt(slider), 12);
  EXPECT_EQ(static_cast<QWidget*>(slider)->toolTip(), "slider tip");
  EXPECT_EQ(static_cast<QWidget*>(slider)->statusTip(), "slider status");
  void* button = gui.addButton(&plugin, nullptr, "Toggle", &callback, nullptr);
  gui.checkPiObject(button, true);
  EXPECT_TRUE(static_cast<QPushButton*>(button)->isCheckable());
  // The well, the slider and the button share this call-back, so the one count covers creating,
  // setting and checking all three.
  EXPECT_EQ(callback.calls, 0);
  void* field = gui.addTextField(&plugin, nullptr, 20, &callback, nullptr);
  // The width is given in characters and the pixels depend on the font, so only a lower bound is
  // checked here and for the spinner.
  EXPECT_GE(static_cast<QWidget*>(field)->minimumWidth(), 60);
  void* spinner = gui.addSpinner(&plugin, nullptr, 4, &callback, nullptr);
  EXPECT_GE(static_cast<QWidget*>(spinner)->minimumWidth(), 40);
  for (void* widget : {well, label, slider, button, field, spinner})
    delete static_cast<QWidget*>(widget);
}

}
