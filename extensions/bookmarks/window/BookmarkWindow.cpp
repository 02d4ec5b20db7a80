/*
 * Joins the bookmark table, an editor with one page per event prototype, and the file, filter,
 * settings and preview functions in one dock window. The tree shows proxy rows, so its indices are
 * mapped to the model before an event is looked up. Selecting a row fills the editor; adding or
 * replacing clones a prototype, fills the clone from the page and gives it to the list. The pages
 * report through one shared signal provider, which is blocked while a stored event is put into
 * them. Stored events belong to the list; the window owns just its own preview copy.
 */
#include "extensions/bookmarks/window/BookmarkWindow.h"

#include <set>
#include <typeinfo>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "core/time/CaughtExceptionReport.h"
#include "core/time/Clock.h"
#include "kelData/DataStore.h"
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/CategoryFilterProxy.h"
#include "extensions/bookmarks/window/CategoryFilterWindow.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"
#include "extensions/bookmarks/window/ConvertToScreenText.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "pluginapi/MediaBookmarkProvider.h"
#include "qttoolkit/timeentry/SliderTimeWidgetBinding.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "qttoolkit/timeentry/TimeWidgetClockBinding.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/FileFailureBox.h"
#include "utils/qt/QtUtils.h"
#include "utils/qt/UnitSelectionWidget.h"
#include "ui_BookmarkSettings.h"
#include "ui_Bookmarks.h"
#include "ui_GenFromFiles.h"

