#include "service/search_answers.h"

#include <string>

#include "service/shared/feed_builder.h"
#include "service/shared/text_utils.h"

namespace nimbrel_service {

namespace {

bool names_place(const Place& place, std::string_view query) {
    const std::string city = normalize_query(place.city);
    const std::string names[] = {
        normalize_query(place.zip),
        city,
        place.state.empty() ? std::string() : city + " " + to_lower(place.state),
        city + " " + to_lower(place.country),
        normalize_query(place.wmo),
    };
    for (const auto& name : names) {
        if (!name.empty() && name == query) return true;
    }
    for (const auto& airport : place.airports) {
        if (to_lower(airport) == query) return true;
    }
    return false;
}

}  // namespace

const Place* place_for_query(const SampleLibrary& library, std::string_view normalized_query) {
    if (normalized_query.empty()) return nullptr;
    for (const auto& place : library.places()) {
        if (names_place(place, normalized_query)) return &place;
    }
    return nullptr;
}

Answer answer_search(const SampleLibrary& library, std::string_view query) {
    const std::string normalized = normalize_query(query);
    if (const SearchAnswer* listed = library.search_answer(normalized)) {
        Answer answer = ends_with(listed->file, ".html") ? html_answer(listed->body, listed->status)
                                                         : text_answer(listed->body, listed->status);
        return answer;
    }
    if (const Place* place = place_for_query(library, normalized)) {
        return text_answer(build_header(split_feed(place->feed)));
    }
    return html_answer(library.search_page("city_not_found.html"));
}

}  // namespace nimbrel_service
