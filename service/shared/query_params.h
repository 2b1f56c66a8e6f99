// Query keys and values of a request, decoded, as the HTTP layer hands them over.
#pragma once

#include <map>
#include <string>

namespace nimbrel_service {

using QueryParams = std::multimap<std::string, std::string>;

// The first value of the key, or empty.
inline std::string param(const QueryParams& params, const std::string& key) {
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

inline bool has_param(const QueryParams& params, const std::string& key) {
    return params.find(key) != params.end();
}

}  // namespace nimbrel_service
