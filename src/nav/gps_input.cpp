/*
 * Collects NMEA text from the serial port or UDP and keeps the latest primary and secondary
 * sentences in the current-position file. StartCollection resets the GpsInput that the other steps
 * share and sets GpsRunning, without which FetchInput reads nothing. FetchInput then fills
 * SerialBuffer, and CollectSentences takes its whole lines into the display and the sentence
 * fields before it writes the file. Both inputs go through that one buffer, so UDP sentences are
 * given line ends to look like serial text. InputStatusOf words the counters gathered on the way.
 */
#include "nav/gps_input.h"

#include "nav/nmea_filter.h"
#include "nav/position_file.h"
#include "nav/position_records.h"
#include "nav/sentence_type.h"

namespace morvane {

namespace {

void AppendToDisplay(GpsInput& input, std::string_view line)
{
    std::string& display = input.Display;
    display.append(line).append("\r\n");
    // The oldest characters go first, so the display may begin in the middle of a line.
    if (display.size() > kDisplayChars)
        display.erase(0, display.size() - kDisplayChars);
}

// The sentences of a received line, each checked (ForEachSentence): the
// latest primary and secondary are kept, the rest counted by its cause.
void TakeSentences(GpsInput& input, const Config& config, std::string_view line)
{
    const auto& s = config.Settings;
    // The line is passed as whole because TakeLines hands over only text that a line end followed;
    // its last sentence may therefore lack a checksum.
    ForEachSentence(
        line, true,
        [&](std::string_view sentence) {
            // Counts every sentence that passed the check, also one of neither wanted type.
            ++input.Sentences;
            // The primary setting is tried first, so a sentence that matches both is kept as the
            // primary. Each match replaces the one before it.
            if (FindSentence(sentence, s[14]) == 0)
                input.LatestPrimary.assign(sentence).push_back('\r');
            else if (FindSentence(sentence, s[15]) == 0)
                input.LatestSecondary.assign(sentence).push_back('\r');
        },
        [&](DropCause cause) { input.Dropped.add(cause); });
}

// Whole lines of SerialBuffer into the display and its sentences taken. CR
// LF, LF and a lone CR end a line; empty lines are left out. A rest without
// a line end that is longer than the display can be no sentence: it is
// shown as it stands.
void TakeLines(GpsInput& input, const Config& config)
{
    std::string& buffer = input.SerialBuffer;
    std::size_t start = 0;
    // In "A\r\nB" the CR ends line A, the LF then finds an empty line and is skipped, and B stays
    // in the buffer until its own line end arrives.
    for (std::size_t end; (end = buffer.find_first_of("\r\n", start)) != std::string::npos; start = end + 1)
        if (end > start) {
            const std::string_view line(buffer.data() + start, end - start);
            AppendToDisplay(input, line);
            TakeSentences(input, config, line);
        }
    // Erased only after the loop, since the line views point into the buffer.
    buffer.erase(0, start);
    if (buffer.size() > kDisplayChars) {
        AppendToDisplay(input, buffer);
        input.Dropped.add(DropCause::TooLong);
        buffer.clear();
    }
}

std::string Counted(long count, const char* what) { return std::to_string(count) + " " + what; }

// "6 dropped (4 not NMEA, 2 bad checksum)": the causes that occurred.
std::string DroppedText(const DropCounts& dropped)
{
    // The names stand in the order of the indexes of DropCounts::by; a new cause needs its name at
    // the same place.
    static const char* const names[kDropCauses] = {"not NMEA", "too long", "bad checksum", "cut short"};
    std::string causes;
    for (std::size_t k = 0; k < kDropCauses; ++k)
        if (dropped.by[k] != 0)
            causes += (causes.empty() ? "" : ", ") + Counted(dropped.by[k], names[k]);
    return Counted(dropped.total(), "dropped") + (causes.empty() ? "" : " (" + causes + ")");
}

// "192.168.1.20: 12, 192.168.1.21: 3".
std::string SenderCounts(const std::map<std::string, long>& senders)
{
    std::string text;
    for (const auto& [address, count] : senders)
        text += (text.empty() ? "" : ", ") + address + ": " + std::to_string(count);
    return text;
}

} // namespace

bool OpenGpsSerial(SerialPort& serial, Dialogs& dialogs, int port, const std::string& settings)
{
    // A port already open is kept as it is: another port number or other settings take effect only
    // after it has been closed.
    if (serial.isOpen() || serial.open(port, settings))
        return true;
    dialogs.show(
        Notice("Com port " + std::to_string(port) + " not found.  Check your com port setting and try again."));
    return false;
}

bool OpenGpsUdp(UdpReceiver& udp, Dialogs& dialogs)
{
    if (udp.isOpen() || udp.open())
        return true;
    dialogs.show(Notice("UDP port " + std::to_string(udp.port()) +
                        " cannot be opened.  Check the port given with --udp-port and try again."));
    return false;
}

void StartCollection(Nav& nav, LocalTime now)
{
    // Clears the display, the counters and any half line of the last collection. GpsRunning has to
    // be set after this, or it would be reset too.
    nav.input = GpsInput{};
    nav.input.GpsRunning = true;
    nav.FeedGraceEnd = now + kFeedGrace;
}

void FetchInput(GpsInput& input, SerialPort& serial, UdpReceiver& udp)
{
    if (!input.GpsRunning)
        return;
    if (serial.isOpen())
        input.SerialBuffer += serial.input();
    if (!udp.isOpen())
        return;
    for (const Datagram& datagram : udp.datagrams()) {
        const DatagramSentences taken = SentencesOfDatagram(datagram.payload);
        // The added line end lets TakeLines finish a sentence whose datagram had none. The
        // sentences are checked again there, but only those already accepted get this far, so no
        // drop is counted twice.
        for (const std::string& sentence : taken.sentences)
            input.SerialBuffer.append(sentence).append("\r\n");
        input.Dropped.add(taken.dropped);
        // Counts datagrams, not sentences, including those that held nothing usable.
        ++input.Senders[datagram.sender];
    }
}

Written CollectSentences(GpsInput& input, const Config& config, Files& files)
{
    if (input.SerialBuffer.empty())
        return Written::Nothing;
    TakeLines(input, config);
    // The length includes the CR added by TakeSentences. Both latest sentences outlast the call,
    // so a new primary is written with a secondary that came earlier.
    if (input.LatestPrimary.size() <= 4)
        return Written::Nothing;
    try {
        files.replace(config.NavDirectory + config.Settings[8],
                      PositionRecords(input.LatestPrimary, input.LatestSecondary));
    } catch (const FileError&) {
        // The sentences stay in input, so the next call that finds text in the buffer tries the
        // write again.
        return Written::Failed;
    }
    return Written::Done;
}

Message PositionFileUnwritable(const Config& config)
{
    return Notice("Unable to write to " + config.NavDirectory + config.Settings[8] +
                  " ! Fix by mapping drive Q or edit morvane.cfg datapath.");
}

void CloseGpsPorts(SerialPort& serial, UdpReceiver& udp)
{
    if (serial.isOpen())
        serial.close();
    if (udp.isOpen())
        udp.close();
}

InputStatus InputStatusOf(const GpsInput& input, const SerialPort& serial, const UdpReceiver& udp)
{
    InputStatus status;
    const std::string counts = Counted(input.Sentences, "NMEA sentences received, ") + DroppedText(input.Dropped);
    if (udp.isOpen()) {
        status.input = "UDP port " + std::to_string(udp.port()) + ": " + counts + ", " +
                       Counted(udp.lost(), "lost (sent faster than the logger or the system took them)");
        const auto refused = udp.refused();
        // With no datagram taken, the wording depends on whether some were refused; the refused
        // senders are then added after it.
        if (!input.Senders.empty())
            status.senders = "From " + SenderCounts(input.Senders);
        else
            status.senders = refused.empty() ? "From no sender yet" : "No datagram taken";
        if (!refused.empty())
            status.senders += "; refused (not --udp-from) " + SenderCounts(refused);
    } else if (serial.isOpen()) {
        status.input = "Serial port: " + counts;
    } else {
        // With neither input open, only the UDP port number is shown, without counts.
        status.input = "UDP port " + std::to_string(udp.port());
    }
    return status;
}

} // namespace morvane
