/*
 * Draws the cruise map and turns mouse and keyboard input into pans, zooms and marker clicks.
 * Drawing has two layers: a background pixmap with the coast, stations, track, markers and legend,
 * kept between paints, and the ship, painted over it in each paint event. render() only asks for
 * repaints, while paintEvent() rebuilds or extends the background and copies the exposed part.
 * Pointer hits are tested against the groups that the last background drawing left in groups_. The
 * view lives in the core's form state, and its values are part of the key that tells when the
 * background is out of date.
 */
#include "ui/map_canvas.h"

#include "flows/cruise_map.h"
#include "map/projection.h"
#include "ui/chart_painting.h"
#include "ui/qt_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <map>

namespace morvane::ui {

namespace {

// The ship under way, its bow up, around its position.
QPolygonF ShipArrow() { return QPolygonF({QPointF(0, -11), QPointF(7, 8), QPointF(0, 4), QPointF(-7, 8)}); }

constexpr double kMarkerRadius = 5;
// Wider than the radius of a single disk, so a click just beside one still hits it.
constexpr double kHitRadius = 8;
constexpr double kWheelStep = 1.25;
constexpr int kDragThreshold = 4;

// The legend: what the stations, the track and the ship look like, then
// the colour of each activity shown.
void DrawLegend(QPainter& painter, int width, const std::vector<EventMarker>& markers)
{
    // emplace() keeps an existing entry, so an activity with many markers gets one row, and the
    // map lists the rows by name.
    std::map<std::string, Rgb> activities;
    for (const EventMarker& m : markers)
        activities.emplace(m.activity, ActivityColour(m.activity));
    const int rowHeight = 15;
    // Three fixed rows, then one for each activity: with two activities the box is 8 + 15 * 5 = 83
    // pixels high.
    const QRectF box(width - 130, 18, 122, 8.0 + rowHeight * static_cast<double>(3 + activities.size()));
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRect(box);
    double y = box.top() + 4;
    // Moves y down a row after writing, so the symbol of a row has to be drawn before its caption.
    const auto caption = [&](const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + 20, y + rowHeight - 4), text);
        y += rowHeight;
    };
    const QPointF mark(box.left() + 10, y + rowHeight / 2.0);
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(mark.x() - 2.5, mark.y() - 2.5, 5, 5));
    caption("Station");
    painter.setPen(QPen(kTrack, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(box.left() + 4, y + rowHeight / 2.0), QPointF(box.left() + 16, y + rowHeight / 2.0));
    caption("Track");
    // The ship as the chart draws it under way, an arrow: a disk is an event.
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(kShip);
    painter.save();
    painter.translate(QPointF(box.left() + 10, y + rowHeight / 2.0));
    painter.scale(0.55, 0.55);
    painter.drawPolygon(ShipArrow());
    painter.restore();
    caption("Ship");
    for (const auto& [name, colour] : activities) {
        painter.setPen(QPen(Qt::black, 0.8));
        painter.setBrush(Colour(colour));
        painter.drawEllipse(QPointF(box.left() + 10, y + rowHeight / 2.0), 4.5, 4.5);
        caption(ToQt(name));
    }
}

} // namespace

MapCanvas::MapCanvas(App& app, std::function<void(const std::string&)> markerClicked, QWidget* parent)
    : QWidget(parent), app_(app), markerClicked_(std::move(markerClicked))
{
    setObjectName("picMap");
    setAccessibleName("Cruise map");
    setAccessibleDescription("The survey stations, the ship's track and position, and the logged events");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
}

// The track is left out of the key, since its growth is drawn onto the existing background. The
// search texts are joined with line breaks so that the same letters in other boxes give another
// key: "ab" in the first box differs from "a" in the first and "b" in the second.
MapCanvas::Key MapCanvas::currentKey() const
{
    const MapView& v = app_.frmMap.view;
    const SearchBar& boxes = app_.frmActivity.search;
    return {v.centre.lat,
            v.centre.lon,
            v.pixelsPerDegree,
            v.width,
            v.height,
            app_.frmActivity.EventLog.revision(),
            app_.frmMap.stations.size(),
            app_.frmMap.openings,
            boxes.txtFind.text + '\n' + boxes.txtFindAct.text + '\n' + boxes.txtFindSta.text + '\n' +
                boxes.txtFindFrom.text + '\n' + boxes.txtFindTo.text};
}

void MapCanvas::render()
{
    if (currentKey() != drawn_ || app_.track.points.size() < trackDrawn_)
        update();
    else if (app_.track.shipRevision != shipDrawn_)
        update(shipDrawnArea_.united(shipArea()));
}

