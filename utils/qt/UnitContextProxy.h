#pragma once

#include "utils/qt/UnitContext.h"

namespace UTILS
{

/**
 * A unit context that stores nothing and forwards every call to another
 * context, its subject (not owned; it must outlive the proxy or be replaced
 * first). While it has a subject set by setSubject, the subject's change
 * signals reach the proxy's listeners as the proxy's own, with unitsChanged
 * carrying the proxy. Switching subjects emits the signals of exactly the
 * values that differ between the two. Without a subject the proxy answers
 * the initial values of an adapter and ignores setters.
 */
class UnitContextProxy : public UnitContext
{
  Q_OBJECT

public:
  /// Stores the subject without relaying its signals (that starts with setSubject) and emits nothing.
  explicit UnitContextProxy(UnitContext* subject = nullptr);
  ~UnitContextProxy() override;

  /// The current subject, or null.
  UnitContext* subject() const;
  /// Moves the relay to the new subject and emits what changed, then subjectChanged; null only detaches.
  void setSubject(UnitContext* newSubject);

  kelCore::TimeFormat timeFormat() const override;
  unsigned int timePrecision() const override;
  UnitType_t geodeticUnits() const override;
  unsigned int geodeticPrecision() const override;
  UnitType_t distanceUnits() const override;
  unsigned int distancePrecision() const override;
  UnitType_t altitudeUnits() const override;
  unsigned int altitudePrecision() const override;
  UnitType_t angleUnits() const override;
  unsigned int anglePrecision() const override;
  UnitType_t speedUnits() const override;
  unsigned int speedPrecision() const override;
  unsigned int genericPrecision() const override;
  kelCore::CoordinateSystem coordinateSystem() const override;
  kelCore::MagneticVariance magneticVariance() const override;
  kelCore::TimeZone timeZone() const override;
  kelCore::VerticalDatum verticalDatum() const override;
  int referenceYear() const override;
  DatumConvertPtr datumConvert() const override;

public slots:
  // Each setter calls the subject's; the change comes back through the relay.
  void setTimeFormat(kelCore::TimeFormat fmt) override;
  void setTimePrecision(unsigned int prec) override;
  void setGeodeticUnits(UTILS::UnitType_t unit) override;
  void setGeodeticPrecision(unsigned int prec) override;
  void setDistanceUnits(UTILS::UnitType_t unit) override;
  void setDistancePrecision(unsigned int prec) override;
  void setAltitudeUnits(UTILS::UnitType_t unit) override;
  void setAltitudePrecision(unsigned int prec) override;
  void setAngleUnits(UTILS::UnitType_t unit) override;
  void setAnglePrecision(unsigned int prec) override;
  void setSpeedUnits(UTILS::UnitType_t unit) override;
  void setSpeedPrecision(unsigned int prec) override;
  void setGenericPrecision(unsigned int prec) override;
  void setCoordinateSystem(kelCore::CoordinateSystem coordSys) override;
  void setMagneticVariance(kelCore::MagneticVariance mv) override;
  void setTimeZone(kelCore::TimeZone zone) override;
  void setVerticalDatum(kelCore::VerticalDatum vd) override;
  void setReferenceYear(int refYear) override;
  void setDatumConvert(UTILS::DatumConvertPtr datum) override;

signals:
  /// The subject was replaced by a non-null one.
  void subjectChanged(UTILS::UnitContext* newSubject, UTILS::UnitContext* oldSubject);

private slots:
  /// Emits unitsChanged with this proxy.
  void reemit_();

private:
  /// The subject's value, or the initial value without a subject.
  template <typename T>
  T get_(T (UnitContext::*getter)() const, T initial) const;
  /// Calls the subject's setter, when there is a subject.
  template <typename T>
  void forward_(void (UnitContext::*setter)(T), T value);
  /// Connects the subject's signals to this proxy's.
  void connectRelay_(UnitContext* source);

  UnitContext* subject_;
};

}
