/*
 * Keeps a list of URLs twice, in a model for the running dialog and in the user's settings. The
 * model is filled from the settings once, at construction. Later changes go to the model first and
 * then to the settings, where add merges and clear replaces.
 */
#include "extensions/mapeditor/UrlHistory.h"

#include <QSettings>
#include <QStringListModel>
#include "qttoolkit/settings/SettingsWriteFailure.h"

namespace Orvane::MapEditor
{

namespace
{

const QString URL_HISTORY_SETTING = QStringLiteral("Private/Load Layer Dialog/Url History");

}

UrlHistory::UrlHistory(QObject* parent) : model_(new QStringListModel(saved(), parent))
{
}

QStringList UrlHistory::saved()
{
  return QSettings().value(URL_HISTORY_SETTING).toStringList();
}

void UrlHistory::add(const QString& url)
{
  QStringList history = model_->stringList();
  if (!history.contains(url, Qt::CaseSensitive))
    history.append(url);
  model_->setStringList(history);
  // What another window saved since this one read the list is kept, after it the URLs it does not know.
  kelQt::saveSettingsOrWarn(QSettings(), [&history](QSettings& stored) {
    // Read again inside the save: with A, C stored and A, B in the model, adding D stores A, C, B,
    // D, while the model becomes A, B, D.
    QStringList saved = stored.value(URL_HISTORY_SETTING).toStringList();
    for (const QString& known : history)
      if (!saved.contains(known, Qt::CaseSensitive))
        saved.append(known);
    stored.setValue(URL_HISTORY_SETTING, saved);
    return true;
  });
}

void UrlHistory::clear()
{
  model_->setStringList(QStringList());
  kelQt::saveSettingsOrWarn(QSettings(), [](QSettings& stored) {
    stored.setValue(URL_HISTORY_SETTING, QStringList());
    return true;
  });
}

QStringListModel* UrlHistory::model() const
{
  return model_;
}

}