namespace Ternelo2 {

const QString AUTO_DISPLAY_DIALOG = "Bookmarks/Auto Display Dialog";

namespace BookmarkEvents {

// These texts are the keys of the settings too: a value saved under an old text is not found once
// the text changes.
const QString NUM_LEAD_ITEMS_SETTING = QObject::tr("Number of Lead Items");
const QString IN_EDIT_MODE = QObject::tr("Show Editing Options");
const QString USE_CUSTOM_COLORS = QObject::tr("Use Custom Colors");
const QString TEXT_COLOR_SETTING = QObject::tr("Text Color");
const QString BACKGROUND_COLOR_SETTING = QObject::tr("Background Color");
const QString SEL_BACKGROUND_COLOR_SETTING = QObject::tr("Selection Background Color");
const QString AUTOGEN_IMAGES = QObject::tr("Autogenerate from Images");
const QString AUTOGEN_VIDEO = QObject::tr("Autogenerate from Video");
const QString AUTOGEN_AUDIO = QObject::tr("Autogenerate from Audio");
const QString AUTOGEN_USE_FILENAME = QObject::tr("Generate with Media Filename");
const QString LAST_FILE_SETTING_NAME = "Private/LastBookmarkFile";
const QString LAST_FILE_SETTING_VALUE = "$(ORVANE_DIR)/demos/ORVANE/ORVANETernelo/tmdFiles";
// The places take the text, background and selection colour in this order, which
// updateTreeListColors_ must follow.
const QString COLORED_TREEVIEW_STYLESHEET =
  "QTreeView { color: %1;  background: %2; }\nQTreeView::item:selected { background: %3; }\n";

namespace {

/// The reference year of every file the window reads, and of a file it saves without a data store.
constexpr int FILE_REFERENCE_YEAR = 1970;

/// The files a drop loads, by suffix in any case.
const QStringList DROP_SUFFIXES = {"toc", "log", "htm", "html", "csv"};

/// Runs the step and reports an exception it raises, naming the action.
template <typename Call>
void guarded(const char* action, Call call)
{
  try
  {
    call();
  }
  catch (...)
  {
    // Qt does not support exceptions that leave a slot, so the step ends here. The caller gets no
    // sign of the failure; one that needs it presets a result to failure and lets the step
    // overwrite it at its end.
    kelCore::reportCaughtException(action);
  }
}

kelQt::Settings::MetaData booleanSetting(bool defaultValue, const QString& toolTip, kelQt::Settings::DataLevel level)
{
  return kelQt::Settings::MetaData::makeBoolean(defaultValue, toolTip, level);
}

kelQt::Settings::MetaData colorSetting(const QColor& defaultValue, const QString& toolTip)
{
  return kelQt::Settings::MetaData::makeColor(defaultValue, toolTip, kelQt::Settings::STANDARD);
}

QString utf8(const std::string& text)
{
  return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

/// A modal dialog of the window without the context-help button.
void prepareDialog(QDialog& dialog)
{
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

/// OK accepts the dialog, Cancel rejects it.
void connectOkCancel(const QDialogButtonBox& buttons, QDialog& dialog)
{
  QObject::connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

}

/// Enables the generate button while the provider has media bookmarks.
class BookmarkWindow::MediaListener : public MediaBookmarkListener
{
public:
  // The window is a plain pointer, so the listener must be withdrawn from the provider before the
  // window's form goes; the window's destructor does that.
  explicit MediaListener(BookmarkWindow* window)
    : window_(window)
  {
  }

  void mediaUpdated() override
  {
    window_->ui_->buttonCreateList->setEnabled(window_->mediaProvider_->hasMediaBookmarks());
  }

private:
  BookmarkWindow* window_;
};

// Builds the form, then the proxy, the editor pages and the settings, and only then applies the
// first states, which read all of them. The settings must not be null, whereas a null data store
// is allowed: the time field is then bound to the clock alone and files are saved with the fixed
// reference year.
BookmarkWindow::BookmarkWindow(QMainWindow* mainWindow, BookmarkItemModel* model, kelCore::Clock& clock,
  BmeStore* prototypes, kelQt::Settings* settings, std::shared_ptr<MediaBookmarkProvider> mediaProvider,
  kelData::DataStore* dataStore)
  : kelQt::DockWidget(tr("Bookmarks"), settings, mainWindow),
    clock_(clock),
    prototypes_(prototypes),
    dataStore_(dataStore),
    ui_(std::make_unique<Ui_Bookmarks>()),
    model_(model),
    mediaProvider_(std::move(mediaProvider)),
    frameSignals_(std::make_unique<FrameSignalProvider>()),
    settings_(*settings),
    dialogRunner_(std::make_shared<UTILS::DialogRunnerImpl>())
{
  auto* content = new QWidget(this);
  ui_->setupUi(content);
  // Connected before initSettings_ binds the button to the edit-mode setting, so that a toggle
  // caused by the binding reaches the editor frame as well.
  connect(ui_->buttonDetail, &QToolButton::toggled, ui_->editFrameWidget, &QWidget::setVisible);
  setAcceptDrops(true);

  proxy_ = new CategoryFilterProxy(this);
  proxy_->setSourceModel(model_);
  ui_->eventTree->setModel(proxy_);
  ui_->eventTree->installEventFilter(this);
  ui_->eventTree->setContextMenuPolicy(Qt::CustomContextMenu);
  // Besides its button, the action belongs to the tree because the context menu is filled from the
  // tree's own actions.
  ui_->eventTree->addAction(ui_->actionRemoveEvent);
  connect(ui_->eventTree, &QWidget::customContextMenuRequested, this, &BookmarkWindow::makeAndDisplayContextMenu_);
  // Rows added or changed later are sorted in at once, so the time order chosen next holds without
  // another sort call.
  proxy_->setDynamicSortFilter(true);
  ui_->eventTree->sortByColumn(0, Qt::AscendingOrder);

  auto* clockBinding = new kelQt::TimeWidgetClockBinding(ui_->eventTime);
  if (dataStore != nullptr)
    clockBinding->bindDataStore(dataStore);
  clockBinding->bindClock(&clock_, false);
  clockBinding->setRespectLiveModeEndTime(false);
  ui_->eventTime->setTimeStamp(clock_.currentTime());
  new kelQt::SliderTimeWidgetBinding(ui_->eventTimeSlider, ui_->eventTime, ui_->eventTime);

  // The action takes over the button's icon and text first, because setDefaultAction makes the
  // button show the action's. In the other order the button would lose the look given in the form.
  ui_->actionRemoveEvent->setIcon(ui_->buttonRemove->icon());
  ui_->actionRemoveEvent->setText(ui_->buttonRemove->text());
  ui_->buttonRemove->setDefaultAction(ui_->actionRemoveEvent);

  connect(ui_->buttonOpen, &QToolButton::clicked, this, &BookmarkWindow::open_);
  connect(ui_->buttonSave, &QToolButton::clicked, this, &BookmarkWindow::save_);
  connect(ui_->buttonRemoveAll, &QToolButton::clicked, this, &BookmarkWindow::removeAll_);
  connect(ui_->nowButton, &QPushButton::clicked, this, &BookmarkWindow::setTimeToNow_);
  connect(ui_->buttonAdd, &QToolButton::clicked, this, &BookmarkWindow::addBookmark_);
  connect(ui_->buttonReplace, &QToolButton::clicked, this, &BookmarkWindow::replaceBookmark_);
  connect(ui_->buttonCreateList, &QToolButton::clicked, this, &BookmarkWindow::generateFromFiles_);
  connect(ui_->buttonSettings, &QToolButton::clicked, this, &BookmarkWindow::showConfiguration_);
  connect(ui_->buttonFilter, &QToolButton::clicked, this, &BookmarkWindow::showFilterWindow_);
  connect(ui_->actionRemoveEvent, &QAction::triggered, this, &BookmarkWindow::deleteSelections_);

  ui_->buttonOpen->setToolTip(kelQt::formatTooltip(tr("Open"),
    tr("Open a bookmark file.<p>Additional formats are supported, consult the file selection filter.")));
  ui_->buttonSave->setToolTip(kelQt::formatTooltip(tr("Save"), tr("Save current bookmarks to a file.")));
  ui_->buttonCreateList->setToolTip(kelQt::formatTooltip(tr("Generate"),
    tr("Generate bookmarks from loaded media.<p>Bookmarks are generated based on the start time of any loaded "
       "audio, images or video.")));
  ui_->buttonFilter->setToolTip(
    kelQt::formatTooltip(tr("Filter"), tr("Filter the bookmarks shown based on their category.")));
  ui_->buttonSettings->setToolTip(kelQt::formatTooltip(tr("Configure"),
    tr("Open the bookmark settings dialog.<p>Allows a user to modify color and display schemes.")));
  ui_->buttonExecute->setToolTip(kelQt::formatTooltip(tr("Execute"),
    tr("Execute the bookmarks.<p>Time must move in order to execute bookmarks, this can be done manually or via a "
       "time bookmark that starts the playback.")));
  ui_->eventTree->header()->setToolTip(kelQt::formatTooltip(tr("Bookmarks"),
    tr("Display a sorted list of all bookmarks.<p>Selecting a bookmark will populate the editor frame.<p>Double "
       "clicking a bookmark will set the scenario clock to its time.")));
  ui_->buttonAdd->setToolTip(kelQt::formatTooltip(tr("Add"), tr("Add a new bookmark event.")));
  ui_->buttonReplace->setToolTip(kelQt::formatTooltip(tr("Replace"),
    tr("Replace the selected bookmark.<p>The replacement bookmark does not need to match the selected type.")));
  ui_->buttonRemoveAll->setToolTip(kelQt::formatTooltip(tr("Remove All"), tr("Remove all bookmark events.")));
  ui_->previewButton->setToolTip(kelQt::formatTooltip(tr("Preview"),
    tr("Preview screen text and image bookmarks.<p>Useful for determining placement and size of screen text or "
       "images.")));
  ui_->modifiedLabel->setToolTip(kelQt::formatTooltip(tr("Modified"),
    tr("There are unsaved changes to the currently selected event. To save the changes to the event either click "
       "the \"Add\" button or the \"Replace\" button.<p>Clicking an existing event will overwrite the changes "
       "without additional warning.")));
  ui_->nowButton->setToolTip(
    kelQt::formatTooltip(tr("Now"), tr("Set the time of a bookmark event to the current scenario time.")));
  ui_->actionRemoveEvent->setToolTip(kelQt::formatTooltip(tr("Remove"),
    tr("Remove the selected bookmarks.<p>Multiple bookmarks can be selected and removed at once.")));

  // The pages are built before the type box is connected: the first item inserted into an empty
  // box becomes current and emits a change, which would otherwise run setNewEventType_ on a
  // half-built stack.
  buildPages_();

  // Fetched after setModel, which gives the tree a new selection model; connections made to an
  // earlier one would not fire for this table.
  QItemSelectionModel* selection = ui_->eventTree->selectionModel();
  // Qt calls slots in the order of connection: the page is switched first, so that the preview
  // connected next reads the page of the new type.
  connect(ui_->eventType, qOverload<int>(&QComboBox::currentIndexChanged), this, &BookmarkWindow::setNewEventType_);
  connect(ui_->eventType, qOverload<int>(&QComboBox::currentIndexChanged), this,
    &BookmarkWindow::previewBookmarkEvent_);
  connect(selection, &QItemSelectionModel::currentChanged, this, &BookmarkWindow::selectPrototypeGui_);
  connect(selection, &QItemSelectionModel::selectionChanged, this, &BookmarkWindow::updateSelectionEnabledStates_);
  connect(selection, &QItemSelectionModel::selectionChanged, this, &BookmarkWindow::previewBookmarkEvent_);
  connect(selection, &QItemSelectionModel::selectionChanged, this, &BookmarkWindow::clearModified_);
  connect(ui_->eventTree, &QTreeView::doubleClicked, this, &BookmarkWindow::listDoubleClicked_);

  setWidget(content);
  initSettings_();

  connect(model_, &BookmarkItemModel::executeChanged, this, &BookmarkWindow::updateEnableStates_);
  connect(selection, &QItemSelectionModel::selectionChanged, this, &BookmarkWindow::updateEnableStates_);
  connect(model_, &QAbstractItemModel::modelReset, this, &BookmarkWindow::updateEnableStates_);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &BookmarkWindow::updateEnableStates_);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &BookmarkWindow::updateEnableStates_);
  connect(frameSignals_.get(), &FrameSignalProvider::guiValidChanged, this, &BookmarkWindow::updateEnableStates_);
  connect(frameSignals_.get(), &FrameSignalProvider::eventTimeOverridden, this, &BookmarkWindow::overrideEventTime_);
  connect(frameSignals_.get(), &FrameSignalProvider::guiChanged, this, &BookmarkWindow::setModified_);
  connect(frameSignals_.get(), &FrameSignalProvider::guiChanged, this, &BookmarkWindow::refreshPreview_);
  connect(frameSignals_.get(), &FrameSignalProvider::addEventRequested, this, &BookmarkWindow::addBookmark_);
  // Editing the time counts as an edit of the event: it goes out through the shared provider, so
  // it marks the editor as modified, refreshes the preview and is silenced by the same blocker as
  // the pages.
  connect(ui_->eventTime, &kelQt::TimeWidget::timeEdited, frameSignals_.get(), &FrameSignalProvider::guiChanged);
  connect(model_, &BookmarkItemModel::currentBookmarksChanged, this, &BookmarkWindow::makeItemsVisible_);
  connect(model_, &BookmarkItemModel::fileLoaded, this, &BookmarkWindow::clearPreviewBookmarkEvent_);
  // The list deletes its events before a reset reaches the window: borrowed previews are only forgotten.
  connect(model_, &QAbstractItemModel::modelReset, this, &BookmarkWindow::forgetBorrowedPreview_);
  connect(ui_->previewButton, &QToolButton::toggled, this, &BookmarkWindow::previewBookmarkEvent_);
  connect(ui_->eventTree->header(), &QHeaderView::sectionClicked, this, &BookmarkWindow::makeCurrentItemsVisible_);

  mediaListener_ = std::make_shared<MediaListener>(this);
  mediaProvider_->addListener(mediaListener_);
  // Called by hand so that the generate button starts in the right state without relying on the
  // provider to notify a new listener.
  mediaListener_->mediaUpdated();

  updateEnableStates_();
  previewBookmarkEvent_();
  clearModified_();
  // The units button stays hidden unless setupUnits gets both a registry and a context.
  ui_->unitsButton->hide();
}

// Takes the window down while its form still exists: outside listeners first, then the filter
// window, then the editors' signals. The member destructors alone would not keep this order.
BookmarkWindow::~BookmarkWindow()
{
  saveSettings_();
  previewCopy_.reset();
  // The multi-selection preview holds events of the list, so the pointers are dropped and nothing
  // is deleted.
  previewEvents_.clear();
  mediaProvider_->removeListener(mediaListener_);
  // The filter window, a Qt child that listens to the bookmark list, goes before the window's own parts.
  delete filterWindow_;
  // The editors' signals go before the editor pages, so that nothing a page does while it is destroyed
  // reaches this window.
  frameSignals_.reset();
}

// Creates one editor page for each prototype, inserted into the type box and the page stack at the
// same position, so one index serves both. Positions follow the name: Comment, Play and then Pause
// end as Comment, Pause, Play. Other methods take index 0 for the comment page, which holds as
// long as no prototype's name sorts before "Comment".
void BookmarkWindow::buildPages_()
{
  for (unsigned long i = 0; i < prototypes_->numPrototypes(); ++i)
  {
    const BMEvent* prototype = prototypes_->getProtoByIndex(i);
    // The first prototype gets a fixed name instead of its category string. The names are also the
    // keys by which currentPrototypeSelection_ asks the store for a prototype, so they must be
    // names the store knows.
    const QString name = i == 0 ? QString("Comment") : utf8(prototype->userCategoryString());
    auto* page = new QWidget(this);
    int position = 0;
    // Passes the names that are smaller or equal, so a new name lands before the first greater
    // one. The comparison is by character code, with capitals before small letters.
    while (position < ui_->eventType->count() && !(ui_->eventType->itemText(position) > name))
      ++position;
    ui_->eventType->insertItem(position, name);
    ui_->customFrame->insertWidget(position, page);
    prototype->constructFrame(page, frameSignals_.get());
    // A stacked widget takes its size hints from its pages, hidden ones included. Ignoring the
    // size of the hidden pages keeps the largest from stretching the editor; the page on show
    // alone gets an expanding policy.
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  }
  if (QWidget* current = ui_->customFrame->currentWidget())
    current->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  if (CommentFrame* comment = findCommentFrame_())
    connect(comment, &CommentFrame::makeScreenText, this, &BookmarkWindow::createScreenTextEvent_);
}

void BookmarkWindow::initSettings_()
{
  leadItemsSetting_ = new kelQt::BoundIntegerSetting(this, settings_, NUM_LEAD_ITEMS_SETTING,
    kelQt::Settings::MetaData::makeInteger(0,
      tr("Number of items to display ahead of the current pointer when Bookmark dialog is in execute mode."),
      kelQt::Settings::STANDARD, 0, QVariant()));
  editModeSetting_ = new kelQt::BoundBooleanSetting(this, settings_, IN_EDIT_MODE,
    booleanSetting(false,
      kelQt::formatTooltip(tr("Edit"),
        tr("Toggles the bookmark editor frame.<p>Using the editor, bookmarks can be created, modified or removed.")),
      kelQt::Settings::ADVANCED));
  // From here on the setting drives the button and the button drives the editor frame, which is
  // how setEditPaneVisible works by setting a value.
  editModeSetting_->bindTo(ui_->buttonDetail, true);
  autoDisplaySetting_ = new kelQt::BoundBooleanSetting(this, settings_, Ternelo2::AUTO_DISPLAY_DIALOG,
    booleanSetting(true, tr("Automatically display the Bookmark dialog after loading TOC file."),
      kelQt::Settings::STANDARD));
  useCustomColorsSetting_ = new kelQt::BoundBooleanSetting(this, settings_, USE_CUSTOM_COLORS,
    booleanSetting(false, tr("Apply the custom colors to the bookmarks list."), kelQt::Settings::STANDARD));
  textColorSetting_ = new kelQt::BoundColorSetting(
    this, settings_, TEXT_COLOR_SETTING, colorSetting(QColor(0, 0, 0), tr("Color of bookmark text")));
  backgroundColorSetting_ = new kelQt::BoundColorSetting(this, settings_, BACKGROUND_COLOR_SETTING,
    colorSetting(QColor(255, 255, 255), tr("Color of bookmark list background")));
  selectionColorSetting_ = new kelQt::BoundColorSetting(this, settings_, SEL_BACKGROUND_COLOR_SETTING,
    colorSetting(QColor(51, 153, 255), tr("Color of bookmark selection background")));
  // Connected after the three colour settings exist, because the slot reads them all.
  connect(useCustomColorsSetting_, &kelQt::BoundBooleanSetting::valueChanged, this,
    &BookmarkWindow::updateTreeListColors_);
  for (kelQt::BoundColorSetting* color : {textColorSetting_, backgroundColorSetting_, selectionColorSetting_})
    connect(color, &kelQt::BoundColorSetting::valueChanged, this, &BookmarkWindow::updateTreeListColors_);
  // The signals tell of later changes only, so the saved colours are applied once here.
  updateTreeListColors_();
}

void BookmarkWindow::setExecuteAction(QAction* action)
{
  ui_->buttonExecute->setDefaultAction(action);
  // The button takes the action's enabled state whenever the action changes: the execute rule then holds again.
  connect(action, &QAction::changed, this, &BookmarkWindow::enableExecute);
  enableExecute();
}

// Allows execution only while the model has rows, and stops a running one when the last row goes.
// The model's rows count, not the proxy's, so a filter that hides them all does not stop the
// execution.
void BookmarkWindow::enableExecute()
{
  const bool hasRows = model_->rowCount() > 0;
  ui_->buttonExecute->setEnabled(hasRows);
  if (!hasRows)
    model_->setExecute(false);
}

void BookmarkWindow::hideExecuteButton()
{
  ui_->buttonExecute->hide();
}

void BookmarkWindow::setupUnits(UTILS::UnitContext* context, UTILS::UnitRegistry* registry)
{
  if (context == nullptr || registry == nullptr)
    return;
  ui_->unitsButton->show();
  UTILS::UnitSelectionWidget::bindTo(ui_->unitsButton, registry, context);
}

void BookmarkWindow::setEditPaneVisible(bool visible)
{
  editModeSetting_->setValue(visible);
}

void BookmarkWindow::restoreEventType(const QString& name)
{
  // An unknown name, such as one saved when other prototypes were present, leaves the current type
  // as it is, unlike stackIndexOfCategory_, which falls back to the comment page.
  const int index = ui_->eventType->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0)
    ui_->eventType->setCurrentIndex(index);
}

QString BookmarkWindow::eventType() const
{
  return ui_->eventType->currentText();
}

void BookmarkWindow::setScreenTextFactory(ConvertToScreenText* factory)
{
  // The window keeps the pointer without owning it, so the factory must stay alive while it is
  // set. Null hides the button on the comment page and makes createScreenTextEvent_ do nothing.
  screenTextFactory_ = factory;
  if (CommentFrame* comment = findCommentFrame_())
    comment->showMakeScreenTextButton(factory != nullptr);
}

void BookmarkWindow::prepareNewComment()
{
  // The type comes first: changing to the comment page enables the time fields again if the page
  // shown before had locked them.
  ui_->eventType->setCurrentIndex(stackIndexOfCategory_("Comment"));
  setTimeToNow_();
  setEditPaneVisible(true);
  show();
  if (CommentFrame* comment = findCommentFrame_())
    comment->prepareNewComment();
}

void BookmarkWindow::restoreFilters(const QStringList& state)
{
  proxy_->restoreState(state);
}

QStringList BookmarkWindow::saveFilters() const
{
  return proxy_->saveState();
}

void BookmarkWindow::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner)
{
  // Message boxes, the settings dialog and the generate dialog go through the runner; the file
  // choosers and the context menu do not. It is used without a test, so it must not be null.
  dialogRunner_ = std::move(runner);
}

bool BookmarkWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == ui_->eventTree && event->type() == QEvent::KeyPress &&
    static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
  {
    deleteSelections_();
    // Reports the key as handled, so the tree itself does not see it.
    return true;
  }
  return kelQt::DockWidget::eventFilter(watched, event);
}

