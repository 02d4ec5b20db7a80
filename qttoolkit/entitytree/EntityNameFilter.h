#pragma once

#include <cstdint>
#include <memory>
#include <QRegExp>
#include "qttoolkit/entitytree/EntityFilter.h"

class QModelIndex;

namespace kelQt {

class AbstractEntityTreeModel;
class EntityFilterLineEdit;
class RegExpImpl;

/**
 * The name search of the entity lists: passes an entity when its displayed
 * name, or the name of any entity below it in the model, matches the
 * pattern. The pattern starts empty, case insensitive, as a regular
 * expression, so every entity passes until a bound line edit reports its
 * text. Its settings entry "RegExp" holds a QRegExp with pattern, case and
 * syntax.
 */
class EntityNameFilter : public EntityFilter
{
  Q_OBJECT

public:
  /// A filter over the model (not owned, may be null: then every entity is refused).
  explicit EntityNameFilter(AbstractEntityTreeModel* model);
  ~EntityNameFilter() override;

  /// Matches the names of another model (not owned, may be null).
  void setModel(AbstractEntityTreeModel* model);
  /// Takes the pattern and options from the line edit's changes from now on (not owned, may be null).
  void bindToWidget(EntityFilterLineEdit* widget);
  /// The pattern, case sensitivity and syntax.
  QRegExp regExp() const;

  /// Whether the entity's name, or a name below it, matches.
  bool acceptEntity(uint64_t id) const override;
  /// Null: the name filter is edited in its line edit, not in the filter dialog.
  QWidget* widget(QWidget* newWidgetParent) const override;
  /// Writes the "RegExp" entry.
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  /// Takes pattern and options from the "RegExp" entry when there is one and it differs.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

public slots:
  /// Sets pattern, case and syntax, shows them in the bound line edit without echo, and re-filters when they changed.
  void setRegExp(const QRegExp& regExp);

private slots:
  /// Applies new pattern, case and syntax; emits filterUpdated when any of them changed.
  void setRegExpAttributes_(QString filter, Qt::CaseSensitivity caseSensitive, QRegExp::PatternSyntax expression);

private:
  /// Whether the name at the index, or one below it, matches.
  bool acceptIndex_(const QModelIndex& index) const;

  AbstractEntityTreeModel* model_;
  std::unique_ptr<RegExpImpl> regExp_;
  EntityFilterLineEdit* widget_;
};

}
