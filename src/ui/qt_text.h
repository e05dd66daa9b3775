#pragma once

#include <QString>

#include <string>

namespace morvane::ui {

// The program's texts are 8-bit bytes, shown as Latin-1.
inline QString ToQt(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToCore(const QString& text) { return text.toLatin1().toStdString(); }

// Multi-line texts end their lines with CR LF in the core and with LF in Qt.
inline QString LinesToQt(const std::string& text) { return ToQt(text).replace("\r\n", "\n"); }

inline std::string LinesToCore(QString text) { return ToCore(text.replace("\n", "\r\n")); }

} // namespace morvane::ui
