#pragma once

#include <QString>

class QColumnView;
class QDialog;
class QObject;
class QSplitter;
class QTableView;
class QTreeView;
class QWidget;

namespace kelQt {

class Settings;

/**
 * Stores the visible layout of a widget tree in the settings and puts it
 * back: splitter positions, column widths of tree and table views, and the
 * position and size of dialogs. Every object is named by the chain of object
 * names from the given widget down ("NA" for an unnamed one) below
 * WINDOWS_SETTINGS, so the same tree finds its values at the next start.
 * Unnamed splitters, views and dialogs keep nothing, but their descendants
 * are walked. Widgets inside tab pages are reached twice, through the tab
 * widget and through its page stack, and so are kept under two paths.
 * Keeps no state of its own. GUI thread only.
 */
class WidgetSettings
{
public:
  /// Saves the state of the widget and everything below it; does nothing for null.
  static void saveWidget(Settings& settings, QWidget* widget);
  /// Restores what saveWidget saved for the widget and everything below it; does nothing for null.
  /// Missing keys, and stored geometry that does not convert, leave that part unchanged.
  static void loadWidget(Settings& settings, QWidget* widget);

private:
  /// Saves the object under the path (its parent's path with the trailing "/"), then its tab pages and children.
  static void saveWindowGeometry_(Settings& settings, const QString& path, const QObject* object);
  /// Restores the object under the path, then its tab pages and children.
  static void loadWindowGeometry_(Settings& settings, const QString& path, QObject* object);

  /// Offers the widget to the save workers in turn; true when one of them took it.
  static bool saveKnownWidget_(Settings& settings, const QString& path, const QObject* object);
  /// Offers the widget to the load workers in turn; true when one of them took it.
  static bool loadKnownWidget_(Settings& settings, const QString& path, QObject* object);

  // Workers for one kind of widget at its full path: 1 when the widget is not of that kind (null), else 0.
  static int saveQSplitter_(Settings& settings, const QString& path, const QSplitter* splitter);
  static int loadQSplitter_(Settings& settings, const QString& path, QSplitter* splitter);
  static int saveQTreeView_(Settings& settings, const QString& path, const QTreeView* view);
  static int loadQTreeView_(Settings& settings, const QString& path, QTreeView* view);
  static int saveQColumnView_(Settings& settings, const QString& path, const QColumnView* view);
  static int loadQColumnView_(Settings& settings, const QString& path, QColumnView* view);
  static int saveQTableView_(Settings& settings, const QString& path, const QTableView* view);
  static int loadQTableView_(Settings& settings, const QString& path, QTableView* view);
  static int saveQDialog_(Settings& settings, const QString& path, const QDialog* dialog);
  static int loadQDialog_(Settings& settings, const QString& path, QDialog* dialog);
};

}
