#include "extensions/bookmarks/events/RuleChangeFrame.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

QString trPrefRule(const char* text)
{
  return QCoreApplication::translate("PrefRule", text);
}

QRadioButton* radioButton(QWidget* parent, const char* name, const char* text, const char* toolTip)
{
  auto* button = new QRadioButton(trPrefRule(text), parent);
  button->setObjectName(name);
  button->setToolTip(trPrefRule(toolTip));
  return button;
}

}

/// The form's elements; the widgets belong to the page.
struct RuleChangeFrame::Form
{
  QRadioButton* clearRules = nullptr;
  QRadioButton* appendRules = nullptr;
  QRadioButton* loadRules = nullptr;
  kelQt::FileSelectorWidget* filename = nullptr;

  void setupUi(QWidget* parent)
  {
    if (parent->objectName().isEmpty())
      parent->setObjectName("PrefRule");
    parent->resize(278, 91);
    parent->setWindowTitle(tr("Preference Rule Bookmark Event"));
    auto* gridLayout = new QGridLayout(parent);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);
    clearRules = radioButton(parent, "clearRules", "Clear", "Removes all preference rules");
    clearRules->setChecked(true);
    auto* line = new QFrame(parent);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    appendRules = radioButton(parent, "appendRules", "Append:", "Add the rules in the given file to the current set");
    filename = new kelQt::FileSelectorWidget(parent);
    filename->setObjectName("filename");
    filename->setEnabled(false);
    filename->setFilterOption(kelQt::FileSelectorWidget::ORVANE_RULE_FILE_PATTERNS);
    filename->setBrowserTitle(tr("ORVANE Preference Rules File"));
    filename->setRegistryKey(QStringLiteral("SETTINGS/LastBookmarkPrefRuleFile"));
    filename->setDefaultPath(QStringLiteral("$(ORVANE_HOME)"));
    loadRules = radioButton(parent, "loadRules", "Load:", "Replace the current rules with those in the given file");
    gridLayout->addWidget(clearRules, 0, 0);
    gridLayout->addWidget(line, 1, 0, 1, 2);
    gridLayout->addWidget(appendRules, 2, 0);
    gridLayout->addWidget(filename, 2, 1, 2, 1);
    gridLayout->addWidget(loadRules, 3, 0);
    gridLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 1);
    QObject::connect(clearRules, &QRadioButton::toggled, filename, &QWidget::setDisabled);
  }
};

RuleChangeFrame::RuleChangeFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider)
  : QObject(parent),
    form_(std::make_unique<Form>())
{
  form_->setupUi(parent);
  qRegisterMetaType<RuleChangeFrame*>("Orvane::BookmarkEvents::RuleChangeFrame*");
  parent->setProperty("ui", QVariant::fromValue(this));

  using Provider = Ternelo2::BookmarkEvents::FrameSignalProvider;
  connect(form_->filename, &kelQt::FileSelectorWidget::filenameChanged, provider, &Provider::guiChanged);
  connect(form_->filename, &kelQt::FileSelectorWidget::filenameChanged, this, &RuleChangeFrame::validatePrefRule_);
  for (QRadioButton* button : {form_->clearRules, form_->appendRules, form_->loadRules})
  {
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
  return Ternelo2::BookmarkEvents::PREF_RULE_LOAD;
}

void RuleChangeFrame::setChangeType(int type)
{
  QRadioButton* const buttons[] = {form_->clearRules, form_->appendRules, form_->loadRules};
  if (type >= 0 && type < 3)
    buttons[type]->setChecked(true);
}

bool RuleChangeFrame::isValid() const
{
  return form_->clearRules->isChecked() || !filename().isEmpty();
}

void RuleChangeFrame::validatePrefRule_()
{
  const bool valid = isValid();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

} }
