#pragma once

#include <QString>
#include "utils/qt/Dialog.h"

class QTreeWidget;

namespace Orvane::PrefsTool
{

/**
 * The modal list of the entities that selected rules affect: one row per
 * entity and matching rule with its name, type and original id. The names of
 * the selected rows copy to the clipboard. GUI thread only.
 */
class MatchingEntitiesDialog : public UTILS::Dialog
{
  Q_OBJECT

public:
  explicit MatchingEntitiesDialog(QWidget* parent);
  ~MatchingEntitiesDialog() override;

  /// Appends one row.
  void addEntity(const QString& name, const QString& type, const QString& originalId);
  /// Removes every row.
  void clear();

private slots:
  /// Puts the names of the selected rows on the clipboard, one per line.
  void copySelection_();

private:
  QTreeWidget* treeWidget_;
};

}
