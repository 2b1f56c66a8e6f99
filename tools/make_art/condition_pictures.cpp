/*
 * Paints a weather picture from a recipe: a tile name for the background, then element names drawn
 * in order, each over the ones before. Draw_condition checks every name, works out the Scene flags
 * from the whole recipe, and then calls the function that Elements gives for each name. Because
 * the flags are set before any painting, a cloud can make room for rain that comes later in the
 * recipe. Coordinates are on a 64 by 64 grid, scaled to the picture's size.
 */
#include "condition_pictures.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <map>
#include <set>

#include "colours.h"
#include "weather_shapes.h"

namespace {

// Sky elements move up by this much when something falls or hangs below them.
constexpr double kLift = -9.0;
constexpr double kEdge = 2.0;

// Shared by all elements of one picture. The painter is a reference, so an element that changes
// its pen or brush must restore it for the next one.
struct Scene {
    QPainter& p;
    bool lifted;  // precipitation, lightning or fog below the sky
    bool bolt;    // lightning in the middle: drops keep to the sides
};

QPen Bar_pen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

double Lift(const Scene& s) { return s.lifted ? kLift : 0.0; }

// Stays in the same place whether or not the scene is lifted, as Sun_peek and Cloud_small do.
void Sun(Scene& s) { Paint_sun(s.p, {32, 31}, 11, 8, 15.5, 21.5, 3.2); }

// Makes room by moving to the upper left and shrinking, in place of the plain shift that Lift
// gives the clouds.
void Sun_high(Scene& s) {
    if (s.lifted) {
        Paint_sun(s.p, {22, 16}, 7.5, 8, 10.5, 14.5, 2.4);
    } else {
        Paint_sun(s.p, {23, 23}, 9, 8, 12.5, 17.5, 2.6);
    }
}

void Sun_peek(Scene& s) { Paint_sun(s.p, {44, 17}, 7, 8, 9.5, 13.5, 2.2); }

void Cloud_small(Scene& s) {
    Paint_cloud(s.p, {30, 35}, 29, colours::cloud, colours::cloud_edge, kEdge);
}

void Cloud(Scene& s) {
    // The top goes from 28 to 19 when something falls or hangs below.
    Paint_cloud(s.p, {12, 28 + Lift(s)}, 40, colours::cloud, colours::cloud_edge, kEdge);
}

void Cloud_big(Scene& s) {
    Paint_cloud(s.p, {8, 25 + Lift(s)}, 48, colours::cloud, colours::cloud_edge, kEdge);
}

void Cloud_back(Scene& s) {
    Paint_cloud(s.p, {27, 13 + Lift(s)}, 30, colours::cloud_back, colours::cloud_edge, kEdge);
}

void Cloud_dark(Scene& s) {
    Paint_cloud(s.p, {10, 26 + Lift(s)}, 44, colours::cloud_dark, colours::cloud_dark_edge, kEdge);
}

// Only this function looks at the bolt flag; snow and sleet keep their places beside lightning.
void Drops(Scene& s, std::initializer_list<QPointF> tops, std::initializer_list<QPointF> beside_bolt) {
    for (const QPointF& top : s.bolt ? beside_bolt : tops) {
        Paint_drop(s.p, top, 9, 3, colours::rain);
    }
}

// Three drops normally, or two at x 20 and 52 when a bolt takes the middle.
void Rain(Scene& s) { Drops(s, {{24, 46}, {34, 50}, {44, 46}}, {{20, 46}, {52, 48}}); }
void Rain_light(Scene& s) { Drops(s, {{28, 47}, {42, 47}}, {{20, 47}, {52, 47}}); }

void Snow(Scene& s) {
    for (QPointF c : {QPointF(21, 51), QPointF(32, 56), QPointF(43, 51)})
        Paint_flake(s.p, c, 4.5, 2.2, colours::snow);
}

void Snow_light(Scene& s) {
    for (QPointF c : {QPointF(25, 52), QPointF(39, 55)})
        Paint_flake(s.p, c, 4.5, 2.2, colours::snow);
}

void Flurries(Scene& s) {
    for (QPointF c : {QPointF(23, 50), QPointF(32, 57), QPointF(41, 50)})
        Paint_flake(s.p, c, 2.8, 1.8, colours::snow);
}

void Sleet(Scene& s) {
    Paint_drop(s.p, {22, 46}, 8, 3, colours::rain);
    Paint_drop(s.p, {40, 46}, 8, 3, colours::rain);
    Paint_pellet(s.p, {29, 56}, 2.8, 1.6, colours::snow);
    Paint_pellet(s.p, {47, 56}, 2.8, 1.6, colours::snow);
}

void Sleet_light(Scene& s) {
    Paint_drop(s.p, {28, 46}, 8, 3, colours::rain);
    Paint_pellet(s.p, {39, 54}, 2.8, 1.6, colours::snow);
}

void Bolt(Scene& s) {
    s.p.save();
    s.p.setPen(QPen(colours::bolt_edge, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    s.p.setBrush(colours::bolt);
    s.p.drawPath(Bolt_path({22, 32}, 27));
    s.p.restore();
}

void Bars(QPainter& p, const QColor& colour, std::initializer_list<QLineF> bars) {
    p.save();
    p.setPen(Bar_pen(colour, 3.5));
    for (const QLineF& bar : bars) p.drawLine(bar);
    p.restore();
}

void Fog(Scene& s) {
    // These bars begin at y 48, low enough that the sky has to be lifted to clear them.
    Bars(s.p, colours::fog, {{14, 48, 50, 48}, {20, 54, 54, 54}, {12, 60, 44, 60}});
}

void Haze(Scene& s) {
    // Starts higher than fog, at y 39, and is not in the list that lifts the sky, so it lies
    // across the lower part of an unlifted cloud.
    Bars(s.p, colours::haze, {{8, 39, 38, 39}, {24, 45, 56, 45}, {12, 51, 46, 51}});
}

void Question(Scene& s) {
    QPainterPath hook;
    hook.moveTo(23.5, 24);
    // Starts at the left of the circle and runs 250 degrees clockwise over the top to the lower
    // right, where the curve leads down into the stem.
    hook.arcTo(QRectF(23.5, 14, 17, 17), 180, -250);
    hook.quadTo(32, 33, 32, 39);
    s.p.save();
    s.p.setPen(Bar_pen(colours::ink, 5));
    // Stroked before the ink brush is set, since drawPath would fill the hook with it.
    s.p.drawPath(hook);
    // With no pen the dot keeps its radius of 3.2; the 5-wide pen would add 2.5 all round.
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(colours::ink);
    s.p.drawEllipse(QPointF(32, 48), 3.2, 3.2);
    s.p.restore();
}

using Element = void (*)(Scene&);

// Decides which element names a recipe may use. A new element that falls or hangs below the sky
// must also be added to Lifts_the_sky, or clouds will not move up for it.
const std::map<std::string, Element>& Elements() {
    static const std::map<std::string, Element> table = {
        {"sun", Sun},           {"sun-high", Sun_high},     {"sun-peek", Sun_peek},
        {"cloud-small", Cloud_small}, {"cloud", Cloud},     {"cloud-big", Cloud_big},
        {"cloud-back", Cloud_back},   {"cloud-dark", Cloud_dark},
        {"rain", Rain},         {"rain-light", Rain_light}, {"snow", Snow},
        {"snow-light", Snow_light},   {"flurries", Flurries},
        {"sleet", Sleet},       {"sleet-light", Sleet_light},
        {"bolt", Bolt},         {"fog", Fog},               {"haze", Haze},
        {"question", Question},
    };
    return table;
}

// Background colours by tile name, kept apart from the elements: "rain" and "snow" exist in both
// tables, and the position in the recipe decides which is meant.
const std::map<std::string, QColor>& Tiles() {
    static const std::map<std::string, QColor> table = {
        {"clear", QColor(0xDD, 0xEE, 0xFC)}, {"cloudy", QColor(0xE5, 0xEA, 0xF0)},
        {"mist", QColor(0xEC, 0xE9, 0xE4)},  {"rain", QColor(0xD8, 0xE2, 0xED)},
        {"snow", QColor(0xEE, 0xF4, 0xFB)},  {"storm", QColor(0xC6, 0xD0, 0xDC)},
    };
    return table;
}

bool Lifts_the_sky(const std::string& element) {
    static const std::set<std::string> below = {
        "rain", "rain-light", "snow", "snow-light", "flurries",
        "sleet", "sleet-light", "bolt", "fog",
    };
    return below.count(element) > 0;
}

}  // namespace

// All names are checked before the picture is created, so on failure the caller's image is
// untouched and only the error is set.
bool Draw_condition(const std::vector<std::string>& recipe, QImage& picture, std::string& error) {
    if (recipe.empty() || !Tiles().count(recipe[0])) {
        error = recipe.empty() ? "no tile" : "unknown tile \"" + recipe[0] + "\"";
        return false;
    }
    // Empty for a recipe with a tile alone, which gives a plain background.
    const std::vector<std::string> elements(recipe.begin() + 1, recipe.end());
    for (const std::string& e : elements) {
        if (!Elements().count(e)) {
            error = "unknown element \"" + e + "\"";
            return false;
        }
    }
    // This format has no transparency, so the result is opaque.
    picture = QImage(kConditionPictureSize, kConditionPictureSize, QImage::Format_RGB32);
    picture.fill(Tiles().at(recipe[0]));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Must come before the elements are drawn, because their positions, sizes and pen widths are
    // all in 64ths of the picture.
    p.scale(kConditionPictureSize / 64.0, kConditionPictureSize / 64.0);
    // One element that needs room lifts the sky for the whole picture, wherever it stands in the
    // recipe.
    Scene scene{p, std::any_of(elements.begin(), elements.end(), Lifts_the_sky),
                std::find(elements.begin(), elements.end(), "bolt") != elements.end()};
    // Later elements cover earlier ones, so a recipe lists them from back to front.
    for (const std::string& e : elements) Elements().at(e)(scene);
    return true;
}
