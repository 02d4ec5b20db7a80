/*
 * Connects property values with the widgets that edit them. Creating an editor records it in two
 * maps, property to editors and editor to property, which must change together. A user's edit
 * travels from the widget's signal through the factory's slot to setManagerValues, which finds the
 * property through sender() and sets it on the manager; the manager's valueChanged then brings the
 * value to the property's editors through setWidgetValue. Buttons stand apart: their click is only
 * announced as a signal.
 */
#include "utils/qt/EditorFactories.h"

#include <QPushButton>
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FontWidget.h"
#include "utils/files/FontPath.h"
#include "utils/qt/QtUtils.h"

namespace UTILS
{

namespace
{

/// The attribute that holds a button's caption.
const QString BUTTON_FACTORY_TEXT_ATTRIB = "buttonText";

}

KvsEditorFactoryImpl::KvsEditorFactoryImpl(QObject* parent)
  : QtAbstractEditorFactory<QtVariantPropertyManager>(parent)
{
}

KvsEditorFactoryImpl::~KvsEditorFactoryImpl()
{
  // Deleting an editor emits destroyed, which runs slotEditorDestroyed_ while this body is still
  // executing. With the maps already empty that slot returns at once, and the deletion walks a
  // separate copy of the keys.
  const QList<QWidget*> editors = properties_.keys();
  properties_.clear();
  editors_.clear();
  qDeleteAll(editors);
}

void KvsEditorFactoryImpl::connectPropertyManager(QtVariantPropertyManager* manager)
{
  connect(manager, &QtVariantPropertyManager::valueChanged, this, &KvsEditorFactoryImpl::slotValueChanged_);
}

void KvsEditorFactoryImpl::disconnectPropertyManager(QtVariantPropertyManager* manager)
{
  disconnect(manager, &QtVariantPropertyManager::valueChanged, this, &KvsEditorFactoryImpl::slotValueChanged_);
}

QWidget* KvsEditorFactoryImpl::createEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent)
{
  QWidget* editor = createLocalEditor(manager, property, parent);
  if (!editor)
    return nullptr;
  // operator[] starts an empty list for a property's first editor.
  editors_[property].append(editor);
  properties_.insert(editor, property);
  connect(editor, &QObject::destroyed, this, &KvsEditorFactoryImpl::slotEditorDestroyed_);
  return editor;
}

void KvsEditorFactoryImpl::setManagerValues(const QVariant& value)
{
  // sender() is valid only while a slot runs from a signal, so subclasses call this directly from
  // the slot connected to their editor; otherwise nothing is written.
  QWidget* editor = qobject_cast<QWidget*>(sender());
  if (!editor || !properties_.contains(editor))
    return;
  QtProperty* property = properties_.value(editor);
  if (QtVariantPropertyManager* manager = propertyManager(property))
    manager->setValue(property, value);
}

void KvsEditorFactoryImpl::slotValueChanged_(QtProperty* property, const QVariant& value)
{
  // Reading with value() adds no map entry for a property that has no editors here.
  const QList<QWidget*> editors = editors_.value(property);
  for (QWidget* editor : editors)
    setWidgetValue(editor, value);
}

void KvsEditorFactoryImpl::slotEditorDestroyed_(QObject* editor)
{
  // destroyed comes from the QObject destructor, when the widget part is already gone:
  // qobject_cast would give null, and the pointer serves only as a map key, never to be
  // dereferenced.
  auto* widget = static_cast<QWidget*>(editor);
  if (!properties_.contains(widget))
    return;
  QtProperty* property = properties_.take(widget);
  QList<QWidget*>& list = editors_[property];
  list.removeAll(widget);
  // With two editors of one property, the first destruction leaves a list of one; the second
  // empties it and drops the entry, so no key outlives its editors.
  if (list.isEmpty())
    editors_.remove(property);
}

ButtonFactory::ButtonFactory(QObject* parent)
  : KvsEditorFactoryImpl(parent)
{
}

