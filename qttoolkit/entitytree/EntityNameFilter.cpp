#include "qttoolkit/entitytree/EntityNameFilter.h"

#include <QSignalBlocker>
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/RegExpImpl.h"

namespace kelQt {

namespace {

/// Key of the name filter's entry in a filter settings map.
const QString REGEXP_SETTING = "RegExp";

}

EntityNameFilter::EntityNameFilter(AbstractEntityTreeModel* model)
  : model_(model),
    regExp_(std::make_unique<RegExpImpl>("", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP)),
    widget_(nullptr)
{
}

EntityNameFilter::~EntityNameFilter() = default;

void EntityNameFilter::setModel(AbstractEntityTreeModel* model)
{
  model_ = model;
}

void EntityNameFilter::bindToWidget(EntityFilterLineEdit* widget)
{
  widget_ = widget;
  if (widget_)
    connect(widget_, &EntityFilterLineEdit::changed, this, &EntityNameFilter::setRegExpAttributes_);
}

QRegExp EntityNameFilter::regExp() const
{
  return QRegExp(QString::fromStdString(regExp_->pattern()), RegExpImpl::qtCaseSensitivity(regExp_->caseSensitivity()),
    RegExpImpl::qtPatternSyntax(regExp_->patternSyntax()));
}

bool EntityNameFilter::acceptEntity(uint64_t id) const
{
  if (!model_)
    return false;
  return acceptIndex_(model_->index(id));
}

QWidget* EntityNameFilter::widget(QWidget*) const
{
  return nullptr;
}

void EntityNameFilter::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  settings.insert(REGEXP_SETTING, regExp());
}

void EntityNameFilter::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  const auto entry = settings.find(REGEXP_SETTING);
  if (entry == settings.end())
    return;
  const QRegExp stored = entry->toRegExp();
  if (stored.pattern() != QString::fromStdString(regExp_->pattern()) ||
      RegExpImpl::kelQtPatternSyntax(stored.patternSyntax()) != regExp_->patternSyntax() ||
      RegExpImpl::kelQtCaseSensitivity(stored.caseSensitivity()) != regExp_->caseSensitivity())
    setRegExp(stored);
}

void EntityNameFilter::setRegExp(const QRegExp& regExp)
{
  if (widget_)
  {
    const QSignalBlocker blocker(widget_);
    widget_->configure(regExp.pattern(), regExp.caseSensitivity(), regExp.patternSyntax());
  }
  setRegExpAttributes_(regExp.pattern(), regExp.caseSensitivity(), regExp.patternSyntax());
}

void EntityNameFilter::setRegExpAttributes_(QString filter, Qt::CaseSensitivity caseSensitive,
  QRegExp::PatternSyntax expression)
{
  bool changed = false;
  const std::string pattern = filter.toStdString();
  if (pattern != regExp_->pattern())
  {
    regExp_->setPattern(pattern);
    changed = true;
  }
  const RegExpImpl::CaseSensitivity caseSensitivity = RegExpImpl::kelQtCaseSensitivity(caseSensitive);
  if (caseSensitivity != regExp_->caseSensitivity())
  {
    regExp_->setCaseSensitivity(caseSensitivity);
    changed = true;
  }
  const RegExpImpl::PatternSyntax patternSyntax = RegExpImpl::kelQtPatternSyntax(expression);
  if (patternSyntax != regExp_->patternSyntax())
  {
    regExp_->setPatternSyntax(patternSyntax);
    changed = true;
  }
  if (changed)
    emit filterUpdated();
}

bool EntityNameFilter::acceptIndex_(const QModelIndex& index) const
{
  if (!index.model() || !regExp_)
    return false;
  if (regExp_->match(index.data(Qt::DisplayRole).toString().toStdString()))
    return true;
  const QAbstractItemModel* model = index.model();
  const int children = model->rowCount(index);
  for (int row = 0; row < children; ++row)
  {
    if (acceptIndex_(model->index(row, 0, index)))
      return true;
  }
  return false;
}

}
