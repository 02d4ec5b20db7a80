/*
 * Builds the rule editor on the given page and reports its edits to the provider. A user's click
 * on a button or a changed file name sends guiChanged and then runs validatePrefRule_, which
 * passes on a change of validity as guiValidChanged. The setters fill the widgets from an event
 * and the getters read them back, so the widgets themselves hold the edited values.
 */
#include "extensions/bookmarks/events/RuleChangeFrame.h"

#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_RuleChangeFrame.h"

namespace Orvane { namespace BookmarkEvents {

RuleChangeFrame::RuleChangeFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider)
  : QObject(parent),
    form_(std::make_unique<Ui_RuleChangeFrame>())
{
  form_->setupUi(parent);
  // Uses toggled, which also fires when setChangeType checks a button, so the file box follows the
  // choice however it was made.
  connect(form_->clearRules, &QRadioButton::toggled, form_->filename, &QWidget::setDisabled);
  qRegisterMetaType<RuleChangeFrame*>("Orvane::BookmarkEvents::RuleChangeFrame*");
  // The property holds a plain pointer to this frame, under the name by which the page's editor is
  // looked up.
  parent->setProperty("ui", QVariant::fromValue(this));

  using Provider = Ternelo2::BookmarkEvents::FrameSignalProvider;
  connect(form_->filename, &kelQt::FileSelectorWidget::filenameChanged, provider, &Provider::guiChanged);
  connect(form_->filename, &kelQt::FileSelectorWidget::filenameChanged, this, &RuleChangeFrame::validatePrefRule_);
  for (QRadioButton* button : {form_->clearRules, form_->appendRules, form_->loadRules})
  {
    // clicked fires for the user only, so checking a button from code is not reported as an edit
    // here.
    connect(button, &QRadioButton::clicked, provider, &Provider::guiChanged);
    connect(button, &QRadioButton::clicked, this, &RuleChangeFrame::validatePrefRule_);
  }
  connect(this, &RuleChangeFrame::isValidChanged, provider, &Provider::guiValidChanged);

  form_->clearRules->setToolTip(kelQt::formatTooltip(tr("Clear"),
    tr("Clear all preference rules from ORVANE.<p>Particularly useful at the start of execution for resetting "
       "rules.")));
  form_->appendRules->setToolTip(kelQt::formatTooltip(tr("Append"),
    tr("Append the specified rule file to the current set loaded in ORVANE.")));
  form_->loadRules->setToolTip(kelQt::formatTooltip(tr("Load"),
    tr("Clear all preference rules from ORVANE, then loads the specified rule file.<p>Useful when initializing "
       "ORVANE to a defined state at the beginning of execution.")));
}

// Defaulted here, where the form class is complete, as form_ needs for its deletion.
RuleChangeFrame::~RuleChangeFrame() = default;

QString RuleChangeFrame::filename() const
{
  return form_->filename->filename();
}

void RuleChangeFrame::setFilename(const QString& filename)
{
  form_->filename->setFilename(filename);
}

Ternelo2::BookmarkEvents::PrefRuleBookmarkType RuleChangeFrame::changeType() const
{
  if (form_->clearRules->isChecked())
    return Ternelo2::BookmarkEvents::PREF_RULE_CLEAR;
  if (form_->appendRules->isChecked())
    return Ternelo2::BookmarkEvents::PREF_RULE_APPEND;
  // Load is also the answer when no button is checked.
  return Ternelo2::BookmarkEvents::PREF_RULE_LOAD;
}

void RuleChangeFrame::setChangeType(int type)
{
  // The order must match the numeric values of the bookmark types, since the type is the index: 1
  // checks appendRules, while -1 or 3 is ignored.
  QRadioButton* const buttons[] = {form_->clearRules, form_->appendRules, form_->loadRules};
  if (type >= 0 && type < 3)
    buttons[type]->setChecked(true);
}

bool RuleChangeFrame::isValid() const
{
  // Clear needs no file, so it is valid with an empty name; the other two are not.
  return form_->clearRules->isChecked() || !filename().isEmpty();
}

void RuleChangeFrame::validatePrefRule_()
{
  const bool valid = isValid();
  // Only a flip is announced: typing a second letter of a file name leaves the state valid and
  // emits nothing.
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

} }