// A button shows its caption, not the property's value, so value changes leave it alone.
void ButtonFactory::setWidgetValue(QWidget*, const QVariant&)
{
}

QWidget* ButtonFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent)
{
  const QVariant caption = manager->attributeValue(property, BUTTON_FACTORY_TEXT_ATTRIB);
  auto* button = new QPushButton(caption.isValid() ? caption.toString() : QString(), parent);
  button->setStyleSheet("text-align: left");
  button->setFlat(true);
  // Carries the property to remapButtonClick_, as clicked itself does not say which property was
  // meant.
  button->setProperty("prop", QVariant::fromValue(property));
  connect(button, &QPushButton::clicked, this, &ButtonFactory::remapButtonClick_);
  return button;
}

void ButtonFactory::remapButtonClick_()
{
  if (auto* button = qobject_cast<QPushButton*>(sender()))
    emit buttonClicked(button->property("prop").value<QtProperty*>());
}

FileSelectorFactory::FileSelectorFactory(const QString& browseTitle, const QString& registryKey,
  const QString& defaultPath, kelQt::FileSelectorWidget::FilterOptions filterOption, QObject* parent)
  : KvsEditorFactoryImpl(parent),
    browseTitle_(browseTitle),
    registryKey_(registryKey),
    defaultPath_(defaultPath),
    filterOption_(filterOption)
{
}

void FileSelectorFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  if (auto* selector = qobject_cast<kelQt::FileSelectorWidget*>(editor))
    selector->setFilename(value.toString());
}

QWidget* FileSelectorFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* selector = new kelQt::FileSelectorWidget(parent);
  selector->setIconBeforeText(true);
  selector->setFilename(manager->value(property).toString());
  selector->setRegistryKey(registryKey_);
  selector->setDefaultPath(defaultPath_);
  selector->setFilterOption(filterOption_);
  selector->setBrowserTitle(browseTitle_);
  // Connected after the filename is filled in, so showing the initial value is not taken for a
  // user's edit.
  connect(selector, &kelQt::FileSelectorWidget::filenameChanged, this, &FileSelectorFactory::slotSetValue);
  return selector;
}

void FileSelectorFactory::slotSetValue(const QString& filename)
{
  setManagerValues(filename);
}

FontSelectorFactory::FontSelectorFactory(QObject* parent)
  : KvsEditorFactoryImpl(parent)
{
}

void FontSelectorFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  if (auto* fonts = qobject_cast<kelQt::FontWidget*>(editor))
    fonts->setFontFile(value.toString());
}

QWidget* FontSelectorFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* fonts = new kelQt::FontWidget(parent);
  fonts->setFontDir(QString::fromStdString(fontGetFontPath()));
  fonts->setShowFontSize(false);
  fonts->setShowFontColor(false);
  setWidgetValue(fonts, manager->value(property));
  connect(fonts, &kelQt::FontWidget::fontFileChanged, this, &FontSelectorFactory::setValue_);
  return fonts;
}

void FontSelectorFactory::setValue_(const QString& fontFile)
{
  setManagerValues(fontFile);
}

ColorWidgetFactory::ColorWidgetFactory(QObject* parent)
  : KvsEditorFactoryImpl(parent)
{
}

void ColorWidgetFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  // By the RGBA layout 0xFF8000FF reads as red 255, green 128, blue 0 and alpha 255.
  if (auto* colors = qobject_cast<kelQt::ColorWidget*>(editor))
    colors->setColor(QtUtils::convertFromRGBA(value.toUInt()));
}

QWidget* ColorWidgetFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* colors = new kelQt::ColorWidget(parent);
  setWidgetValue(colors, manager->value(property));
  colors->setText(QString());
  colors->setMaximumWidth(24);
  connect(colors, &kelQt::ColorWidget::colorChanged, this, &ColorWidgetFactory::slotSetValue);
  return colors;
}

void ColorWidgetFactory::slotSetValue(const QColor& color)
{
  setManagerValues(QtUtils::convertToRGBA(color));
}

}
