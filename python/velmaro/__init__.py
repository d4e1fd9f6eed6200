"""Velmaro: the Korean perpetual calendar (만세력) for Python.

The official Korean lunisolar calendar, the public holidays of Korea, business
days (영업일) and the four pillars (사주), computed by Velmaro's C++ libraries,
the same code and the same answers as ``velmaro-cli``:

>>> import datetime, velmaro
>>> velmaro.to_lunar(datetime.date(2024, 2, 10))
LunarDate(year=2024, month=1, day=1, leap=False)
>>> velmaro.to_solar(2024, 1, 1)
datetime.date(2024, 2, 10)
>>> velmaro.workdays(datetime.date(2025, 1, 1), datetime.date(2025, 12, 31), calendar="krx")
242

Dates are ``datetime.date`` (a ``datetime.datetime`` counts by its date), or
for ``to_lunar`` and ``to_solar`` numpy ``datetime64[D]`` arrays and pandas
Series, converted in one call: numpy gives a ``LunarArrays`` of masked arrays
(NaT masked), pandas a DataFrame with nullable columns (NaT gives <NA>).

``model`` is "auto" (the precise model, the official calendar, within the
years -2999 to 2999, the classic model beyond), "precise" or "classic", as
velmaro-cli's --precise and --classic. Holidays, business days and the four
pillars are always the official calendar's.

Errors: ``DateError`` (a ``ValueError``) for a date that does not exist or
lies outside the years asked of, with velmaro-cli's message; in an array
the message names the element's index. ``EphemerisError`` when the Swiss
Ephemeris files of the precise model (Debian's swe-basic-data, or the
directory VELMARO_EPHEMERIS_PATH names) are missing or damaged. Both derive
from ``velmaro.Error``.
"""

from __future__ import annotations

import datetime as _datetime
import json as _json
from typing import NamedTuple as _NamedTuple

from . import _velmaro
from ._velmaro import DateError, EphemerisError, Error

Error.__doc__ = "A failure of the calendar; the base of the package's own errors."
DateError.__doc__ = ("A date that does not exist or lies outside the years asked of (a ValueError), with "
                     "velmaro-cli's message; in an array the message names the element's index.")
EphemerisError.__doc__ = ("The Swiss Ephemeris files of the precise model are missing or damaged: the message "
                          "names them, VELMARO_EPHEMERIS_PATH and the Debian package swe-basic-data.")
for _error in (Error, DateError, EphemerisError):
    _error.__module__ = __name__

__version__ = _velmaro.__version__
FIRST_HOLIDAY_YEAR = _velmaro.FIRST_HOLIDAY_YEAR
LAST_HOLIDAY_YEAR = _velmaro.LAST_HOLIDAY_YEAR

__all__ = [
    "LunarDate", "LunarArrays", "Holiday", "Error", "DateError", "EphemerisError",
    "to_lunar", "to_solar", "day", "holidays", "is_holiday", "workdays", "add_workdays", "saju",
    "FIRST_HOLIDAY_YEAR", "LAST_HOLIDAY_YEAR",
]


class LunarDate(_NamedTuple):
    """A day of the lunisolar calendar: the lunar year (numbered by the
    Gregorian year in which its month 1 begins), month 1-12, day 1-30, and
    whether the month is a leap month (윤달)."""

    year: int
    month: int
    day: int
    leap: bool


class LunarArrays(_NamedTuple):
    """The lunisolar dates of a numpy array of days, one masked array a field
    (masked where the day was NaT)."""

    year: object
    month: object
    day: object
    leap: object


class Holiday(_NamedTuple):
    """A public holiday: its date and its names, as velmaro-cli holidays lists them."""

    date: _datetime.date
    names: list


def _ymd(d) -> tuple:
    if isinstance(d, _datetime.date):
        return d.year, d.month, d.day
    if type(d).__name__ == "datetime64" or type(d).__name__ == "Timestamp":
        import numpy

        day = numpy.datetime64(d, "D")
        if numpy.isnat(day):
            raise DateError("NaT is not a date")
        return _ymd(day.item())
    raise TypeError(f"expected a datetime.date, not {type(d).__name__}")


def _days(values):
    """A 1-D datetime64[D] array of any sequence of dates, as int64; a value
    that is no date raises DateError naming its index."""
    import numpy

    array = numpy.asarray(values)
    if array.ndim != 1:
        array = array.reshape(-1)
    if array.dtype.kind == "M":
        return array.astype("datetime64[D]", copy=False).view("int64")
    for index, value in enumerate(array.tolist()):
        if value is None:
            continue
        try:
            if isinstance(value, (int, float)) or isinstance(value, bool):
                raise ValueError
            numpy.datetime64(value, "D")
        except (ValueError, TypeError):
            raise DateError(f"element {index}: {value!r} is not a date") from None
    return numpy.array(array, dtype="datetime64[D]").view("int64")


def _is_whole_number(value) -> bool:
    """An int, or numpy's integer scalars; not bool, not an array."""
    return not isinstance(value, bool) and hasattr(value, "__index__") and getattr(value, "ndim", 0) == 0


def _is_series(value) -> bool:
    return type(value).__name__ == "Series" and hasattr(value, "index") and hasattr(value, "to_numpy")


