/*
 * Gives a dock window its own title bar, whose buttons and context menu share one set of actions.
 * Each constructor ends in init_, which builds the parts; setWidget later takes up stored state
 * and settles whether the window is docked or floats. From then on, changes of floating, geometry
 * or features lead to updateTitleBar_, which works out the visible actions afresh, while focus
 * changes only swap colours. The window's own wish, dockable_, is kept apart from the global
 * setting that disables all docking. While a blank title bar is installed, colouring stops.
 */
#include "qttoolkit/widgets/DockWidget.h"

#include <array>
#include <map>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/widgets/SearchLineEdit.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"

namespace kelQt {

namespace {

const QString DOCKABLE_SETTING = "DockWidgetDockable";
const Settings::MetaData DOCKABLE_METADATA = Settings::MetaData::makeBoolean(true,
  QObject::tr("Toggles whether the window can be docked into the main window or not"), Settings::PRIVATE);
const QString DOCK_WIDGET_GEOMETRY = "DockWidgetGeometry";
const QString DOCK_BORDER_THICKNESS = "Windows/Undocked Border Thickness";
const Settings::MetaData DOCK_BORDER_METADATA = Settings::MetaData::makeInteger(3,
  QObject::tr("Set border thickness of dock widgets, in pixels"), Settings::ADVANCED, 1, 10);

const QString PLAIN_SETTINGS_PATH = "Private/%1/%2/";
// The trailing blank is part of the sheet as it has always been written.
const QString TITLE_BAR_STYLE =
  "#titleBar {background: rgb(%1,%2,%3); border: 1px solid rgb(%7,%8,%9);} #titleBarTitle {color: rgb(%4,%5,%6);} ";
const QString BORDER_STYLE = "QDockWidget { border: %1px solid; }";
const QSize BUTTON_ICON_SIZE(8, 8);
/// Darkening factor of the title bar's border: half the highlight's value.
const int BORDER_DARKNESS = 200;
// Leaves out DockSearchHint, in step with init_, which starts without a search field.
const DockWidget::ExtraFeatures DEFAULT_EXTRA_FEATURES = DockWidget::DockMaximizeAndRestoreHint |
  DockWidget::DockUndockAndRedockHint | DockWidget::DockWidgetCloseOnEscapeKey;

/// Replaces the previous bound setting of the key by a new one, child of the window, that the
/// window follows through `follow`, and has the window follow its current value once.
template <class Bound, class Value>
Bound* rebind(Bound* previous, DockWidget* window, Settings& settings, const QString& key,
  const Settings::MetaData& metaData, void (DockWidget::*follow)(Value))
{
  delete previous;
  Bound* setting = new Bound(window, settings, key, metaData);
  QObject::connect(setting, &Bound::valueChanged, window, follow);
  (window->*follow)(setting->value());
  return setting;
}

/// The geometry key's record, built where it is read and written.
Settings::MetaData geometryMetaData()
{
  return Settings::MetaData(Settings::SIZE, QVariant(), QString(), Settings::PRIVATE, QVariant(), QVariant(), 2, QVariant());
}

/// The title-bar style sheet for the highlight and text colours of one palette group.
QString titleBarStyleSheet(const QColor& highlight, const QColor& text)
{
  const QColor border = highlight.darker(BORDER_DARKNESS);
  // Each arg fills the lowest marker left, so values go in by marker number, not by place in the
  // sheet: the text colour takes %4 to %6 although the border's %7 to %9 stand before them.
  return TITLE_BAR_STYLE.arg(highlight.red())
    .arg(highlight.green())
    .arg(highlight.blue())
    .arg(text.red())
    .arg(text.green())
    .arg(text.blue())
    .arg(border.red())
    .arg(border.green())
    .arg(border.blue());
}

}

/// The custom title bar: a double-click on a floating window maximises or restores it.
class DockWidget::DoubleClickFrame : public QFrame
{
public:
  explicit DoubleClickFrame(DockWidget* dockWidget) : QFrame(dockWidget), dockWidget_(dockWidget) {}

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override
  {
    // Docked, the frame leaves the event unhandled and it passes on to QDockWidget, whose own
    // double-click behaviour then applies. Floating, it is accepted below, so QDockWidget does not
    // dock the window as well.
    if (!dockWidget_->isFloating())
    {
      QFrame::mouseDoubleClickEvent(event);
      return;
    }
    if (dockWidget_->isMaximized_())
      dockWidget_->restore_();
    else
      dockWidget_->maximize_();
    event->accept();
  }

private:
  DockWidget* dockWidget_;
};

/// The title bar's icon: a double-click closes the window.
class DockWidget::DoubleClickIcon : public QLabel
{
public:
  explicit DoubleClickIcon(DockWidget* dockWidget) : QLabel(), dockWidget_(dockWidget) {}

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override
  {
    dockWidget_->closeWindow_();
    event->accept();
  }

private:
  DockWidget* dockWidget_;
};

/// Copies of an icon in single colours, kept per colour: the colour fills the icon's shape.
class DockWidget::MonochromeIcon : public QObject
{
public:
  MonochromeIcon(const QIcon& icon, QObject* parent) : QObject(parent), icon_(icon), size_(BUTTON_ICON_SIZE) {}

