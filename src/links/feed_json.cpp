#include "links/feed_json.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "base/url_value.h"
#include "feed/records.h"
#include "feed/station_fields.h"

namespace {

// Writes one JSON object or array at a time, with two-space indents.
class Json_writer {
public:
    std::string out;

    void Open(const char* name, char bracket) {
        Key(name);
        out += bracket;
        ++depth_;
        first_ = true;
    }
    void Close(char bracket) {
        --depth_;
        if (!first_) Newline();
        out += bracket;
        first_ = false;
    }
    void Text(const char* name, std::string_view bytes) {
        Key(name);
        Quote(Text_as_utf8(bytes));
    }
    void Number(const char* name, float value) {
        Key(name);
        if (Reading_missing(value)) {
            out += "null";
            return;
        }
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, written.ptr);
    }
    // With a fixed number of decimals: for values from trigonometry, whose
    // last bits may differ between maths libraries.
    void Fixed(const char* name, float value, int decimals) {
        Key(name);
        out += Reading_missing(value) ? std::string("null") : Fixed_text(value, decimals);
    }
    void Null(const char* name) {
        Key(name);
        out += "null";
    }
    void Whole(const char* name, long long value) {
        Key(name);
        out += std::to_string(value);
    }

private:
    void Newline() {
        out += '\n';
        out.append(static_cast<std::size_t>(2 * depth_), ' ');
    }
    // Starts the next member: its comma, line and name (none inside arrays).
    void Key(const char* name) {
        if (depth_ > 0) {
            if (!first_) out += ',';
            Newline();
        }
        first_ = false;
        if (name) {
            Quote(name);
            out += ": ";
        }
    }
    void Quote(std::string_view text) {
        out += '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte < 0x20 || byte == 0x7f) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                out += escape;
            } else {
                out += c;
            }
        }
        out += '"';
    }

    int depth_ = 0;
    bool first_ = true;
};

void Write_station(Json_writer& j, const char* name, const StationData& s) {
    j.Open(name, '{');
    for (const Station_field& f : Station_fields) {
        switch (f.kind) {
            case Station_field_kind::Text: j.Text(f.name, f.text(s)); break;
            case Station_field_kind::Obs_time:
                if (s.obs_time == No_obs_time) j.Null(f.name);
                else j.Whole(f.name, s.obs_time);
                break;
            case Station_field_kind::Reading:
                if (f.decimals >= 0) j.Fixed(f.name, s.*f.reading, f.decimals);
                else j.Number(f.name, s.*f.reading);
                break;
        }
    }
    j.Close('}');
}

void Write_location(Json_writer& j) {
    j.Open("location", '{');
    j.Text("city", Shown_location.City.view());
    j.Text("state", Shown_location.State.view());
    j.Text("country", Shown_location.Ctry.view());
    j.Text("country_code", Shown_location.Country.view());
    j.Text("zip", Shown_location.Zip.view());
    j.Text("international", Shown_location.International.view());
    j.Number("lat", Shown_location.Lat);
    j.Number("lon", Shown_location.Lon);
    j.Text("tz_name", Shown_location.TZName.view());
    j.Text("nexrad", Shown_location.Nexrad.view());
    j.Text("radar_region", Shown_location.Radregion.view());
    j.Close('}');
}

void Write_conditions(Json_writer& j) {
    j.Open("conditions", '{');
    j.Text("station_id", Conditions.Station_id.view());
    j.Text("icon", Conditions.Cicon.view());
    j.Text("conditions", Conditions.Cconds.view());
    j.Text("date", Conditions.Datestr.view());
    j.Text("time", Conditions.Timestr.view());
    j.Whole("live_station_row", Conditions.Live_station_no);
    if (Live_row_valid(Conditions))
        Write_station(j, "live_station", Conditions.MesoData[Conditions.Live_station_no]);
    j.Close('}');
}

void Write_forecast(Json_writer& j) {
    j.Open("forecast", '[');
    for (int day = 1; day <= Forecast_days; ++day) {
        if (Conditions.Fday[day].empty()) continue;
        j.Open(nullptr, '{');
        j.Text("day", Conditions.Fday[day].view());
        j.Text("high", Conditions.Fhi[day].view());
        j.Text("low", Conditions.Flo[day].view());
        j.Text("icon", Conditions.Ficon[day].view());
        j.Text("conditions", Conditions.Fconds[day].view());
        j.Close('}');
    }
    j.Close(']');
}

void Write_almanac(Json_writer& j) {
    j.Open("almanac", '{');
    j.Number("average_high", Conditions.ClimateData.average_high);
    j.Number("average_low", Conditions.ClimateData.average_low);
    j.Number("record_high", Conditions.ClimateData.record_high);
    j.Whole("record_high_year", Conditions.ClimateData.record_high_year);
    j.Number("record_low", Conditions.ClimateData.record_low);
    j.Whole("record_low_year", Conditions.ClimateData.record_low_year);
    j.Text("month_precip", Conditions.ClimateData.month_precip.view());
    j.Text("year_precip", Conditions.ClimateData.year_precip.view());
    j.Close('}');
}

}  // namespace

std::string Feed_records_json() {
    Json_writer j;
    j.Open(nullptr, '{');
    Write_location(j);
    Write_conditions(j);
    Write_forecast(j);
    Write_almanac(j);
    j.Open("stations", '[');
    for (int row = 1; row <= Conditions.No_rows && row <= Max_rows; ++row) Write_station(j, nullptr, Conditions.MesoData[row]);
    j.Close(']');
    j.Close('}');
    j.out += '\n';
    return j.out;
}
