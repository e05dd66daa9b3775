#pragma once

#include "ground/app.h"
#include "map/event_markers.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace morvane::ui {

// The chart of the cruise map, drawn with QPainter: the coastline, the
// graticule, the standard stations, the track, the events' markers and the
// ship. Everything but the ship is drawn once into a picture kept until the
// view or the grid changes; a poll tick adds its leg of the track to it and
// repaints only where the ship was and is.
// Dragging pans, the wheel and + / - zoom; hovering a marker shows its
// event and clicking it hands its grid row to markerClicked.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    MapCanvas(App& app, std::function<void(int row)> markerClicked, QWidget* parent = nullptr);

    // Redraws when what the chart shows has changed.
    void render();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Key {
        double lat, lon, scale;
        int width, height;
        std::uint64_t grid;
        std::size_t stations;
        bool operator==(const Key&) const = default;
    };
    Key currentKey() const;
    void drawBackground();
    void drawShip(QPainter& painter) const;
    // The track's points kept since the picture was drawn, added to it.
    void extendTrack();
    // The part of the chart the ship and its last leg cover.
    QRect shipArea() const;
    const EventMarker* markerAt(const QPointF& point) const;
    void zoom(double factor, const QPointF& around);

    App& app_;
    std::function<void(int)> markerClicked_;
    std::vector<EventMarker> markers_;
    std::vector<QPointF> markerPoints_;
    std::uint64_t markersOf_ = ~std::uint64_t{0};
    QPixmap background_;
    Key drawn_{};
    std::uint64_t shipDrawn_ = 0;
    QRect shipDrawnArea_;
    std::size_t trackDrawn_ = 0;
    std::uint64_t trackRevision_ = ~std::uint64_t{0};
    QPointF pressed_;
    QPointF dragFrom_;
    bool dragging_ = false;
};

} // namespace morvane::ui