  /// The icon's shape in the colour.
  QIcon icon(const QColor& color)
  {
    // updateTitleBar_ asks for these icons at every move and resize, so each colour is painted
    // once and then taken from the map. The key includes alpha.
    const auto cached = cache_.find(color.rgba());
    if (cached != cache_.end())
      return cached->second;
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(image.rect(), color);
    // Keeps the colour only where the icon is opaque.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    icon_.paint(&painter, image.rect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter.end();
    const QIcon tinted(QPixmap::fromImage(image));
    cache_[color.rgba()] = tinted;
    return tinted;
  }

private:
  QIcon icon_;
  QSize size_;
  std::map<QRgb, QIcon> cache_;
};

// Leaves the object name empty and settingsGroup_ null. Without a name, setWidget does not look up
// a stored dockable state. A parent that is not a QMainWindow gives a null mainWindow_, here and
// in the other constructors that cast.
DockWidget::DockWidget(QWidget* parent, Qt::WindowFlags flags)
  : QDockWidget(parent, flags),
    globalSettings_(nullptr),
    mainWindow_(qobject_cast<QMainWindow*>(parent))
{
  init_();
}

DockWidget::DockWidget(const QString& name, QWidget* parent, Qt::WindowFlags flags)
  : QDockWidget(name, parent, flags),
    globalSettings_(nullptr),
    mainWindow_(qobject_cast<QMainWindow*>(parent))
{
  setObjectName(name);
  init_();
}

DockWidget::DockWidget(const QString& name, Settings* settings, QMainWindow* mainWindow, Qt::WindowFlags flags)
  : QDockWidget(name, mainWindow, flags),
    settingsGroup_(settings ? std::make_shared<SettingsGroup>(settings, name) : nullptr),
    globalSettings_(settings),
    mainWindow_(mainWindow)
{
  setObjectName(name);
  init_();
}

DockWidget::DockWidget(const QString& name, Settings* settings, QWidget* parent, Qt::WindowFlags flags)
  : QDockWidget(name, parent, flags),
    settingsGroup_(settings ? std::make_shared<SettingsGroup>(settings, name) : nullptr),
    globalSettings_(settings),
    mainWindow_(qobject_cast<QMainWindow*>(parent))
{
  setObjectName(name);
  init_();
}

DockWidget::~DockWidget()
{
  // Deleting the children below moves the focus; this window must not hear of it any more.
  disconnect(qApp, &QApplication::focusChanged, this, &DockWidget::changeTitleColorsFromFocusChange_);
  delete emptyTitleBar_;
  delete titleBar_;
  settingsGroup_.reset();
}

void DockWidget::init_()
{
  ResourceInitializer::initialize();
  // These members get their values before anything is connected or updated, because
  // updateTitleBar_ and the colouring read them without further checks.
  titleTextSize_ = QApplication::font().pointSize();
  hasFocus_ = false;
  dockable_ = true;
  searchLineEdit_ = nullptr;
  titleBarWidgetCount_ = 0;
  extraFeatures_ = DEFAULT_EXTRA_FEATURES;
  disableAllDockingSetting_ = nullptr;
  borderThicknessSetting_ = nullptr;

  createStylesheets_();
  connect(this, &QDockWidget::dockLocationChanged, this, &DockWidget::fixTabIcon_);
  connect(this, &QDockWidget::topLevelChanged, this, &DockWidget::fixTabIcon_);
  connect(this, &QDockWidget::topLevelChanged, this, &DockWidget::verifyDockState_);
  setAllowedAreas(Qt::AllDockWidgetAreas);

  dockableAction_ = new QAction(tr("Dockable"), this);
  dockableAction_->setToolTip(formatTooltip(tr("Dockable"), tr("Window may be docked to main window")));
  dockableAction_->setCheckable(true);
  // Checked before the connection is made: a toggled signal at this point would run setDockable,
  // and through it updateTitleBar_, before the other actions and the buttons exist.
  dockableAction_->setChecked(dockable_);
  connect(dockableAction_, &QAction::toggled, this, &DockWidget::setDockable);

  // One row per button: where the action is stored, its texts, icon and slot. QT_TR_NOOP only
  // marks the texts for translation; tr translates them in the loop.
  const struct
  {
    QAction** action;
    const char* title;
    const char* description;
    const char* icon;
    void (DockWidget::*slot)();
  } buttonActions[] = {
    {&maximizeAction_, QT_TR_NOOP("Maximize"), QT_TR_NOOP("Expand window to maximum size"), ":/kelQt/images/Maximize.png",
      &DockWidget::maximize_},
    {&restoreAction_, QT_TR_NOOP("Restore"), QT_TR_NOOP("Restore window to original size"), ":/kelQt/images/Restore.png",
      &DockWidget::restore_},
    {&dockAction_, QT_TR_NOOP("Dock"), QT_TR_NOOP("Dock the window to the main window"), ":/kelQt/images/Dock.png",
      &DockWidget::dock_},
    {&undockAction_, QT_TR_NOOP("Undock"), QT_TR_NOOP("Undock the window from the main window"),
      ":/kelQt/images/Undock.png", &DockWidget::undock_},
    {&closeAction_, QT_TR_NOOP("Close"), QT_TR_NOOP("Close the window"), ":/kelQt/images/Close.png",
      &DockWidget::closeWindow_},
  };
  for (const auto& entry : buttonActions)
  {
    QAction* action = new QAction(QIcon(entry.icon), tr(entry.title), this);
    action->setToolTip(formatTooltip(tr(entry.title), tr(entry.description)));
    connect(action, &QAction::triggered, this, entry.slot);
    *entry.action = action;
  }
  closeAction_->setShortcuts(QKeySequence::Close);

  maximizeIcon_ = new MonochromeIcon(maximizeAction_->icon(), this);
  restoreIcon_ = new MonochromeIcon(restoreAction_->icon(), this);
  dockIcon_ = new MonochromeIcon(dockAction_->icon(), this);
  undockIcon_ = new MonochromeIcon(undockAction_->icon(), this);
  closeIcon_ = new MonochromeIcon(closeAction_->icon(), this);

  // The order counts. The buttons take their actions from above, and updateTitleBar_ further down
  // tints them with the monochrome icons and compares the installed title bar with emptyTitleBar_,
  // so all of these must exist by then.
  createTitleBar_();
  emptyTitleBar_ = new QWidget(this);
  QHBoxLayout* emptyLayout = new QHBoxLayout(emptyTitleBar_);
  emptyLayout->setContentsMargins(0, 0, 0, 0);
  emptyTitleBar_->setMinimumSize(1, 1);
  emptyTitleBar_->hide();
  setTitleBarWidget(titleBar_);

  connect(this, &QDockWidget::topLevelChanged, this, &DockWidget::updateTitleBar_);
  updateTitleBar_();

  // The menu lists the actions added below. An action that updateTitleBar_ hides vanishes from the
  // menu too.
  titleBar_->setContextMenuPolicy(Qt::ActionsContextMenu);
  QAction* separator = new QAction(this);
  separator->setSeparator(true);
  QAction* closeSeparator = new QAction(this);
  closeSeparator->setSeparator(true);
  titleBar_->addActions(
    {dockableAction_, separator, maximizeAction_, restoreAction_, dockAction_, undockAction_, closeSeparator, closeAction_});

  connect(this, &QDockWidget::featuresChanged, this, &DockWidget::updateTitleBar_);
  connect(qApp, &QApplication::focusChanged, this, &DockWidget::changeTitleColorsFromFocusChange_);
  connect(this, &QWidget::windowTitleChanged, this, &DockWidget::updateTitleBarText_);
  connect(this, &QWidget::windowIconChanged, this, &DockWidget::updateTitleBarIcon_);
  updateTitleBarColors_(false);
}

void DockWidget::createStylesheets_()
{
  const QPalette colors = palette();
  unfocusedTextColor_ = colors.color(QPalette::Inactive, QPalette::HighlightedText);
  unfocusedStyleSheet_ = titleBarStyleSheet(colors.color(QPalette::Inactive, QPalette::Highlight), unfocusedTextColor_);
  focusedTextColor_ = colors.color(QPalette::Active, QPalette::HighlightedText);
  focusedStyleSheet_ = titleBarStyleSheet(colors.color(QPalette::Active, QPalette::Highlight), focusedTextColor_);
}

QWidget* DockWidget::createTitleBar_()
{
  titleBar_ = new DoubleClickFrame(this);
  titleBar_->setObjectName("titleBar");
  titleBar_->setFrameShape(QFrame::StyledPanel);
  titleLayout_ = new QHBoxLayout(titleBar_);
  titleLayout_->setContentsMargins(5, 0, 0, 0);
  titleLayout_->setSpacing(1);

  iconLabel_ = new DoubleClickIcon(this);
  iconLabel_->setObjectName("titleBarIcon");
  iconLabel_->setPixmap(windowIcon().pixmap(16, 16, QIcon::Normal, QIcon::Off));
  iconLabel_->setScaledContents(true);
  iconLabel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  titleLayout_->addWidget(iconLabel_);

  titleLabel_ = new QLabel(windowTitle());
  titleLabel_->setObjectName("titleBarTitle");
  titleLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  titleLabel_->setContentsMargins(4, 0, 0, 0);
  titleLayout_->addWidget(titleLabel_);

  restoreButton_ = newToolButton_(restoreAction_);
  maximizeButton_ = newToolButton_(maximizeAction_);
  dockButton_ = newToolButton_(dockAction_);
  undockButton_ = newToolButton_(undockAction_);
  closeButton_ = newToolButton_(closeAction_);
  for (QToolButton* button : {restoreButton_, maximizeButton_, dockButton_, undockButton_, closeButton_})
    titleLayout_->addWidget(button);
  return titleBar_;
}

QToolButton* DockWidget::newToolButton_(QAction* action) const
{
  // Made without a parent; createTitleBar_ adds it to the layout, which hands it to the title bar.
  QToolButton* button = new QToolButton;
  button->setFocusPolicy(Qt::NoFocus);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  button->setIconSize(BUTTON_ICON_SIZE);
  return button;
}

// Restores in steps that build on each other: the stored dockable state first, then the content,
// whose icon becomes the window's, and last the placement. loadSettings_ passes widget() on, so
// the content must be installed before it. A null widget removes the content and skips the rest.
void DockWidget::setWidget(QWidget* widget)
{
  if (!objectName().isEmpty())
  {
    const QString key = path_() + DOCKABLE_SETTING;
    const bool dockable = settingsGroup_ ? settingsGroup_->value(key, DOCKABLE_METADATA, nullptr).toBool()
                                         : QSettings().value(key, true).toBool();
    setDockable(dockable);
  }
  QDockWidget::setWidget(widget);
  if (!widget)
    return;
  setWindowIcon(widget->windowIcon());
  normalGeometry_ = geometry();
  if (settingsGroup_)
    loadSettings_();
  else
    restoreFloating_(QByteArray());
  // Put off to the next turn of the event loop, so that steps the caller takes right after this
  // one, such as tabbing the window with another, are done first.
  if (!isFloating())
    QTimer::singleShot(0, this, &DockWidget::fixTabIcon_);
}

void DockWidget::show()
{
  QWidget::show();
  if (!extraFeatures_.testFlag(DockNoTitleStylingHint) && !emptyTitleBarInstalled_())
    setFocus(Qt::OtherFocusReason);
}

void DockWidget::setVisible(bool visible)
{
  QDockWidget::setVisible(visible);
  // QWidget::show ends up here too, since setVisible is virtual, so show() also brings the window
  // to the front.
  if (visible)
    raise();
}

bool DockWidget::isDockable() const
{
  return !allDockingDisabled() && dockable_;
}

bool DockWidget::allDockingDisabled() const
{
  // The pointer is null until applyGlobalSettings_ has bound the setting; up to then docking
  // counts as allowed.
  return disableAllDockingSetting_ && disableAllDockingSetting_->value();
}

QAction* DockWidget::isDockableAction() const
{
  return dockableAction_;
}

bool DockWidget::searchEnabled() const
{
  return searchLineEdit_ != nullptr;
}

SearchLineEdit* DockWidget::searchLineEdit() const
{
  return searchLineEdit_;
}

// Returns 0 on success and 1 when the title bar has no box layout. The index counts only widgets
// added through this method, not the icon, title, search field or buttons.
int DockWidget::insertTitleBarWidget(int index, QWidget* widget)
{
  QBoxLayout* layout = titleBar_ ? qobject_cast<QBoxLayout*>(titleBar_->layout()) : nullptr;
  if (!layout)
    return 1;
  // After the icon and the title, and after the search field when there is one.
  const int itemsBefore = layout->count();
  // With a search field, index 1 becomes 1 + 2 + 1 = 4: the icon is at 0, the title at 1, the
  // search field at 2 and the first added widget at 3.
  layout->insertWidget(index + 2 + (searchLineEdit_ ? 1 : 0), widget);
  // Counts what the layout gained, so a widget that was already in it and only moves does not
  // count twice.
  titleBarWidgetCount_ += layout->count() - itemsBefore;
  return 0;
}

int DockWidget::addTitleBarWidget(QWidget* widget)
{
  return insertTitleBarWidget(titleBarWidgetCount_, widget);
}

int DockWidget::titleBarWidgetCount() const
{
  return titleBarWidgetCount_;
}

DockWidget::ExtraFeatures DockWidget::extraFeatures() const
{
  return extraFeatures_;
}

bool DockWidget::escapeClosesWidget() const
{
  return extraFeatures_.testFlag(DockWidgetCloseOnEscapeKey);
}

void DockWidget::setMainWindow(QMainWindow* mainWindow)
{
  if (mainWindow == mainWindow_)
    return;
  mainWindow_ = mainWindow;
  updateTitleBar_();
}

void DockWidget::undock()
{
  undock_();
}

// While all docking is disabled the argument is not stored, the window floats and the action shows
// unchecked, but dockable_ keeps the wish. For example, with dockable_ true, disabling all docking
// unchecks the action, whose signal returns here with false and leaves dockable_ true. Once
// docking is allowed again, passing dockable_ back in checks the action, and isDockableChanged is
// not emitted because the wish never changed.
void DockWidget::setDockable(bool dockable)
{
  bool changed = false;
  bool effective = false;
  if (allDockingDisabled())
  {
    // Taking away the allowed areas does not undock a window by itself, so it is floated
    // explicitly, here and in the undockable case below.
    if (!isFloating())
      setFloating(true);
    setAllowedAreas(Qt::NoDockWidgetArea);
  }
  else
  {
    changed = (dockable != dockable_);
    dockable_ = dockable;
    effective = dockable_;
    if (dockable_)
      setAllowedAreas(Qt::AllDockWidgetAreas);
    else
    {
      if (!isFloating())
        setFloating(true);
      setAllowedAreas(Qt::NoDockWidgetArea);
    }
  }
  updateTitleBar_();
  // Its toggled signal comes back here with the same value, which changes nothing more.
  if (dockableAction_->isChecked() != effective)
    dockableAction_->setChecked(effective);
  if (changed)
    emit isDockableChanged(dockable_);
}

void DockWidget::setSearchEnabled(bool enable)
{
  if (enable == searchEnabled())
    return;
  if (enable)
  {
    // The flag and the pointer change together: setExtraFeatures decides by the flag,
    // searchEnabled by the pointer.
    extraFeatures_ |= DockSearchHint;
    searchLineEdit_ = new SearchLineEdit(this);
    searchLineEdit_->setObjectName("DockWidgetSearch");
    searchLineEdit_->setToolTip(tr("Search"));
    searchLineEdit_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    searchLineEdit_->setFixedHeight(restoreButton_->height() + 3);
    searchLineEdit_->setAutoFillBackground(true);
    // Position 2 is right behind the title; insertTitleBarWidget counts on it when it moves its
    // widgets one place on.
    titleLayout_->insertWidget(2, searchLineEdit_);
  }
  else
  {
    extraFeatures_ &= ~ExtraFeatures(DockSearchHint);
    delete searchLineEdit_;
    searchLineEdit_ = nullptr;
  }
}

void DockWidget::setTitleBarVisible(bool show)
{
  if (show)
  {
    if (titleBarWidget() != titleBar_)
      setTitleBarWidget(titleBar_);
  }
  else
  {
    if (titleBarWidget() != emptyTitleBar_)
      setTitleBarWidget(emptyTitleBar_);
    emptyTitleBar_->hide();
  }
  // Equality means the bar is in the wrong state: hidden although wanted, or not hidden although
  // unwanted.
  if (titleBar_->isHidden() == show)
    titleBar_->setVisible(show);
  // Focus changes were not followed while the blank title bar was installed, and installing the
  // real one again may already show it: the colours are brought up to date in every case.
  refocusTitleBar_();
}

void DockWidget::setEscapeClosesWidget(bool escapeCloses)
{
  extraFeatures_.setFlag(DockWidgetCloseOnEscapeKey, escapeCloses);
}

void DockWidget::setExtraFeatures(ExtraFeatures features)
{
  if (features == extraFeatures_)
    return;
  // setSearchEnabled edits extraFeatures_ itself, so it runs before the whole set is stored, while
  // the old search flag is still there to compare with.
  const bool searchWanted = features.testFlag(DockSearchHint);
  if (searchWanted != extraFeatures_.testFlag(DockSearchHint))
    setSearchEnabled(searchWanted);
  const bool wasUnstyled = extraFeatures_.testFlag(DockNoTitleStylingHint);
  extraFeatures_ = features;
  const bool unstyled = extraFeatures_.testFlag(DockNoTitleStylingHint);
  if (wasUnstyled && !unstyled)
    refocusTitleBar_();
  else if (!wasUnstyled && unstyled)
  {
    // updateTitleBarColors_ does nothing once the title is unstyled, so the old sheet and the
    // tinted icons have to be taken off here.
    titleBar_->setStyleSheet(QString());
    for (QToolButton* button : {restoreButton_, maximizeButton_, dockButton_, undockButton_, closeButton_})
      button->setIcon(button->defaultAction()->icon());
  }
  updateTitleBar_();
}

void DockWidget::setTitleBarTextSize(int pointSize)
{
  if (pointSize == titleTextSize_)
    return;
  titleTextSize_ = pointSize;
  QFont font = titleLabel_->font();
  font.setPointSize(pointSize);
  titleLabel_->setFont(font);
  updateTitleBarIcon_();
}

void DockWidget::setGlobalSettings(Settings* globalSettings)
{
  if (globalSettings == globalSettings_)
    return;
  globalSettings_ = globalSettings;
  applyGlobalSettings_();
}

void DockWidget::dock_()
{
  if (!isFloating() || !dockable_ || allDockingDisabled())
    return;
  setFloating(false);
  // A window that was never placed in a dock area is still a window of its own.
  if (isWindow() && mainWindow_)
    mainWindow_->addDockWidget(Qt::RightDockWidgetArea, this);
  updateTitleBar_();
}

void DockWidget::maximize_()
{
  if (!features().testFlag(DockWidgetFloatable))
    return;
  if (!isFloating())
  {
    // Counts only if the window already fills the screen once it floats: the check below then ends
    // the method and restore_ goes back to this geometry. Otherwise the floating geometry replaces
    // it before the window grows.
    normalGeometry_ = geometry();
    setFloating(true);
  }
  if (isMaximized_())
    return;
  normalGeometry_ = geometry();
  setGeometry(availableGeometry_());
  updateTitleBar_();
}

void DockWidget::restore_()
{
  if (!features().testFlag(DockWidgetFloatable))
    return;
  if (!isFloating())
  {
    normalGeometry_ = geometry();
    setFloating(true);
  }
  setGeometry(normalGeometry_);
  updateTitleBar_();
}

void DockWidget::undock_()
{
  if (isFloating() || !features().testFlag(DockWidgetFloatable))
    return;
  normalGeometry_ = geometry();
  setFloating(true);
  updateTitleBar_();
}

void DockWidget::updateTitleBarText_()
{
  titleLabel_->setText(windowTitle());
}

void DockWidget::updateTitleBarIcon_()
{
  // Two pixels for each point of title text: a size of 9 gives an icon of 18 by 18.
  iconLabel_->setPixmap(windowIcon().pixmap(2 * titleTextSize_, 2 * titleTextSize_, QIcon::Normal, QIcon::Off));
}

void DockWidget::verifyDockState_(bool floating)
{
  // Sends a window back to floating if it gets docked while no area is allowed. The signal this
  // causes arrives with floating true and ends here.
  if (!floating && allowedAreas() == Qt::NoDockWidgetArea)
    setFloating(true);
}

void DockWidget::keyPressEvent(QKeyEvent* event)
{
  if (!escapeClosesWidget())
  {
    QDockWidget::keyPressEvent(event);
    return;
  }
  // With closing by Escape on, only the bare key closes. Shift+Escape and other keys are ignored,
  // which passes them to the parent widget without QDockWidget's handler.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    close();
  else
    event->ignore();
}

void DockWidget::moveEvent(QMoveEvent* event)
{
  QDockWidget::moveEvent(event);
  // Maximised is judged by geometry alone, so a move or resize can change which actions apply.
  updateTitleBar_();
}

void DockWidget::resizeEvent(QResizeEvent* event)
{
  QDockWidget::resizeEvent(event);
  updateTitleBar_();
}

void DockWidget::closeEvent(QCloseEvent* event)
{
  QDockWidget::closeEvent(event);
  emit closedGui();
}

void DockWidget::showEvent(QShowEvent* event)
{
  // Shown before the window system maps it: a floating window stands on its own, not as the main window's
  // transient, which a window manager may minimize, with the main window, when the floating one is minimized.
  if (isWindow() && windowHandle())
    windowHandle()->setTransientParent(nullptr);
  QDockWidget::showEvent(event);
  // Runs once the event loop is reached again, after the show has been dealt with.
  QTimer::singleShot(0, this, &QWidget::raise);
  if (extraFeatures_.testFlag(DockNoTitleStylingHint) || emptyTitleBarInstalled_())
    return;
  setFocus(Qt::OtherFocusReason);
  activateWindow();
}

void DockWidget::saveSettings_()
{
  if (extraFeatures_.testFlag(DockWidgetIgnoreSettings))
    return;
  const QString geometryKey = path_() + DOCK_WIDGET_GEOMETRY;
  if (!settingsGroup_)
  {
    const QByteArray geometry = saveGeometry();
    saveSettingsOrWarn(QSettings(), [&geometryKey, &geometry](QSettings& stored) {
      stored.setValue(geometryKey, geometry);
      return true;
    });
    return;
  }
  settingsGroup_->saveWidget(widget());
  // The window's own wish: the toggle shows false while all docking is disabled, and storing that would
  // leave the window undockable once docking is allowed again.
  settingsGroup_->setValue(path_() + DOCKABLE_SETTING, dockable_, DOCKABLE_METADATA, nullptr);
  settingsGroup_->setValue(geometryKey, saveGeometry(), geometryMetaData(), nullptr);
}

void DockWidget::loadSettings_()
{
  if (extraFeatures_.testFlag(DockWidgetIgnoreSettings))
    return;
  const QString geometryKey = path_() + DOCK_WIDGET_GEOMETRY;
  QVariant geometry;
  if (settingsGroup_)
  {
    settingsGroup_->loadWidget(widget());
    geometry = settingsGroup_->value(geometryKey, geometryMetaData(), nullptr);
  }
  else
    geometry = QSettings().value(geometryKey);
  // Comes before restoreFloating_, which asks allDockingDisabled whether the window may be docked.
  applyGlobalSettings_();
  normalGeometry_ = this->geometry();
  restoreFloating_(geometry.toByteArray());
}

// The settings prefix, built from the object name, so the name must be set before anything is
// loaded or saved. For a window named "Log" it is WINDOWS_SETTINGS followed by "Log/" with a
// settings group. Without one, "Private/", the window title and a slash come before that, so a new
// title means new keys. Both markers are filled in one pass, so a "%2" inside a title stays as it
// is.
QString DockWidget::path_() const
{
  const QString base = WINDOWS_SETTINGS + objectName();
  if (settingsGroup_)
    return base + "/";
  return PLAIN_SETTINGS_PATH.arg(windowTitle(), base);
}

// Tries placements in order. A main window that remembers this window puts it back, unless
// settings are ignored. Failing that, a window that cannot float is docked on the right, provided
// docking is allowed. What remains floats with the given geometry, and an empty array leaves the
// geometry unchanged. Without a main window, one that cannot float is left as it is.
void DockWidget::restoreFloating_(const QByteArray& geometry)
{
  const bool floatable = features().testFlag(DockWidgetFloatable);
  if (mainWindow_)
  {
    if (!extraFeatures_.testFlag(DockWidgetIgnoreSettings) && mainWindow_->restoreDockWidget(this))
    {
      // Tested first because setWindowFlags hides a window that is showing, so it is called only
      // when there is a flag to remove.
      if (windowFlags().testFlag(Qt::BypassWindowManagerHint))
        setWindowFlags(windowFlags() & ~Qt::BypassWindowManagerHint);
      return;
    }
    if (!allDockingDisabled() && !floatable)
    {
      mainWindow_->addDockWidget(Qt::RightDockWidgetArea, this);
      return;
    }
  }
  else if (!floatable)
    return;
  // A window that its main window cannot place opens floating.
  setFloating(true);
  restoreGeometry(geometry);
}

bool DockWidget::isMaximized_() const
{
  // No window state is involved: maximised means filling the screen's available area exactly. On
  // an area of 1920 by 1040, a window 1919 wide is not maximised, and one the user drags to
  // precisely that area is.
  return geometry() == availableGeometry_();
}

void DockWidget::updateTitleBarColors_(bool hasFocus)
{
  if (extraFeatures_.testFlag(DockNoTitleStylingHint) || emptyTitleBarInstalled_())
    return;
  titleBar_->setStyleSheet(hasFocus ? focusedStyleSheet_ : unfocusedStyleSheet_);
  const QColor color = hasFocus ? focusedTextColor_ : unfocusedTextColor_;
  // The style sheet does not reach into the icons' pictures, so they are tinted to match the title
  // text.
  restoreButton_->setIcon(restoreIcon_->icon(color));
  maximizeButton_->setIcon(maximizeIcon_->icon(color));
  dockButton_->setIcon(dockIcon_->icon(color));
  undockButton_->setIcon(undockIcon_->icon(color));
  closeButton_->setIcon(closeIcon_->icon(color));
}

QTabBar* DockWidget::findTabWithTitle_(const QList<QTabBar*>& tabBars, const QString& title, int& index) const
{
  for (QTabBar* tabBar : tabBars)
  {
    for (int tab = 0; tab < tabBar->count(); ++tab)
    {
      // Qt's tab bars are searched by title alone; the first match wins, and index is written only
      // then.
      if (tabBar->tabText(tab) == title)
      {
        index = tab;
        return tabBar;
      }
    }
  }
  return nullptr;
}

bool DockWidget::isChildWidget_(const QWidget* widget) const
{
  // Climbs from the widget to its top-level parent, so this window itself counts as inside. Null,
  // as when no widget has the focus, gives false.
  for (; widget; widget = widget->parentWidget())
  {
    if (widget == this)
      return true;
  }
  return false;
}

void DockWidget::fixTabIcon_()
{
  if (isFloating() || !mainWindow_)
    return;
  const QList<QDockWidget*> tabified = mainWindow_->tabifiedDockWidgets(this);
  if (tabified.isEmpty())
    return;
  int index = 0;
  QTabBar* tabBar = findTabWithTitle_(mainWindow_->findChildren<QTabBar*>(), windowTitle(), index);
  if (!tabBar)
    return;
  if (widget())
    tabBar->setTabIcon(index, widget()->windowIcon());
  // With exactly one partner, the partner's tab gets its icon here as well, as the two share a tab
  // bar. In larger groups only this window's tab is set.
  const DockWidget* other = (tabified.size() == 1) ? qobject_cast<const DockWidget*>(tabified.first()) : nullptr;
  if (!other)
    return;
  const int otherIndex = (index == 1) ? 0 : 1;
  if (tabBar->tabText(otherIndex) == other->windowTitle() && other->widget())
    tabBar->setTabIcon(otherIndex, other->widget()->windowIcon());
}

// Derives every action's visibility from the current state, so it can be called at any time. With
// the default features and a floatable window, a docked one offers Maximize and Undock, a floating
// one Maximize and Dock, and a floating one that fills the screen Restore and Dock. Restore
// depends on Maximize being hidden, so the two never show together.
void DockWidget::updateTitleBar_()
{
  const bool floating = isFloating();
  const bool floatable = features().testFlag(DockWidgetFloatable);
  const bool maximized = isMaximized_();
  const bool dockingDisabled = allDockingDisabled();
  maximizeAction_->setVisible(floatable && extraFeatures_.testFlag(DockMaximizeHint) && !maximized);
  restoreAction_->setVisible(
    !maximizeAction_->isVisible() && maximized && floating && extraFeatures_.testFlag(DockRestoreHint));
  undockAction_->setVisible(floatable && extraFeatures_.testFlag(DockUndockHint) && !floating);
  dockAction_->setVisible(extraFeatures_.testFlag(DockRedockHint) && !dockingDisabled && floating);
  // Dock stays visible but greyed out for a floating window that is not dockable or has no main
  // window.
  dockAction_->setEnabled(dockable_ && mainWindow_);
  closeAction_->setVisible(features().testFlag(DockWidgetClosable));
  dockableAction_->setVisible(floatable);
  // A tool button does not hide along with its default action, so the buttons are matched by hand.
  for (QToolButton* button : {restoreButton_, maximizeButton_, dockButton_, undockButton_, closeButton_})
    button->setVisible(button->defaultAction()->isVisible());
  updateTitleBarIcon_();
  titleLabel_->setText(windowTitle());
  // Comes last: when an action changes, its tool button takes over the action's own icon again,
  // which would undo the tint.
  updateTitleBarColors_(hasFocus_);
}

void DockWidget::closeWindow_()
{
  // Closes only after the handler that asked for it has returned. The request comes from a button
  // or the icon inside the title bar, which would go with the window if closing deletes it.
  QTimer::singleShot(0, this, &QWidget::close);
}

void DockWidget::applyGlobalSettings_()
{
  if (!globalSettings_)
    return;
  disableAllDockingSetting_ = rebind(disableAllDockingSetting_, this, *globalSettings_, DISABLE_DOCKING_SETTING,
    DISABLE_DOCKING_METADATA, &DockWidget::setGlobalNotDockableFlag_);
  borderThicknessSetting_ = rebind(borderThicknessSetting_, this, *globalSettings_, DOCK_BORDER_THICKNESS,
    DOCK_BORDER_METADATA, &DockWidget::setBorderThickness_);
}

void DockWidget::changeTitleColorsFromFocusChange_(QWidget*, QWidget* newFocus)
{
  if (extraFeatures_.testFlag(DockNoTitleStylingHint) || emptyTitleBarInstalled_())
    return;
  const bool inside = isChildWidget_(newFocus);
  // Focus moving between widgets inside the window changes nothing, so the style sheet is not
  // applied again.
  if (inside == hasFocus_)
    return;
  hasFocus_ = inside;
  updateTitleBarColors_(hasFocus_);
}

void DockWidget::setGlobalNotDockableFlag_(bool disallowDocking)
{
  dockableAction_->setEnabled(!disallowDocking);
  // Passes the window's own wish, not the action's state, which is unchecked while all docking is
  // disabled.
  setDockable(dockable_);
}

void DockWidget::setBorderThickness_(int thickness)
{
  // Replaces the window's whole style sheet; the title bar's colours are in a sheet of its own and
  // stay.
  setStyleSheet(BORDER_STYLE.arg(thickness));
}

bool DockWidget::emptyTitleBarInstalled_() const
{
  return titleBarWidget() == emptyTitleBar_;
}

QRect DockWidget::availableGeometry_() const
{
  const QScreen* holder = screen();
  return holder ? holder->availableGeometry() : QRect();
}

void DockWidget::refocusTitleBar_()
{
  // Reads the focus afresh, since changeTitleColorsFromFocusChange_ leaves hasFocus_ untouched
  // while the title is unstyled or blank.
  hasFocus_ = isChildWidget_(QApplication::focusWidget());
  updateTitleBarColors_(hasFocus_);
}

}
