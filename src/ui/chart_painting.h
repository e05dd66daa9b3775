#pragma once

#include "forms/frm_map.h"
#include "map/event_markers.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <vector>

namespace morvane::ui {

// The chart's layers, drawn the same on the cruise map and in the reports.
inline const QColor kSea(219, 233, 244);
inline const QColor kTrack(20, 50, 140);
inline const QColor kShip(220, 30, 30);

QPointF Screen(const MapView& view, const GeoPoint& point);
QColor Colour(const Rgb& c);

void DrawCoastline(QPainter& painter, const MapView& view);
void DrawGraticule(QPainter& painter, const MapView& view);
// The stations' marks, and their labels from a scale at which some fit,
// placed clear of one another (a label with no clear place is left out).
void DrawStations(QPainter& painter, const MapView& view, const std::vector<MapStation>& stations);
void DrawTrack(QPainter& painter, const MapView& view, const std::vector<GeoPoint>& points);
void DrawScaleBar(QPainter& painter, const MapView& view);

} // namespace morvane::ui
