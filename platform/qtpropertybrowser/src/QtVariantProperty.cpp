/*
 * Stores typed values with their attributes and builds editors that stay in step with them. A
 * property holds no value itself: it forwards to its manager, which converts, bounds and stores a
 * new value and then signals the change. An editor writes to the manager through the factory, and
 * the manager's signal brings the stored value back to the editors open on that property. The loop
 * ends there, because editors are refreshed with their signals blocked and an unchanged value is
 * not signalled.
 */
#include "qtpropertybrowser/QtVariantProperty.h"

#include <limits>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace
{

/// Type ids of their own for enumerations and groups.
struct QtEnumPropertyType
{
};
struct QtGroupPropertyType
{
};

/// Whether the text, taken as a number of the integer type, keeps its number: Qt's conversion wraps a text outside
/// the type's range (4294967296 becomes 0 as an unsigned 32-bit number). True for every other type.
bool textFitsIntegerType(const QString& text, int type)
{
  // The conversion sets this flag as well as returning a number, so it must run before the flag is
  // read; in the unsigned test it therefore stands left of the &&. For "-1" the unsigned
  // conversion fails and the text is refused.
  bool ok = false;
  if (type == QMetaType::UInt)
    return text.toULongLong(&ok) <= std::numeric_limits<unsigned int>::max() && ok;
  if (type == QMetaType::Int)
  {
    // Parsed in 64 bits so that the comparison sees the real number: -2147483649 stays itself here
    // and falls below the minimum.
    const qlonglong number = text.toLongLong(&ok);
    return ok && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  }
  return true;
}

/// A check box, checked or not, as the application's style draws one.
QIcon checkBoxIcon(bool checked)
{
  const QStyle* style = QApplication::style();
  QStyleOptionButton option;
  option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
  option.rect = QRect(0, 0, style->pixelMetric(QStyle::PM_IndicatorWidth, &option),
    style->pixelMetric(QStyle::PM_IndicatorHeight, &option));
  QPixmap pixmap(option.rect.size());
  // A new pixmap starts with undefined content, and the style need not paint every pixel.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
  // Ends painting before the pixmap is copied into the icon.
  painter.end();
  return QIcon(pixmap);
}

}

// qMetaTypeId() accepts only declared types. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QtEnumPropertyType)
Q_DECLARE_METATYPE(QtGroupPropertyType)

QtVariantProperty::QtVariantProperty(QtVariantPropertyManager* manager)
  : QtProperty(manager),
    manager_(manager)
{
}

QVariant QtVariantProperty::value() const
{
  return manager_->value(this);
}

QVariant QtVariantProperty::attributeValue(const QString& attribute) const
{
  return manager_->attributeValue(this, attribute);
}

int QtVariantProperty::valueType() const
{
  return manager_->valueType(this);
}

int QtVariantProperty::propertyType() const
{
  return manager_->propertyType(this);
}

void QtVariantProperty::setValue(const QVariant& value)
{
  manager_->setValue(this, value);
}

void QtVariantProperty::setAttribute(const QString& attribute, const QVariant& value)
{
  manager_->setAttribute(this, attribute, value);
}

QtVariantPropertyManager::QtVariantPropertyManager(QObject* parent)
  : QtAbstractPropertyManager(parent)
{
}

QtVariantPropertyManager::~QtVariantPropertyManager()
{
  // Cleared here because data_ still exists and virtual calls still reach this class's
  // uninitializeProperty(); from the base destructor they would not.
  clear();
}

int QtVariantPropertyManager::enumTypeId()
{
  // The id is assigned when the type is registered at run time, so it may differ between runs and
  // is no constant to save.
  return qMetaTypeId<QtEnumPropertyType>();
}

int QtVariantPropertyManager::groupTypeId()
{
  return qMetaTypeId<QtGroupPropertyType>();
}

bool QtVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
  // UnknownType is 0, the value that creatingType_ uses for "no typed creation under way", so it
  // can never be a property's type.
  return propertyType == enumTypeId() || propertyType == groupTypeId() ||
    (propertyType != QMetaType::UnknownType && QMetaType::isRegistered(propertyType));
}