void BookmarkWindow::addBookmarkNow()
{
  // The time is set before the add, since the new event takes its time from the editor's field.
  setTimeToNow_();
  addBookmark_();
}

void BookmarkWindow::closeFilterWindow()
{
  // Deleting null is harmless, so this may be called with no filter window open. The pointer is
  // then cleared because showFilterWindow_ creates a new window only when it is null.
  delete filterWindow_;
  filterWindow_ = nullptr;
}

void BookmarkWindow::setTimeFormat(kelCore::TimeFormat format)
{
  ui_->eventTime->setTimeFormat(format);
  // One of the editor pages may hold a second time field, found by its object name. It must follow
  // the format, precision and zone of the event time, and renaming it in its form would quietly
  // end that. Without such a page only the main field changes.
  if (auto* jumpTo = ui_->customFrame->findChild<kelQt::TimeWidget*>("jumpToTime"))
    jumpTo->setTimeFormat(format);
}

void BookmarkWindow::setTimePrecision(unsigned int digits)
{
  ui_->eventTime->setPrecision(digits);
  if (auto* jumpTo = ui_->customFrame->findChild<kelQt::TimeWidget*>("jumpToTime"))
    jumpTo->setPrecision(digits);
}

void BookmarkWindow::setTimeZone(kelCore::TimeZone zone)
{
  ui_->eventTime->setTimeZone(zone);
  if (auto* jumpTo = ui_->customFrame->findChild<kelQt::TimeWidget*>("jumpToTime"))
    jumpTo->setTimeZone(zone);
}

