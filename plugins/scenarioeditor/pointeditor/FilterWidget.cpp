/*
 * Keeps a count of rows per key and mirrors the counted keys in a combo box. Changes to the counts
 * rebuild the box, which tries to keep the selection by its text. The user's choice, a selection
 * by code and a rebuild pass through one function that drops repeats, so listeners are mostly told
 * of real changes.
 */
#include "plugins/scenarioeditor/pointeditor/FilterWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace QtSep
{

FilterWidget::FilterWidget(QWidget* parent) : QWidget(parent)
{
  auto* frame = new QFrame(this);
  frame->setObjectName("FilterWidget");
  frame->setWindowTitle(QCoreApplication::translate("FilterWidget", "Filter Widget"));
  frame->resize(111, 22);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setObjectName("verticalLayout");
  frameLayout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->setObjectName("horizontalLayout");
  auto* label = new QLabel(QCoreApplication::translate("FilterWidget", "Filter:"), frame);
  label->setObjectName("filterLabel");
  comboBox_ = new QComboBox(frame);
  comboBox_->setObjectName("filterComboBox");
  comboBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  row->addWidget(label);
  row->addWidget(comboBox_);
  frameLayout->addLayout(row);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);

  updateFilterComboBox_();
  // activated reports the user's choice only, so the setCurrentIndex calls in this class do not
  // come back through setKey_.
  connect(comboBox_, QOverload<int>::of(&QComboBox::activated), this, &FilterWidget::setKey_);
}

// While many rows are being loaded, update can stay false until the last key, which saves a
// rebuild per row.
void FilterWidget::addKey(const std::string& key, bool update)
{
  ++keyCounts_[QString::fromStdString(key)];
  if (update)
    updateFilterComboBox_();
}

void FilterWidget::removeKey(const std::string& key)
{
  const auto found = keyCounts_.find(QString::fromStdString(key));
  if (found == keyCounts_.end())
    return;
  if (--found->second > 0)
    return;
  keyCounts_.erase(found);
  updateFilterComboBox_();
}

void FilterWidget::clear()
{
  keyCounts_.clear();
  // Emptied before the rebuild, so that the rebuild's own announcement of an empty key counts as a
  // repeat and emits nothing.
  currentKey_ = QString();
  updateFilterComboBox_();
}

void FilterWidget::setCurrentKey(const QString& key)
{
  if (key.isEmpty())
  {
    comboBox_->setCurrentIndex(0);
    fireSelectedKeyChanged_(QString(""));
    return;
  }
  const int index = comboBox_->findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // Index 0 is "All" and -1 means not found, so only a greater index is a key.
  if (index > 0)
  {
    comboBox_->setCurrentIndex(index);
    fireSelectedKeyChanged_(key);
    return;
  }
  comboBox_->setCurrentIndex(0);
  currentKey_ = QString();
  emit currentKeyChanged(currentKey_);
}

void FilterWidget::setKey_(int index)
{
  fireSelectedKeyChanged_(index == 0 ? QString("") : comboBox_->currentText());
}

// Reselects by text because indexes shift: with keys A and C, C sits at 3 after "All" and the
// separator; adding B moves it to 4, and no signal goes out. If C itself is gone, "All" is
// selected and the empty key announced.
void FilterWidget::updateFilterComboBox_()
{
  const int oldIndex = comboBox_->currentIndex();
  const QString oldText = comboBox_->currentText();
  comboBox_->clear();
  comboBox_->insertItem(0, tr("All"));
  if (!keyCounts_.empty())
  {
    comboBox_->insertSeparator(1);
    for (const auto& entry : keyCounts_)
      comboBox_->addItem(entry.first);
  }
  const int index = comboBox_->findText(oldText, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (oldIndex != 0 && !oldText.isEmpty() && index > 0)
  {
    comboBox_->setCurrentIndex(index);
    fireSelectedKeyChanged_(oldText);
    return;
  }
  comboBox_->setCurrentIndex(0);
  fireSelectedKeyChanged_(QString(""));
}

void FilterWidget::fireSelectedKeyChanged_(const QString& key)
{
  // A null and an empty key both mean all keys.
  if (key == currentKey_ || (key.isEmpty() && currentKey_.isEmpty()))
    return;
  // Stored before the signal, so that a slot calling currentKey() gets the new key.
  currentKey_ = key;
  emit currentKeyChanged(currentKey_);
}

}
