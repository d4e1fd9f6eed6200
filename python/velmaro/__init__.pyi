import datetime
from typing import Any, NamedTuple, Sequence, overload

import numpy
import numpy.typing
import pandas

__version__: str
FIRST_HOLIDAY_YEAR: int
LAST_HOLIDAY_YEAR: int

class Error(RuntimeError): ...
class DateError(Error, ValueError): ...
class EphemerisError(Error): ...

class LunarDate(NamedTuple):
    year: int
    month: int
    day: int
    leap: bool

class LunarArrays(NamedTuple):
    year: numpy.ma.MaskedArray
    month: numpy.ma.MaskedArray
    day: numpy.ma.MaskedArray
    leap: numpy.ma.MaskedArray

class Holiday(NamedTuple):
    date: datetime.date
    names: list[str]

_Date = datetime.date | numpy.datetime64

@overload
def to_lunar(d: _Date, model: str = ...) -> LunarDate: ...
@overload
def to_lunar(d: pandas.Series, model: str = ...) -> pandas.DataFrame: ...
@overload
def to_lunar(d: numpy.typing.ArrayLike, model: str = ...) -> LunarArrays: ...
@overload
def to_solar(year: int, month: int, day: int, leap: bool = ..., model: str = ...) -> datetime.date: ...
@overload
def to_solar(year: pandas.Series, month: pandas.Series | numpy.typing.ArrayLike, day: pandas.Series | numpy.typing.ArrayLike,
             leap: bool | numpy.typing.ArrayLike = ..., model: str = ...) -> pandas.Series: ...
@overload
def to_solar(year: numpy.typing.ArrayLike, month: numpy.typing.ArrayLike, day: numpy.typing.ArrayLike,
             leap: bool | numpy.typing.ArrayLike = ..., model: str = ...) -> numpy.ndarray: ...
def day(d: _Date, model: str = ...) -> dict[str, Any]: ...
def holidays(year: int) -> list[Holiday]: ...
def is_holiday(d: _Date) -> bool: ...
def workdays(a: _Date, b: _Date, calendar: str = ...) -> int: ...
def add_workdays(d: _Date, n: int, calendar: str = ...) -> datetime.date: ...
def saju(d: _Date | str, time: str, *, sex: str | None = ..., lunar: bool = ..., leap: bool = ...,
         place: str | None = ..., longitude: float | str | None = ..., tz: str | None = ..., clock: str = ...,
         zi: str = ..., fold: str = ..., years: str | None = ..., model: str = ...) -> dict[str, Any]: ...
