#pragma once
// The weather shapes that the condition pictures and the program's own icons
// are made of. Every function paints in the painter's current coordinates,
// so the same shape serves a 16-pixel icon and a 256-pixel one.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// A cloud of three puffs on a flat rounded base, `width` wide and
// Cloud_height(width) high, its bounding box starting at top_left.
QPainterPath Cloud_path(QPointF top_left, double width);
double Cloud_height(double width);

// The cloud filled, with an outline of edge_width centred on its border
// (no outline when edge_width is 0).
void Paint_cloud(QPainter& p, QPointF top_left, double width, const QColor& fill,
                 const QColor& edge, double edge_width);

// A sun disc with `rays` rays running from ray_from to ray_to (distances from
// the centre), the first ray pointing straight up. No rays when rays is 0.
void Paint_sun(QPainter& p, QPointF centre, double radius, int rays, double ray_from,
               double ray_to, double ray_width);

// A falling drop: a round-capped stroke from `top`, `length` long, leaning
// like rain blown from the right.
void Paint_drop(QPainter& p, QPointF top, double length, double width, const QColor& colour);

// A six-armed snow crystal of the given radius.
void Paint_flake(QPainter& p, QPointF centre, double radius, double width, const QColor& colour);

// An ice pellet: a small pale ball with a coloured rim.
void Paint_pellet(QPainter& p, QPointF centre, double radius, double rim, const QColor& colour);

// A lightning bolt `height` high and about three quarters as wide, its
// bounding box starting at top_left.
QPainterPath Bolt_path(QPointF top_left, double height);
