/*
 * Builds a row of eight checkable icon buttons followed by a stretching spacer, and sets their
 * texts. setupUi() creates the layout and the buttons, stores them in the form's members and ends
 * by calling retranslateUi(). That method dereferences the stored buttons, so it must not run
 * before setupUi(); afterwards it can be repeated, for instance after a language change, since it
 * sets only texts.
 */
#include "qttoolkit/extras/Ui_EntityTypeFilter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QToolButton>
#include <QWidget>

namespace kelQt {

namespace {

QString translateTypeFilter(const char* text)
{
  return QCoreApplication::translate("EntityTypeFilter", text);
}

/// A checked, auto-raised, checkable button with a 24 by 24 icon.
QToolButton* makeButton(QWidget* parent, const char* name, const char* icon)
{
  // The parent widget owns and deletes the button, so the form's pointer must not be used after
  // the widget is gone.
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  // Must come before setChecked(), which has no effect on a button that is not checkable.
  button->setCheckable(true);
  button->setChecked(true);
  button->setAutoRaise(true);
  button->setIcon(QIcon(icon));
  button->setIconSize(QSize(24, 24));
  return button;
}

}

void Ui_EntityTypeFilter::setupUi(QWidget* entityTypeFilter)
{
  // A name already given by the caller is kept.
  if (entityTypeFilter->objectName().isEmpty())
    entityTypeFilter->setObjectName("EntityTypeFilter");
  entityTypeFilter->resize(249, 30);
  entityTypeFilter->setStyleSheet(QString());
  // Passing the widget installs the layout on it, so the widget should not have a layout yet.
  horizontalLayout = new QHBoxLayout(entityTypeFilter);
  horizontalLayout->setObjectName("horizontalLayout");
  horizontalLayout->setSpacing(0);
  horizontalLayout->setContentsMargins(0, 0, 0, 0);
  allCheckable = makeButton(entityTypeFilter, "allCheckable", ":/kelQt/images/all.png");
  platformCheckable = makeButton(entityTypeFilter, "platformCheckable", ":/kelQt/images/platform.png");
  beamCheckable = makeButton(entityTypeFilter, "beamCheckable", ":/kelQt/images/beam.png");
  gateCheckable = makeButton(entityTypeFilter, "gateCheckable", ":/kelQt/images/gate.png");
  laserCheckable = makeButton(entityTypeFilter, "laserCheckable", ":/kelQt/images/laser.png");
  lobCheckable = makeButton(entityTypeFilter, "lobCheckable", ":/kelQt/images/lob.png");
  projectorCheckable = makeButton(entityTypeFilter, "projectorCheckable", ":/kelQt/images/projector.png");
  customRenderingCheckable = makeButton(entityTypeFilter, "customRenderingCheckable", ":/kelQt/images/CustomRender.png");
  // The order of this list is the order of the buttons from left to right.
  for (QToolButton* button : {allCheckable, platformCheckable, beamCheckable, gateCheckable, laserCheckable, lobCheckable,
         projectorCheckable, customRenderingCheckable})
    horizontalLayout->addWidget(button);
  // Takes up spare width, which keeps the buttons packed at the left.
  horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
  horizontalLayout->addItem(horizontalSpacer);
  retranslateUi(entityTypeFilter);
}

void Ui_EntityTypeFilter::retranslateUi(QWidget* entityTypeFilter)
{
  entityTypeFilter->setWindowTitle(translateTypeFilter("Entity Type Filter:"));
  entityTypeFilter->setToolTip(translateTypeFilter("Toggle Beam Entities"));
  // Filled from the members on each call, so it holds the current button pointers.
  const struct
  {
    QToolButton* button;
    const char* toolTip;
  } buttons[] = {
    {allCheckable, "Toggle All Entities"},
    {platformCheckable, "Toggle Platforms"},
    {beamCheckable, "Toggle Beams"},
    {gateCheckable, "Toggle Gates"},
    {laserCheckable, "Toggle Lasers"},
    {lobCheckable, "Toggle LOBs"},
    {projectorCheckable, "Toggle Projectors"},
    {customRenderingCheckable, "Toggle Custom Rendering"},
  };
  for (const auto& entry : buttons)
  {
    entry.button->setToolTip(translateTypeFilter(entry.toolTip));
    entry.button->setText("...");
  }
}

}
