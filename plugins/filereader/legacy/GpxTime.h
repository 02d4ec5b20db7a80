#pragma once

#include <string>

// The times of GPX track points: "YYYY-MM-DDThh:mm:ss[.s…](Z|+hh:mm|-hh:mm)" read as UTC seconds from the start
// of its year, and the small calendar sums that go with it (Gregorian rule on the full year). White space around
// the text is passed over. The date is what comes before the first "T", "t" or blank (which some programs write
// for the "T"), the clock what comes after it up to the zone, which begins at the first "Z", "z", "+" or "-"
// there. Fields are cut at their separator with no empty fields, and read as base-10 integers; a clock field the
// text does not have reads as 0 ("2015-03-04" is its midnight). The seconds keep the fraction written after them.
// A zone "+hh:mm", "+hhmm" or "+hh" (or with "-"; hours to 23, minutes to 59) is taken off the clock to give UTC,
// which may move the time into the year before or after; "Z" or "z", and no zone, leave the clock time as
// written. A text whose date is not three fields of digits (an empty or blank text, a clock without a date), whose
// clock holds more than three fields or a field that is not digits (the seconds with their fraction), or whose
// zone is of no form above (a zone's name, "CET") tells no known time: the seconds are then not a number.

/// UTC seconds from 1 January 00:00:00 of the time's year (not a number for a text that tells no known time); that
/// year goes to `year` when it is not null.
double processTime_(const std::string& text, int* year);

/// True for a Gregorian leap year.
bool isLeapYear_(int year);

/// The days of the month (0 is January) in the year; 30 for a month outside 0 to 11.
int getDaysInMonth_(int month, int year);

/// The 0-based day of the year of a 0-based month and 1-based day. The day is not checked against the
/// month; a month outside 0 to 11 gives the length of the whole year and ignores the day.
int getYearDay_(int month, int day, int year);

/// The seconds of the whole years from `fromYear` up to `toYear` (exclusive); 0 unless `toYear` is later.
double yearOffset(int fromYear, int toYear);
