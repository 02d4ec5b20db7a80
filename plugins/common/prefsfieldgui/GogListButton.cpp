/*
 * Edits a string property that holds a comma-joined list of overlay files. GogListWidgetFactory
 * splits the property's text into paths and hands them to a GogListButton, whose popup shows them
 * in a list widget; the add and remove slots change that list and emit valueChanged, upon which
 * the factory joins the paths again and writes them through setManagerValues. The list widget is
 * the only store of the paths: each item carries its path as user data. setListValue emits
 * nothing, so loading a value from the property does not write it back.
 */
#include "plugins/common/prefsfieldgui/GogListButton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>
#include "core/text/FilePatterns.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/FileDialog.h"

namespace Orvane::Dictionary
{

const char* const LAST_FILE_SETTING_NAME = "Private/LastOverlayFileConfigDir";
const char* const LAST_FILE_SETTING_VALUE = "$(ORVANE_DIR)/data/GOG";

namespace
{

/// The paths of a property value: its text split at the commas, empty parts dropped.
QStringList pathsOfValue(const QVariant& value)
{
  return QtProtobuf::fromQtVariantPropertyValue(value, QVariant::StringList).toStringList();
}

QPushButton* addButton(QHBoxLayout* layout, const char* name, const QString& text)
{
  auto* button = new QPushButton(text, layout->parentWidget());
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

}

GogListButton::GogListButton(const QString& title, QWidget* parent)
  : QPushButton(parent),
    // The popup is the parent's child too, after the button, so the button deletes it first.
    popup_(std::make_unique<QDialog>(parent, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
      Qt::WindowCloseButtonHint))
{
  setText(tr("Edit..."));
  setMaximumWidth(100);

  QDialog* popup = popup_.get();
  if (popup->objectName().isEmpty())
    popup->setObjectName("StringListPopup");
  popup->resize(257, 328);
  popup->setWindowTitle(QCoreApplication::translate("StringListPopup", "List"));
  auto* vertical = new QVBoxLayout(popup);
  vertical->setObjectName("verticalLayout");
  list_ = new QListWidget(popup);
  list_->setObjectName("stringListWidget");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  vertical->addWidget(list_);
  auto* horizontal = new QHBoxLayout;
  horizontal->setObjectName("horizontalLayout");
  // The row joins the popup's layout before the buttons are made, because addButton takes their
  // parent from layout->parentWidget(), which is null for a layout not yet placed.
  vertical->addLayout(horizontal);
  QPushButton* add = addButton(horizontal, "addButton", QCoreApplication::translate("StringListPopup", "Add..."));
  QPushButton* remove = addButton(horizontal, "removeButton", QCoreApplication::translate("StringListPopup", "Remove"));
  QPushButton* removeAll =
    addButton(horizontal, "removeAllButton", QCoreApplication::translate("StringListPopup", "Remove All"));
  popup->setWindowTitle(title);

  connect(add, &QPushButton::clicked, this, &GogListButton::addPressed_);
  connect(remove, &QPushButton::clicked, this, &GogListButton::removePressed_);
  connect(removeAll, &QPushButton::clicked, this, &GogListButton::removeAllPressed_);
  connect(this, &QPushButton::clicked, this, &GogListButton::showPopup_);
}

GogListButton::~GogListButton() = default;

void GogListButton::setListValue(const QStringList& paths)
{
  list_->clear();
  for (const QString& path : paths)
  {
    if (path.isEmpty())
      continue;
    const QFileInfo info(path);
    // For /data/GOG/roads.gog the item reads "roads.gog path: /data/GOG". Both parts go into one
    // arg call, so a "%2" within a file name is not taken for a placeholder.
    auto* item = new QListWidgetItem(tr("%1 path: %2").arg(info.fileName(), info.absolutePath()), list_);
    // The shown text is translated and has its directory made absolute, so the path itself is kept
    // here unchanged for paths_ and removePressed_.
    item->setData(Qt::UserRole, path);
  }
}

QStringList GogListButton::paths_() const
{
  QStringList paths;
  for (int i = 0; i < list_->count(); ++i)
    paths.append(list_->item(i)->data(Qt::UserRole).toString());
  return paths;
}

void GogListButton::addPressed_()
{
  kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, LAST_FILE_SETTING_VALUE, false);
  const QStringList chosen = kelQt::FileDialog::loadFiles(popup_.get(), tr("ORVANE: Load Overlay File"),
    LAST_FILE_SETTING_NAME, QString::fromStdString(kelCore::GOG_FILE_PATTERNS));
  QStringList paths;
  for (const QString& path : chosen)
  {
    // The list is stored as one text joined with commas, which would split this path.
    if (path.contains(','))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "The overlay file \"" << path.toStdString()
                                                << "\" is not added: its path holds a comma.\n";
    else
      paths.append(path);
  }
  // The chosen files go in front, and removeDuplicates keeps the first of equal paths: choosing c
  // and a for the list a, b gives c, a, b. With nothing chosen, the old entries are still written
  // back and valueChanged is still emitted.
  paths.append(paths_());
  paths.removeDuplicates();
  setListValue(paths);
  popup_->raise();
  emit valueChanged(paths_());
}

void GogListButton::removePressed_()
{
  // The kept paths are gathered before the list is cleared, since its items are their only store.
  // Order is preserved: removing b from a, b, c emits a, c.
  QStringList kept;
  for (int i = 0; i < list_->count(); ++i)
  {
    if (!list_->item(i)->isSelected())
      kept.append(list_->item(i)->data(Qt::UserRole).toString());
  }
  list_->clear();
  if (!kept.isEmpty())
    setListValue(kept);
  emit valueChanged(kept);
}

void GogListButton::removeAllPressed_()
{
  list_->clear();
  emit valueChanged(QStringList());
}

void GogListButton::showPopup_()
{
  // show returns at once, unlike exec, and raise brings a popup that is already open to the front.
  popup_->show();
  popup_->raise();
}

GogListWidgetFactory::GogListWidgetFactory(QObject* parent)
  : UTILS::KvsEditorFactoryImpl(parent)
{
}

QWidget* GogListWidgetFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* button = new GogListButton(property->toolTip(), parent);
  button->setListValue(pathsOfValue(manager->value(property)));
  connect(button, &GogListButton::valueChanged, this, &GogListWidgetFactory::valueChanged_);
  return button;
}

void GogListWidgetFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  auto* button = qobject_cast<GogListButton*>(editor);
  if (button)
    button->setListValue(pathsOfValue(value));
}

void GogListWidgetFactory::valueChanged_(const QStringList& paths)
{
  // An empty list is written as an empty string without going through the conversion; /a.gog and
  // /b.gog become one text with a comma between them.
  QVariant value = QString();
  if (!paths.isEmpty())
    value = QtProtobuf::toQtVariantPropertyValue(paths);
  setManagerValues(value);
}

}
