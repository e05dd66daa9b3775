/*
 * Reads a serial line, opened read-only, into a bounded text buffer. Bytes that arrive while the
 * event loop runs are moved there by take(), and input() hands the buffer over and leaves it
 * empty. Opening and closing both clear it, so no text passes from one session to the next.
 */
#include "ui/qt_serial_port.h"

#include "ground/serial_settings.h"

namespace morvane::ui {

namespace {

QSerialPort::Parity ParityOf(char parity)
{
    // Only these lower-case letters select a parity; any other character means none.
    switch (parity) {
    case 'e':
        return QSerialPort::EvenParity;
    case 'o':
        return QSerialPort::OddParity;
    case 'm':
        return QSerialPort::MarkParity;
    case 's':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

} // namespace

QtSerialPort::QtSerialPort(std::map<int, std::string> comPorts) : comPorts_(std::move(comPorts))
{
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { take(); });
}

bool QtSerialPort::open(int port, const std::string& settings)
{
    const auto parsed = ParseSerialSettings(settings);
    // A port already open is refused and keeps running as it was.
    if (!parsed || isOpen())
        return false;
    port_.setPortName(QString::fromLocal8Bit(SerialDevice(comPorts_, port)));
    if (!port_.open(QIODevice::ReadOnly))
        return false;
    const bool configured = port_.setBaudRate(parsed->baud) &&
                            port_.setDataBits(static_cast<QSerialPort::DataBits>(parsed->dataBits)) &&
                            port_.setParity(ParityOf(parsed->parity)) &&
                            port_.setStopBits(parsed->stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    // One refused setting closes the port again, so it is not left open half configured.
    if (!configured) {
        port_.close();
        return false;
    }
    received_.clear();
    return true;
}

void QtSerialPort::close()
{
    port_.close();
    received_.clear();
}

bool QtSerialPort::isOpen() const { return port_.isOpen(); }

std::string QtSerialPort::input()
{
    take();
    return std::exchange(received_, std::string());
}

void QtSerialPort::take()
{
    if (!port_.isOpen())
        return;
    const QByteArray bytes = port_.readAll();
    received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // With 8000 characters held and 500 arriving, the oldest 308 go; the text may then begin
    // inside a sentence.
    if (received_.size() > kKeep)
        received_.erase(0, received_.size() - kKeep);
}

} // namespace morvane::ui