QtVariantProperty* QtVariantPropertyManager::addProperty(int propertyType, const QString& name)
{
  if (!isPropertyTypeSupported(propertyType))
    return nullptr;
  // The base addProperty() takes only a name, so the type travels in this member to
  // createProperty() and initializeProperty(). It goes back to 0 afterwards, which makes
  // createProperty() return null outside a typed creation. The cast holds because createProperty()
  // makes nothing but QtVariantProperty objects.
  creatingType_ = propertyType;
  auto* property = static_cast<QtVariantProperty*>(QtAbstractPropertyManager::addProperty(name));
  creatingType_ = 0;
  return property;
}

QtVariantProperty* QtVariantPropertyManager::variantProperty(const QtProperty* property) const
{
  // An entry in data_ shows that this manager created the property, which is what makes the
  // downcast valid.
  return data_.contains(property) ? static_cast<QtVariantProperty*>(const_cast<QtProperty*>(property)) : nullptr;
}

QVariant QtVariantPropertyManager::value(const QtProperty* property) const
{
  // A property unknown to this manager yields a default entry and so an invalid QVariant.
  return data_.value(property).value;
}

int QtVariantPropertyManager::valueType(const QtProperty* property) const
{
  const auto it = data_.find(property);
  if (it == data_.end() || it->type == groupTypeId())
    return QMetaType::UnknownType;
  // An enumeration stores the index of its name, so its values are plain integers while its
  // property type stays the enumeration id.
  return it->type == enumTypeId() ? QMetaType::Int : it->type;
}

int QtVariantPropertyManager::propertyType(const QtProperty* property) const
{
  return data_.value(property).type;
}

QVariant QtVariantPropertyManager::attributeValue(const QtProperty* property, const QString& attribute) const
{
  return data_.value(property).attributes.value(attribute);
}

// Limits apply to Int and Double only; other types pass through unchanged. The maximum is applied
// last and wins if the two cross: with minimum 5 and maximum 3, a value of 4 becomes 5 and then 3.
QVariant QtVariantPropertyManager::bounded_(const Data& data, QVariant value) const
{
  const QVariant minimum = data.attributes.value("minimum");
  const QVariant maximum = data.attributes.value("maximum");
  if (data.type == QMetaType::Int)
  {
    int v = value.toInt();
    if (minimum.isValid())
      v = qMax(v, minimum.toInt());
    if (maximum.isValid())
      v = qMin(v, maximum.toInt());
    return v;
  }
  if (data.type == QMetaType::Double)
  {
    double v = value.toDouble();
    if (minimum.isValid())
      v = qMax(v, minimum.toDouble());
    if (maximum.isValid())
      v = qMin(v, maximum.toDouble());
    return v;
  }
  return value;
}

void QtVariantPropertyManager::setValue(QtProperty* property, const QVariant& value)
{
  const auto it = data_.find(property);
  if (it == data_.end() || it->type == groupTypeId())
    return;
  // Works on a copy, so a failed conversion leaves the stored value alone.
  QVariant converted = value;
  const int type = valueType(property);
  // A text edited in a line that is no number of the type, or too large for it, leaves the value as it was.
  if (converted.userType() == QMetaType::QString && !textFitsIntegerType(converted.toString(), type))
    return;
  if (converted.userType() != type && !converted.convert(type))
    return;
  converted = bounded_(*it, converted);
  // Compared after bounding: with a maximum of 10 and 10 already stored, setting 42 changes
  // nothing and sends no signal.
  if (converted == it->value)
    return;
  // Stored before the signals, so that a slot reading the property back finds the new value.
  it->value = converted;
  emit propertyChanged(property);
  emit valueChanged(property, converted);
}

void QtVariantPropertyManager::setAttribute(QtProperty* property, const QString& attribute, const QVariant& value)
{
  const auto it = data_.find(property);
  // A missing attribute reads as an invalid QVariant, so setting an invalid value on one that was
  // never set does nothing.
  if (it == data_.end() || it->attributes.value(attribute) == value)
    return;
  it->attributes.insert(attribute, value);
  emit attributeChanged(property, attribute, value);
  // Sends the stored value through the bounds again: lowering "maximum" to 10 turns a stored 15
  // into 10 and signals that change.
  setValue(property, it->value);
  // Signalled even if the value stayed the same, because an attribute alone can alter the text:
  // with "decimals" set to 3, 0.5 reads "0.500" and no longer "0.50".
  emit propertyChanged(property);
}

