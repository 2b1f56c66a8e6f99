#include "live/condition.h"

#include "service/shared/text_utils.h"

namespace nimbrel_live {

namespace {

using nimbrel_service::split_words;

// One present weather group read into its parts: "-SHSN" is light, no
// vicinity, phenomena "SHSN" (descriptors included).
struct Group {
    char intensity = ' ';  // '-', '+' or ' '
    bool vicinity = false;
    std::string codes;     // the two-letter codes run together

    bool has(std::string_view code) const {
        for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
            if (codes.compare(i, 2, code) == 0) return true;
        }
        return false;
    }
};

Group read_group(std::string_view text) {
    Group g;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        g.intensity = text[0];
        text.remove_prefix(1);
    }
    if (text.substr(0, 2) == "VC") {
        g.vicinity = true;
        text.remove_prefix(2);
    }
    g.codes = std::string(text);
    return g;
}

// Severity ranks: the icon of the most severe group is taken.
struct Ranked {
    int rank = 0;  // 0: the group names nothing that sets the picture
    const char* icon = "";
};

Ranked rank_group(const Group& g) {
    if (g.has("TS")) return {7, g.vicinity ? "chancetstorms" : "tstorms"};
    // Nearby showers may come; other weather nearby is not the place's.
    if (g.vicinity) return g.has("SH") ? Ranked{3, "chancerain"} : Ranked{};
    const bool frozen_mix = g.has("RA") && g.has("SN");
    if ((g.has("FZ") && (g.has("RA") || g.has("DZ"))) || g.has("PL") || g.has("GS") ||
        g.has("GR") || frozen_mix)
        return {6, "sleat"};
    if (g.has("SN") || g.has("SG") || g.has("IC")) return {5, g.intensity == '-' ? "flurries" : "snow"};
    if (g.has("RA") || g.has("DZ") || g.has("UP")) return {4, "rain"};
    if (g.has("FG") || g.has("BR")) return {2, "fog"};
    if (g.has("HZ") || g.has("FU") || g.has("DU") || g.has("SA") || g.has("VA") || g.has("PY"))
        return {1, "hazy"};
    return {};
}

// 0 (clear) to 4 (overcast); -1 for a cover the reports do not use.
int cover_eighths_rank(std::string_view cover) {
    if (cover == "CLR" || cover == "SKC" || cover == "NSC" || cover == "NCD" || cover == "CAVOK")
        return 0;
    if (cover == "FEW") return 1;
    if (cover == "SCT") return 2;
    if (cover == "BKN") return 3;
    if (cover == "OVC" || cover == "OVX") return 4;
    return -1;
}

std::string sky_icon(int rank, bool daytime) {
    static const char* const day[] = {"sunny", "mostlysunny", "partlycloudy", "mostlycloudy", "cloudy"};
    static const char* const night[] = {"clear", "clear", "partlycloudy", "mostlycloudy", "cloudy"};
    return (daytime ? day : night)[rank];
}

}  // namespace

std::string condition_icon(std::string_view weather, const std::vector<std::string>& clouds,
                           bool daytime) {
    Ranked worst;
    for (const std::string& word : split_words(weather)) {
        const Ranked r = rank_group(read_group(word));
        if (r.rank > worst.rank) worst = r;
    }
    if (worst.rank > 0) return worst.icon;
    int most = -1;
    for (const std::string& cover : clouds) {
        const int rank = cover_eighths_rank(cover);
        if (rank > most) most = rank;
    }
    return most < 0 ? "unknown" : sky_icon(most, daytime);
}

}  // namespace nimbrel_live
