// Short names for the shape styles icons are made of.
#pragma once

#include "engine/ui/ShapeStyle.h"

struct IconShape {
    static engine::ShapeStyle Circle() { return engine::ShapeStyle::Of(engine::ShapeKind::Circle); }
    static engine::ShapeStyle Capsule() { return engine::ShapeStyle::Of(engine::ShapeKind::Capsule); }
    static engine::ShapeStyle Heart() { return engine::ShapeStyle::Of(engine::ShapeKind::Heart); }
    static engine::ShapeStyle Rounded(float radius) { return engine::ShapeStyle::RoundedRect(radius); }
    static engine::ShapeStyle Rounded(engine::CornerRadii radii) {
        engine::ShapeStyle style;
        style.radii = radii;
        return style;
    }
    static engine::ShapeStyle Star(float rounding = 0.03f, float innerRatio = 0.5f, int points = 5) {
        engine::ShapeStyle style = engine::ShapeStyle::Of(engine::ShapeKind::Star);
        style.rounding = rounding;
        style.innerRatio = innerRatio;
        style.points = points;
        return style;
    }
    // `apex`: where the top corner sits along the top edge (0.5 centred).
    static engine::ShapeStyle Triangle(float rounding = 0.02f, float apex = 0.5f) {
        engine::ShapeStyle style = engine::ShapeStyle::Of(engine::ShapeKind::Triangle);
        style.rounding = rounding;
        style.apex = apex;
        return style;
    }
    // An arc of a ring starting `start` degrees clockwise from the top and covering `fill` of it.
    static engine::ShapeStyle Arc(float innerRatio, float start = 0.0f, float fill = 1.0f) {
        engine::ShapeStyle style = engine::ShapeStyle::Of(engine::ShapeKind::Ring);
        style.innerRatio = innerRatio;
        style.arcStart = start;
        style.arcFill = fill;
        return style;
    }
};
