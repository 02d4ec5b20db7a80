#pragma once

#include <string>

// The times of GPX track points: "YYYY-MM-DDThh:mm:ssZ" read as seconds from the start of its own year,
// and the small calendar sums that go with it (Gregorian rule on the full year). Fields are cut at their
// separator with no empty fields, and read as the C library reads a base-10 integer: leading white space,
// an optional sign, digits; everything after the digits (a fraction of the seconds, a zone offset) is
// ignored, and no time zone is applied. A field the text does not have reads as 0.

/// Seconds from 1 January 00:00:00 of the text's year; the year goes to `year` when it is not null.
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
