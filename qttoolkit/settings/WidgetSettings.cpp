#include <QColumnView>
#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/WidgetSettings.h"

namespace kelQt {

namespace {

/// Path segment of an object without a name.
const QString NO_NAME = "NA";
const QString POSITION = "/Position";
const QString SIZE = "/Size";
// The splitter state is a byte array although its key is declared as an integer; readers use only the value.
const Settings::MetaData SPLITTER_METADATA =
  Settings::MetaData::makeInteger(QVariant(), QString(), Settings::PRIVATE, 1, QVariant());
const Settings::MetaData COLUMN_WIDTHS_METADATA =
  Settings::MetaData::makeInteger(QVariant(), QString(), Settings::PRIVATE, 0, QVariant());

/// The object's segment of a path.
QString segment(const QObject* object)
{
  return object->objectName().isEmpty() ? NO_NAME : object->objectName();
}

/**
 * Visits the object at the path (its parent's path with the trailing "/"): a widget is offered to the
 * workers; a tab widget that no worker took has its pages visited; then every child is visited. The
 * pages are reached a second time as children of the tab widget's page stack.
 */
template <class Object>
void walk(Settings& settings, const QString& path, Object* object,
  bool (*takeWidget)(Settings&, const QString&, Object*))
{
  const QString objectPath = path + segment(object);
  if (object->isWidgetType() && !takeWidget(settings, objectPath, object))
  {
    const QTabWidget* tabs = qobject_cast<const QTabWidget*>(object);
    for (int index = 0; tabs != nullptr && index < tabs->count(); ++index)
      walk<Object>(settings, objectPath + "/", tabs->widget(index), takeWidget);
  }
  const QObjectList children = object->children();
  for (QObject* child : children)
    walk<Object>(settings, objectPath + "/", child, takeWidget);
}

const QHeaderView* columnHeader(const QTreeView* view)
{
  return view->header();
}

const QHeaderView* columnHeader(const QTableView* view)
{
  return view->horizontalHeader();
}

/// Saves the widths of all columns but a stretched last one.
template <class View>
int saveColumnWidths(Settings& settings, const QString& path, const View* view)
{
  if (view == nullptr)
    return 1;
  if (view->objectName().isEmpty() || view->model() == nullptr)
    return 0;
  int columns = view->model()->columnCount(QModelIndex());
  const QHeaderView* header = columnHeader(view);
  if (header != nullptr && header->stretchLastSection())
    --columns;
  if (columns < 1)
    return 0;
  QList<QVariant> widths;
  for (int column = 0; column < columns; ++column)
    widths.append(view->columnWidth(column));
  settings.setValue(path + COLUMN_WIDTHS, widths, COLUMN_WIDTHS_METADATA, Settings::ObserverPtr());
  return 0;
}

/// Restores the stored widths of the columns the model has; an entry that is no number is skipped.
template <class View>
int loadColumnWidths(Settings& settings, const QString& path, View* view)
{
  if (view == nullptr)
    return 1;
  if (view->objectName().isEmpty() || view->model() == nullptr)
    return 0;
  const int columns = view->model()->columnCount(QModelIndex());
  const QString key = path + COLUMN_WIDTHS;
  if (!settings.contains(key))
    return 0;
  const QList<QVariant> widths = settings.value(key).toList();
  for (int column = 0; column < columns && column < widths.size(); ++column)
  {
    bool isNumber = false;
    const int width = widths[column].toInt(&isNumber);
    if (isNumber)
      view->setColumnWidth(column, width);
  }
  return 0;
}

/// The stored value converted to the type; false (and the value left alone) when it does not convert.
template <class T>
bool convertedValue(const QVariant& stored, T& value)
{
  QVariant converted = stored;
  if (!converted.canConvert<T>() || !converted.convert(qMetaTypeId<T>()))
    return false;
  value = converted.value<T>();
  return true;
}

}

void WidgetSettings::saveWidget(Settings& settings, QWidget* widget)
{
  if (widget != nullptr)
    saveWindowGeometry_(settings, WINDOWS_SETTINGS, widget);
}

void WidgetSettings::loadWidget(Settings& settings, QWidget* widget)
{
  if (widget != nullptr)
    loadWindowGeometry_(settings, WINDOWS_SETTINGS, widget);
}

void WidgetSettings::saveWindowGeometry_(Settings& settings, const QString& path, const QObject* object)
{
  walk<const QObject>(settings, path, object, &WidgetSettings::saveKnownWidget_);
}

void WidgetSettings::loadWindowGeometry_(Settings& settings, const QString& path, QObject* object)
{
  walk<QObject>(settings, path, object, &WidgetSettings::loadKnownWidget_);
}

bool WidgetSettings::saveKnownWidget_(Settings& settings, const QString& path, const QObject* object)
{
  return saveQSplitter_(settings, path, qobject_cast<const QSplitter*>(object)) == 0 ||
    saveQTreeView_(settings, path, qobject_cast<const QTreeView*>(object)) == 0 ||
    saveQColumnView_(settings, path, qobject_cast<const QColumnView*>(object)) == 0 ||
    saveQTableView_(settings, path, qobject_cast<const QTableView*>(object)) == 0 ||
    saveQDialog_(settings, path, qobject_cast<const QDialog*>(object)) == 0;
}

bool WidgetSettings::loadKnownWidget_(Settings& settings, const QString& path, QObject* object)
{
  return loadQSplitter_(settings, path, qobject_cast<QSplitter*>(object)) == 0 ||
    loadQTreeView_(settings, path, qobject_cast<QTreeView*>(object)) == 0 ||
    loadQColumnView_(settings, path, qobject_cast<QColumnView*>(object)) == 0 ||
    loadQTableView_(settings, path, qobject_cast<QTableView*>(object)) == 0 ||
    loadQDialog_(settings, path, qobject_cast<QDialog*>(object)) == 0;
}

int WidgetSettings::saveQSplitter_(Settings& settings, const QString& path, const QSplitter* splitter)
{
  if (splitter == nullptr)
    return 1;
  if (!splitter->objectName().isEmpty())
    settings.setValue(path + SPLITTER_DATA, splitter->saveState(), SPLITTER_METADATA, Settings::ObserverPtr());
  return 0;
}

int WidgetSettings::loadQSplitter_(Settings& settings, const QString& path, QSplitter* splitter)
{
  if (splitter == nullptr)
    return 1;
  const QString key = path + SPLITTER_DATA;
  // State that the splitter refuses leaves it unchanged.
  if (!splitter->objectName().isEmpty() && settings.contains(key))
    splitter->restoreState(settings.value(key).toByteArray());
  return 0;
}

int WidgetSettings::saveQTreeView_(Settings& settings, const QString& path, const QTreeView* view)
{
  return saveColumnWidths(settings, path, view);
}

int WidgetSettings::loadQTreeView_(Settings& settings, const QString& path, QTreeView* view)
{
  return loadColumnWidths(settings, path, view);
}

int WidgetSettings::saveQColumnView_(Settings&, const QString&, const QColumnView* view)
{
  return view == nullptr ? 1 : 0;
}

int WidgetSettings::loadQColumnView_(Settings&, const QString&, QColumnView* view)
{
  return view == nullptr ? 1 : 0;
}

int WidgetSettings::saveQTableView_(Settings& settings, const QString& path, const QTableView* view)
{
  return saveColumnWidths(settings, path, view);
}

int WidgetSettings::loadQTableView_(Settings& settings, const QString& path, QTableView* view)
{
  return loadColumnWidths(settings, path, view);
}

int WidgetSettings::saveQDialog_(Settings& settings, const QString& path, const QDialog* dialog)
{
  if (dialog == nullptr)
    return 1;
  if (dialog->objectName().isEmpty())
    return 0;
  settings.setValue(path + POSITION, dialog->pos(),
    Settings::MetaData::makePoint(dialog->pos(), QString(), Settings::PRIVATE), Settings::ObserverPtr());
  settings.setValue(path + SIZE, dialog->size(),
    Settings::MetaData::makeSize(dialog->size(), QString(), Settings::PRIVATE), Settings::ObserverPtr());
  return 0;
}

int WidgetSettings::loadQDialog_(Settings& settings, const QString& path, QDialog* dialog)
{
  if (dialog == nullptr)
    return 1;
  if (dialog->objectName().isEmpty())
    return 0;
  // Stored geometry that does not convert is skipped, so a dialog never jumps to (0, 0) or takes an invalid size.
  QPoint position;
  if (settings.contains(path + POSITION) && convertedValue(settings.value(path + POSITION), position))
    dialog->move(position);
  QSize size;
  if (settings.contains(path + SIZE) && convertedValue(settings.value(path + SIZE), size) && size.isValid())
    dialog->resize(size);
  QMainWindow* mainWindow = qobject_cast<QMainWindow*>(dialog->parent());
  if (mainWindow != nullptr)
    mainWindow->updateGeometry();
  return 0;
}

}
