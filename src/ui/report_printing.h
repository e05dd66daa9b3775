#pragma once

#include "platform/dialogs.h"

#include <string>

namespace morvane::ui {

// The chart of a report as a PNG picture, drawn as the cruise map draws it.
std::string ChartPng(const ReportChart& chart);

// An HTML page as an A4 PDF document, laid out by Qt's rich text and written
// by its PDF writer; the page's pictures (data: addresses) are in it.
std::string PdfOfHtml(const std::string& html);

} // namespace morvane::ui
