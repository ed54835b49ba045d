/*
 * Registers the device-information read and the serial-number write; the write changes both
 * serialNumber and the identification text.
 */
#include "deviceinforequests.h"

#include "recordencoder.h"
#include "requestframe.h"

namespace {

// `identification` with the text after its first "#" replaced by
// `serialNumber`; unchanged when it has no "#".
QString identificationWithSerialNumber(const QString &identification, const QString &serialNumber)
{
    const int hash = identification.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return identification;
    // For example, "ABC #12" with serial "345678" becomes "ABC #345678".
    return identification.left(hash + 1) + serialNumber;
}

std::optional<SimAnswer> deviceInfo(SimState &state, const QByteArray &)
{
    return SimAnswer(RecordEncoder::deviceInfo(state));
}

std::optional<SimAnswer> writeSerialNumber(SimState &state, const QByteArray &payload)
{
    // A shorter payload is taken whole, and only trailing NULs are dropped, so "AB12" followed by
    // two NULs becomes "AB12".
    QByteArray characters = payload.left(SimState::SerialNumberLength);
    while (characters.endsWith('\0'))
        characters.chop(1);
    state.serialNumber = QString::fromLatin1(characters);
    state.identification = identificationWithSerialNumber(state.identification, state.serialNumber);
    return SimAnswer(RecordEncoder::nulPadded(state.serialNumber.toLatin1(), SimState::SerialNumberLength));
}

} // namespace

void addDeviceInfoRequests(CommandTable &table)
{
    table.add("7N0", deviceInfo);
    // This key is one character, not three.
    table.add(QByteArray(1, RequestFrame::SerialNumberWrite), writeSerialNumber);
}
