// The toolkit's headers come first: its application class has a member named like Qt's signals keyword.
#include <fx.h>

#include "pluginserver/qthost/PiGuiHandles.h"
#include "pluginserver/qthost/PiGuiImpl.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include "core/text/RegularFile.h"
#include "pluginapi/PngContentsLength.h"
#include "pluginserver/qthost/ActionManager.h"
#include "pluginserver/qthost/CloseWidget.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/settings/Settings.h"

namespace PIServer
{

namespace
{

/// The entry of the plug-in menu before which an entry of the text goes, null for the end: the plug-ins' entries
/// stand below the menu's first separator, above which the host keeps its own, by their texts, without regard to
/// case, whatever order the plug-ins start in; separators stay in place.
QAction* followingEntry(const QMenu& menu, const QString& text)
{
  // menu.actions() lists the entries in display order, submenus among them through their menu
  // actions, so menus and plain items are sorted together.
  const QList<QAction*> entries = menu.actions();
  const auto firstSeparator =
    std::find_if(entries.begin(), entries.end(), [](const QAction* entry) { return entry->isSeparator(); });
  // Without a separator the whole menu is searched. The comparison is strict, so an equal text
  // goes behind the one already there: below the separator with "Alpha" and "gamma", "Beta" lands
  // before "gamma", while "Gamma" finds nothing greater and goes to the end.
  for (auto entry = firstSeparator == entries.end() ? entries.begin() : firstSeparator; entry != entries.end(); ++entry)
  {
    if (!(*entry)->isSeparator() && QString::compare((*entry)->text(), text, Qt::CaseInsensitive) > 0)
      return *entry;
  }
  return nullptr;
}

/// The picture of the file whose name is exactly the bytes given, read now; an empty icon when the file is
/// missing, is no regular file, holds more bytes than icon contents handed in memory may, or holds no picture.
/// The name goes to the system as it is: a name that is no text in the locale's encoding (Latin-1 bytes on a
/// UTF-8 system) still names its file.
QIcon iconOfFile(const std::string& filename)
{
  std::string contents;
  std::string error;
  QPixmap pixmap;
  if (!kelCore::readRegularFile(filename, PIGUI::PNG_CONTENTS_LIMIT, contents, error) || contents.empty() ||
      !pixmap.loadFromData(reinterpret_cast<const uchar*>(contents.data()), static_cast<uint>(contents.size())))
    return QIcon();
  return QIcon(pixmap);
}

}

void* PiGuiImpl::getOpaqueMenuPane(PluginClientData*)
{
  return pluginServer_ ? pluginServer_->qtPluginMenu() : nullptr;
}

void* PiGuiImpl::getOpaqueToolBar(PluginClientData*)
{
  return pluginServer_ ? pluginServer_->qtToolBar() : nullptr;
}

// A null parent means the shared plug-in menu, where the new menu is sorted in by title; inside a
// given parent it is appended in call order.
void* PiGuiImpl::addMenu(PluginClientData* plugin, void* parent, const std::string& title)
{
  if (!pluginServer_)
    return nullptr;
  auto* parentMenu = parent ? as<QMenu>(parent) : pluginServer_->qtPluginMenu();
  if (!parentMenu)
    return nullptr;
  auto* menu = new QMenu(QString::fromStdString(title));
  if (parent)
    parentMenu->addMenu(menu);
  else
    parentMenu->insertMenu(followingEntry(*parentMenu, menu->title()), menu);
  // The menu has no Qt parent, and neither addMenu() nor insertMenu() takes ownership, so it is
  // recorded for the plug-in at every level, unlike the items of addMenuItem().
  if (plugin)
    plugin->qtObjects().insert(menu);
  watch_(menu);
  return menu;
}

void* PiGuiImpl::addMenuSeparator(PluginClientData*, void* parent)
{
  if (!pluginServer_)
    return nullptr;
  auto* menu = parent ? as<QMenu>(parent) : pluginServer_->qtPluginMenu();
  if (!menu)
    return nullptr;
  // The separator is appended, never sorted. In a plug-in menu that had none, it becomes the first
  // separator, and followingEntry() from then on searches only below it.
  auto* separator = new QAction(menu);
  separator->setSeparator(true);
  menu->addAction(separator);
  watch_(separator);
  return separator;
}

void* PiGuiImpl::addMenuItem(PluginClientData* plugin, void* parent, const std::string& text,
                             FunctorTwoParams__* callback)
{
  if (!pluginServer_)
    return nullptr;
  auto* menu = parent ? as<QMenu>(parent) : pluginServer_->qtPluginMenu();
  if (!menu)
    return nullptr;
  // The first part is the label and the third the tip; the second is not used here. With fewer
  // than three parts no tip is set.
  const QStringList texts = getTextsFromString_(text);
  auto* action = new QAction(texts[0], menu);
  // With this context a shortcut given to the action fires only while the action's parent widget,
  // the menu, has the focus, not across the whole window.
  action->setShortcutContext(Qt::WidgetShortcut);
  watch_(action);
  connectControl_(plugin, action, &QAction::triggered, callback);
  if (texts.size() >= 3)
  {
    action->setStatusTip(texts[2]);
    action->setToolTip(texts[2]);
  }
  if (parent)
    menu->addAction(action);
  else
    menu->insertAction(followingEntry(*menu, action->text()), action);
  if (actionManager_)
    actionManager_->registerAction(action, callback);
  // An item in a given parent is a child of that menu and is deleted with it. An item at the top
  // is a child of the shared plug-in menu, which is not the plug-in's own, so it has to be
  // recorded.
  if (!parent && plugin)
    plugin->qtObjects().insert(action);
  return action;
}

// The icon must be a QIcon handle such as createIcon() returns, since the cast cannot check it.
// The action takes a copy; a null icon leaves the present one in place.
void PiGuiImpl::setMenuIcon(void* handle, void* icon)
{
  auto* action = as<QAction>(handle);
  if (action && icon)
    action->setIcon(*static_cast<QIcon*>(icon));
}

// Unlike in addMenuItem(), the text is not split into parts: the whole of it serves as label, tool
// tip and status tip. The action is not registered with the action manager either.
void* PiGuiImpl::addToolbarButton(PluginClientData* plugin, const std::string& text, void* icon,
                                  FunctorTwoParams__* callback)
{
  if (!pluginServer_ || !pluginServer_->qtToolBar())
    return nullptr;
  QToolBar* toolBar = pluginServer_->qtToolBar();
  const QString whole = QString::fromStdString(text);
  auto* action = new QAction(whole, toolBar);
  action->setToolTip(whole);
  action->setStatusTip(whole);
  if (icon)
    action->setIcon(*static_cast<QIcon*>(icon));
  watch_(action);
  connectControl_(plugin, action, &QAction::triggered, callback);
  toolBar->addAction(action);
  if (plugin)
    plugin->qtObjects().insert(action);
  return action;
}

// The handle returned is the content widget, not the window around it. showDialog() and
// closeWidgetOf() reach the window through parentWidget(), so the content must stay a direct child
// of the CloseWidget.
void* PiGuiImpl::createDialog(PluginClientData* plugin, const std::string& title, void* icon,
                              const PI_VISUAL_OPTIONS* options)
{
  if (!pluginServer_)
    return nullptr;
  // Plug-ins give dialog titles as Latin-1 text, as they give group box titles.
  const QString qTitle = QString::fromLatin1(title.data(), static_cast<int>(title.size()));
  auto* window = new CloseWidget(qTitle, settings_, pluginServer_->qtMainWindow());
  window->hide();
  auto* content = new QWidget(window);
  auto* layout = new QVBoxLayout(content);
  if (options)
  {
    // The layout gets two pixels more than the option asks for: a vertSpacing of 4 gives 6.
    layout->setSpacing(options->vertSpacing + 2);
    layout->setContentsMargins(options->padLeft, options->padTop, options->padRight, options->padBottom);
  }
  content->setWindowTitle(qTitle);
  if (icon)
    content->setWindowIcon(*static_cast<QIcon*>(icon));
  // Recording the window is enough, as the content is its child and is deleted with it.
  if (plugin)
    plugin->qtObjects().insert(window);
  window->setWidget(content);
  // The size is applied only when both measures are positive: 300 by 0 changes neither.
  if (options && options->width > 0 && options->height > 0)
    window->resize(options->width, options->height);
  watch_(window);
  watch_(content);
  return content;
}

void PiGuiImpl::showDialog(void* handle)
{
  auto* content = static_cast<QObject*>(handle);
  QWidget* window = content && content->isWidgetType() ? static_cast<QWidget*>(content)->parentWidget() : nullptr;
  if (!window)
    return;
  // The main window is activated before the dialog is shown; the other way round, it could take
  // the focus from the dialog just opened.
  if (pluginServer_ && pluginServer_->qtMainWindow())
    pluginServer_->qtMainWindow()->activateWindow();
  window->show();
}

// The icon goes to the content widget, as in createDialog(), not to the window around it.
void PiGuiImpl::setDialogIcon(void* handle, void* icon)
{
  auto* object = static_cast<QObject*>(handle);
  if (object && object->isWidgetType() && icon)
    static_cast<QWidget*>(object)->setWindowIcon(*static_cast<QIcon*>(icon));
}

namespace
{

/// The dialog window of a dialog handle; null when the handle is none.
CloseWidget* closeWidgetOf(void* handle)
{
  auto* object = static_cast<QObject*>(handle);
  if (!object || !object->isWidgetType())
    return nullptr;
  return qobject_cast<CloseWidget*>(static_cast<QWidget*>(object)->parentWidget());
}

}

void PiGuiImpl::registerCloseObserver(PluginClientData* plugin, void* handle,
                                      PIGUI::PIDialogBox::CloseObserver* observer, PIGUI::PIDialogBox* dialog)
{
  if (CloseWidget* window = closeWidgetOf(handle))
  {
    window->addObserver(plugin, observer);
    window->setDialog(dialog);
  }
}

// It takes the same content handle as registerCloseObserver(); with a handle that has no dialog
// window, both do nothing.
void PiGuiImpl::unregisterCloseObserver(void* handle, PIGUI::PIDialogBox::CloseObserver* observer)
{
  if (CloseWidget* window = closeWidgetOf(handle))
    window->removeObserver(observer);
}

// The handle is never null: a file that gives no picture still yields an empty icon, which the
// setters accept.
void* PiGuiImpl::createIcon(PluginClientData* plugin, const std::string& filename)
{
  auto* icon = new QIcon(iconOfFile(filename));
  if (plugin)
    plugin->icons().insert(icon);
  return icon;
}

void* PiGuiImpl::createIconByPNGArray(PluginClientData* plugin, const unsigned char* data)
{
  auto* icon = new QIcon;
  // The icon is recorded before any decoding, so it belongs to the plug-in even when the contents
  // turn out to be invalid and it stays empty.
  if (plugin)
    plugin->icons().insert(icon);
  kelQt::runGuarded("createIconByPNGArray(): Invalid PNG", [&] {
    // The caller hands over a bare pointer without a size, so the length has to be found from the
    // PNG contents themselves.
    const size_t length = PIGUI::pngContentsLength(data);
    if (length == 0)
    {
      errorMsg_("createIconByPNGArray(): Invalid PNG file.\n");
      return;
    }
    QPixmap pixmap;
    if (!pixmap.loadFromData(data, static_cast<uint>(length)))
    {
      errorMsg_("createIconByPNGArray(): Unable to create pixmap from PNG contents.\n");
      return;
    }
    *icon = QIcon(pixmap);
  });
  return icon;
}

void* PiGuiImpl::createIconByGIFArray(PluginClientData* plugin, const unsigned char* data)
{
  return createFoxIcon_(plugin, data, true, "createIconByGIFArray");
}

void* PiGuiImpl::createIconByBMPArray(PluginClientData* plugin, const unsigned char* data)
{
  return createFoxIcon_(plugin, data, false, "createIconByBMPArray");
}

// The flag chooses the GIF or the BMP loader; the name only opens the error message. As with PNG
// contents, a failure returns an empty icon, not null.
void* PiGuiImpl::createFoxIcon_(PluginClientData* plugin, const unsigned char* data, bool gif, const char* name)
{
  auto* icon = new QIcon;
  if (plugin)
    plugin->icons().insert(icon);
  FX::FXColor* pixels = nullptr;
  FX::FXint width = 0;
  FX::FXint height = 0;
  bool loaded = false;
  if (data)
  {
    FX::FXMemoryStream stream;
    // open() wants a non-const pointer, but a stream opened for loading only reads from the array.
    stream.open(FX::FXStreamLoad, const_cast<FX::FXuchar*>(data));
    loaded = gif ? FX::fxloadGIF(stream, pixels, width, height) : FX::fxloadBMP(stream, pixels, width, height);
    stream.close();
  }
  if (loaded && pixels && width > 0 && height > 0)
  {
    QImage image(width, height, QImage::Format_ARGB32);
    for (FX::FXint y = 0; y < height; ++y)
    {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (FX::FXint x = 0; x < width; ++x)
      {
        const FX::FXColor c = pixels[y * width + x];
        // FXColor holds red in the lowest byte and QRgb holds blue there, so these two bytes
        // change places while alpha and green stay: 0xFF112233 becomes 0xFF332211.
        line[x] = (c & 0xFF00FF00) | ((c & 0xFF) << 16) | ((c >> 16) & 0xFF);
      }
    }
    // setLabelIcon() asks for this same mode and state when it looks for a size.
    icon->addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
  }
  else
    errorMsg_(std::string(name) + "(): Unable to create pixmap from array contents.\n");
  // The loader allocates the pixels with the toolkit's allocator, so they must be freed by it.
  // This runs after a failure too, as fxfree() accepts a pointer that is still null.
  FX::fxfree(reinterpret_cast<void**>(&pixels));
  return icon;
}

void PiGuiImpl::setButtonIcon(void* handle, void* icon)
{
  auto* button = as<QAbstractButton>(handle);
  if (button && icon)
    button->setIcon(*static_cast<QIcon*>(icon));
}

// A label shows a pixmap, not an icon, so the first size the icon offers is drawn. An empty icon
// offers none and leaves the label as it was.
void PiGuiImpl::setLabelIcon(void* handle, void* icon)
{
  auto* label = as<QLabel>(handle);
  if (!label || !icon)
    return;
  const QIcon& qIcon = *static_cast<QIcon*>(icon);
  const QList<QSize> sizes = qIcon.availableSizes(QIcon::Normal, QIcon::Off);
  if (!sizes.empty())
    label->setPixmap(qIcon.pixmap(sizes.first(), QIcon::Normal, QIcon::Off));
}

void PiGuiImpl::tabWidgetSetIcon(void* handle, int index, void* icon)
{
  auto* tabs = as<QTabWidget>(handle);
  if (tabs && icon)
    tabs->setTabIcon(index, *static_cast<QIcon*>(icon));
}

// The plug-in is not part of the key: two plug-ins that use the same key share one value.
void PiGuiImpl::setRegistryValue(PluginClientData*, const std::string& key, const std::string& value)
{
  if (settings_)
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
}

// Without settings the result is empty, which a caller cannot tell from a value stored as empty
// text.
std::string PiGuiImpl::getRegistryValue(PluginClientData*, const std::string& key)
{
  return settings_ ? settings_->value(QString::fromStdString(key)).toString().toStdString() : std::string();
}

void PiGuiImpl::grabMouse(PluginClientData* plugin)
{
  if (pluginServer_)
    pluginServer_->grabMouse(plugin);
}

void PiGuiImpl::ungrabMouse(PluginClientData* plugin)
{
  if (pluginServer_)
    pluginServer_->ungrabMouse(plugin);
}

// When the server, the main window or the canvas is missing, the outputs keep their old values.
// Points outside the canvas are not clipped, so results can be negative.
void PiGuiImpl::translateCoordsFromMainWindow(int* outX, int* outY, int x, int y)
{
  if (!pluginServer_ || !pluginServer_->qtMainWindow() || !pluginServer_->qtGlCanvas())
    return;
  QWidget* canvas = pluginServer_->qtGlCanvas();
  const QPoint local = canvas->mapFromGlobal(pluginServer_->qtMainWindow()->mapToGlobal(QPoint(x, y)));
  if (outX)
    *outX = local.x();
  // Qt counts y downwards from the top and the result counts upwards from the bottom: on a canvas
  // 600 high, 0 becomes 599 and 599 becomes 0.
  if (outY)
    *outY = (canvas->height() - 1) - local.y();
}

// The shape is cast by number, so its values must agree with those of Qt::CursorShape.
void PiGuiImpl::beginCursorOverride(void* handle, ZADezuri::PICursorShape_t shape)
{
  auto* object = static_cast<QObject*>(handle);
  if (object && object->isWidgetType())
    static_cast<QWidget*>(object)->setCursor(QCursor(static_cast<Qt::CursorShape>(shape)));
}

// Overrides do not nest: a second begin replaces the first cursor, and one end removes it
// altogether.
void PiGuiImpl::endCursorOverride(void* handle)
{
  auto* object = static_cast<QObject*>(handle);
  if (object && object->isWidgetType())
    static_cast<QWidget*>(object)->unsetCursor();
}

}
