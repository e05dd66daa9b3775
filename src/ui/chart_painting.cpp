/*
 * Draws the layers of a chart with a QPainter. Geographic positions go through Screen, which turns
 * them into pixels for the given view, so layers drawn with the same view line up. Each drawing
 * function sets the pen it needs and leaves the painter's state changed. Later layers cover
 * earlier ones, so the caller's order of calls decides what stays visible.
 */
#include "ui/chart_painting.h"

#include "map/chart_furniture.h"
#include "map/coastline.h"
#include "map/label_placement.h"
#include "map/projection.h"
#include "ui/qt_text.h"

#include <QFile>
#include <QPainterPath>

namespace morvane::ui {

namespace {

const QColor kLand(239, 230, 207);
const QColor kCoast(150, 135, 100);
const QColor kGraticule(150, 165, 185);
constexpr double kLabelledScale = 80; // pixels per degree from which station labels fit
constexpr double kStationHalf = 2.5;

// The coastline shipped with the program, read once.
const std::vector<CoastRing>& Coastline()
{
    // The static is filled on first use. If the resource cannot be opened, the list stays empty
    // for the rest of the run and no land is drawn.
    static const std::vector<CoastRing> rings = [] {
        QFile file(":/map/coastline.txt");
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<CoastRing>{};
        const QByteArray bytes = file.readAll();
        return ParseCoastline(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }();
    return rings;
}

} // namespace

QPointF Screen(const MapView& view, const GeoPoint& point)
{
    const ScreenPoint p = ToScreen(view, point);
    return {p.x, p.y};
}

QColor Colour(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

void DrawCoastline(QPainter& painter, const MapView& view)
{
    // Pixel (0, 0) is the top left corner and (width, height) the bottom right, so north also
    // carries the western longitude limit and south the eastern one.
    const GeoPoint north = ToGeo(view, {0, 0});
    const GeoPoint south = ToGeo(view, {static_cast<double>(view.width), static_cast<double>(view.height)});
    QPainterPath land;
    // With odd-even filling, a ring lying inside another cuts a hole in the land instead of being
    // painted over.
    land.setFillRule(Qt::OddEvenFill);
    for (const CoastRing& ring : Coastline()) {
        // Skips a ring whose bounding box lies wholly outside the view: with the lower edge at 30
        // degrees north, a ring reaching only to 29 is left out.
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
    // The font is not restored, so text drawn later with the same painter is also 7.5 points
    // unless the caller resets it.
    painter.setFont(font);
    for (const GraticuleLine& line : ChooseGraticule(view)) {
        const QString label = ToQt(line.label);
        if (line.parallel) {
            // Only the latitude matters for a parallel; the centre's longitude just completes the
            // point.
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
    std::vector<LabelWish> wishes;
    for (const MapStation& s : stations) {
        const QPointF p = Screen(view, s.position);
        painter.drawRect(QRectF(p.x() - kStationHalf, p.y() - kStationHalf, 2 * kStationHalf, 2 * kStationHalf));
        const QRectF size = painter.fontMetrics().boundingRect(ToQt(s.label));
        // One wish is added per station, in order, because the loop below pairs placed[k] with
        // stations[k].
        wishes.push_back({{p.x(), p.y()}, size.width() + 1, static_cast<double>(painter.fontMetrics().height())});
    }
    // The marks are already drawn by now: at 50 pixels per degree they stand without labels, and
    // from exactly 80 labels are placed.
    if (view.pixelsPerDegree < kLabelledScale)
        return;
    const auto placed = PlaceLabels(wishes, kStationHalf);
    for (std::size_t k = 0; k < placed.size(); ++k)
        if (placed[k])
            painter.drawText(QRectF(placed[k]->x, placed[k]->y, placed[k]->width, placed[k]->height),
                             Qt::AlignLeft | Qt::AlignVCenter, ToQt(stations[k].label));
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

} // namespace morvane::ui
