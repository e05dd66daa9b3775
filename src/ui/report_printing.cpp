/*
 * Makes report files in memory: a chart painted on an image and saved as PNG, and an HTML page
 * printed to PDF, both returned as bytes in a string.
 */
#include "ui/report_printing.h"

#include "ui/chart_painting.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace morvane::ui {

namespace {

// The printer's resolution: fine enough for the chart, small enough a file.
constexpr int kPdfResolution = 300;

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

std::string ChartPng(const ReportChart& chart)
{
    QImage image(chart.view.width, chart.view.height, QImage::Format_RGB32);
    image.fill(kSea);
    {
        // The painter must be gone before the image is saved. Later layers cover earlier ones, so
        // the stations lie over the track.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawCoastline(painter, chart.view);
        DrawGraticule(painter, chart.view);
        DrawTrack(painter, chart.view, chart.track);
        DrawStations(painter, chart.view, chart.stations);
        DrawScaleBar(painter, chart.view);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

std::string PdfOfHtml(const std::string& html)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer goes out of scope before pdf is read, so the document is finished by then.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(kPdfResolution);
        writer.setCreator("Morvane");
        QTextDocument page;
        // The page is read as UTF-8, unlike the Latin-1 of the program's other texts; the title
        // below comes from it.
        page.setHtml(QString::fromUtf8(Bytes(html)));
        writer.setTitle(page.metaInformation(QTextDocument::DocumentTitle));
        page.print(&writer);
    }
    return pdf.toStdString();
}

} // namespace morvane::ui
