/*
 * Turns the signals of unit contexts into one list of strings that a test can compare whole.
 * watch() connects each signal to a lambda, which picks a describe overload by argument type and
 * appends the text to entries; take() hands the list over and leaves it empty. Object names and
 * tags are read when a signal arrives, so both have to be set before the action under test.
 */
#pragma once

#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitContextProxy.h"

namespace kelUtilsQtTest
{

/// Writes every signal of the contexts it watches into one shared list, in the order of emission:
/// "name(value)", with contexts shown by object name and converters by the tag they were given.
class SignalLog
{
public:
  /// Records the signals of the context.
  void watch(UTILS::UnitContext* context)
  {
    record_(context, &UTILS::UnitContext::unitsChanged, "unitsChanged");
    record_(context, &UTILS::UnitContext::timeFormatChanged, "timeFormatChanged");
    record_(context, &UTILS::UnitContext::timePrecisionChanged, "timePrecisionChanged");
    record_(context, &UTILS::UnitContext::geodeticUnitsChanged, "geodeticUnitsChanged");
    record_(context, &UTILS::UnitContext::geodeticPrecisionChanged, "geodeticPrecisionChanged");
    record_(context, &UTILS::UnitContext::distanceUnitsChanged, "distanceUnitsChanged");
    record_(context, &UTILS::UnitContext::distancePrecisionChanged, "distancePrecisionChanged");
    record_(context, &UTILS::UnitContext::altitudeUnitsChanged, "altitudeUnitsChanged");
    record_(context, &UTILS::UnitContext::altitudePrecisionChanged, "altitudePrecisionChanged");
    record_(context, &UTILS::UnitContext::angleUnitsChanged, "angleUnitsChanged");
    record_(context, &UTILS::UnitContext::anglePrecisionChanged, "anglePrecisionChanged");
    record_(context, &UTILS::UnitContext::speedUnitsChanged, "speedUnitsChanged");
    record_(context, &UTILS::UnitContext::speedPrecisionChanged, "speedPrecisionChanged");
    record_(context, &UTILS::UnitContext::genericPrecisionChanged, "genericPrecisionChanged");
    record_(context, &UTILS::UnitContext::coordinateSystemChanged, "coordinateSystemChanged");
    record_(context, &UTILS::UnitContext::magneticVarianceChanged, "magneticVarianceChanged");
    record_(context, &UTILS::UnitContext::timeZoneChanged, "timeZoneChanged");
    record_(context, &UTILS::UnitContext::verticalDatumChanged, "verticalDatumChanged");
    record_(context, &UTILS::UnitContext::referenceYearChanged, "referenceYearChanged");
    record_(context, &UTILS::UnitContext::datumConvertPtrChanged, "datumConvertPtrChanged");
    // subjectChanged exists on proxies alone; for other contexts the cast gives null and the
    // connection is skipped.
    UTILS::UnitContextProxy* proxy = qobject_cast<UTILS::UnitContextProxy*>(context);
    if (proxy)
    {
      QObject::connect(proxy, &UTILS::UnitContextProxy::subjectChanged, &receiver_,
        [this, proxy](UTILS::UnitContext* newSubject, UTILS::UnitContext* oldSubject) {
          entries.push_back(QString("%1:subjectChanged(%2,%3)")
                              .arg(proxy->objectName(), describe(newSubject), describe(oldSubject)));
        });
    }
  }

  /// Adds an entry of the test's own, to show where other calls fall between the signals.
  void note(const QString& text) { entries.push_back(text); }

  /// Gives a converter the tag it is shown with.
  void tag(const UTILS::DatumConvertPtr& datum, const QString& name) { tags_.push_back({datum.get(), name}); }

  /// The entries so far, then forgets them.
  std::vector<QString> take()
  {
    std::vector<QString> result;
    result.swap(entries);
    return result;
  }

  std::vector<QString> entries;

private:
  // A context without a name shows as empty text, as in subjectChanged(,Global), which keeps it
  // distinct from a null pointer.
  QString describe(UTILS::UnitContext* context) const { return context ? context->objectName() : "null"; }
  QString describe(const UTILS::DatumConvertPtr& datum) const
  {
    // Matches the address of the converter, not its owner; the first tag given to an address wins.
    for (const auto& tag : tags_)
    {
      if (tag.first == datum.get())
        return tag.second;
    }
    return datum ? "untagged" : "empty";
  }
  // Serves enumerations, integers and unsigned precisions alike; contexts and converters take the
  // overloads above.
  template <typename T>
  QString describe(T value) const
  {
    return QString::number(static_cast<long long>(value));
  }

  // T is deduced from the signal, so one function fits signals of different argument types.
  template <typename T>
  void record_(UTILS::UnitContext* context, void (UTILS::UnitContext::*signal)(T), const char* name)
  {
    QObject::connect(context, signal, &receiver_, [this, context, name](T value) {
      entries.push_back(QString("%1:%2(%3)").arg(context->objectName(), name, describe(value)));
    });
  }

  // Context object of the connections: when the log is destroyed, Qt drops them, and no lambda
  // runs with a dead this pointer.
  QObject receiver_;
  // Holds bare addresses, so a tag does not keep its converter alive or change its use count.
  std::vector<std::pair<const void*, QString>> tags_;
};

}
