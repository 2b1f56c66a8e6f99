// Fuzz target for the brand-preferences parser: the whole input is one
// "brand.txt", parsed twice into the same record (the second time with the
// version of the first applied), against a location with odd bytes in it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "brand/brand_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Brand_record record =
        Brand_defaults("http://feed.example", "http://store.example", "http://web.example");
    Text<200> applied;
    const Brand_location home{"San Jose #1", "C/A", "", "http://feed.example"};
    Parse_brand_text(text, record, applied, home);
    const Brand_location abroad{"", "", "10384%", "http://feed.example"};
    Parse_brand_text(text, record, applied, abroad);
    return 0;
}