void BookmarkWindow::dragEnterEvent(QDragEnterEvent* event)
{
  if (UTILS::QtUtils::dragAndDropCanAccept(event, DROP_SUFFIXES, Qt::CaseInsensitive))
    event->acceptProposedAction();
  kelQt::DockWidget::dragEnterEvent(event);
}

void BookmarkWindow::dropEvent(QDropEvent* event)
{
  if (UTILS::QtUtils::dragAndDropCanAccept(event, DROP_SUFFIXES, Qt::CaseInsensitive))
  {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
      files.append(url.toLocalFile());
    load_(files);
    // The drop is accepted even when a file did not open, since load_ has already told the user
    // about it.
    event->accept();
  }
  else
    event->ignore();
  kelQt::DockWidget::dropEvent(event);
}

void BookmarkWindow::createScreenTextEvent_(const QString& text)
{
  if (screenTextFactory_ == nullptr)
    return;
  guarded("while creating screen text event", [&] {
    BMEvent* event = screenTextFactory_->convert(text.toStdString());
    event->setTimeStamp(ui_->eventTime->timeStamp());
    // The call takes over the event whatever the outcome, so the pointer must not be used
    // afterwards. That is why the editor is filled from the selection and not from this event.
    if (addAndSelectBookmark_(event) != 0)
      return;
    // The list may hold an equal event in its place: the selected bookmark is the one held.
    if (const BMEvent* held = firstSelectedBookmark_())
      showInEditor_(*held);
  });
}

