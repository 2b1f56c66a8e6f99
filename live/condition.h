// The condition picture name of a report, from its present weather groups and
// cloud layers, among the names the program has pictures and texts for:
// tstorms, chancetstorms, sleat, snow, flurries, rain, chancerain, fog,
// hazy, sunny, clear, mostlysunny, partlycloudy, mostlycloudy, cloudy, and
// "unknown" when the report says nothing of either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nimbrel_live {

// `weather`: the report's groups separated by blanks ("-RA BR", "VCTS",
// "+FZRA"); `clouds`: the cover of each layer ("FEW", "SCT", "BKN", "OVC",
// "OVX", "CLR", "SKC", "NSC", "NCD", "CAVOK"). Weather wins over clouds, the
// most severe group first: thunder, freezing or icy precipitation, snow,
// rain, fog and mist, haze, smoke and dust. Without weather the most covering
// layer decides; `daytime` picks "sunny" or "clear" for a clear sky and
// "mostlysunny" or "clear" for a few clouds.
std::string condition_icon(std::string_view weather, const std::vector<std::string>& clouds,
                           bool daytime);

}  // namespace nimbrel_live
