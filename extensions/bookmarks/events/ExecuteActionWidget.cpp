/*
 * Builds an editable box of registered actions inside the given page and checks its text against
 * the registry on every edit. Edits run through validateAction_, which colours the text and passes
 * changes of validity to the frame signal provider. A newly selected index is reported to that
 * provider separately.
 */
#include "extensions/bookmarks/events/ExecuteActionWidget.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace BookmarkEvents {

const QString INVALID_ACTION_COMBO_STYLE = QStringLiteral("QComboBox { color: red; }");

ExecuteActionWidget::ExecuteActionWidget(QWidget* parent, kelQt::ActionRegistry& registry,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider)
  : QObject(parent),
    registry_(registry)
{
  // A name the page already has is kept.
  if (parent->objectName().isEmpty())
    parent->setObjectName("ExecuteActionWidget");
  parent->resize(240, 128);
  parent->setWindowTitle(QCoreApplication::translate("ExecuteActionWidget", "Execute Action"));
  auto* verticalLayout = new QVBoxLayout(parent);
  verticalLayout->setObjectName("verticalLayout");
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  comboBox_ = new QComboBox(parent);
  comboBox_->setObjectName("comboBox");
  comboBox_->setMinimumSize(40, 0);
  comboBox_->setEditable(true);
  comboBox_->setMaxVisibleItems(15);
  // Typed text never becomes a new item, so the list holds registered actions only.
  comboBox_->setInsertPolicy(QComboBox::NoInsert);
  verticalLayout->addWidget(comboBox_);
  verticalLayout->addStretch();

  qRegisterMetaType<ExecuteActionWidget*>("Orvane::BookmarkEvents::ExecuteActionWidget*");
  parent->setProperty("ui", QVariant::fromValue(this));

  for (const kelQt::Action* action : registry_.actions())
  {
    // Registry entries without a QAction are left out of the list, since the icon comes from it.
    if (const QAction* qAction = action->action())
      comboBox_->addItem(qAction->icon(), action->description());
  }
  comboBox_->model()->sort(0, Qt::AscendingOrder);
  // Qt makes the first item added to an empty box current, so the selection is cleared once the
  // list is filled and sorted. The signals are connected only after this, so filling the box
  // reports no change.
  comboBox_->setCurrentIndex(-1);
  comboBox_->setToolTip(kelQt::formatTooltip(tr("Action Name"), tr("Hot Key Action to execute when this event activates.")));

  connect(comboBox_, &QComboBox::editTextChanged, this, &ExecuteActionWidget::validateAction_);
  connect(this, &ExecuteActionWidget::isValidChanged, provider,
    &Ternelo2::BookmarkEvents::FrameSignalProvider::guiValidChanged);
  connect(comboBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), provider,
    &Ternelo2::BookmarkEvents::FrameSignalProvider::guiChanged);
}

QString ExecuteActionWidget::actionName() const
{
  return comboBox_->currentText();
}

void ExecuteActionWidget::setActionName(const QString& name)
{
  const int index = comboBox_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // For an unlisted name the index is -1, which also empties the edit text. The name must
  // therefore be typed in afterwards, not before.
  comboBox_->setCurrentIndex(index);
  if (index < 0)
    comboBox_->setEditText(name);
}

void ExecuteActionWidget::validateAction_(const QString& name)
{
  // The colour follows every edit, so a first name that no action has is red as well; the
  // validity is reported only when it changes.
  const bool valid = registry_.findAction(name) != nullptr;
  comboBox_->setStyleSheet(valid ? QString() : INVALID_ACTION_COMBO_STYLE);
  // valid_ starts as false, so an unknown first name emits nothing, and the first signal comes
  // with the first known name.
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

} }
