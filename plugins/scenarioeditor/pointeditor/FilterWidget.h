#pragma once

#include <map>
#include <string>
#include <QString>
#include <QWidget>

class QComboBox;

namespace QtSep
{

/**
 * The key filter of the tagged-text sources: a combo box that offers "All" and, after a separator, every
 * key that the rows carry, counted per row. Choosing an item announces the selected key, empty for all.
 */
class FilterWidget : public QWidget
{
  Q_OBJECT

public:
  explicit FilterWidget(QWidget* parent = nullptr);

  /// Counts the key once more; with update, rebuilds the choice.
  void addKey(const std::string& key, bool update);
  /// Counts the key once less and drops it at zero; an uncounted key is ignored.
  void removeKey(const std::string& key);
  /// Drops every key and the selection without a signal; the choice then holds "All" alone.
  void clear();
  /// Selects the key, or "All" for an empty key or one that no row carries; announces the selection.
  void setCurrentKey(const QString& key);
  QString currentKey() const { return currentKey_; }

signals:
  void currentKeyChanged(const QString& key);

private slots:
  void setKey_(int index);

private:
  void updateFilterComboBox_();
  void fireSelectedKeyChanged_(const QString& key);

  QComboBox* comboBox_;
  std::map<QString, int> keyCounts_;
  QString currentKey_;
};

}
