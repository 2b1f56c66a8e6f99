#include "service/shared/feed_builder.h"

#include "service/shared/text_utils.h"

namespace nimbrel_service {

namespace {

constexpr const char* kAlmanacKeys[] = {
    "AverageHigh:", "AverageLow:",        "RecordHigh:",      "RecordHighYear:",
    "RecordLow:",   "RecordLowYear:",     "MonthToDatePrecip:", "YearToDatePrecip:",
};

bool is_almanac_line(const std::string& line) {
    for (const char* key : kAlmanacKeys) {
        if (starts_with(line, key)) return true;
    }
    return false;
}

void append_lines(std::string& out, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        out += line;
        out += '\n';
    }
}

std::string single_letter_direction(const std::string& line) {
    static const std::pair<const char*, const char*> kCardinals[] = {
        {"WindDir:North", "WindDir:N"}, {"WindDir:East", "WindDir:E"},
        {"WindDir:South", "WindDir:S"}, {"WindDir:West", "WindDir:W"},
    };
    for (const auto& [word, letter] : kCardinals) {
        if (line == word) return letter;
    }
    return line;
}

}  // namespace

FeedParts split_feed(const std::string& feed) {
    FeedParts parts;
    enum class Section { Header, Conditions, Blocks, Forecast } section = Section::Header;
    for (auto& line : split_lines(feed)) {
        if (starts_with(line, "METAR:") && section == Section::Header) {
            section = Section::Conditions;
            continue;
        }
        if (starts_with(line, "FORECAST:")) section = Section::Forecast;
        bool airport = starts_with(line, "Station:");
        if (section != Section::Header && section != Section::Forecast &&
            (airport || starts_with(line, "StationID:"))) {
            section = Section::Blocks;
            FeedParts::Block block;
            block.airport = airport;
            block.id = trim(line.substr(line.find(':') + 1));
            parts.blocks.push_back(std::move(block));
        }
        switch (section) {
            case Section::Header: parts.header.push_back(line); break;
            case Section::Conditions: parts.conditions.push_back(line); break;
            case Section::Blocks: parts.blocks.back().lines.push_back(line); break;
            case Section::Forecast: parts.forecast.push_back(line); break;
        }
    }
    return parts;
}

std::string build_feed(const FeedParts& parts, const FeedRequest& request) {
    std::string out;
    append_lines(out, parts.header);
    out += "METAR:\n";
    for (const auto& line : parts.conditions) {
        if (request.almanac || !is_almanac_line(line)) {
            out += line;
            out += '\n';
        }
    }
    for (const auto& block : parts.blocks) {
        if (block.airport ? request.airports : request.personal) append_lines(out, block.lines);
    }
    if (request.forecast) append_lines(out, parts.forecast);
    return out;
}

std::string build_header(const FeedParts& parts) {
    std::string out;
    append_lines(out, parts.header);
    return out;
}

std::string build_station_answer(const FeedParts& parts, const FeedRequest& request) {
    std::string out;
    for (const auto& block : parts.blocks) {
        bool wanted = block.airport
                          ? request.airports && (request.station.empty() || block.id == request.station)
                          : request.personal && block.id == request.pws_station;
        if (!wanted) continue;
        for (const auto& line : block.lines) {
            out += single_letter_direction(line);
            out += '\n';
        }
    }
    return out;
}

}  // namespace nimbrel_service