bool QtVariantPropertyManager::hasValue(const QtProperty* property) const
{
  return propertyType(property) != groupTypeId();
}

QString QtVariantPropertyManager::valueText(const QtProperty* property) const
{
  const auto it = data_.find(property);
  if (it == data_.end() || it->type == groupTypeId())
    return QString();
  // The value is an index into the names: with "Off" and "On", 1 gives "On". An index outside the
  // list gives an empty text.
  if (it->type == enumTypeId())
    return it->attributes.value("enumNames").toStringList().value(it->value.toInt());
  if (it->type == QMetaType::Bool)
    return it->value.toBool() ? "True" : "False";
  if (it->type == QMetaType::Double)
  {
    const QVariant decimals = it->attributes.value("decimals");
    return QString::number(it->value.toDouble(), 'f', decimals.isValid() ? decimals.toInt() : 2);
  }
  return it->value.toString();
}

QIcon QtVariantPropertyManager::valueIcon(const QtProperty* property) const
{
  const auto it = data_.find(property);
  if (it == data_.end() || it->type != QMetaType::Bool)
    return QIcon();
  return checkBoxIcon(it->value.toBool());
}

void QtVariantPropertyManager::initializeProperty(QtProperty* property)
{
  Data data;
  data.type = creatingType_;
  // An enumeration starts at its first name. Other types start with a default-constructed value of
  // their own type, such as 0 or an empty string, and a group keeps an invalid one.
  if (data.type == enumTypeId())
    data.value = 0;
  else if (data.type != groupTypeId())
    data.value = QVariant(data.type, nullptr);
  data_.insert(property, data);
}

void QtVariantPropertyManager::uninitializeProperty(QtProperty* property)
{
  data_.remove(property);
}

QtProperty* QtVariantPropertyManager::createProperty()
{
  return creatingType_ ? new QtVariantProperty(this) : nullptr;
}

QtGroupPropertyManager::QtGroupPropertyManager(QObject* parent)
  : QtAbstractPropertyManager(parent)
{
}

QtGroupPropertyManager::~QtGroupPropertyManager() = default;

bool QtGroupPropertyManager::hasValue(const QtProperty*) const
{
  return false;
}

void QtGroupPropertyManager::initializeProperty(QtProperty*)
{
}

QtVariantEditorFactory::QtVariantEditorFactory(QObject* parent)
  : QtAbstractEditorFactory<QtVariantPropertyManager>(parent)
{
}

QtVariantEditorFactory::~QtVariantEditorFactory()
{
  // The maps are emptied before the editors are deleted, so slotEditorDestroyed_() finds no entry
  // and returns at once. The keys are copied first, since clearing would lose them.
  const QList<QWidget*> editors = properties_.keys();
  properties_.clear();
  editors_.clear();
  qDeleteAll(editors);
}

void QtVariantEditorFactory::connectPropertyManager(QtVariantPropertyManager* manager)
{
  connect(manager, &QtVariantPropertyManager::valueChanged, this, &QtVariantEditorFactory::slotValueChanged_);
}

void QtVariantEditorFactory::disconnectPropertyManager(QtVariantPropertyManager* manager)
{
  disconnect(manager, &QtVariantPropertyManager::valueChanged, this, &QtVariantEditorFactory::slotValueChanged_);
}

