#pragma once

#include "forms/app.h"
#include "map/event_markers.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvane::ui {

// The chart of the cruise map, drawn with QPainter: the coastline, the
// graticule, the standard stations, the track, the events' markers and the
// ship. Everything but the ship is drawn once into a picture kept until the
// view or the grid changes; a poll tick adds its leg of the track to it and
// repaints only where the ship was and is.
// The events are the cruise's, from its event log, less what the search
// boxes hide; events at one spot show as one disk with their count.
// Dragging pans, the wheel and + / - zoom; hovering a marker shows its
// events and clicking it hands its (latest) event's number to markerClicked.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    MapCanvas(App& app, std::function<void(const std::string& eventNumber)> markerClicked, QWidget* parent = nullptr);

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
        int openings;
        std::string search;
        bool operator==(const Key&) const = default;
    };
    // The markers drawn as one disk, where it is drawn.
    struct Group {
        QPointF at;
        std::vector<const EventMarker*> markers;
    };
    Key currentKey() const;
    void drawBackground();
    void drawShip(QPainter& painter) const;
    // The track's points kept since the picture was drawn, added to it.
    void extendTrack();
    // The part of the chart the ship and its last leg cover.
    QRect shipArea() const;
    void drawMarkers(QPainter& painter);
    const Group* groupAt(const QPointF& point) const;
    void zoom(double factor, const QPointF& around);

    App& app_;
    std::function<void(const std::string&)> markerClicked_;
    MapEvents events_;
    std::vector<Group> groups_;
    std::optional<Key> markersOf_;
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
