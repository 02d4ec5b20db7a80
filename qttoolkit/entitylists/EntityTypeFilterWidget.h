#pragma once

#include <memory>
#include <set>
#include <vector>
#include <QWidget>
#include "kelData/ObjectType.h"

namespace kelQt {

class Ui_EntityTypeFilter;

/// A row of checkable tool buttons, one per entity type and one for all types, that edits a mask of
/// kelData::ObjectType bits. The all-types button is checked exactly when all seven types are.
class EntityTypeFilterWidget : public QWidget
{
  Q_OBJECT

public:
  /// Shows the mask (127: all types); the first selection reaches no one. A form builds it with all types.
  explicit EntityTypeFilterWidget(QWidget* parent = nullptr, unsigned int types = 127);
  ~EntityTypeFilterWidget() override;

  /// The mask of the checked type buttons; also brings the all-types button in line with them.
  unsigned int getSelections() const;
  /// The types whose buttons are checked.
  std::set<kelData::ObjectType> getSelectionsSet() const;

public slots:
  /// Shows the mask's seven type bits and tells entityTypesChanged, unless the mask is already shown.
  void setSelections(unsigned int types);
  /// The same for the mask of the types in the set.
  void setSelections(const std::set<kelData::ObjectType>& types);

signals:
  /// The shown mask changed.
  void entityTypesChanged(unsigned int types);

private slots:
  /// Tells the mask after a type button was clicked.
  void entityTypeClicked_();
  /// Checks all types, or none.
  void toggleAllTypes_(bool activateAllTypes);

private:
  /// Each type button with its bit.
  struct TypeButton;
  std::vector<TypeButton> typeButtons_() const;

  std::unique_ptr<Ui_EntityTypeFilter> ui_;
};

}