void BookmarkWindow::prepareFileDialog_()
{
  kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, LAST_FILE_SETTING_VALUE, false);
  // The default folder is missing where the program's demonstration files are not installed; a dialog
  // given it would start in the working folder with the folder's last name as the file name.
  const QString remembered = kelQt::FileDialog::getRegistryDir(LAST_FILE_SETTING_NAME);
  // The default is expanded and given native separators before the comparison. Only that folder,
  // when missing, is replaced by the home folder; a folder chosen by the user that has since gone
  // differs from it and stays remembered.
  if (remembered == QDir::toNativeSeparators(QString::fromStdString(kelCore::expandEnv(
                      LAST_FILE_SETTING_VALUE.toStdString()))) &&
      !QFileInfo(remembered).isDir())
    kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, QDir::homePath(), true);
}

void BookmarkWindow::open_()
{
  prepareFileDialog_();
  const QStringList files = kelQt::FileDialog::loadFiles(this, tr("ORVANE 10: Open Bookmarks"),
    LAST_FILE_SETTING_NAME, QString::fromStdString(kelCore::ORVANE_BOOKMARK_FILE_PATTERNS));
  if (!files.isEmpty())
    load_(files);
}

void BookmarkWindow::save_()
{
  prepareFileDialog_();
  const QString file = kelQt::FileDialog::saveFile(this, tr("ORVANE 10: Save Bookmarks"), LAST_FILE_SETTING_NAME,
    QString::fromStdString(kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS));
  // An empty name means that the dialog was cancelled.
  if (file.isEmpty())
    return;
  // The writers name the smaller of this year and the earliest bookmark's in the file, so that a file saved
  // from a scenario names the scenario's year.
  const int referenceYear = dataStore_ != nullptr ? dataStore_->referenceYear() : FILE_REFERENCE_YEAR;
  const UTILS::FileFailureBox failure;
  // Starts as failure, so that an exception inside the guarded step also leads to the failure box.
  int result = 1;
  guarded("while saving bookmark", [&] { result = model_->saveToFile(file, referenceYear); });
  if (result != 0)
    failure.show(*dialogRunner_, this, tr("Bookmarks Not Saved"), tr("%1 was not saved:").arg(file));
}

void BookmarkWindow::load_(const QStringList& files)
{
  // Silences the editor pages during the read, so that changes they report neither mark the editor
  // as modified nor refresh a preview.
  const QSignalBlocker blocker(frameSignals_.get());
  // The guard surrounds the whole loop. Of three files, a second one that returns an error gets
  // its box and the third is still read; if the second raises an exception, the third is not.
  guarded("while loading bookmark file", [&] {
    for (const QString& file : files)
    {
      const UTILS::FileFailureBox failure;
      if (model_->loadFromFile(prototypes_, file, FILE_REFERENCE_YEAR, true) != 0)
        failure.show(*dialogRunner_, this, tr("Bookmarks Not Opened"), unopenedText_(file));
    }
  });
}

QString BookmarkWindow::unopenedText_(const QString& file)
{
  const QString format = BookmarkItemModel::formatOfFile(file);
  // The two texts mirror how the model picks a format: "notes" is judged by its contents,
  // "notes.log" by its suffix, and the user is told which of the two happened.
  return QFileInfo(file).suffix().isEmpty()
    ? tr("%1 has no suffix, was read as %2, the format its contents look like, and did not open:").arg(file, format)
    : tr("%1 was read as %2, the format its suffix names, and did not open:").arg(file, format);
}

// Follows the tree's current row. An invalid index, as when no row is current, hides the modified
// mark but leaves the editor's contents as they are.
void BookmarkWindow::selectPrototypeGui_(const QModelIndex& index)
{
  clearModified_();
  const BMEvent* bookmark = model_->itemAtIndex(proxy_->mapToSource(index));
  if (bookmark != nullptr)
    showInEditor_(*bookmark);
}

// Fills the editor from a stored event without treating that as an edit: the provider is blocked,
// so the modified mark stays hidden and no preview refresh starts.
void BookmarkWindow::showInEditor_(const BMEvent& event)
{
  const QSignalBlocker blocker(frameSignals_.get());
  ui_->eventTime->setTimeStamp(event.timeStamp());
  const std::string category = event.userCategoryString();
  // A category that no page carries gives page 0. A page other than 0 got its name from a
  // prototype, so the lookup in the type test below is made only for such names. A comment with
  // the category "Pause", say, would find the pause page, fail the type test and return to page 0.
  int page = stackIndexOfCategory_(utf8(category));
  // A comment whose free-text category names another type is shown on the comment page.
  if (page != 0 && typeid(*prototypes_->getProtoByName(category)) != typeid(event))
    page = 0;
  // The type box itself is not blocked: if the index changes, setNewEventType_ switches the page
  // and enables the time fields before the page is filled.
  ui_->eventType->setCurrentIndex(page);
  event.populateFrame(ui_->customFrame->widget(page));
}

void BookmarkWindow::listDoubleClicked_(const QModelIndex& index)
{
  // In live mode the double click is ignored and the clock is left alone.
  if (clock_.isLiveMode())
    return;
  if (const BMEvent* bookmark = model_->itemAtIndex(proxy_->mapToSource(index)))
    clock_.setTime(bookmark->timeStamp());
}

void BookmarkWindow::deleteSelections_()
{
  guarded("while deleting bookmark selections", [&] {
    // The events are collected before the first removal, because each removal changes the rows and
    // the selection. The set makes sure that no event is deleted twice.
    const std::vector<BMEvent*> selected = selectedBookmarks_();
    const std::set<BMEvent*> bookmarks(selected.begin(), selected.end());
    for (BMEvent* bookmark : bookmarks)
      model_->removeAndDeleteEvent(bookmark);
  });
}

void BookmarkWindow::setTimeToNow_()
{
  ui_->eventTime->setTimeStamp(clock_.currentTime());
}

// Builds a new event from the current page, or returns null if the page does not hold valid input.
// The prototype is cloned and never changed itself, and the caller owns the result.
BMEvent* BookmarkWindow::eventFromEditor_() const
{
  QWidget* page = ui_->customFrame->currentWidget();
  const BMEvent* prototype = currentPrototypeSelection_();
  if (page == nullptr || prototype == nullptr || !prototype->isGuiValid(page))
    return nullptr;
  std::unique_ptr<BMEvent> event(prototype->clone());
  event->setTimeStamp(ui_->eventTime->timeStamp());
  event->updateFromFrame(page);
  return event.release();
}

