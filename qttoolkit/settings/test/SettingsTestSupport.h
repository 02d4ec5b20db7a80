#pragma once

#include <memory>
#include <utility>
#include <vector>
#include <QAbstractItemModel>
#include <QString>
#include <QVariant>
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestPrinters.h"

namespace kelQtTest {

/// A settings observer that records every change it hears of, in order.
class RecordingObserver : public kelQt::Settings::Observer
{
public:
  typedef std::pair<QString, QVariant> Change;

  void onSettingChange(const QString& name, const QVariant& value) override
  {
    changes.emplace_back(name, value);
  }

  static std::shared_ptr<RecordingObserver> create()
  {
    return std::make_shared<RecordingObserver>();
  }

  std::vector<Change> changes;
};

/// A settings observer that only writes its tag into a shared log, to show the order of calls.
class TaggingObserver : public kelQt::Settings::Observer
{
public:
  TaggingObserver(std::vector<QString>* log, const QString& tag)
    : log_(log),
      tag_(tag)
  {
  }

  void onSettingChange(const QString&, const QVariant&) override
  {
    log_->push_back(tag_);
  }

private:
  std::vector<QString>* log_;
  QString tag_;
};

/// The index in the column of the node whose full path is the given one; invalid when there is none.
inline QModelIndex findIndex(const QAbstractItemModel& model, const QString& fullPath, int column = 0,
  const QModelIndex& parent = QModelIndex())
{
  for (int row = 0; row < model.rowCount(parent); ++row)
  {
    const QModelIndex index = model.index(row, 0, parent);
    if (index.data(kelQt::SettingsModel::FULL_PATH_ROLE).toString() == fullPath)
      return index.sibling(row, column);
    const QModelIndex below = findIndex(model, fullPath, column, index);
    if (below.isValid())
      return below;
  }
  return QModelIndex();
}

}