QRect MapCanvas::shipArea() const
{
    const ShipTrack& track = app_.track;
    if (!track.ship)
        return {};
    const MapView& view = app_.frmMap.view;
    QRectF area(Screen(view, *track.ship), QSizeF(0, 0));
    if (!track.points.empty())
        area = area.united(QRectF(Screen(view, track.points.back()), QSizeF(0, 0)));
    return area.normalized().adjusted(-14, -14, 14, 14).toAlignedRect();
}

void MapCanvas::extendTrack()
{
    const auto& points = app_.track.points;
    if (points.size() <= trackDrawn_)
        return;
    // Only the new leg is painted, starting at the last point already drawn so that the lines
    // join. With 10 points drawn and 12 there now, the leg holds points 9, 10 and 11, counted from
    // 0.
    QPainter painter(&background_);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<GeoPoint> leg(points.begin() + static_cast<std::ptrdiff_t>(trackDrawn_ ? trackDrawn_ - 1 : 0),
                                    points.end());
    DrawTrack(painter, app_.frmMap.view, leg);
    trackDrawn_ = points.size();
}

void MapCanvas::drawBackground()
{
    const MapView& view = app_.frmMap.view;
    const Key key = currentKey();
    // The events are collected again only when the event log, the openings counter or the search
    // texts differ from those they were read for. A pan or zoom draws the markers it already has
    // at their new places.
    if (!markersOf_ || markersOf_->grid != key.grid || markersOf_->openings != key.openings ||
        markersOf_->search != key.search) {
        events_ = CruiseMapEvents(app_);
        markersOf_ = key;
    }
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels while the drawing stays in view coordinates: at a ratio
    // of 1.5, a view of 800 by 600 gets 1200 by 900.
    background_ = QPixmap(QSize(view.width, view.height) * ratio);
    background_.setDevicePixelRatio(ratio);
    background_.fill(kSea);
    QPainter painter(&background_);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCoastline(painter, view);
    DrawGraticule(painter, view);
    DrawStations(painter, view, app_.frmMap.stations);
    DrawTrack(painter, view, app_.track.points);
    trackDrawn_ = app_.track.points.size();
    drawMarkers(painter);
    DrawLegend(painter, view.width, events_.markers);
    DrawScaleBar(painter, view);
    if (!events_.problem.empty()) {
        painter.setPen(kShip);
        painter.drawText(QPointF(12, view.height - 34), ToQt(events_.problem));
    }
    drawn_ = key;
}

// Refills groups_ with pointers into events_.markers. Whoever replaces events_ must run this
// before groups_ is used again, as drawBackground() does.
void MapCanvas::drawMarkers(QPainter& painter)
{
    const MapView& view = app_.frmMap.view;
    const std::vector<EventMarker>& markers = events_.markers;
    std::vector<ScreenPoint> points;
    for (const EventMarker& m : markers)
        points.push_back(ToScreen(view, m.position));
    groups_.clear();
    painter.setPen(QPen(Qt::black, 0.8));
    for (const auto& members : MarkerGroups(points, kMarkerRadius)) {
        // The first member stands for the whole group: the disk takes its position and the colour
        // of its activity.
        Group group{QPointF(points[members.front()].x, points[members.front()].y), {}};
        for (const std::size_t k : members)
            group.markers.push_back(&markers[k]);
        painter.setBrush(Colour(ActivityColour(group.markers.front()->activity)));
        if (group.markers.size() == 1) {
            painter.drawEllipse(group.at, kMarkerRadius, kMarkerRadius);
        } else {
            // Events at one spot: one larger disk with their count.
            const QString count = QString::number(group.markers.size());
            // The disk grows with the width of its count and is at least 7 in radius: a count 14
            // pixels wide gives 14 / 2 + 3 = 10.
            const double radius = std::max(kMarkerRadius + 2, painter.fontMetrics().horizontalAdvance(count) / 2.0 + 3);
            painter.drawEllipse(group.at, radius, radius);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(group.at.x() - radius, group.at.y() - radius, 2 * radius, 2 * radius),
                             Qt::AlignCenter, count);
            // The count was written in white, so the black outline is put back for the next group.
            painter.setPen(QPen(Qt::black, 0.8));
        }
        groups_.push_back(std::move(group));
    }
}