def to_lunar(d, model: str = "auto"):
    """The lunisolar date of a Gregorian date.

    ``d`` is a ``datetime.date`` (gives a ``LunarDate``), a numpy array of
    ``datetime64`` (gives a ``LunarArrays`` of masked arrays) or a pandas
    Series of dates (gives a DataFrame with the columns year, month, day and
    leap, on the Series' index, <NA> for NaT). Raises ``DateError`` for a date
    outside the model's years, naming an array element's index.
    """
    if isinstance(d, _datetime.date) or type(d).__name__ in ("datetime64", "Timestamp"):
        return LunarDate(*_velmaro.to_lunar(*_ymd(d), model))
    series = _is_series(d)
    days = _days(d.to_numpy() if series else d)
    year, month, day, leap, mask = _velmaro.to_lunar_days(days, model)
    if series:
        import pandas

        columns = {"year": pandas.array(year, dtype="Int32"), "month": pandas.array(month, dtype="Int8"),
                   "day": pandas.array(day, dtype="Int8"), "leap": pandas.array(leap, dtype="boolean")}
        if mask is not None:
            for column in columns.values():
                column[mask] = pandas.NA
        return pandas.DataFrame(columns, index=d.index)
    import numpy

    mask = numpy.ma.nomask if mask is None else mask
    return LunarArrays(*(numpy.ma.MaskedArray(a, mask=mask) for a in (year, month, day, leap)))


def to_solar(year, month, day, leap=False, model: str = "auto"):
    """The Gregorian date of a lunisolar date (``leap``: in the leap month of
    that number).

    With numbers, gives a ``datetime.date``; with numpy arrays or pandas
    Series of equal length (``leap`` an array or one flag), a ``datetime64[D]``
    array or a Series. A month the year lacks, a day 30 of a 29-day month or a
    year outside the model's raise ``DateError`` with velmaro-cli solar's
    message (for arrays, naming the index). Where the classic model numbers
    two months alike, the earlier.
    """
    if all(_is_whole_number(v) for v in (year, month, day)):
        return _datetime.date(*_velmaro.to_solar(int(year), int(month), int(day), bool(leap), model))
    import numpy

    series = _is_series(year)
    y = numpy.asarray(year, dtype="int64").reshape(-1)
    leaps = numpy.broadcast_to(numpy.asarray(leap, dtype=bool), y.shape)
    days = _velmaro.to_solar_days(y, numpy.asarray(month, dtype="int64").reshape(-1),
                                  numpy.asarray(day, dtype="int64").reshape(-1), leaps, model)
    dates = days.view("datetime64[D]")
    if series:
        import pandas

        return pandas.Series(dates, index=year.index, name="date")
    return dates


def day(d, model: str = "auto") -> dict:
    """Everything ``velmaro-cli day DATE --json`` gives about a day, as a
    dict: weekday, mansion, lunisolar date, sexagenary names, solar terms,
    the lunation, eclipses and public holidays."""
    return _json.loads(_velmaro.day_json(*_ymd(d), model))


def holidays(year: int) -> list:
    """The public holidays of Korea in a year, in date order, each a
    ``Holiday(date, names)`` (``velmaro-cli holidays YEAR``)."""
    listed = _json.loads(_velmaro.holidays_json(int(year)))
    return [Holiday(_datetime.date(*h["date"]), h["names"]) for h in listed["holidays"]]


def is_holiday(d) -> bool:
    """Whether a date is a public holiday (Sundays aside, as the holiday list
    has it). Raises ``DateError`` outside the holiday years."""
    return _velmaro.is_holiday(*_ymd(d))


def workdays(a, b, calendar: str = "gov") -> int:
    """The business days from ``a`` to ``b``, both included; negative when
    ``b`` is before ``a`` (``velmaro-cli workdays``).

    ``calendar``: "gov" (Saturdays, Sundays and public holidays off), "private"
    (also 근로자의 날) or "krx" (the Korea Exchange: also 근로자의 날 and the
    year-end closing day).
    """
    return _velmaro.workdays(*_ymd(a), *_ymd(b), calendar)


def add_workdays(d, n: int, calendar: str = "gov") -> _datetime.date:
    """The ``n``-th business day after ``d`` (``n`` negative: before it; 0:
    ``d`` itself, or the next business day when it is none)."""
    return _datetime.date(*_velmaro.add_workdays(*_ymd(d), int(n), calendar))


def saju(d, time: str, *, sex: str | None = None, lunar: bool = False, leap: bool = False,
         place: str | None = None, longitude: float | str | None = None, tz: str | None = None,
         clock: str = "mean", zi: str = "split", fold: str = "first", years: str | None = None,
         model: str = "auto") -> dict:
    """The four pillars (사주팔자) of a birth, as ``velmaro-cli saju DATE TIME
    --json`` gives them, with the same options: ``d`` the birth date (a
    ``datetime.date``, or with ``lunar=True`` a "YEAR-MONTH-DAY" lunisolar
    date), ``time`` "HH:MM" on the wall clock, ``sex`` "m" or "f" (for the
    luck pillars), ``place`` a built-in birthplace or ``longitude`` with
    ``tz``, ``clock`` "mean", "apparent" or "wall", ``zi`` "split", "jasi" or
    "midnight", ``fold`` "first" or "second", ``years`` "FROM-TO" for the year
    pillars. Always the precise model ("classic" is refused)."""
    if isinstance(d, str):
        date_text = d
    else:
        date_text = "%d-%02d-%02d" % _ymd(d)
    return _json.loads(_velmaro.saju_json(
        date_text, time, sex or "", lunar, leap, place, None if longitude is None else str(longitude), tz,
        clock, zi, fold, years or "", model))