void BookmarkWindow::addBookmark_()
{
  guarded("while adding a bookmark", [&] {
    QWidget* page = ui_->customFrame->currentWidget();
    const BMEvent* prototype = currentPrototypeSelection_();
    // Tested before the modified mark is cleared, so invalid input keeps its mark.
    // eventFromEditor_ makes the same test again and therefore does not return null below.
    if (page == nullptr || prototype == nullptr || !prototype->isGuiValid(page))
      return;
    clearModified_();
    addAndSelectBookmark_(eventFromEditor_());
  });
}

// Takes ownership of the event in every case and returns 0 once it has been added and the
// selection set, else 1. A refusal is explained to the user here, so callers need no message of
// their own.
int BookmarkWindow::addAndSelectBookmark_(BMEvent* event)
{
  std::unique_ptr<BMEvent> owned(event);
  // Starts as true, so that an exception in the test does not block the add; the add itself then
  // decides.
  bool canAdd = true;
  guarded("while testing if bookmark can be added.", [&] { canAdd = model_->canAddBookmark(event); });
  if (!canAdd)
  {
    owned.reset();
    QMessageBox box(QMessageBox::Critical, tr("Bookmark Add Error"),
      tr("Unable to add a bookmark at this time.  You may be attempting to add a duplicate bookmark, or adding a "
         "bookmark that cannot be added at the same time as another bookmark (such as a pause and stop command at "
         "the same time).\n\nPlease adjust the time or other values and try again."),
      QMessageBox::Ok, this);
    dialogRunner_->run(box);
    return 1;
  }
  int result = 1;
  guarded("while adding and selecting bookmark", [&] {
    // Ownership passes to the list with the release. The list may keep an equal event instead, so
    // the work goes on with the returned index. If the category filter hides the row, the mapped
    // index is invalid and no row gets selected, but the result is still 0.
    const QModelIndex index = proxy_->mapFromSource(model_->addBookmark(owned.release()));
    const auto flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    ui_->eventTree->selectionModel()->select(index, flags);
    ui_->eventTree->selectionModel()->setCurrentIndex(index, flags);
    ui_->eventTree->scrollTo(index);
    // Called directly as well, because the tree reports a new current row only when it differs
    // from the last one; the editor thus shows the stored event even when its row was already
    // current.
    selectPrototypeGui_(index);
    result = 0;
  });
  return result;
}

void BookmarkWindow::replaceBookmark_()
{
  guarded("while replacing bookmark", [&] {
    // Read from the editor before anything is removed. Removing the old row moves the selection,
    // which may fill the editor with another event, and invalid input must leave the list
    // untouched.
    std::unique_ptr<BMEvent> replacement(eventFromEditor_());
    if (!replacement)
      return;
    // The old bookmark goes first, so that an equal replacement or one at its
    // time is accepted; its copy comes back when the replacement is refused.
    BMEvent* old = firstSelectedBookmark_();
    // A clone is needed because the removal deletes the original. With nothing selected there is
    // no copy, the removal gets null and does nothing, and the call amounts to a plain add.
    std::unique_ptr<BMEvent> previous(old != nullptr ? old->clone() : nullptr);
    model_->removeAndDeleteEvent(old);
    if (addAndSelectBookmark_(replacement.release()) == 0)
      previewBookmarkEvent_();
    else if (previous)
      addAndSelectBookmark_(previous.release());
  });
}

// Works out the state of the buttons from the rows, the execution, the selection and the validity
// of the current page. It runs after a change to any of these, so a new condition belongs here and
// not in the slots.
void BookmarkWindow::updateEnableStates_()
{
  guarded("while updating bookmark enabled states", [&] {
    const bool rows = model_->rowCount() > 0;
    const bool executing = model_->isExecuting();
    const bool selected = rows && ui_->eventTree->selectionModel()->hasSelection();
    QWidget* page = ui_->customFrame->currentWidget();
    const BMEvent* prototype = currentPrototypeSelection_();
    const bool valid = prototype != nullptr && page != nullptr && prototype->isGuiValid(page);
    enableExecute();
    ui_->buttonSave->setEnabled(rows);
    ui_->buttonRemoveAll->setEnabled(rows && !executing);
    ui_->buttonFilter->setEnabled(rows);
    ui_->buttonRemove->setEnabled(rows && selected && !executing);
    ui_->buttonAdd->setEnabled(valid);
    ui_->buttonReplace->setEnabled(rows && selected && !executing && valid);
    // Unchecking the button emits its toggle, which ends a running preview when the execution
    // starts.
    if (executing)
      ui_->previewButton->setChecked(false);
    ui_->previewButton->setEnabled(!executing);
    // Must come last: it reads the states of Add and Replace set above and can only take them
    // away. With three rows selected and a valid page, both are enabled above and disabled here.
    updateSelectionEnabledStates_();
  });
}

void BookmarkWindow::setModified_()
{
  ui_->modifiedLabel->show();
}

void BookmarkWindow::clearModified_()
{
  ui_->modifiedLabel->hide();
}

// Narrows the buttons by the number of selected rows and never enables Add or Replace again; only
// updateEnableStates_ does that. With one row or none, a disabled Add leaves Replace as it was.
// Two or more rows disable both and lock the editor, since it shows a single event.
void BookmarkWindow::updateSelectionEnabledStates_()
{
  const int selected = ui_->eventTree->selectionModel()->selectedRows().size();
  if (!ui_->buttonAdd->isEnabled() || selected > 1)
  {
    ui_->buttonAdd->setEnabled(false);
    ui_->buttonReplace->setEnabled(ui_->buttonReplace->isEnabled() && selected < 2);
  }
  ui_->scrollArea->setEnabled(selected < 2);
}

