// The built-in birthplaces: Korean cities (the capital, the metropolitan
// cities, the provinces' seats, Pyongyang and a few others) with the
// longitudes of their city halls to a ten-thousandth of a degree (about 9 m),
// which fix local mean time to a tenth of a second. The clocks of each place
// come from the IANA zone named here, never from this table.
#include <algorithm>
#include <array>
#include <cctype>

#include "four_pillars.h"

namespace velmaro::saju {
namespace {

constexpr std::array<Place, 26> Table{{
    {"서울", "seoul", 126.9780, "Asia/Seoul"},
    {"부산", "busan", 129.0756, "Asia/Seoul"},
    {"대구", "daegu", 128.6014, "Asia/Seoul"},
    {"인천", "incheon", 126.7052, "Asia/Seoul"},
    {"광주", "gwangju", 126.8526, "Asia/Seoul"},
    {"대전", "daejeon", 127.3845, "Asia/Seoul"},
    {"울산", "ulsan", 129.3114, "Asia/Seoul"},
    {"세종", "sejong", 127.2890, "Asia/Seoul"},
    {"수원", "suwon", 127.0286, "Asia/Seoul"},
    {"춘천", "chuncheon", 127.7298, "Asia/Seoul"},
    {"청주", "cheongju", 127.4890, "Asia/Seoul"},
    {"홍성", "hongseong", 126.6608, "Asia/Seoul"},
    {"전주", "jeonju", 127.1480, "Asia/Seoul"},
    {"무안", "muan", 126.4817, "Asia/Seoul"},
    {"창원", "changwon", 128.6811, "Asia/Seoul"},
    {"안동", "andong", 128.7294, "Asia/Seoul"},
    {"제주", "jeju", 126.5312, "Asia/Seoul"},
    {"강릉", "gangneung", 128.8761, "Asia/Seoul"},
    {"포항", "pohang", 129.3435, "Asia/Seoul"},
    {"목포", "mokpo", 126.3922, "Asia/Seoul"},
    {"평양", "pyongyang", 125.7625, "Asia/Pyongyang"},
    {"개성", "kaesong", 126.5542, "Asia/Pyongyang"},
    {"함흥", "hamhung", 127.5364, "Asia/Pyongyang"},
    {"원산", "wonsan", 127.4431, "Asia/Pyongyang"},
    {"청진", "chongjin", 129.7758, "Asia/Pyongyang"},
    {"신의주", "sinuiju", 124.3981, "Asia/Pyongyang"},
}};

bool SameLatin(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
           });
}

}  // namespace

std::span<const Place> Places() { return Table; }

const Place* PlaceNamed(std::string_view Name) {
    for (const Place& place : Table)
        if (place.Hangul == Name || SameLatin(place.Latin, Name)) return &place;
    return nullptr;
}

const Place& DefaultPlace() { return Table[0]; }

}  // namespace velmaro::saju
