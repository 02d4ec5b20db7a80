/*
 * Turns the checked state of seven type buttons into a bit mask and back. The buttons themselves
 * hold the selection, with no mask stored beside them, so getSelections() works it out afresh on
 * every call. Clicks and setSelections() both report through entityTypesChanged with the mask just
 * read. The table from typeButtons_() pairs button and bit for the loops that connect, read and
 * set them.
 */
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"

#include <QToolButton>
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_EntityTypeFilter.h"

namespace kelQt {

// The header only declares this struct and so needs no QToolButton. The pointers do not own the
// buttons, which belong to the form.
struct EntityTypeFilterWidget::TypeButton
{
  QToolButton* button;
  kelData::ObjectType type;
};

EntityTypeFilterWidget::EntityTypeFilterWidget(QWidget* parent, unsigned int types)
  : QWidget(parent),
    ui_(std::make_unique<Ui_EntityTypeFilter>())
{
  ResourceInitializer::initialize();
  setWindowTitle("Entity Type Filter:");
  ui_->setupUi(this);
  // Has to follow setupUi(), which creates the buttons.
  setSelections(types);
  // clicked is not emitted by setChecked(), so the changes made in setSelections() do not run
  // these slots again.
  connect(ui_->allCheckable, &QToolButton::clicked, this, &EntityTypeFilterWidget::toggleAllTypes_);
  for (const TypeButton& entry : typeButtons_())
    connect(entry.button, &QToolButton::clicked, this, &EntityTypeFilterWidget::entityTypeClicked_);

  const struct
  {
    QToolButton* button;
    QString title;
    QString description;
  } toolTips[] = {
    {ui_->allCheckable, tr("All"), tr("Toggles the display of all entity types in the Entity List.")},
    {ui_->platformCheckable, tr("Platforms"), tr("Toggles the display of all platform entities in the Entity List.")},
    {ui_->beamCheckable, tr("Beams"), tr("Toggles the display of all beam entities in the Entity List.")},
    {ui_->gateCheckable, tr("Gates"), tr("Toggles the display of all gate entities in the Entity List.")},
    {ui_->laserCheckable, tr("Lasers"), tr("Toggles the display of all laser entities in the Entity List.")},
    {ui_->lobCheckable, tr("LOBs"), tr("Toggles the display of all LOB entities in the Entity List.")},
    {ui_->projectorCheckable, tr("Projectors"), tr("Toggles the display of all projector entities in the Entity List.")},
    {ui_->customRenderingCheckable, tr("Custom Rendering"),
      tr("Toggles the display of all custom rendering entities in the Entity List.")},
  };
  for (const auto& entry : toolTips)
    entry.button->setToolTip(formatTooltip(entry.title, entry.description));
}

// Defaulted here because unique_ptr needs the complete Ui_EntityTypeFilter to delete it.
EntityTypeFilterWidget::~EntityTypeFilterWidget() = default;

std::vector<EntityTypeFilterWidget::TypeButton> EntityTypeFilterWidget::typeButtons_() const
{
  return {
    {ui_->platformCheckable, kelData::PLATFORM},
    {ui_->beamCheckable, kelData::BEAM},
    {ui_->gateCheckable, kelData::GATE},
    {ui_->laserCheckable, kelData::LASER},
    {ui_->lobCheckable, kelData::LOB_GROUP},
    {ui_->projectorCheckable, kelData::PROJECTOR},
    {ui_->customRenderingCheckable, kelData::CUSTOM_RENDERING},
  };
}

unsigned int EntityTypeFilterWidget::getSelections() const
{
  unsigned int types = 0;
  for (const TypeButton& entry : typeButtons_())
    if (entry.button->isChecked())
      types |= static_cast<unsigned int>(entry.type);
  // When the last missing type is clicked on, the mask reaches 127 and the all-types button turns
  // on; one type clicked off turns it off again.
  ui_->allCheckable->setChecked(types == kelData::ALL);
  return types;
}

std::set<kelData::ObjectType> EntityTypeFilterWidget::getSelectionsSet() const
{
  std::set<kelData::ObjectType> types;
  for (const TypeButton& entry : typeButtons_())
    if (entry.button->isChecked())
      types.insert(entry.type);
  return types;
}

void EntityTypeFilterWidget::setSelections(unsigned int types)
{
  if (types == getSelections())
    return;
  for (const TypeButton& entry : typeButtons_())
    entry.button->setChecked((types & static_cast<unsigned int>(entry.type)) != 0);
  ui_->allCheckable->setChecked(types == kelData::ALL);
  // Reads the mask back instead of passing the argument on, which drops bits that have no button:
  // 0x80 | BEAM is told as BEAM. The reading also sets the all-types button once more, so 255,
  // which differs from ALL, still ends with it checked.
  emit entityTypesChanged(getSelections());
}

void EntityTypeFilterWidget::setSelections(const std::set<kelData::ObjectType>& types)
{
  unsigned int mask = 0;
  for (const kelData::ObjectType type : types)
    mask |= static_cast<unsigned int>(type);
  setSelections(mask);
}

void EntityTypeFilterWidget::entityTypeClicked_()
{
  emit entityTypesChanged(getSelections());
}

void EntityTypeFilterWidget::toggleAllTypes_(bool activateAllTypes)
{
  // The button has already flipped when clicked arrives, so the argument is its new state: checked
  // asks for 127, unchecked for 0.
  setSelections(activateAllTypes ? static_cast<unsigned int>(kelData::ALL) : 0u);
}

}
