#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QDialog>

namespace kelQt
{
class EntityTreeComposite;
}

namespace PluginUtils
{

class EntityTreeModel;
class SelectedFilterProxy;
class Ui_PlatformSelection;

/**
 * A modal dialog in which the user picks platforms of the running scenario: an upper list of the
 * platforms not picked (with category and type filters), a lower list of the picked entities, and
 * two arrow buttons between them; both lists show one entity model. OK is enabled only while
 * something is picked. The picked ids are the dialog's only record of the selection; ids that name
 * no entity count as picked. The upper list's filter state is kept in the host's settings under
 * the key given, restored when it is set and saved when the dialog goes.
 */
class QtPlatformSelectionDialog : public QDialog
{
  Q_OBJECT

public:
  /// `dataClock` goes to the category filter.
  QtPlatformSelectionDialog(QWidget* parent, bool dataClock);
  ~QtPlatformSelectionDialog() override;

  /// Replaces the picked ids (duplicates collapse).
  void setSelectedPlatforms(const std::vector<uint64_t>& ids);
  /// The picked ids, ascending.
  void selectedPlatforms(std::vector<uint64_t>& ids) const;
  /// Keeps the key of the filter state and, when it is not empty, restores the state stored under it.
  void setFilterSettingsKey(const std::string& key);

private slots:
  void addToSelected_();
  void addToSelected_(uint64_t id);
  void removeFromSelected_();
  void removeFromSelected_(uint64_t id);
  void updateGui_();

private:
  void updateFilters_();
  /// The menu, header and column settings that both lists share.
  void setUpList_(kelQt::EntityTreeComposite& list) const;

  std::unique_ptr<Ui_PlatformSelection> ui_;
  EntityTreeModel* model_;
  std::set<uint64_t> picked_;
  SelectedFilterProxy* hidePicked_ = nullptr;
  SelectedFilterProxy* showPicked_ = nullptr;
  std::string filterSettingsKey_;
};

}
