/*
 * Lets tests drive a real bookmark window without a user. The fixture joins a list, its model, a
 * clock, an event store and settings to the window, while a scripted runner answers its dialogs
 * and a fake provider supplies media bookmarks. Tests change the list or operate widgets found by
 * object name, then read back the table, the recorded dialogs or the journal the events write to.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/test/HostedEvents.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/BookmarkResourceInitializer.h"
#include "extensions/bookmarks/window/BookmarkWindow.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"
#include "pluginapi/MediaBookmarkProvider.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "utils/qt/DialogRunnerApi.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace test {

/// Answers the window's dialogs in place of the user and records their titles.
class ScriptedDialogRunner : public UTILS::DialogRunnerApi
{
public:
  // The title is recorded before the answer, so cancelled dialogs count too. Only message boxes
  // add to texts, so the indexes of titles and texts match only while no other kind of dialog has
  // run.
  bool run(QDialog& dialog) override
  {
    titles.push_back(dialog.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
      texts.push_back(box->text());
    return answer ? answer(dialog) : false;
  }

  /// Clicks the message box's button; the dialog is then not accepted.
  static std::function<bool(QDialog&)> click(QMessageBox::StandardButton button)
  {
    // Works for message boxes that offer this button, since the cast is unchecked and button()
    // gives null for a button the box lacks. As the result is false, the window has to look at
    // which button was clicked.
    return [button](QDialog& dialog) {
      static_cast<QMessageBox&>(dialog).button(button)->click();
      return false;
    };
  }

  /// How the user answers; without it every dialog is cancelled.
  std::function<bool(QDialog&)> answer;
  std::vector<QString> titles;
  std::vector<QString> texts;
};

/// Media bookmarks of the chosen types; records every generation request.
class FakeMediaProvider : public MediaBookmarkProvider
{
public:
  // The three flags start false, so a window begins with no media to generate from until a test
  // sets one.
  bool hasMediaBookmarks() const override { return images || video || audio; }
  void getBookmarkMediaTypes(bool& first, bool& second, bool& third) const override
  {
    first = images;
    second = video;
    third = audio;
  }
  void addMediaBookmarks(BookmarksContainer* container, bool first, bool second, bool third,
    bool fourth) const override
  {
    requests.push_back({first, second, third, fourth});
    // The same entry is added whatever was requested, so a test sees from the list that generation
    // ran and from requests what was asked.
    container->addEntry(at(7), "media", "Media", "");
  }

  bool images = false;
  bool video = false;
  bool audio = false;
  // Mutable because addMediaBookmarks is const in the interface and still has to record its call.
  mutable std::vector<std::array<bool, 4>> requests;
};

/// A bookmark window over a list with a prototype of every hosted event type.
class BookmarkWindowFixture : public ::testing::Test
{
protected:
  // The prototypes and the clock are set up before the window is built, because it fills its type
  // box and takes its first editor time at construction. The clock spans one day, 0 to 86400
  // seconds, and stands at 100.
  BookmarkWindowFixture()
  {
    BookmarkResourceInitializer::initialize();
    registerHostedEvents(store_, journal_);
    clock_.setStartTime(at(0));
    clock_.setEndTime(at(86400));
    clock_.setTime(at(100));
    // The final null means no scenario data store; a test that needs one builds its own window.
    window_ = std::make_unique<BookmarkWindow>(&mainWindow_, &model_, clock_, &store_, &settings_, media_, nullptr);
    window_->setDialogRunner(runner_);
  }

  // A missing widget fails the test under its name but does not stop it, and null is returned to
  // the caller.
  template <typename T>
  T* child(const char* name) const
  {
    T* found = window_->findChild<T*>(name);
    EXPECT_NE(nullptr, found) << name;
    return found;
  }
  QToolButton* button(const char* name) const { return child<QToolButton>(name); }
  QTreeView* tree() const { return child<QTreeView>("eventTree"); }
  QComboBox* types() const { return child<QComboBox>("eventType"); }

  /// The comment editor, on the comment page.
  CommentFrame* commentFrame() const
  {
    // The frame is reached through the page's "ui" property; page 0 belongs to the comment type,
    // the first in the type box.
    return child<QStackedWidget>("customFrame")->widget(0)->property("ui").value<CommentFrame*>();
  }

  // Goes straight into the list, bypassing the editor, its duplicate message and the dialogs.
  BMEvent* comment(int64_t seconds, const std::string& text, const std::string& category = "Note")
  {
    return list_.addEntry(at(seconds), text, category, "");
  }

  /// Selects the table's rows (proxy rows, in this order).
  void select(std::initializer_list<int> rows)
  {
    tree()->selectionModel()->clearSelection();
    for (int row : rows)
      tree()->selectionModel()->select(
        tree()->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current index to the first given row without disturbing the selection
    // just made.
    if (rows.size() > 0)
      tree()->selectionModel()->setCurrentIndex(tree()->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
  }

  /// The table's texts in column `column`, top down.
  QStringList column(int column) const
  {
    // Read through the tree's own model, so the texts come in displayed order and filtered rows
    // are absent.
    QStringList texts;
    for (int row = 0; row < tree()->model()->rowCount(); ++row)
      texts.append(tree()->model()->index(row, column).data().toString());
    return texts;
  }

  Journal journal_;
  kelQtTest::ScopedFileDialogs fileDialogs_;
  kelQt::SettingsModel settings_;
  QMainWindow mainWindow_;
  kelCore::ClockImpl clock_;
  BmeStore store_;
  TNBookmarks list_;
  BookmarkItemModel model_{list_};
  std::shared_ptr<FakeMediaProvider> media_ = std::make_shared<FakeMediaProvider>();
  std::shared_ptr<ScriptedDialogRunner> runner_ = std::make_shared<ScriptedDialogRunner>();
  // Declared last so that it is destroyed first, while the model, clock, store, settings and main
  // window it was given still exist.
  std::unique_ptr<BookmarkWindow> window_;
};

}
}
}
