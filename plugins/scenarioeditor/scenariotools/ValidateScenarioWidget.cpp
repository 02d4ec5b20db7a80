/*
 * Lists the problems of a scenario in a tree and turns button clicks into calls on a validator
 * that the widget owns. Each validation replaces that validator and all the rows. The click
 * handlers fetch the issues from the same validator again and rely on them coming in the order of
 * the rows. One integer stands for a clicked cell, packed and unpacked with the column count of
 * the last validation, so the count and the rows must change together.
 */
#include "plugins/scenarioeditor/scenariotools/ValidateScenarioWidget.h"

#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalMapper>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/scenarioeditor/scenariotools/ValidateScenario.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

ValidateScenarioWidget::ValidateScenarioWidget(QWidget* parent) : QWidget(parent)
{
  auto* frame = new QFrame(this);
  frame->setObjectName("ValidateScenarioWidget");
  frame->setWindowTitle("Form");
  frame->resize(587, 202);
  frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setObjectName("verticalLayout");
  auto* buttons = new QHBoxLayout;
  buttons->setObjectName("horizontalLayout");
  validateButton_ = new QPushButton(tr("Validate"), frame);
  validateButton_->setObjectName("validatePushButton");
  fixAllButton_ = new QPushButton(tr("Fix All"), frame);
  fixAllButton_->setObjectName("fixAllPushButton");
  buttons->addWidget(validateButton_);
  buttons->addStretch();
  buttons->addWidget(fixAllButton_);
  frameLayout->addLayout(buttons);
  issues_ = new QTreeWidget(frame);
  issues_->setObjectName("issuesTreeWidget");
  issues_->setIndentation(5);
  issues_->setRootIsDecorated(false);
  // Without this the last solution column would stretch over the spare width instead of keeping
  // the width of its buttons.
  issues_->header()->setStretchLastSection(false);
  frameLayout->addWidget(issues_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);

  fixAllButton_->setToolTip(kelQt::formatTooltip(tr("Fix All Errors"),
    tr("Automatically fix all fixable errors using the first solution listed for the error.")));
  validateButton_->setToolTip(
    kelQt::formatTooltip(tr("Validate Scenario"), tr("Check the in memory scenario for common errors.")));
  connect(validateButton_, &QPushButton::clicked, this, &ValidateScenarioWidget::validate);
  connect(fixAllButton_, &QPushButton::clicked, this, &ValidateScenarioWidget::fixAll_);
  // Needs both buttons to exist. With no validator yet it leaves Validate on and Fix All off.
  updateEnable_();
}

// Defined here because the header only forward-declares ValidateScenario, and unique_ptr needs the
// complete type to delete it.
ValidateScenarioWidget::~ValidateScenarioWidget() = default;

void ValidateScenarioWidget::validate()
{
  // Paired with endWaitCursor on the last line, so an early return in between would leave the wait
  // cursor on.
  ZADezuri::beginWaitCursor();
  validator_ = std::make_unique<ValidateScenario>();
  validator_->validate();
  std::vector<ValidateScenario::Issue*> issues;
  validator_->getIssues(issues);
  issues_->clear();
  // The new results have had no solution applied, so updateEnable_ below turns Validate off.
  applied_ = false;
  if (issues.empty())
  {
    columnCount_ = 1;
    issues_->setColumnCount(1);
    issues_->setHeaderLabels({tr("Description")});
    new QTreeWidgetItem(issues_, {tr("No issues found.")});
  }
  else
  {
    // The issue with the most solutions sets the width: issues with 1 and 3 solutions give 4
    // columns, and the shorter row has empty cells in the last two.
    size_t most = 0;
    for (const ValidateScenario::Issue* issue : issues)
      most = std::max(most, issue->numberOfSolutions());
    columnCount_ = 1 + static_cast<int>(most);
    QStringList headers{tr("Description")};
    for (int column = 1; column < columnCount_; ++column)
      headers << tr("Solution %1").arg(column);
    issues_->setColumnCount(columnCount_);
    issues_->setHeaderLabels(headers);
    issues_->header()->setDefaultAlignment(Qt::AlignCenter);
    auto* mapper = new QSignalMapper(issues_);
    connect(mapper, &QSignalMapper::mappedInt, this, &ValidateScenarioWidget::applySoluton_);
    for (size_t row = 0; row < issues.size(); ++row)
    {
      auto* item = new QTreeWidgetItem(issues_, {QString::fromStdString(issues[row]->description())});
      std::vector<ValidateScenario::Solution*> solutions;
      issues[row]->getSolutions(solutions);
      for (size_t index = 0; index < solutions.size(); ++index)
      {
        const int column = static_cast<int>(index) + 1;
        auto* button = new QPushButton(QString::fromStdString(solutions[index]->title()));
        button->setToolTip(QString::fromUtf8(solutions[index]->toolTip().c_str()));
        // The tree takes ownership of the button, which was made without a parent. The item must
        // already be in the tree, which its constructor saw to.
        issues_->setItemWidget(item, column, button);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
        // Packs the cell into one number. With 4 columns, the second solution of row 2 gets 2 * 4
        // + 2 = 10, which applySoluton_ splits into 10 / 4 = 2 and 10 % 4 = 2. Numbers stay unique
        // as long as no issue lists more solutions than numberOfSolutions counted.
        mapper->setMapping(button, static_cast<int>(row) * columnCount_ + column);
      }
    }
    // Done after the buttons are in place, so that their widths count.
    for (int column = 0; column < columnCount_; ++column)
      issues_->resizeColumnToContents(column);
  }
  updateEnable_();
  ZADezuri::endWaitCursor();
}

