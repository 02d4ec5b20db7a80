#pragma once

#include <cstdint>
#include <memory>
#include <QPointer>
#include <QWidget>
#include "qttoolkit/entitylists/EntityStateFilter.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"

namespace kelCore {
class Clock;
}

namespace kelQt {

class CenterEntity;
class EntityDialog;
class EntityProxyModel;
class EntityTreeModel;
class Settings;
class Ui_EntityLineEdit;

/**
 * Chooses one entity: a text field that completes entity names over an
 * entity tree model, and a browse button that opens an EntityDialog. A typed
 * name is looked up when editing finishes; one that names no entity is shown
 * in red. It follows renames and removals of the chosen entity, and can
 * restrict the offered entities by type and, with a clock, by active state.
 */
class EntityLineEdit : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QString tooltip READ tooltip WRITE setTooltip)
  Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
  Q_PROPERTY(bool includeDialogButton READ includeDialogButton WRITE setIncludeDialogButton)

public:
  /// Offers the entities of the types in the mask (kelData::ObjectType bits; 127: all) of the model.
  EntityLineEdit(QWidget* parent = nullptr, EntityTreeModel* model = nullptr, unsigned int type = 127);
  ~EntityLineEdit() override;

  /// Completes over the model (not owned; switched to list view), restricted to the types and, with a
  /// clock, to the state; null drops the model.
  void setModel(EntityTreeModel* model, unsigned int type = 127, kelCore::Clock* clock = nullptr);
  /// The chosen entity; 0 for none.
  uint64_t selected() const;
  /// The name of the chosen entity as the model shows it; empty when none.
  QString selectedName() const;
  /// The settings that the dialog's entity list keeps its choices in.
  void setSettings(std::shared_ptr<Settings> settings);
  /// The entity centring that dialogs created later offer in their list's menu.
  void setCenterEntity(CenterEntity* centerEntity);
  EntityStateFilter::State stateFilter() const;

  QString tooltip() const;
  void setTooltip(const QString& tooltip);
  QString placeholderText() const;
  void setPlaceholderText(const QString& text);
  bool includeDialogButton() const;
  void setIncludeDialogButton(bool include);

  /// A double click on the empty text field opens the dialog.
  bool eventFilter(QObject* object, QEvent* event) override;

public slots:
  /// Offers active, inactive or all entities.
  void setStateFilter(EntityStateFilter::State state);
  /// Chooses the entity (0: none); 1 without model, for the entity already chosen or an unknown one.
  int setSelected(uint64_t id);
  /// Closes and deletes the dialog.
  void closeEntityDialog();
  /// Marks the entity as not allowed: chosen, it shows in red.
  void setUnavailable(uint64_t id);

signals:
  /// The chosen entity changed; 0 for none.
  void itemSelected(uint64_t id);
  /// Return was pressed on an unchanged, valid choice.
  void reapplied(uint64_t id);
  /// The state choice changed.
  void stateFilterChanged(EntityStateFilter::State state);

private slots:
  void showEntityDialog_();
  /// Takes the entity chosen in the completion popup.
  void wasActived_(const QModelIndex& index);
  /// Looks an edited name up.
  void editingFinished_();
  /// Clears the choice at the first edit.
  void textEdited_(const QString& text);
  /// Tells reapplied when Return confirms the unchanged choice.
  void checkForReapply_();

private:
  class DataStoreListener;

  /// Red text unless verification is pending, or the choice is valid and allowed.
  void setTextStyle_(bool valid);
  /// Takes the listener off the store it was added to.
  void removeListener_();

  std::unique_ptr<Ui_EntityLineEdit> ui_;
  EntityTreeModel* model_;
  std::shared_ptr<DataStoreListener> dataListener_;
  kelData::DataStore* listenedStore_;
  EntityDialog* entityDialog_;
  uint64_t selected_;
  uint64_t unavailable_;
  bool valid_;
  bool needToVerify_;
  unsigned int type_;
  EntityProxyModel* proxy_;
  kelCore::Clock* clock_;
  EntityStateFilter* entityStateFilter_;
  EntityStateFilter::State stateFilter_;
  std::shared_ptr<Settings> settings_;
  QPointer<CenterEntity> centerEntity_;
};

/// Keeps the state choice of an entity line edit in an integer setting, both ways.
class BoundEntityLineEdit : public BoundIntegerSetting
{
  Q_OBJECT

public:
  /// Starts the line edit (the parent) at the setting's value.
  BoundEntityLineEdit(EntityLineEdit* parent, Settings& settings, const QString& variableName,
    const Settings::MetaData& metaData = BoundEntityLineEdit::metaData());

  /// The enumeration of active (0, the default), inactive (1) and both (2).
  static Settings::MetaData metaData();

private slots:
  void setStateFromLineEdit_(EntityStateFilter::State state);
  void setStateFromSettings_(int state);
};

}
