#pragma once

#include "platform/map_view.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// One modal message box. An empty title shows the program's own name.
struct Message {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// What a save dialog offers: the folder it opens in (empty: the user's
// documents folder), the file name it proposes and the file types it lists
// ("GeoJSON (*.geojson)"; empty: all files).
struct SaveAs {
    std::string folder;
    std::string name;
    std::string filter;
};

// A chart for a printed report: the coastline, the stations, labelled, and
// the track, on the view's part of the earth at its size.
struct ReportChart {
    MapView view;
    std::vector<MapStation> stations;
    std::vector<GeoPoint> track;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer show(const Message& message) = 0;
    // File dialogs: the start folder and the result are in the
    // configuration's path form; nullopt when the operator cancels.
    virtual std::optional<std::string> openFileName(const std::string& startFolder) = 0;
    virtual std::optional<std::string> saveFileName(const SaveAs& request) = 0;

    // What the desktop draws and prints for the reports: the chart as a PNG
    // picture, an HTML page as a PDF document. Nothing where it cannot.
    virtual std::optional<std::string> chartPng(const ReportChart&) { return std::nullopt; }
    virtual std::optional<std::string> pdfOfHtml(const std::string& /*html*/) { return std::nullopt; }
};

// A plain message with an OK button and no title of its own.
inline Message Notice(std::string text) { return Message{"", std::move(text), Buttons::Ok, Icon::None}; }

// The logger's report of a missing file: "Unable to find " and its path, OK only.
inline Message UnableToFind(const std::string& path) { return Notice("Unable to find " + path); }

} // namespace morvane