QPushButton* ValidateScenarioWidget::button_(int row, int column) const
{
  QTreeWidgetItem* item = issues_->topLevelItem(row);
  // A cell without a widget gives null, which qobject_cast passes on, so callers test the result.
  return item ? qobject_cast<QPushButton*>(issues_->itemWidget(item, column)) : nullptr;
}

void ValidateScenarioWidget::disableRow_(int row, int solutions) const
{
  // Starts at 1 because column 0 holds the description.
  for (int column = 1; column <= solutions; ++column)
  {
    if (QPushButton* button = button_(row, column))
      button->setEnabled(false);
  }
}

void ValidateScenarioWidget::applySoluton_(int solutionIndex)
{
  // Before the first validation the column count is 0 and would divide by zero below.
  if (columnCount_ == 0 || !validator_)
    return;
  const int row = solutionIndex / columnCount_;
  const int column = solutionIndex % columnCount_;
  std::vector<ValidateScenario::Issue*> issues;
  validator_->getIssues(issues);
  if (row < 0 || row >= static_cast<int>(issues.size()))
    return;
  std::vector<ValidateScenario::Solution*> solutions;
  issues[row]->getSolutions(solutions);
  // Column 0 is the description, so solution n sits in column n and at index n - 1.
  if (column < 1 || column > static_cast<int>(solutions.size()))
    return;
  // A result other than 0 is a failure: just this button goes off, and the issue's other solutions
  // can still be tried. On success the whole row goes off, since the issue needs no second
  // solution.
  if (solutions[column - 1]->apply() != 0)
  {
    if (QPushButton* button = button_(row, column))
      button->setEnabled(false);
  }
  else
  {
    applied_ = true;
    disableRow_(row, static_cast<int>(solutions.size()));
  }
  updateEnable_();
}

void ValidateScenarioWidget::fixAll_()
{
  if (!validator_)
    return;
  std::vector<ValidateScenario::Issue*> issues;
  validator_->getIssues(issues);
  for (size_t row = 0; row < issues.size(); ++row)
  {
    if (!issues[row]->canApplyASolution())
      continue;
    std::vector<ValidateScenario::Solution*> solutions;
    issues[row]->getSolutions(solutions);
    for (size_t index = 0; index < solutions.size(); ++index)
    {
      // A solution that was already tried, from its button or by an earlier run, is not applied
      // again.
      if (solutions[index]->state() != ValidateScenario::Solution::UNTRIED)
        continue;
      if (solutions[index]->apply() == 0)
      {
        applied_ = true;
        disableRow_(static_cast<int>(row), static_cast<int>(solutions.size()));
        // One success is enough for an issue. If the first of three solutions fails and the second
        // succeeds, the third is not applied, though its button goes off with the row.
        break;
      }
      if (QPushButton* button = button_(static_cast<int>(row), static_cast<int>(index) + 1))
        button->setEnabled(false);
    }
  }
  updateEnable_();
}

void ValidateScenarioWidget::updateEnable_()
{
  // Both conditions test the validator first, because there is none until the first validation.
  fixAllButton_->setEnabled(validator_ && validator_->anySolutionsAvaiable());
  validateButton_->setEnabled(!validator_ || applied_);
}

}
