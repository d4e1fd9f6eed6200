#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rtl.h"

namespace velmaro::testing {
namespace {

struct ReadCase {
    const char* text;
    int32_t value;  // -7 stands for the default
};

constexpr int32_t Default = -7;

class StrToIntDefTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrToIntDefTest, ReadsA32BitIntegerOrGivesTheDefault) {
    EXPECT_EQ(toolkit::StrToIntDef(GetParam().text, Default), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntDefTest,
    ::testing::Values(ReadCase{"2024", 2024}, ReadCase{"-44", -44}, ReadCase{"+7", 7}, ReadCase{"0044", 44},
                      ReadCase{"05", 5}, ReadCase{"  12", 12}, ReadCase{"0", 0}, ReadCase{"-0", 0},
                      ReadCase{"2147483647", 2147483647}, ReadCase{"-2147483648", std::numeric_limits<int32_t>::min()},
                      ReadCase{"$7E8", 2024}, ReadCase{"0x10", 16}, ReadCase{"-$10", -16},
                      ReadCase{"$7FFFFFFF", 2147483647},
                      // not integers, or beyond 32 bits: the default
                      ReadCase{"", Default}, ReadCase{" ", Default}, ReadCase{"-", Default}, ReadCase{"+", Default},
                      ReadCase{"12 ", Default}, ReadCase{"1 2", Default}, ReadCase{"abc", Default},
                      ReadCase{"1e3", Default}, ReadCase{"12.0", Default}, ReadCase{"--1", Default},
                      ReadCase{"2147483648", Default}, ReadCase{"-2147483649", Default},
                      ReadCase{"99999999999", Default}, ReadCase{"99999999999999999999999", Default},
                      ReadCase{"$", Default}, ReadCase{"0x", Default}, ReadCase{"$80000000", Default},
                      ReadCase{"$FFFFFFFF", Default}, ReadCase{"$G", Default}, ReadCase{"０", Default},
                      ReadCase{"\t1", Default}, ReadCase{"1\n", Default}));

TEST(IntToStrTest, PlainDecimalWithASignOnlyWhenNegative) {
    EXPECT_EQ(toolkit::IntToStr(2024), "2024");
    EXPECT_EQ(toolkit::IntToStr(-44), "-44");
    EXPECT_EQ(toolkit::IntToStr(0), "0");
    EXPECT_EQ(toolkit::IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace velmaro::testing