void BookmarkWindow::generateFromFiles_()
{
  const QSignalBlocker blocker(frameSignals_.get());
  QDialog dialog(this);
  prepareDialog(dialog);
  Ui_GenFromFiles form;
  form.setupUi(&dialog);
  connectOkCancel(*form.buttonBox, dialog);
  dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
  const auto metaData = [](bool defaultValue, const QString& toolTip) {
    return booleanSetting(defaultValue, toolTip, kelQt::Settings::ADVANCED);
  };
  // These settings live on the stack and are declared after the dialog they are given, so they are
  // destroyed before it.
  kelQt::BoundBooleanSetting images(
    &dialog, settings_, AUTOGEN_IMAGES, metaData(true, tr("Generate bookmarks for image files")));
  kelQt::BoundBooleanSetting video(
    &dialog, settings_, AUTOGEN_VIDEO, metaData(true, tr("Generate bookmarks for video files")));
  kelQt::BoundBooleanSetting audio(
    &dialog, settings_, AUTOGEN_AUDIO, metaData(true, tr("Generate bookmarks for audio files")));
  kelQt::BoundBooleanSetting useFilename(&dialog, settings_, AUTOGEN_USE_FILENAME,
    metaData(true, tr("Use the file name for comment when generating bookmarks from media.")));
  useFilename.bindTo(form.useFilenameForText, true);
  bool hasImages = false;
  bool hasVideo = false;
  bool hasAudio = false;
  mediaProvider_->getBookmarkMediaTypes(hasImages, hasVideo, hasAudio);
  // A media type the provider does not offer is paired with null: its box is disabled and left
  // unbound, so the stored choice for that type is kept.
  const std::pair<QCheckBox*, kelQt::BoundBooleanSetting*> types[] = {
    {form.imageFiles, hasImages ? &images : nullptr}, {form.videoFiles, hasVideo ? &video : nullptr},
    {form.audioFiles, hasAudio ? &audio : nullptr}};
  for (const auto& [box, setting] : types)
  {
    box->setEnabled(setting != nullptr);
    if (setting != nullptr)
      setting->bindTo(box, true);
  }
  if (!dialogRunner_->run(dialog))
    return;
  // The bookmarks go straight into the list. The model follows the list's signals, so the rows
  // appear without a call from here.
  mediaProvider_->addMediaBookmarks(
    model_->bookmarks(), images.value(), video.value(), audio.value(), useFilename.value());
}

void BookmarkWindow::showConfiguration_()
{
  QDialog dialog(this);
  prepareDialog(dialog);
  Ui_BookmarkSettings form;
  form.setupUi(&dialog);
  connectOkCancel(*form.buttonBox, dialog);
  // The colours are edited only while the custom scheme is applied.
  for (kelQt::ColorWidget* color : {form.backgroundColor, form.textColor, form.selectionBackgroundColor})
    connect(form.useCustomColors, &QCheckBox::toggled, color, &QWidget::setEnabled);
  dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
  form.autoDisplayCheckBox->setChecked(autoDisplaySetting_->value());
  // Set after the connections above, so that checking the box enables the colour fields when
  // custom colours are in use.
  form.useCustomColors->setChecked(useCustomColorsSetting_->value());
  form.leadItems->setValue(leadItemsSetting_->value());
  form.textColor->setColor(textColorSetting_->value());
  form.backgroundColor->setColor(backgroundColorSetting_->value());
  form.selectionBackgroundColor->setColor(selectionColorSetting_->value());
  if (!dialogRunner_->run(dialog))
    return;
  // The form was filled with copies, so nothing is stored until OK and Cancel leaves the settings
  // alone. The tree needs no repaint call: changes of the colour settings reach
  // updateTreeListColors_ by signal.
  autoDisplaySetting_->setValue(form.autoDisplayCheckBox->isChecked());
  useCustomColorsSetting_->setValue(form.useCustomColors->isChecked());
  leadItemsSetting_->setValue(form.leadItems->value());
  textColorSetting_->setValue(form.textColor->color());
  backgroundColorSetting_->setValue(form.backgroundColor->color());
  selectionColorSetting_->setValue(form.selectionBackgroundColor->color());
}

void BookmarkWindow::updateTreeListColors_()
{
  if (!settings_.value(USE_CUSTOM_COLORS).toBool())
  {
    ui_->eventTree->setStyleSheet(QString());
    return;
  }
  // The three colours are put in by one call, in the order the style sheet text numbers them.
  ui_->eventTree->setStyleSheet(COLORED_TREEVIEW_STYLESHEET.arg(colorToString_(textColorSetting_->value()),
    colorToString_(backgroundColorSetting_->value()), colorToString_(selectionColorSetting_->value())));
}

