// The table of Korean places: every place on the peninsula or Jeju, south or
// north in its own zone, found by either of its names, Seoul first.
#include "place.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmaro::dates {
namespace {

TEST(Places, LieInKoreaInTheirZones) {
    std::set<std::string_view> names;
    for (const Place& p : Places()) {
        EXPECT_TRUE(names.insert(p.Hangul).second && names.insert(p.Latin).second) << p.Latin;
        EXPECT_TRUE(p.Longitude > 124.0 && p.Longitude < 131.0) << p.Latin;
        EXPECT_TRUE(p.Latitude > 33.0 && p.Latitude < 43.0) << p.Latin;
        EXPECT_TRUE(p.Height >= 0 && p.Height < 500) << p.Latin;
        // North of the line of 1953 the clocks are Pyongyang's: of the places
        // here, those north of 37.9° (Kaesong, at 37.97°, the southernmost).
        EXPECT_EQ(p.Zone, p.Latitude > 37.9 ? "Asia/Pyongyang" : "Asia/Seoul") << p.Latin;
        EXPECT_EQ(PlaceNamed(p.Hangul), &p);
    }
    EXPECT_EQ(Places().front().Hangul, Seoul.Hangul);
    EXPECT_EQ(Places().front().Longitude, Seoul.Longitude);
    EXPECT_EQ(PlaceNamed("SEOUL"), &Places().front());
    EXPECT_EQ(PlaceNamed("Jeju"), PlaceNamed("제주"));
    EXPECT_EQ(PlaceNamed("Tokyo"), nullptr);
    EXPECT_EQ(PlaceNamed(""), nullptr);
}

}  // namespace
}  // namespace velmaro::dates
