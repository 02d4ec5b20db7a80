#pragma once

#include <memory>
#include <vector>
#include <QList>
#include <QStringList>
#include <QUrl>

class QDropEvent;

namespace PIServer
{

class MultiUrlDropHandler;
class PluginServerQt;

/**
 * Passes the files dropped on the main window, or handed over by an
 * extension, through its drop handlers in order; each opens the files it
 * recognises and leaves the rest to the next. Only what is there in the
 * local file system is taken: a file that cannot be read, or what is no
 * regular file, is left out with its reason on the error stream, and files
 * no handler opens are left out silently. The files that go to the open
 * delegates are told of as File > Open tells of its files, each by its own
 * outcome, a file that did not load among them. GUI thread only.
 */
class PluginDragAndDrop
{
public:
  PluginDragAndDrop();
  virtual ~PluginDragAndDrop();
  PluginDragAndDrop(const PluginDragAndDrop&) = delete;
  PluginDragAndDrop& operator=(const PluginDragAndDrop&) = delete;

  /// Adds the handler, which it then owns, at the end.
  void append(MultiUrlDropHandler* handler);
  /// The main program's handlers over the server.
  void addOrvaneHandlers(PluginServerQt* server);
  /// The plotting program's handlers over the server.
  void addLintraHandlers(PluginServerQt* server);

  /// Whether the drop holds only local files and a handler takes some, or one of them is no regular file (a
  /// folder, a FIFO, a device, a name at which no file stands), which the drop then refuses with its reason.
  bool canAccept(const QDropEvent& event) const;
  /// Opens the dropped files; 0, and the event accepted, when one was opened or the open delegates' load of some was
  /// told; 1 for a drop of anything but local files.
  int processDrop(QDropEvent& event, QStringList& recentFiles);
  /// Opens the files; 0 as for a drop, 1 for none or an empty list.
  int processFiles(const QStringList& paths, QStringList& recentFiles);

private:
  int processUrls_(QList<QUrl> urls, QStringList& recentFiles, Qt::KeyboardModifiers modifiers);
  /// Whether the drop holds URLs and every one names a place in the local file system, where a file may stand or not.
  bool hasOnlyLocalFiles_(const QDropEvent& event) const;

  std::vector<std::unique_ptr<MultiUrlDropHandler>> handlers_;
};

}
