/*
 * Describes settings keys through MetaData records holding a type, default, tool tip, level and
 * further details such as limits or enumeration texts. The make functions fill a record through
 * one constructor, and the accessors hand out copies. Records can also be stored: serialize and
 * deserialize handle the fields in one shared order, the stream operators at the end call them,
 * and registerMetaType, run at load time, makes the type and its operators known to Qt so that a
 * QVariant holding a record can be streamed.
 */
#include <QColor>
#include <QDataStream>
#include "qttoolkit/settings/Settings.h"

namespace kelQt {

// The enumeration texts are not a parameter, so they start empty and are added afterwards by
// makeEnumeration or addEnumeration.
Settings::MetaData::MetaData(DataTypes type, const QVariant& defaultValue, const QString& toolTip, DataLevel level,
  const QVariant& minValue, const QVariant& maxValue, int numDecimals, QVariant filenameFilter)
  : type_(type),
    defaultValue_(defaultValue),
    toolTip_(toolTip),
    level_(level),
    minValue_(minValue),
    maxValue_(maxValue),
    numDecimals_(numDecimals),
    filenameFilter_(std::move(filenameFilter))
{
}

// The limits are only recorded here, not applied to the default. An invalid QVariant means that
// there is no limit on that side.
Settings::MetaData Settings::MetaData::makeInteger(const QVariant& defaultValue, const QString& toolTip,
  DataLevel level, const QVariant& minValue, const QVariant& maxValue)
{
  return MetaData(INTEGER, defaultValue, toolTip, level, minValue, maxValue);
}

Settings::MetaData Settings::MetaData::makeDouble(const QVariant& defaultValue, const QString& toolTip,
  DataLevel level, const QVariant& minValue, const QVariant& maxValue, int numDecimals)
{
  return MetaData(DOUBLE, defaultValue, toolTip, level, minValue, maxValue, numDecimals);
}

Settings::MetaData Settings::MetaData::makeBoolean(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(BOOLEAN, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makeString(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(STRING, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makeFilename(const QVariant& defaultValue, const QString& toolTip,
  DataLevel level, QVariant filenameFilter)
{
  // The filter is the last constructor parameter, so the limits and decimals before it must be
  // spelled out; the invalid variants mean no limits.
  return MetaData(FILENAME, defaultValue, toolTip, level, QVariant(), QVariant(), 2, std::move(filenameFilter));
}

Settings::MetaData Settings::MetaData::makeDirectory(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(DIRECTORY, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makePoint(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(POINT, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makeSize(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(SIZE, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makeFont(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(FONT, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makeHex(const QVariant& defaultValue, const QString& toolTip, DataLevel level,
  const QVariant& minValue, const QVariant& maxValue)
{
  return MetaData(HEX, defaultValue, toolTip, level, minValue, maxValue);
}

// A QColor default is converted to the stored form, so a default and a saved value read back
// alike: opaque blue becomes 0xFF0000FF, or 4278190335.
Settings::MetaData Settings::MetaData::makeColor(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  // Colour keys hold QColor::rgba(): alpha in the top byte, then red, green, blue.
  if (defaultValue.userType() == QMetaType::QColor)
    return MetaData(COLOR, QVariant(static_cast<uint>(defaultValue.value<QColor>().rgba())), toolTip, level);
  // A default of another type is kept as given, so it should already be in the rgba number form.
  return MetaData(COLOR, defaultValue, toolTip, level);
}

// This form leaves the texts empty; they have to be supplied with addEnumeration before a combo
// box can be filled from the record.
Settings::MetaData Settings::MetaData::makeEnumeration(const QVariant& defaultValue, const QString& toolTip, DataLevel level)
{
  return MetaData(ENUMERATION, defaultValue, toolTip, level);
}

Settings::MetaData Settings::MetaData::makeEnumeration(const QVariant& defaultValue, const QMap<int, QString>& enumValues,
  const QString& toolTip, DataLevel level)
{
  MetaData metaData(ENUMERATION, defaultValue, toolTip, level);
  metaData.enumValues_ = enumValues;
  return metaData;
}

Settings::DataTypes Settings::MetaData::type() const
{
  return type_;
}

QVariant Settings::MetaData::defaultValue() const
{
  return defaultValue_;
}

QString Settings::MetaData::toolTip() const
{
  return toolTip_;
}

Settings::DataLevel Settings::MetaData::level() const
{
  return level_;
}

QVariant Settings::MetaData::minValue() const
{
  return minValue_;
}

QVariant Settings::MetaData::maxValue() const
{
  return maxValue_;
}

int Settings::MetaData::numDecimals() const
{
  return numDecimals_;
}

QVariant Settings::MetaData::filenameFilter() const
{
  return filenameFilter_;
}

QMap<int, QString> Settings::MetaData::enumValues() const
{
  // The caller gets its own map, sorted by value; changing it does not alter the record.
  return enumValues_;
}

Settings::MetaData& Settings::MetaData::addEnumeration(int value, const QString& text)
{
  // A value that is already present has its text replaced. Returning the record lets calls be
  // chained.
  enumValues_.insert(value, text);
  return *this;
}

bool Settings::MetaData::operator==(const MetaData& other) const
{
  // All nine fields take part. A new field has to be added here as well as to serialize and
  // deserialize, or records differing only in it would count as equal.
  return type_ == other.type_ && defaultValue_ == other.defaultValue_ && toolTip_ == other.toolTip_ &&
    level_ == other.level_ && minValue_ == other.minValue_ && maxValue_ == other.maxValue_ &&
    numDecimals_ == other.numDecimals_ && filenameFilter_ == other.filenameFilter_ && enumValues_ == other.enumValues_;
}

bool Settings::MetaData::operator!=(const MetaData& other) const
{
  return !(*this == other);
}

void Settings::MetaData::serialize(QDataStream& stream) const
{
  // The order and the widths are the storage format: the enums and the int go out as qint32,
  // independent of their size in memory. Changing either makes records stored earlier unreadable.
  stream << static_cast<qint32>(type_) << defaultValue_ << toolTip_ << static_cast<qint32>(level_) << minValue_
         << maxValue_ << static_cast<qint32>(numDecimals_) << filenameFilter_ << enumValues_;
}

void Settings::MetaData::deserialize(QDataStream& stream)
{
  // The numbers are read into qint32 locals to match the written width and then cast to the member
  // types.
  qint32 type = 0;
  qint32 level = 0;
  qint32 numDecimals = 0;
  // The reads must follow the order of serialize exactly, since the stream carries no field names.
  // A failure is not returned; it shows in the stream's status.
  stream >> type;
  type_ = static_cast<DataTypes>(type);
  stream >> defaultValue_ >> toolTip_ >> level;
  level_ = static_cast<DataLevel>(level);
  stream >> minValue_ >> maxValue_ >> numDecimals;
  numDecimals_ = numDecimals;
  // Qt's map reader clears the map first and empties it again when the stream fails part-way.
  stream >> filenameFilter_ >> enumValues_;
}

int Settings::MetaData::registerMetaType()
{
  // The static initialiser runs once, on the first call, even if several threads call together;
  // later calls just return the stored id.
  static const int id = [] {
    const int typeId = qRegisterMetaType<MetaData>("kelQt::Settings::MetaData");
    // A QVariant holding a record is streamed through these operators. Qt writes the type name
    // along with it, so this name must stay the same for stored records to be readable.
    qRegisterMetaTypeStreamOperators<MetaData>("kelQt::Settings::MetaData");
    return typeId;
  }();
  return id;
}

// Settings files may be opened before any settings model exists; the record's
// type has to be known by then for the stored metadata to read back.
static void registerMetaDataAtStartUp()
{
  Settings::MetaData::registerMetaType();
}
// Runs the function during static initialisation, when the program or library containing it is
// loaded.
Q_CONSTRUCTOR_FUNCTION(registerMetaDataAtStartUp)

Settings::Observer::~Observer() = default;

Settings::Memento::~Memento() = default;

Settings::~Settings() = default;

}

// The operators are thin wrappers because the fields are reached through the member functions;
// returning the stream allows chaining.
QDataStream& operator<<(QDataStream& stream, const kelQt::Settings::MetaData& metaData)
{
  metaData.serialize(stream);
  return stream;
}

QDataStream& operator>>(QDataStream& stream, kelQt::Settings::MetaData& metaData)
{
  metaData.deserialize(stream);
  return stream;
}
