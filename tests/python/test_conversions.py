"""to_lunar and to_solar against velmaro-cli convert: every day of 1900-2050 in
both directions, arrays and Series, NaT, and bad input."""

import datetime

import numpy as np
import pandas as pd
import pytest

import velmaro
from conftest import cli_error, run_cli

DAYS = np.arange("1900-01-01", "2051-01-01", dtype="datetime64[D]")


def converted(lines, *options):
    out = run_cli("convert", *options, stdin="".join(line + "\n" for line in lines)).stdout
    return [line.split("\t") for line in out.splitlines()]


@pytest.fixture(scope="module")
def cli_lunar():
    return converted([str(d) for d in DAYS])


def test_every_day_of_1900_to_2050_to_lunar(cli_lunar):
    lunar = velmaro.to_lunar(DAYS)
    assert len(cli_lunar) == len(DAYS) == 55152
    got = [f"{y:04d}-{m:02d}-{d:02d}\t{'leap' if l else 'normal'}"
           for y, m, d, l in zip(lunar.year.tolist(), lunar.month.tolist(), lunar.day.tolist(), lunar.leap.tolist())]
    expected = [f"{fields[1]}\t{fields[2]}" for fields in cli_lunar]
    assert got == expected
    assert {fields[3] for fields in cli_lunar} == {"precise"}
    # One date at a time gives the same.
    for i in range(0, len(DAYS), 997):
        assert tuple(velmaro.to_lunar(DAYS[i].item())) == tuple(x[i] for x in lunar)


def test_every_lunar_date_of_1900_to_2050_to_solar(cli_lunar):
    queries = sorted({(f[1], f[2]) for f in cli_lunar})
    lines = [f"{date}{' leap' if kind == 'leap' else ''}" for date, kind in queries]
    expected = np.array([fields[1] for fields in converted(lines, "--to-solar")], dtype="datetime64[D]")
    y, m, d = (np.array([int(q[0].split("-")[i]) for q in queries]) for i in range(3))
    leap = np.array([q[1] == "leap" for q in queries])
    got = velmaro.to_solar(y, m, d, leap)
    assert got.dtype == np.dtype("datetime64[D]")
    assert np.array_equal(got, expected)
    assert velmaro.to_solar(int(y[100]), int(m[100]), int(d[100]), bool(leap[100])) == expected[100].item()
    assert velmaro.to_solar(y[100], m[100], d[100], leap[100]) == expected[100].item()  # numpy's scalars


def test_the_classic_model_as_the_cli_gives_it():
    sample = DAYS[::53]
    expected = converted([str(d) for d in sample], "--classic")
    lunar = velmaro.to_lunar(sample, model="classic")
    for i, fields in enumerate(expected):
        assert f"{lunar.year[i]:04d}-{lunar.month[i]:02d}-{lunar.day[i]:02d}" == fields[1]
        assert fields[3] == "classic"
    # Beyond the precise model's years auto takes the classic model.
    far = datetime.date(5000, 3, 1)
    assert velmaro.to_lunar(far) == velmaro.to_lunar(far, model="classic")


def test_series_give_a_data_frame_on_their_index_and_nat_stays_missing():
    series = pd.Series(pd.to_datetime(["2024-02-10", None, "2023-03-22"]), index=["a", "b", "c"])
    frame = velmaro.to_lunar(series)
    assert list(frame.columns) == ["year", "month", "day", "leap"]
    assert list(frame.index) == ["a", "b", "c"]
    assert frame.loc["a"].tolist() == [2024, 1, 1, False]
    assert frame.loc["c"].tolist() == [2023, 2, 1, True]
    assert frame.loc["b"].isna().all()
    back = velmaro.to_solar(frame["year"].dropna().astype(int), frame["month"].dropna().astype(int),
                            frame["day"].dropna().astype(int), frame["leap"].dropna().to_numpy(bool))
    assert back.tolist() == [pd.Timestamp("2024-02-10"), pd.Timestamp("2023-03-22")]


def test_nat_is_masked_in_arrays():
    days = np.array(["NaT", "2024-02-10", "NaT"], dtype="datetime64[D]")
    lunar = velmaro.to_lunar(days)
    assert lunar.year.mask.tolist() == [True, False, True]
    assert lunar.year[1] == 2024
    assert velmaro.to_lunar(np.array(["NaT"], dtype="datetime64[D]")).year.mask.all()
    assert len(velmaro.to_lunar(np.array([], dtype="datetime64[D]")).year) == 0


def test_a_non_date_names_its_index():
    with pytest.raises(velmaro.DateError, match=r"^element 2: 'tomorrow' is not a date$"):
        velmaro.to_lunar(np.array([datetime.date(2024, 1, 1), None, "tomorrow"], dtype=object))
    with pytest.raises(velmaro.DateError, match=r"^element 1: 17 is not a date$"):
        velmaro.to_lunar([datetime.date(2024, 1, 1), 17])


def test_dates_outside_the_model_years_raise_with_the_cli_message():
    message = cli_error("--precise", "day", "3000-01-01")
    with pytest.raises(velmaro.DateError) as raised:
        velmaro.to_lunar(datetime.date(3000, 1, 1), model="precise")
    assert str(raised.value) == message
    with pytest.raises(velmaro.DateError) as raised:
        velmaro.to_lunar(np.array(["2024-01-01", "2999-12-31", "3000-01-01"], dtype="datetime64[D]"), model="precise")
    assert str(raised.value) == "element 2: " + message
    assert issubclass(velmaro.DateError, ValueError) and issubclass(velmaro.DateError, velmaro.Error)


@pytest.mark.parametrize("day", [2**40, -2**40, 2**63 - 1, -2**63 + 1])
def test_days_beyond_any_year_are_named_by_their_count(day):
    # numpy's days reach far past the years a date can name: the message
    # names the day, never a date whose year wrapped around.
    days = np.array([0, day], dtype="int64").view("datetime64[D]")
    for model, years in (("auto", "the accepted years"), ("precise", "the precise model's years")):
        with pytest.raises(velmaro.DateError) as raised:
            velmaro.to_lunar(days, model=model)
        assert str(raised.value).startswith(f"element 1: day {day} from 1970-01-01 is outside {years} ")


@pytest.mark.parametrize("lunar, args", [
    ((2024, 2, 31, False), ["solar", "2024-2-31"]),
    ((2024, 1, 30, False), ["solar", "2024-1-30"]),
    ((2024, 3, 1, True), ["solar", "2024-3-1", "--leap"]),
    ((2024, 13, 1, False), ["solar", "2024-13-1"]),
])
def test_lunar_dates_that_do_not_exist(lunar, args):
    message = cli_error(*args)
    with pytest.raises(velmaro.DateError) as raised:
        velmaro.to_solar(*lunar)
    assert str(raised.value) == message
    with pytest.raises(velmaro.DateError) as raised:
        velmaro.to_solar(np.array([2024, lunar[0]]), np.array([1, lunar[1]]), np.array([1, lunar[2]]),
                         np.array([False, lunar[3]]))
    assert str(raised.value) == "element 1: " + message


def test_an_unknown_model_is_refused():
    with pytest.raises(ValueError, match="model must be"):
        velmaro.to_lunar(datetime.date(2024, 1, 1), model="exact")
