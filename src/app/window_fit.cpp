#include "app/window_fit.h"

#include <algorithm>

Window_fit Fit_window(int height, int width, bool stations_view, int table_height) {
    Window_fit fit;
    fit.height = std::min(height, Max_window_height);
    fit.width = std::min(width, Max_window_width);

    const int height_needed =
        stations_view ? table_height + Table_header_allowance : Max_window_height;
    const bool height_ok = fit.height >= height_needed;
    const bool width_ok = fit.width >= Max_window_width;

    fit.horizontal_bar = !width_ok;
    fit.vertical_bar = !height_ok;
    fit.reset_vertical = height_ok;
    fit.reset_horizontal = width_ok;
    return fit;
}
