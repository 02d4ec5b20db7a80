#pragma once

#include <QStringList>

class QObject;
class QStringListModel;

namespace Orvane::MapEditor
{

/**
 * The URLs of the services that the load-layer dialog reached, each once in the order first reached,
 * kept in the user's settings, whose file each change is saved into at once (kelQt::saveSettingsOrWarn).
 * The model lists them for the URL entry's completer.
 */
class UrlHistory
{
public:
  /// Lists the saved URLs in a model that the parent owns.
  explicit UrlHistory(QObject* parent);

  /// The URLs as the settings hold them now.
  static QStringList saved();
  /// Remembers the URL, unless it is known; the settings keep the URLs they hold, then those of the model they lack.
  void add(const QString& url);
  /// Forgets every URL.
  void clear();
  /// The URLs remembered, for a completer.
  QStringListModel* model() const;

private:
  QStringListModel* model_;
};

}
