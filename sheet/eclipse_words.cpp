#include "eclipse_words.h"

namespace velmaro {

std::string EclipseName(const EclipseReport& Eclipse) {
    const bool Sun = Eclipse.Of == EclipseReport::Body::Sun;
    std::string Name;
    switch (Eclipse.Kind) {
        case EclipseKind::Partial: Name = "부분"; break;
        case EclipseKind::Annular: Name = "금환"; break;
        case EclipseKind::Total: Name = "개기"; break;
        case EclipseKind::Hybrid: Name = "혼성"; break;
        case EclipseKind::Penumbral: Name = "반영"; break;
        case EclipseKind::Likely: break;
        case EclipseKind::Possible: return Sun ? "일식가능" : "월식가능";
    }
    return Name + (Sun ? "일식" : "월식");
}

const char* EclipseKindName(EclipseKind Kind) {
    switch (Kind) {
        case EclipseKind::Partial: return "partial";
        case EclipseKind::Annular: return "annular";
        case EclipseKind::Total: return "total";
        case EclipseKind::Hybrid: return "hybrid";
        case EclipseKind::Penumbral: return "penumbral";
        case EclipseKind::Likely:
        case EclipseKind::Possible: break;
    }
    return "hint";
}

std::string EclipseDayMark(const EclipseDay& Eclipse) {
    const bool Sun = Eclipse.Of == EclipseReport::Body::Sun;
    if (Eclipse.Possible) return Sun ? " 일식가능" : " 월식가능";
    return Sun ? " 일식" : " 월식";
}

std::string EclipseMark(const EclipseReport& Eclipse) {
    return EclipseDayMark({Eclipse.Of, dates::DateOf(Eclipse.At), Eclipse.Kind == EclipseKind::Possible});
}

std::string EclipseDetailsWord(const std::optional<EclipseReport>& Eclipse) {
    if (!Eclipse) return {};
    std::string Word = " " + EclipseName(*Eclipse);
    if (!Eclipse->VisibleInSeoul) return Word + " ";
    return Word + (*Eclipse->VisibleInSeoul ? " (서울에서 보임) " : " (서울에서 안 보임) ");
}

}  // namespace velmaro
