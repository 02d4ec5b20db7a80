#pragma once

#include <memory>
#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace QtSep
{

class ValidateScenario;

/**
 * Runs the scenario validation and lists its issues with one button per solution; a solution is applied
 * from its button, or the first untried one of every fixable issue with Fix All. The list is rebuilt by
 * Validate only, which is enabled once a solution succeeded.
 */
class ValidateScenarioWidget : public QWidget
{
  Q_OBJECT

public:
  explicit ValidateScenarioWidget(QWidget* parent);
  ~ValidateScenarioWidget() override;

public slots:
  void validate();

private slots:
  void fixAll_();
  void applySoluton_(int solutionIndex);

private:
  /// The solution button of a row and column; null when there is none.
  QPushButton* button_(int row, int column) const;
  void disableRow_(int row, int solutions) const;
  void updateEnable_();

  QPushButton* validateButton_;
  QPushButton* fixAllButton_;
  QTreeWidget* issues_;
  std::unique_ptr<ValidateScenario> validator_;
  int columnCount_ = 0;
  bool applied_ = false;
};

}
