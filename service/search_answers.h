// The service's answer to a location search
// ("cgi-bin/findweather/getForecast?brand=tessaly&query=...").
#pragma once

#include <string_view>

#include "service/shared/answer.h"
#include "service/sample_library.h"

namespace nimbrel_service {

// In this order: a query listed in search/answers.txt gets its file (a list
// of places, a region page, an error page); a query naming one place (its
// ZIP code, city, city and state, city and country, airport or station
// number) gets that place's feed header; anything else gets the "city not
// found" page. Queries compare as normalize_query gives them, so
// "Copper+Mesa++AZ" and "Alderwick_Cross,UK" name their places.
Answer answer_search(const SampleLibrary& library, std::string_view query);

// The place a normalised query names, or null.
const Place* place_for_query(const SampleLibrary& library, std::string_view normalized_query);

}  // namespace nimbrel_service
