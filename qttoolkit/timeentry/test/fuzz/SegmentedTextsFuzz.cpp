// Typed time texts in every format and precision: a text is refused or read as a time inside
// the range it was graded against; storing, reading, rewriting and stepping it never fails.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <QString>
#include "qttoolkit/timeentry/SegmentedText.h"
#include "qttoolkit/timeentry/SegmentedTexts.h"

namespace {

std::unique_ptr<kelQt::SegmentedTexts> makeTexts(uint8_t format)
{
  switch (format % 5)
  {
  case 0:
    return std::make_unique<kelQt::SecondsTexts>();
  case 1:
    return std::make_unique<kelQt::MinutesTexts>();
  case 2:
    return std::make_unique<kelQt::HoursTexts>();
  case 3:
    return std::make_unique<kelQt::OrdinalTexts>();
  default:
    return std::make_unique<kelQt::MonthDayYearTexts>();
  }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 2)
    return 0;
  // The first byte picks format, precision (0..7, 7 stored as 6) and zone; the second the range.
  const uint8_t settings = data[0];
  const uint8_t range = data[1];
  auto texts = makeTexts(settings);
  texts->setPrecision((settings / 5) % 8);
  texts->setTimeZone((settings & 0x80) ? kelCore::TIMEZONE_LOCAL : kelCore::TIMEZONE_UTC);
  const int year = 1970 + range % 77;
  const kelCore::TimeStamp start(year, kelCore::Seconds(static_cast<int64_t>(range) * 86400, 0));
  const kelCore::TimeStamp end = start + kelCore::Seconds(static_cast<int64_t>(range + 1) * 40 * 86400, 0);
  texts->setTimeRange(year, start, end);

  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<int>(size - 2));
  const QValidator::State grade = texts->validateText(text);
  if (texts->setText(text) != grade)
    std::abort();
  if (grade == QValidator::Invalid)
    return 0;
  const kelCore::TimeStamp time = texts->timeStamp();
  const kelCore::TimeStamp clamped = texts->clampTime(time);
  // An Acceptable text lies inside the range widened to the precision, where clamping leaves it.
  if (grade == QValidator::Acceptable && clamped != time)
    std::abort();
  texts->setTimeStamp(clamped);
  if (texts->setText(texts->text()) == QValidator::Invalid)
    std::abort();  // a text the texts wrote themselves reads again
  if (kelQt::SegmentedText* part = texts->locatePart(range % 32))
    part->stepBy(static_cast<int8_t>(settings));
  return 0;
}
