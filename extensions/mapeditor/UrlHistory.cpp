#include "extensions/mapeditor/UrlHistory.h"

#include <QSettings>
#include <QStringListModel>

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
  QSettings().setValue(URL_HISTORY_SETTING, history);
}

void UrlHistory::clear()
{
  model_->setStringList(QStringList());
  QSettings().setValue(URL_HISTORY_SETTING, QStringList());
}

QStringListModel* UrlHistory::model() const
{
  return model_;
}

}
