#include "records_dump.h"

#include <string_view>
#include <vector>

#include "feed/station_fields.h"

#include <cstdio>
#include <string_view>

#include "feed/records.h"

namespace {

// "name value" pairs on one indented line.
class Line {
public:
    explicit Line(std::string& out, int indent = 2) : out_(out) { out_.append(indent, ' '); }
    ~Line() { out_ += '\n'; }

    Line& text(const char* name, std::string_view value) { return field(name, Quoted(value)); }
    Line& number(const char* name, double value) { return field(name, Format("%.6g", value)); }
    Line& whole(const char* name, long long value) { return field(name, Format("%lld", value)); }
    Line& fixed(const char* name, double value, int decimals) {
        return field(name, Format("%.*f", decimals, value));
    }

private:
    template <typename... Args>
    static std::string Format(const char* format, Args... args) {
        char buffer[64];
        const int n = std::snprintf(buffer, sizeof buffer, format, args...);
        return n < 0 ? std::string("?") : std::string(buffer, static_cast<std::size_t>(n));
    }
    Line& field(const char* name, const std::string& value) {
        if (!first_) out_ += ' ';
        first_ = false;
        out_ += name;
        out_ += ' ';
        out_ += value;
        return *this;
    }

    std::string& out_;
    bool first_ = true;
};

// The dump's lines of a row, by field name; a field of the table that no
// line names is written on a line of its own at the end.
const std::vector<std::vector<std::string_view>> Row_lines = {
    {"city", "neighborhood"},
    {"url", "url_text"},
    {"obs_time", "date_text", "time_text", "age_hours", "tz_hours"},
    {"lat", "lon", "distance", "distance_mi"},
    {"temp", "temp_f", "dewpoint", "dewpoint_f", "humidity", "humidity_pct"},
    {"wind_dir_name", "wind_dir", "wind", "wind_mph", "gust", "gust_mph"},
    {"baro", "baro_in", "rain_rate", "rain_rate_in", "wind_chill", "heat_index"},
};

void Dump_field(Line& line, const Station_field& f, const StationData& r) {
    switch (f.kind) {
        case Station_field_kind::Text: line.text(f.name, f.text(r)); break;
        case Station_field_kind::Obs_time:
            if (r.obs_time == No_obs_time) line.text(f.name, "none");
            else line.whole(f.name, r.obs_time);
            break;
        case Station_field_kind::Reading:
            if (f.decimals >= 0) line.fixed(f.name, r.*f.reading, f.decimals);
            else line.number(f.name, r.*f.reading);
            break;
    }
}

void Dump_row(std::string& out, int row, const StationData& r) {
    out += "row " + std::to_string(row) + " " + Quoted(r.id.view()) + "\n";
    std::vector<const Station_field*> unplaced;
    for (const Station_field& f : Station_fields)
        if (std::string_view(f.name) != "id") unplaced.push_back(&f);
    for (const auto& names : Row_lines) {
        Line line(out);
        for (std::string_view name : names) {
            for (auto it = unplaced.begin(); it != unplaced.end(); ++it) {
                if (name != (*it)->name) continue;
                Dump_field(line, **it, r);
                unplaced.erase(it);
                break;
            }
        }
    }
    if (unplaced.empty()) return;
    Line line(out);
    for (const Station_field* f : unplaced) Dump_field(line, *f, r);
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Dump_records() {
    std::string out;
    out += "location\n";
    Line(out).text("City", Shown_location.City.view()).text("State", Shown_location.State.view()).text("Ctry", Shown_location.Ctry.view());
    Line(out).text("Country", Shown_location.Country.view()).text("Zip", Shown_location.Zip.view()).text("International",
                                                                          Shown_location.International.view());
    Line(out).number("Lat", Shown_location.Lat).number("Lon", Shown_location.Lon).text("TZName", Shown_location.TZName.view());
    Line(out).text("Nexrad", Shown_location.Nexrad.view()).text("Radregion", Shown_location.Radregion.view());

    out += "conditions\n";
    Line(out).text("Cicon", Conditions.Cicon.view()).text("Cconds", Conditions.Cconds.view()).whole("Ciconno", Conditions.Ciconno);

    out += "climate\n";
    const Climate_record& c = Conditions.ClimateData;
    Line(out)
        .number("average_high", c.average_high)
        .number("average_low", c.average_low)
        .number("record_high", c.record_high)
        .number("record_low", c.record_low);
    Line(out)
        .whole("record_high_year", c.record_high_year)
        .whole("record_low_year", c.record_low_year)
        .text("month_precip", c.month_precip.view())
        .text("year_precip", c.year_precip.view());

    out += "forecast\n";
    for (int d = 1; d <= Forecast_days; ++d) {
        Line(out)
            .whole("day", d)
            .text("Fday", Conditions.Fday[d].view())
            .text("Fhi", Conditions.Fhi[d].view())
            .text("Flo", Conditions.Flo[d].view())
            .text("Ficon", Conditions.Ficon[d].view())
            .text("Fconds", Conditions.Fconds[d].view());
    }

    out += "clock\n";
    Line(out).text("Datestr", Conditions.Datestr.view()).text("Timestr", Conditions.Timestr.view());

    out += "stations No_rows " + std::to_string(Conditions.No_rows) + "\n";
    for (int row = 1; row <= Conditions.No_rows; ++row) Dump_row(out, row, Conditions.MesoData[row]);
    return out;
}

std::string Dump_almanac_readouts(const Almanac_readouts& a) {
    std::string out = "almanac readouts\n";
    Line(out)
        .text("average_high", a.average_high.view())
        .text("average_low", a.average_low.view())
        .text("record_high", a.record_high.view())
        .text("record_low", a.record_low.view());
    Line(out)
        .text("record_high_year", a.record_high_year.view())
        .text("record_low_year", a.record_low_year.view())
        .text("month_precip", a.month_precip.view())
        .text("year_precip", a.year_precip.view());
    return out;
}