QWidget* QtVariantEditorFactory::createEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  const int type = manager->propertyType(property);
  const auto attribute = [&](const char* name) { return manager->attributeValue(property, name); };
  QWidget* editor = nullptr;
  if (type == QtVariantPropertyManager::groupTypeId())
    return nullptr;
  if (type == QtVariantPropertyManager::enumTypeId())
  {
    auto* box = new QComboBox(parent);
    box->addItems(attribute("enumNames").toStringList());
    // Connected after the names are added: filling an empty box selects its first entry, and that
    // must not be written as a value.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
      [this, box](int index) { writeValue_(box, index); });
    editor = box;
  }
  else if (type == QMetaType::Bool)
  {
    auto* box = new QCheckBox(parent);
    connect(box, &QCheckBox::toggled, this, [this, box](bool checked) { writeValue_(box, checked); });
    editor = box;
  }
  else if (type == QMetaType::Int)
  {
    auto* spin = new QSpinBox(parent);
    // A spin box starts with a range of 0 to 99, so the full int range is set where an attribute
    // is missing; otherwise larger or negative values would show clipped.
    spin->setRange(attribute("minimum").isValid() ? attribute("minimum").toInt() : INT_MIN,
      attribute("maximum").isValid() ? attribute("maximum").toInt() : INT_MAX);
    if (attribute("singleStep").isValid())
      spin->setSingleStep(attribute("singleStep").toInt());
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, spin](int v) { writeValue_(spin, v); });
    editor = spin;
  }
  else if (type == QMetaType::Double)
  {
    auto* spin = new QDoubleSpinBox(parent);
    // Decimals come before the range, because the box rounds its limits to the decimals in force:
    // at the default of two, a minimum of 0.001 would become 0. That default matches the two
    // decimals valueText() falls back to.
    if (attribute("decimals").isValid())
      spin->setDecimals(attribute("decimals").toInt());
    spin->setRange(attribute("minimum").isValid() ? attribute("minimum").toDouble() : -1e300,
      attribute("maximum").isValid() ? attribute("maximum").toDouble() : 1e300);
    if (attribute("singleStep").isValid())
      spin->setSingleStep(attribute("singleStep").toDouble());
    connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
      [this, spin](double v) { writeValue_(spin, v); });
    editor = spin;
  }
  else
  {
    auto* line = new QLineEdit(parent);
    // textEdited fires for user input only, once per edit. Text that setValue() refuses stays in
    // the line while the property keeps its old value.
    connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) { writeValue_(line, text); });
    editor = line;
  }
  showValue_(editor, manager->value(property));
  // One property can have several editors open, hence a list in this direction and a single
  // property in the other.
  editors_[property].append(editor);
  properties_.insert(editor, property);
  connect(editor, &QObject::destroyed, this, &QtVariantEditorFactory::slotEditorDestroyed_);
  return editor;
}

void QtVariantEditorFactory::showValue_(QWidget* editor, const QVariant& value) const
{
  // Without the blocker, showing a value would write it back as the widget holds it: 0.1234 in a
  // box with two decimals would return as 0.12 and overwrite the stored number.
  const QSignalBlocker blocker(editor);
  if (auto* box = qobject_cast<QComboBox*>(editor))
    box->setCurrentIndex(value.toInt());
  else if (auto* check = qobject_cast<QCheckBox*>(editor))
    check->setChecked(value.toBool());
  else if (auto* spin = qobject_cast<QSpinBox*>(editor))
    spin->setValue(value.toInt());
  else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(editor))
    doubleSpin->setValue(value.toDouble());
  else if (auto* line = qobject_cast<QLineEdit*>(editor))
    line->setText(value.toString());
}

void QtVariantEditorFactory::writeValue_(QWidget* editor, const QVariant& value)
{
  // An editor that is not registered, or whose property has no manager here, writes nothing.
  QtProperty* property = properties_.value(editor);
  if (QtVariantPropertyManager* manager = propertyManager(property))
    manager->setValue(property, value);
}

void QtVariantEditorFactory::slotValueChanged_(QtProperty* property, const QVariant& value)
{
  // value() returns a copy of the list and adds no entry for a property without editors. The
  // editor that made the change is refreshed too.
  for (QWidget* editor : editors_.value(property))
    showValue_(editor, value);
}

void QtVariantEditorFactory::slotEditorDestroyed_(QObject* editor)
{
  // By now the object is no longer a complete editor, so a qobject_cast to its widget class would
  // fail; the pointer serves only as a lookup key.
  QWidget* widget = static_cast<QWidget*>(editor);
  if (!properties_.contains(widget))
    return;
  QtProperty* property = properties_.take(widget);
  QList<QWidget*>& list = editors_[property];
  list.removeAll(widget);
  // Dropping the empty list keeps entries only for properties that have an editor open.
  if (list.isEmpty())
    editors_.remove(property);
}