void MapCanvas::drawShip(QPainter& painter) const
{
    const ShipTrack& track = app_.track;
    if (!track.ship)
        return;
    const MapView& view = app_.frmMap.view;
    const QPointF at = Screen(view, *track.ship);
    if (!track.points.empty()) {
        painter.setPen(QPen(kTrack, 2, Qt::SolidLine, Qt::RoundCap));
        // Joins the last track point to the ship. This line stays off the background, because its
        // far end moves with the ship.
        painter.drawLine(Screen(view, track.points.back()), at);
    }
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(kShip);
    // Without a heading there is no direction to point the arrow in, so a disk marks the position.
    if (!track.heading) {
        painter.drawEllipse(at, 6, 6);
        return;
    }
    painter.save();
    // Moving the origin first makes the arrow turn about the ship's own position. It is defined
    // bow up and rotate() turns clockwise, so a heading of 90 points it to the right.
    painter.translate(at);
    painter.rotate(*track.heading);
    painter.drawPolygon(ShipArrow());
    painter.restore();
}

void MapCanvas::paintEvent(QPaintEvent* event)
{
    // Checked here as well as in render(), because pans, zooms and resizes lead to a paint without
    // it. A track with fewer points or a lower revision than the one last painted cannot be
    // extended, so the background is drawn anew.
    if (currentKey() != drawn_ || background_.isNull() || app_.track.points.size() < trackDrawn_ ||
        app_.track.revision < trackRevision_)
        drawBackground();
    extendTrack();
    trackRevision_ = app_.track.revision;
    QPainter painter(this);
    const qreal ratio = background_.devicePixelRatio();
    const QRectF area(event->rect());
    // The source rectangle counts device pixels: at a ratio of 2, an area at (10, 20) of 100 by 50
    // is read from (20, 40) with 200 by 100.
    painter.drawPixmap(area, background_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    painter.setRenderHint(QPainter::Antialiasing);
    drawShip(painter);
    shipDrawn_ = app_.track.shipRevision;
    shipDrawnArea_ = shipArea();
}

void MapCanvas::resizeEvent(QResizeEvent*)
{
    // The size is part of the key, so the paint that follows a resize rebuilds the background.
    app_.frmMap.view.width = width();
    app_.frmMap.view.height = height();
}

const MapCanvas::Group* MapCanvas::groupAt(const QPointF& point) const
{
    const Group* nearest = nullptr;
    double best = kHitRadius;
    for (const Group& g : groups_) {
        const double d = std::hypot(g.at.x() - point.x(), g.at.y() - point.y());
        // A distance of exactly 8 still hits. Of two groups equally near, the later one wins,
        // which is also the one drawn on top.
        if (d <= best) {
            best = d;
            nearest = &g;
        }
    }
    return nearest;
}

void MapCanvas::mousePressEvent(QMouseEvent* event)
{
    pressed_ = dragFrom_ = event->position();
    dragging_ = false;
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPointF delta = event->position() - dragFrom_;
        // Travel is summed over x and y: 2 right and 1 down makes 3 and may still be a click, 2
        // and 2 makes 4 and starts a drag.
        if (!dragging_ && (event->position() - pressed_).manhattanLength() < kDragThreshold)
            return;
        dragging_ = true;
        PanMap(app_.frmMap.view, delta.x(), delta.y());
        // Moved on only after a pan, so the first pan includes the travel made below the threshold
        // and the map catches up with the pointer.
        dragFrom_ = event->position();
        update();
        return;
    }
    if (const Group* group = groupAt(event->position()))
        QToolTip::showText(event->globalPosition().toPoint(), ToQt(GroupToolTip(group->markers)), this);
    else
        QToolTip::hideText();
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that ends a drag selects nothing. On a counted disk, the last marker of the group
    // is the one passed on.
    if (!dragging_ && event->button() == Qt::LeftButton)
        if (const Group* group = groupAt(event->position()))
            markerClicked_(group->markers.back()->eventNumber);
    dragging_ = false;
}

void MapCanvas::zoom(double factor, const QPointF& around)
{
    ZoomMap(app_.frmMap.view, factor, {around.x(), around.y()});
    update();
}

void MapCanvas::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel reports 120. Two notches up zoom by 1.25 squared, about 1.56,
    // and one down by 1 / 1.25 = 0.8; finer devices give fractions of a step.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoom(std::pow(kWheelStep, steps), event->position());
}

void MapCanvas::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    // On many keyboards plus is Shift with the equals key, so accepting both lets the operator
    // zoom in without Shift.
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
        zoom(kWheelStep, centre);
    else if (event->key() == Qt::Key_Minus)
        zoom(1 / kWheelStep, centre);
    else
        QWidget::keyPressEvent(event);
}

} // namespace morvane::ui
