#pragma once
// The colour scale that tints readings (stations table, favourites).

struct Temp_color_row {
    float point;
    int red, green, blue;
};

// Scale points in rising order: 0 to 100 span the colours, white below,
// dark red above; the outer rows hold the ends of the scale.
extern const Temp_color_row Temp_color_tbl[13];

// Field positions of a table row, counted from 1, as Interp_color takes them.
enum Color_component { Component_red = 2, Component_green = 3, Component_blue = 4 };

// One component (2 red, 3 green, 4 blue) of the table at value, linearly
// interpolated between the rows around it. Values are clamped to the outer
// rows; a NaN reads as the lowest row. Any other component number gives 0.
float Interp_color(int component, float value);

// A colour 0xRRGGBB for value. Colour mode (grey = 0): each component is the
// truncated Interp_color plus lighten. Grey mode (grey != 0): value on a
// 0-to-255 scale, dark at the top, every component 255 - value plus lighten.
// Components are kept to 0..255. A NaN value reads as the low end of either
// scale.
int Get_temp_color(float value, int lighten, int grey);
