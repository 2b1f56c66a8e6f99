/*
 * Turns a reading into a packed colour, either by blending between neighbouring rows of a table or
 * as a shade of grey. Get_temp_color calls Interp_color once per component, truncates, adds the
 * lightening and packs the bytes. For example, 45 lies halfway between the rows at 40 and 50,
 * giving 0, 128 and 127.5, hence 0x00807F with no lightening.
 */
#include "calc/colour_scale.h"

#include <cmath>

// Points must rise strictly, as Interp_color divides by the gap between neighbours.
const Temp_color_row Temp_color_tbl[13] = {
    {-1000000.0f, 255, 255, 255},
    {0.0f, 255, 255, 255},
    {10.0f, 255, 0, 128},
    {20.0f, 128, 0, 128},
    {30.0f, 0, 0, 255},
    {40.0f, 0, 128, 255},
    {50.0f, 0, 128, 0},
    {60.0f, 0, 255, 0},
    {70.0f, 255, 255, 0},
    {80.0f, 255, 128, 0},
    {90.0f, 255, 0, 0},
    {100.0f, 128, 0, 0},
    {1000000.0f, 128, 0, 0},
};

namespace {

constexpr int Row_count = sizeof(Temp_color_tbl) / sizeof(Temp_color_tbl[0]);

bool Valid_component(int component) {
    return component >= Component_red && component <= Component_blue;
}

int Component_of(const Temp_color_row& row, int component) {
    if (component == Component_red) return row.red;
    if (component == Component_green) return row.green;
    return row.blue;
}

int Clamp_byte(int v) {
    if (v < 0) return 0;
    if (v > 255) return 255;
    return v;
}

// Clamping comes before the shifts, so a lightened component cannot spill into its neighbour's
// byte.
int Make_color(int red, int green, int blue) {
    return (Clamp_byte(red) << 16) | (Clamp_byte(green) << 8) | Clamp_byte(blue);
}

}  // namespace

float Interp_color(int component, float value) {
    if (!Valid_component(component)) return 0.0f;
    const float low = Temp_color_tbl[0].point;
    const float high = Temp_color_tbl[Row_count - 1].point;
    if (std::isnan(value) || value <= low)
        return static_cast<float>(Component_of(Temp_color_tbl[0], component));
    if (value > high) value = high;

    // Starts at 1 so that row i - 1 exists. A value exactly on a point stops at that row and gets
    // its colour unblended.
    int i = 1;
    while (i < Row_count - 1 && Temp_color_tbl[i].point < value) ++i;
    const Temp_color_row& a = Temp_color_tbl[i - 1];
    const Temp_color_row& b = Temp_color_tbl[i];
    const int ca = Component_of(a, component);
    const int cb = Component_of(b, component);
    // Single precision: callers truncate the result, so its rounding is part
    // of the colour.
    return ca + (cb - ca) * (value - a.point) / (b.point - a.point);
}

int Get_temp_color(float value, int lighten, int grey) {
    if (grey) {
        // The limits are applied before the cast, since converting a NaN or an out-of-range float
        // to int is undefined.
        if (std::isnan(value) || value < 0.0f) value = 0.0f;
        if (value > 255.0f) value = 255.0f;
        const int v = static_cast<int>(255.0f - value) + lighten;
        return Make_color(v, v, v);
    }
    const int r = static_cast<int>(Interp_color(Component_red, value)) + lighten;
    const int g = static_cast<int>(Interp_color(Component_green, value)) + lighten;
    const int b = static_cast<int>(Interp_color(Component_blue, value)) + lighten;
    return Make_color(r, g, b);
}
