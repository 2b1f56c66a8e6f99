#pragma once
// One drawing per icon file, each painting a transparent square canvas of
// g.size() pixels from the same 16-unit design.
#include <QPainter>

#include "pixel_grid.h"

using Icon_drawing = void (*)(QPainter&, const Pixel_grid&);

// Commands.
void Draw_location(QPainter& p, const Pixel_grid& g);
void Draw_refresh(QPainter& p, const Pixel_grid& g);
void Draw_alert(QPainter& p, const Pixel_grid& g);
void Draw_assist(QPainter& p, const Pixel_grid& g);

// Views.
void Draw_orvel(QPainter& p, const Pixel_grid& g);
void Draw_recorded(QPainter& p, const Pixel_grid& g);
void Draw_halvern(QPainter& p, const Pixel_grid& g);
void Draw_maps(QPainter& p, const Pixel_grid& g);
void Draw_radar(QPainter& p, const Pixel_grid& g);
void Draw_warning(QPainter& p, const Pixel_grid& g);
void Draw_usa(QPainter& p, const Pixel_grid& g);

// Marks: the sponsor, the weather service and the program.
void Draw_tessaly(QPainter& p, const Pixel_grid& g);
void Draw_corvane(QPainter& p, const Pixel_grid& g);
void Draw_nimbrel(QPainter& p, const Pixel_grid& g);

// The advisory and alarm indicator lights.
void Draw_alert_gray(QPainter& p, const Pixel_grid& g);
void Draw_alert_green(QPainter& p, const Pixel_grid& g);
void Draw_alert_yellow(QPainter& p, const Pixel_grid& g);
void Draw_alert_amber(QPainter& p, const Pixel_grid& g);
void Draw_alert_red(QPainter& p, const Pixel_grid& g);
