#include "ui/map_canvas.h"

#include "map/chart_furniture.h"
#include "map/coastline.h"
#include "map/projection.h"
#include "ui/qt_text.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <map>

namespace morvane::ui {

namespace {

const QColor kSea(219, 233, 244);
const QColor kLand(239, 230, 207);
const QColor kCoast(150, 135, 100);
const QColor kGraticule(150, 165, 185);
const QColor kTrack(20, 50, 140);
const QColor kShip(220, 30, 30);
constexpr double kMarkerRadius = 5;
constexpr double kHitRadius = 8;
constexpr double kWheelStep = 1.25;
constexpr double kLabelledScale = 80; // pixels per degree from which station labels fit
constexpr int kDragThreshold = 4;

// The coastline shipped with the program, read once.
const std::vector<CoastRing>& Coastline()
{
    static const std::vector<CoastRing> rings = [] {
        QFile file(":/map/coastline.txt");
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<CoastRing>{};
        const QByteArray bytes = file.readAll();
        return ParseCoastline(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }();
    return rings;
}

QPointF Screen(const MapView& view, const GeoPoint& point)
{
    const ScreenPoint p = ToScreen(view, point);
    return {p.x, p.y};
}

QColor Colour(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

void DrawCoastline(QPainter& painter, const MapView& view)
{
    const GeoPoint north = ToGeo(view, {0, 0});
    const GeoPoint south = ToGeo(view, {static_cast<double>(view.width), static_cast<double>(view.height)});
    QPainterPath land;
    land.setFillRule(Qt::OddEvenFill);
    for (const CoastRing& ring : Coastline()) {
        if (ring.northEast.lat < south.lat || ring.southWest.lat > north.lat || ring.northEast.lon < north.lon ||
            ring.southWest.lon > south.lon)
            continue;
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(ring.points.size()));
        for (const GeoPoint& p : ring.points)
            polygon << Screen(view, p);
        land.addPolygon(polygon);
        land.closeSubpath();
    }
    painter.setPen(QPen(kCoast, 1));
    painter.setBrush(kLand);
    painter.drawPath(land);
}

void DrawGraticule(QPainter& painter, const MapView& view)
{
    painter.setPen(QPen(kGraticule, 0.7, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    for (const GraticuleLine& line : ChooseGraticule(view)) {
        const QString label = ToQt(line.label);
        if (line.parallel) {
            const double y = Screen(view, {line.degrees, view.centre.lon}).y();
            painter.drawLine(QPointF(0, y), QPointF(view.width, y));
            painter.drawText(QPointF(3, y - 2), label);
        } else {
            const double x = Screen(view, {view.centre.lat, line.degrees}).x();
            painter.drawLine(QPointF(x, 0), QPointF(x, view.height));
            painter.drawText(QPointF(x + 2, 11), label);
        }
    }
}

void DrawStations(QPainter& painter, const MapView& view, const std::vector<MapStation>& stations)
{
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(Qt::white);
    const bool labelled = view.pixelsPerDegree >= kLabelledScale;
    for (const MapStation& s : stations) {
        const QPointF p = Screen(view, s.position);
        painter.drawRect(QRectF(p.x() - 2.5, p.y() - 2.5, 5, 5));
        if (labelled)
            painter.drawText(p + QPointF(5, -3), ToQt(s.label));
    }
}

void DrawTrack(QPainter& painter, const MapView& view, const std::vector<GeoPoint>& points)
{
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const GeoPoint& p : points)
        line << Screen(view, p);
    painter.setPen(QPen(kTrack, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void DrawLegend(QPainter& painter, int width, const std::vector<EventMarker>& markers)
{
    std::map<std::string, Rgb> activities;
    for (const EventMarker& m : markers)
        activities.emplace(m.activity, ActivityColour(m.activity));
    if (activities.empty())
        return;
    const int rowHeight = 15;
    const QRectF box(width - 130, 18, 122, 8.0 + rowHeight * static_cast<double>(activities.size()));
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRect(box);
    double y = box.top() + 4;
    for (const auto& [name, colour] : activities) {
        painter.setBrush(Colour(colour));
        painter.drawEllipse(QPointF(box.left() + 10, y + rowHeight / 2.0), 4.5, 4.5);
        painter.drawText(QPointF(box.left() + 20, y + rowHeight - 4), ToQt(name));
        y += rowHeight;
    }
}

void DrawScaleBar(QPainter& painter, const MapView& view)
{
    const ScaleBar bar = ChooseScaleBar(view, 160);
    const QPointF start(12, view.height - 14);
    const QPointF end = start + QPointF(bar.pixels, 0);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(start, end);
    painter.drawLine(start, start - QPointF(0, 5));
    painter.drawLine(end, end - QPointF(0, 5));
    painter.drawText(start + QPointF(0, -7), ToQt(bar.label));
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(QPointF(view.width - 150, view.height - 4), "Coastline: Natural Earth");
}

} // namespace

MapCanvas::MapCanvas(App& app, std::function<void(int)> markerClicked, QWidget* parent)
    : QWidget(parent), app_(app), markerClicked_(std::move(markerClicked))
{
    setObjectName("picMap");
    setAccessibleName("Cruise map");
    setAccessibleDescription("The survey stations, the ship's track and position, and the logged events");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
}

MapCanvas::Key MapCanvas::currentKey() const
{
    const MapView& v = app_.frmMap.view;
    return {v.centre.lat, v.centre.lon, v.pixelsPerDegree, v.width, v.height, app_.frmActivity.EventLog.revision(),
            app_.frmMap.stations.size()};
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
    const Grid& grid = app_.frmActivity.EventLog;
    if (markersOf_ != grid.revision()) {
        markers_ = EventMarkers(grid, app_.config.EventListName);
        markersOf_ = grid.revision();
    }
    const qreal ratio = devicePixelRatioF();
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
    markerPoints_.clear();
    painter.setPen(QPen(Qt::black, 0.8));
    for (const EventMarker& m : markers_) {
        markerPoints_.push_back(Screen(view, m.position));
        painter.setBrush(Colour(ActivityColour(m.activity)));
        painter.drawEllipse(markerPoints_.back(), kMarkerRadius, kMarkerRadius);
    }
    DrawLegend(painter, view.width, markers_);
    DrawScaleBar(painter, view);
    drawn_ = currentKey();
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
        painter.drawLine(Screen(view, track.points.back()), at);
    }
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(kShip);
    if (!track.heading) {
        painter.drawEllipse(at, 6, 6);
        return;
    }
    painter.save();
    painter.translate(at);
    painter.rotate(*track.heading);
    painter.drawPolygon(QPolygonF({QPointF(0, -11), QPointF(7, 8), QPointF(0, 4), QPointF(-7, 8)}));
    painter.restore();
}

void MapCanvas::paintEvent(QPaintEvent* event)
{
    if (currentKey() != drawn_ || background_.isNull() || app_.track.points.size() < trackDrawn_ ||
        app_.track.revision < trackRevision_)
        drawBackground();
    extendTrack();
    trackRevision_ = app_.track.revision;
    QPainter painter(this);
    const qreal ratio = background_.devicePixelRatio();
    const QRectF area(event->rect());
    painter.drawPixmap(area, background_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    painter.setRenderHint(QPainter::Antialiasing);
    drawShip(painter);
    shipDrawn_ = app_.track.shipRevision;
    shipDrawnArea_ = shipArea();
}

void MapCanvas::resizeEvent(QResizeEvent*)
{
    app_.frmMap.view.width = width();
    app_.frmMap.view.height = height();
}

const EventMarker* MapCanvas::markerAt(const QPointF& point) const
{
    const EventMarker* nearest = nullptr;
    double best = kHitRadius;
    for (std::size_t k = 0; k < markerPoints_.size() && k < markers_.size(); ++k) {
        const double d = std::hypot(markerPoints_[k].x() - point.x(), markerPoints_[k].y() - point.y());
        if (d <= best) {
            best = d;
            nearest = &markers_[k];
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
        if (!dragging_ && (event->position() - pressed_).manhattanLength() < kDragThreshold)
            return;
        dragging_ = true;
        PanMap(app_.frmMap.view, delta.x(), delta.y());
        dragFrom_ = event->position();
        update();
        return;
    }
    if (const EventMarker* marker = markerAt(event->position()))
        QToolTip::showText(event->globalPosition().toPoint(), ToQt(marker->toolTip), this);
    else
        QToolTip::hideText();
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ && event->button() == Qt::LeftButton)
        if (const EventMarker* marker = markerAt(event->position()))
            markerClicked_(marker->row);
    dragging_ = false;
}

void MapCanvas::zoom(double factor, const QPointF& around)
{
    ZoomMap(app_.frmMap.view, factor, {around.x(), around.y()});
    update();
}

void MapCanvas::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoom(std::pow(kWheelStep, steps), event->position());
}

void MapCanvas::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
        zoom(kWheelStep, centre);
    else if (event->key() == Qt::Key_Minus)
        zoom(1 / kWheelStep, centre);
    else
        QWidget::keyPressEvent(event);
}

} // namespace morvane::ui
