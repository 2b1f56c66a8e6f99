// Feeds the advisory parser arbitrary bytes. Besides the sanitizers' checks,
// the level must stay 0 to 4, the description within 79 bytes and made of a
// known description and ",..." tails, the text within its cap, and a body
// without "WarningType:" must give level 0 and no description.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "alerts/advisory_parse.h"
#include "alerts/advisory_types.h"

namespace {

bool Known_description(std::string_view d) {
    if (d.empty()) return true;
    for (const Warning_type& type : Warning_data) {
        const std::string_view name = type.description;
        if (d.substr(0, name.size()) != name) continue;
        std::string_view rest = d.substr(name.size());
        while (rest.substr(0, 4) == ",...") rest.remove_prefix(4);
        if (rest.empty()) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const Advisory_parse parsed = Process_warning_text(body);
    if (parsed.Warning_flag < 0 || parsed.Warning_flag > 4) std::abort();
    if (parsed.Warning_description.size() > 79) std::abort();
    if (!Known_description(parsed.Warning_description.view())) std::abort();
    if (parsed.text.size() > Warning_text_max) std::abort();
    if (!parsed.text.empty() && parsed.text.back() != '\n') std::abort();
    if (!Has_warning_type(body) &&
        (parsed.Warning_flag != 0 || !parsed.Warning_description.empty()))
        std::abort();
    if ((parsed.Warning_flag == 0) != parsed.Warning_description.empty()) std::abort();
    return 0;
}
