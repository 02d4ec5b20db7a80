#pragma once

class QHBoxLayout;
class QSpacerItem;
class QToolButton;
class QWidget;

namespace kelQt {

/// The form of the entity type filter: one checkable tool button for all types, then one per type.
class Ui_EntityTypeFilter
{
public:
  /// Builds the form on the widget.
  void setupUi(QWidget* entityTypeFilter);
  /// Sets the form's texts in the translation context "EntityTypeFilter".
  void retranslateUi(QWidget* entityTypeFilter);

  QHBoxLayout* horizontalLayout = nullptr;
  QToolButton* allCheckable = nullptr;
  QToolButton* platformCheckable = nullptr;
  QToolButton* beamCheckable = nullptr;
  QToolButton* gateCheckable = nullptr;
  QToolButton* laserCheckable = nullptr;
  QToolButton* lobCheckable = nullptr;
  QToolButton* projectorCheckable = nullptr;
  QToolButton* customRenderingCheckable = nullptr;
  QSpacerItem* horizontalSpacer = nullptr;
};

}