QString BookmarkWindow::colorToString_(const QColor& color) const
{
  // The four parts are written as numbers from 0 to 255: the default selection colour gives
  // "rgba(51,153,255,255)", because a QColor made from three parts is opaque.
  return QString("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

void BookmarkWindow::showFilterWindow_()
{
  // Built on first use and deleted when it is closed, so each opening after a close binds a new
  // window to the list and the proxy.
  if (filterWindow_ == nullptr)
  {
    filterWindow_ = new CategoryFilterWindow(this);
    filterWindow_->bindTo(model_->bookmarks(), proxy_);
    connect(filterWindow_, &CategoryFilterWindow::closedGui, this, &BookmarkWindow::closeFilterWindow);
  }
  filterWindow_->show();
}

// Scrolls the tree so that the current bookmarks and the chosen number of rows after them are in
// view. It acts only during execution and while the table is sorted by time, since in another
// order the rows below are not the next to come.
void BookmarkWindow::makeItemsVisible_(const QModelIndexList& idxList)
{
  if (!model_->isExecuting() || ui_->eventTree->header()->sortIndicatorSection() != 0)
    return;
  int lastCurrent = -1;
  for (const QModelIndex& index : idxList)
  {
    const QModelIndex row = proxy_->mapFromSource(index);
    // A bookmark hidden by the filter has no proxy row and is passed over.
    if (row.isValid())
      lastCurrent = std::max(lastCurrent, row.row());
  }
  // With the last current row at 5 and 3 lead items, 20 rows give row 8 and 7 rows give the last
  // one, 6. With no current row the count starts from -1, so 3 lead items give row 2. An empty
  // table gives 0, for which there is no valid index, and nothing scrolls.
  const int target = std::max(0, std::min(lastCurrent + leadItemsSetting_->value(), proxy_->rowCount() - 1));
  const QModelIndex at = proxy_->index(target, 0);
  // Placing the last lead row at the bottom edge leaves the room above it for the current rows.
  if (at.isValid())
    ui_->eventTree->scrollTo(at, QAbstractItemView::PositionAtBottom);
}

void BookmarkWindow::makeCurrentItemsVisible_()
{
  QModelIndexList current;
  // A click on the header names no bookmarks, so the current ones are asked from the model.
  model_->getCurrentItems(current);
  makeItemsVisible_(current);
}

void BookmarkWindow::clearPreviewBookmarkEvent_()
{
  // With no preview running the button must stay as it is: previewBookmarkEvent_ calls this first,
  // right after the user has checked the button, and unchecking it here would stop the preview
  // before it begins.
  if (previewEvents_.empty() && !previewCopy_)
    return;
  // Calls into events that the list owns, so it must run while they still exist; after a reset of
  // the model forgetBorrowedPreview_ takes its place.
  for (BMEvent* event : previewEvents_)
  {
    if (event->canPreview())
      event->preview(false);
  }
  if (previewCopy_ && previewCopy_->canPreview())
    previewCopy_->preview(false);
  // Both stores are emptied before the button is unchecked, because the toggle runs
  // previewBookmarkEvent_ and, through it, this method again. The inner call then finds nothing
  // and returns.
  previewCopy_.reset();
  previewEvents_.clear();
  ui_->previewButton->setChecked(false);
}

void BookmarkWindow::forgetBorrowedPreview_()
{
  if (previewEvents_.empty())
    return;
  // The pointers refer to deleted events here, so not even their preview may be switched off; they
  // are just dropped, and before the toggle of the button can lead back to them.
  previewEvents_.clear();
  ui_->previewButton->setChecked(false);
}

// Shows either the selected stored events, when there are at least two, or a private copy filled
// from the editor. The two are never held together, since both are cleared first.
void BookmarkWindow::previewBookmarkEvent_()
{
  // Ending a running preview also unchecks the button, so the test below then returns: a new
  // selection turns the preview off and does not move it along. If the last selection had nothing
  // to show, the button is still checked and the new one is tried.
  clearPreviewBookmarkEvent_();
  if (!ui_->previewButton->isChecked() || model_->isExecuting())
    return;
  const std::vector<BMEvent*> selected = selectedBookmarks_();
  if (ui_->eventTree->selectionModel()->selectedRows().size() >= 2)
  {
    for (BMEvent* bookmark : selected)
    {
      if (bookmark->canPreview())
        bookmark->preview(true);
      previewEvents_.push_back(bookmark);
    }
    return;
  }
  const BMEvent* prototype = currentPrototypeSelection_();
  QWidget* page = ui_->customFrame->currentWidget();
  if (prototype == nullptr || !prototype->canPreview() || page == nullptr)
    return;
  // Working on a clone of the prototype lets unsaved edits be previewed without touching the
  // stored bookmark.
  previewCopy_.reset(prototype->clone());
  previewCopy_->updateFromFrame(page);
  previewCopy_->preview(prototype->isGuiValid(page));
  refreshPreview_();
}

void BookmarkWindow::removeAll_()
{
  QMessageBox box(QMessageBox::Question, tr("Remove All"), tr("Removing all bookmarks cannot be undone.  Are you sure?"),
    QMessageBox::Yes | QMessageBox::No, this);
  dialogRunner_->run(box);
  // Anything but the Yes button, closing the box included, keeps the bookmarks.
  if (box.clickedButton() != box.button(QMessageBox::Yes))
    return;
  // The preview ends before the removal, while the events it may have borrowed are still alive.
  clearPreviewBookmarkEvent_();
  model_->removeAll();
}

// Brings the preview of the editor's copy up to date after an edit. It does nothing for a
// multi-selection, whose events do not come from the page.
void BookmarkWindow::refreshPreview_()
{
  QWidget* page = ui_->customFrame->currentWidget();
  if (!previewCopy_ || page == nullptr)
    return;
  previewCopy_->updateFromFrame(page);
  // The old preview is switched off before the new one is shown. Input that is not yet valid
  // leaves it off, until an edit makes the page valid again.
  previewCopy_->preview(false);
  previewCopy_->preview(previewCopy_->isGuiValid(page));
}

void BookmarkWindow::setNewEventType_(int eventTypeIndex)
{
  // The page shown before may have locked the time through overrideEventTime_, so each change of
  // type starts with the time free.
  ui_->eventTime->setEnabled(true);
  ui_->eventTimeSlider->setEnabled(true);
  ui_->nowButton->setEnabled(true);
  // The size policy moves from the old page to the new one, keeping the rule set in buildPages_
  // that just the visible page claims room.
  if (QWidget* current = ui_->customFrame->currentWidget())
    current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  ui_->customFrame->setCurrentIndex(eventTypeIndex);
  if (QWidget* current = ui_->customFrame->currentWidget())
    current->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  // Runs after the switch, because the validity test reads the page now current.
  updateEnableStates_();
  clearModified_();
}

// Lets a page dictate the event time, with the time controls locked meanwhile. When the override
// ends, the controls are freed, the given time is ignored and the last one stays in the field.
void BookmarkWindow::overrideEventTime_(bool overrideTime, kelCore::TimeStamp newTime)
{
  ui_->eventTime->setEnabled(!overrideTime);
  ui_->eventTimeSlider->setEnabled(!overrideTime);
  ui_->nowButton->setEnabled(!overrideTime);
  if (overrideTime)
    ui_->eventTime->setTimeStamp(newTime);
}

void BookmarkWindow::makeAndDisplayContextMenu_(const QPoint& pos)
{
  if (!ui_->eventTree->selectionModel()->hasSelection())
    return;
  QMenu menu(ui_->eventTree);
  menu.addActions(ui_->eventTree->actions());
  const std::vector<BMEvent*> bookmarks = selectedBookmarks_();
  // Receivers can add their own entries for these bookmarks. They must be connected directly: the
  // menu lives on the stack and opens right after the signal.
  if (!bookmarks.empty())
    emit bookmarksContextMenuAboutToShow(bookmarks, menu);
  // A scroll area reports the menu position in the coordinates of its viewport, not of the tree,
  // whose header would shift the menu.
  menu.exec(ui_->eventTree->viewport()->mapToGlobal(pos));
}

// Relies on the comment page being page 0 and on its "ui" property holding the frame. If there is
// no page, no property or another type of object, the result is null, which the callers test for.
CommentFrame* BookmarkWindow::findCommentFrame_() const
{
  QWidget* page = ui_->customFrame->widget(0);
  if (page == nullptr)
    return nullptr;
  return qobject_cast<CommentFrame*>(page->property("ui").value<QObject*>());
}

int BookmarkWindow::stackIndexOfCategory_(const QString& name) const
{
  const int index = ui_->eventType->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // Categories can be free text that no page is named after; these belong to the comment page.
  return index < 0 ? 0 : index;
}

BMEvent* BookmarkWindow::currentPrototypeSelection_() const
{
  // The result is the store's own prototype, not a new event: clone it before setting values, and
  // do not delete it.
  return prototypes_->getProtoByName(ui_->eventType->currentText().toStdString());
}

BMEvent* BookmarkWindow::firstSelectedBookmark_() const
{
  const QModelIndexList rows = ui_->eventTree->selectionModel()->selectedRows(0);
  return rows.isEmpty() ? nullptr : model_->itemAtIndex(proxy_->mapToSource(rows.first()));
}

// Returns the selected events in the order the selection gives them. The list owns them, so the
// pointers hold only until an event is removed; use them at once and do not keep them past a
// change of the list.
std::vector<BMEvent*> BookmarkWindow::selectedBookmarks_() const
{
  std::vector<BMEvent*> bookmarks;
  for (const QModelIndex& row : ui_->eventTree->selectionModel()->selectedRows(0))
  {
    if (BMEvent* bookmark = model_->itemAtIndex(proxy_->mapToSource(row)))
      bookmarks.push_back(bookmark);
  }
  return bookmarks;
}

}
}
