#include "feed/records.h"

Text<80> City;
Text<20> State;
Text<20> Ctry;
Text<4> Country;
Text<20> Zip;
Text<20> International;
float Lat = 0.0f, Lon = 0.0f;
Text<80> TZName;
Text<20> Nexrad;
Text<20> Radregion;
Text<20> Station_id;
int Live_station_no = 1;

int Lock_lon_lat = 0;

Text<20> Cicon;
Text<20> Cconds;
int Ciconno = 0;

Text<20> Fday[Forecast_days + 1];
Text<20> Fhi[Forecast_days + 1];
Text<20> Flo[Forecast_days + 1];
Text<20> Ficon[Forecast_days + 1];
Text<100> Fconds[Forecast_days + 1];

Climate_record ClimateData;

StationData MesoData[Max_rows + 1];
StationData FavData[Max_favourites + 1];
int No_rows = 0;

int Month = 0, Day = 0, Yyyy = 0;
int Hour = 0, Minute = 0, Second = 0;

Text<20> Datestr, Timestr;
Text<20> Csv_datestr, Csv_timestr;

int Home_flag = 0;
int Find_location_flag = 0;
int Search_location_flag = 0;
int New_location_flag = 0;
int Update_metar_flag = 0;
int Metar_err = 0;
int Update_warning_flag = 0, Warning_bytes = 0;
int Update_fav_flag[Max_favourites + 1] = {};
int Fav_bytes[Max_favourites + 1] = {};
int Fav_callback_flag = 0;

void Reset_records() {
    City.clear();
    State.clear();
    Ctry.clear();
    Country.clear();
    Zip.clear();
    International.clear();
    Lat = Lon = 0.0f;
    TZName.clear();
    Nexrad.clear();
    Radregion.clear();
    Station_id.clear();
    Live_station_no = 1;
    Lock_lon_lat = 0;

    Cicon.clear();
    Cconds.clear();
    Ciconno = 0;
    for (int d = 0; d <= Forecast_days; ++d) {
        Fday[d].clear();
        Fhi[d].clear();
        Flo[d].clear();
        Ficon[d].clear();
        Fconds[d].clear();
    }
    ClimateData = Climate_record{};

    for (StationData& row : MesoData) row = StationData{};
    for (StationData& row : FavData) row = StationData{};
    No_rows = 0;

    Month = Day = Yyyy = 0;
    Hour = Minute = Second = 0;
    Datestr.clear();
    Timestr.clear();
    Csv_datestr.clear();
    Csv_timestr.clear();

    Home_flag = 0;
    Find_location_flag = 0;
    Search_location_flag = 0;
    New_location_flag = 0;
    Update_metar_flag = 0;
    Metar_err = 0;
    Update_warning_flag = Warning_bytes = 0;
    for (int i = 0; i <= Max_favourites; ++i) Update_fav_flag[i] = Fav_bytes[i] = 0;
    Fav_callback_flag = 0;
}
