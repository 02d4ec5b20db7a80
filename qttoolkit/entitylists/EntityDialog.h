#pragma once

#include <cstdint>
#include <memory>
#include <QDialog>
#include <QList>
#include "qttoolkit/entitylists/EntityStateFilter.h"

namespace kelCore {
class Clock;
}

namespace kelQt {

class BindCenterEntityToEntityTreeComposite;
class CenterEntity;
class EntityTreeComposite;
class EntityTreeModel;
class Settings;

/// A non-modal window with a filtered entity list for choosing one entity: filters by type, by
/// category and, with a clock, by active state. A double click chooses and hides it.
class EntityDialog : public QDialog
{
  Q_OBJECT

public:
  /// Lists the model's entities of the types in the mask; the settings (may be empty) go to the list.
  EntityDialog(QWidget* parent, EntityTreeModel* model, unsigned int type, kelCore::Clock* clock,
    std::shared_ptr<Settings> settings);
  ~EntityDialog() override;

  /// Selects the entity in the list (0: none) and scrolls to it.
  void setItemSelected(uint64_t id);
  /// Passed to the state filter, when there is a clock.
  void setStateFilter(EntityStateFilter::State state);
  /// The state filter's state; BOTH without a clock.
  EntityStateFilter::State stateFilter() const;
  /// Offers centring in the list's menu; acts once, for a non-null object.
  void setCenterEntity(CenterEntity* centerEntity);
  /// The entity list.
  EntityTreeComposite* entityList() const;

signals:
  /// The first selected entity.
  void itemSelected(uint64_t id);
  /// The window was closed.
  void closedGui();

protected:
  void closeEvent(QCloseEvent* event) override;

private slots:
  void setSelected_(const QList<uint64_t>& ids);

private:
  EntityTreeModel* model_;
  EntityTreeComposite* tree_;
  EntityStateFilter* entityStateFilter_;
  BindCenterEntityToEntityTreeComposite* centerBinding_;
};

}
