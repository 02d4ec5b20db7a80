#pragma once

#include <memory>
#include <string>
#include <vector>
#include <QModelIndex>
#include <QModelIndexList>
#include <QString>
#include <QStringList>
#include "core/time/TimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeZone.h"
#include "qttoolkit/widgets/DockWidget.h"

class QAction;
class QColor;
class QMainWindow;
class QMenu;
class QPoint;

namespace kelCore {
class Clock;
}
namespace kelData {
class DataStore;
}
namespace kelQt {
class BoundBooleanSetting;
class BoundColorSetting;
class BoundIntegerSetting;
class Settings;
}
namespace UTILS {
class DialogRunnerApi;
class UnitContext;
class UnitRegistry;
}

namespace Ternelo2 {

/// Whether a loaded bookmark index file opens the bookmark window; shared with the bookmark index service.
extern const QString AUTO_DISPLAY_DIALOG;

namespace BookmarkEvents {

class BMEvent;
class BmeStore;
class BookmarkItemModel;
class CategoryFilterProxy;
class CategoryFilterWindow;
class CommentFrame;
class ConvertToScreenText;
class FrameSignalProvider;
class MediaBookmarkProvider;
class Ui_Bookmarks;

extern const QString NUM_LEAD_ITEMS_SETTING;
extern const QString IN_EDIT_MODE;
extern const QString USE_CUSTOM_COLORS;
extern const QString TEXT_COLOR_SETTING;
extern const QString BACKGROUND_COLOR_SETTING;
extern const QString SEL_BACKGROUND_COLOR_SETTING;
extern const QString AUTOGEN_IMAGES;
extern const QString AUTOGEN_VIDEO;
extern const QString AUTOGEN_AUDIO;
extern const QString AUTOGEN_USE_FILENAME;
/// The file dialogs' directory key and its first directory.
extern const QString LAST_FILE_SETTING_NAME;
extern const QString LAST_FILE_SETTING_VALUE;
/// The list's style with custom colours: text, background and selection background.
extern const QString COLORED_TREEVIEW_STYLESHEET;

/**
 * The dockable window of the bookmark list: a sortable, filterable table of
 * the bookmarks over an editor pane in which a bookmark of any registered
 * type is composed from its prototype's editor page and added, replaced,
 * removed or previewed; tool buttons open, save and generate bookmark files,
 * filter categories, configure colours and switch execution. While the list
 * executes, the current bookmarks are kept in view with the configured
 * number of following bookmarks. Message boxes and dialogs run through the
 * window's dialog runner. GUI thread only.
 */
class BookmarkWindow : public kelQt::DockWidget
{
  Q_OBJECT

public:
  /// The model, clock, registry, settings, provider and data store outlive the window; `dataStore` may be null.
  BookmarkWindow(QMainWindow* mainWindow, BookmarkItemModel* model, kelCore::Clock& clock, BmeStore* prototypes,
    kelQt::Settings* settings, std::shared_ptr<MediaBookmarkProvider> mediaProvider, kelData::DataStore* dataStore);
  ~BookmarkWindow() override;

  /// The execute button shows and triggers the action.
  void setExecuteAction(QAction* action);
  /// Enables the execute button while there are bookmarks; with none, ends execution.
  void enableExecute();
  void hideExecuteButton();
  /// Shows the units button with its unit panel when both are given.
  void setupUnits(UTILS::UnitContext* context, UTILS::UnitRegistry* registry);
  void setEditPaneVisible(bool visible);
  /// Selects the event type of that name, if there is one.
  void restoreEventType(const QString& name);
  QString eventType() const;
  /// Shows the comment editor's convert button exactly when a converter is given.
  void setScreenTextFactory(ConvertToScreenText* factory);
  /// Readies the comment editor at the clock time and shows the window.
  void prepareNewComment();
  void restoreFilters(const QStringList& state);
  QStringList saveFilters() const;
  /// Runs the window's message boxes and dialogs; tests answer them in place of the user.
  void setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner);

  bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
  /// Adds the edited bookmark at the clock time.
  void addBookmarkNow();
  void closeFilterWindow();
  void setTimeFormat(kelCore::TimeFormat format);
  void setTimePrecision(unsigned int digits);
  void setTimeZone(kelCore::TimeZone zone);

signals:
  /// The list's context menu is about to show for the selected bookmarks; receivers may add actions.
  void bookmarksContextMenuAboutToShow(std::vector<Ternelo2::BookmarkEvents::BMEvent*> bookmarks, QMenu& menu);

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private slots:
  void createScreenTextEvent_(const QString& text);
  void open_();
  void save_();
  void selectPrototypeGui_(const QModelIndex& index);
  void listDoubleClicked_(const QModelIndex& index);
  void deleteSelections_();
  void setTimeToNow_();
  void addBookmark_();
  void replaceBookmark_();
  void updateEnableStates_();
  void setModified_();
  void clearModified_();
  void updateSelectionEnabledStates_();
  void generateFromFiles_();
  void showConfiguration_();
  void updateTreeListColors_();
  void showFilterWindow_();
  void makeItemsVisible_(const QModelIndexList& idxList);
  void makeCurrentItemsVisible_();
  void clearPreviewBookmarkEvent_();
  /// Forgets borrowed previewed bookmarks, which the list has deleted, without calling them.
  void forgetBorrowedPreview_();
  void previewBookmarkEvent_();
  void removeAll_();
  void refreshPreview_();
  void setNewEventType_(int eventTypeIndex);
  void overrideEventTime_(bool overrideTime, kelCore::TimeStamp newTime);
  void makeAndDisplayContextMenu_(const QPoint& pos);

private:
  class MediaListener;

  void buildPages_();
  void initSettings_();
  QString colorToString_(const QColor& color) const;
  CommentFrame* findCommentFrame_() const;
  int stackIndexOfCategory_(const QString& name) const;
  BMEvent* currentPrototypeSelection_() const;
  BMEvent* firstSelectedBookmark_() const;
  /// The bookmarks of the selected rows, in selection order.
  std::vector<BMEvent*> selectedBookmarks_() const;
  /// A new event of the selected type from the editor page, or null when the page is not valid.
  BMEvent* eventFromEditor_() const;
  /// Takes the event; 0 when it was added and selected, 1 when not.
  int addAndSelectBookmark_(BMEvent* event);
  /// Selects the page's event type and fills its page from the event, without edit signals.
  void showInEditor_(const BMEvent& event);
  /// Gives the file dialogs their default folder while they remember none, or the user's home where that
  /// folder is missing.
  static void prepareFileDialog_();
  void load_(const QStringList& files);
  /// The text of the box of a file that did not open: the file and the format it was read as.
  static QString unopenedText_(const QString& file);

  kelCore::Clock& clock_;
  BmeStore* prototypes_;
  /// The scenario's data store, or null.
  kelData::DataStore* dataStore_;
  std::unique_ptr<Ui_Bookmarks> ui_;
  BookmarkItemModel* model_;
  CategoryFilterProxy* proxy_;
  CategoryFilterWindow* filterWindow_ = nullptr;
  /// The previewed list events of a selection of several bookmarks, borrowed from the list.
  std::vector<BMEvent*> previewEvents_;
  /// The previewed copy of the editor's event.
  std::unique_ptr<BMEvent> previewCopy_;
  ConvertToScreenText* screenTextFactory_ = nullptr;
  std::shared_ptr<MediaBookmarkProvider> mediaProvider_;
  std::unique_ptr<FrameSignalProvider> frameSignals_;
  kelQt::Settings& settings_;
  /// The bound settings are Qt children of the window.
  kelQt::BoundIntegerSetting* leadItemsSetting_ = nullptr;
  kelQt::BoundBooleanSetting* editModeSetting_ = nullptr;
  kelQt::BoundBooleanSetting* autoDisplaySetting_ = nullptr;
  kelQt::BoundBooleanSetting* useCustomColorsSetting_ = nullptr;
  kelQt::BoundColorSetting* textColorSetting_ = nullptr;
  kelQt::BoundColorSetting* backgroundColorSetting_ = nullptr;
  kelQt::BoundColorSetting* selectionColorSetting_ = nullptr;
  std::shared_ptr<MediaListener> mediaListener_;
  std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner_;
};

}
}
