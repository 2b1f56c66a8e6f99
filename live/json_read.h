// Reading the sources' JSON without trusting it: every value is looked up by
// key and type, and anything missing, null or of another type reads as none.
// Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace nimbrel_live {

using Json = nlohmann::json;

// The document, or a discarded value (is_discarded()) when the text is no
// JSON.
Json parse_json(std::string_view text);

// The member `key` of `object` when `object` is an object and has it; null
// otherwise.
const Json& member(const Json& object, const char* key);

// A finite number; none for anything else.
std::optional<double> number_of(const Json& value);
// A string; none for anything else.
std::optional<std::string> text_of(const Json& value);

inline std::optional<double> number_at(const Json& object, const char* key) {
    return number_of(member(object, key));
}
inline std::optional<std::string> text_at(const Json& object, const char* key) {
    return text_of(member(object, key));
}

}  // namespace nimbrel_live
