#include "journalcommands.h"

#include "commandreport.h"
#include "devicelink.h"
#include "journal.h"

#include <QFile>

namespace {

constexpr int kCountPayload = 2;
constexpr int kRecordPayload = JournalRecord::Size;

void reportFailedStart(DeviceLink &link)
{
    emit link.journalAnnounced(0);
    emit link.journalProgress(0);
    emit link.journalFailed();
    link.report(LinkOutcome::JournalLoadFailed);
}

QString writeJournalFile(DeviceLink &link, const QString &folder, const QVector<JournalRecord> &records)
{
    const QString name = journal::fileName(folder, link.clock().currentUtc(), link.currentPortEntry());
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(journal::fileContents(records));
    return name;
}

// Five record requests in a row without a reply: the device is gone, as for
// five unanswered status reads.
constexpr int kMissedInARowLost = 5;

// 'G' '0' '0' announces the number of records; each 'G' '-' '0' brings the
// next one. A reply counts only as a whole frame of its own (start byte,
// echo and CRC right): a record that does not arrive in its wait, comes
// damaged, or whose request cannot be written is left out of the file and
// counted as missing, and no record is ever made of another reply's bytes
// (a late reply, or a cut one's tail, that turns up in the next record's
// wait). When the device is gone the rest count as missing at once, so the
// download always ends at the announced count, and the link searches for
// the device again (what is queued meanwhile is not kept for it).
void downloadJournal(DeviceLink &link, const DeviceRequest &request)
{
    const auto announce = link.commandExchange(protocol::buildRequest('G', '0', '0'), kCountPayload);
    if (!replied(announce)) {
        reportFailedStart(link);
        return;
    }
    const int announced = protocol::readLE<quint16>(announce.bytes, 8);
    const int count = qMin(announced, kJournalCapacity);
    if (announced > kJournalCapacity)
        link.report(LinkOutcome::withNumber(LinkOutcome::JournalTruncated, announced, kJournalCapacity));
    emit link.journalAnnounced(count);

    QVector<JournalRecord> table;
    table.reserve(count);
    int requested = 0;
    int missedInARow = 0;
    while (requested < count && missedInARow < kMissedInARowLost && link.isRunning()) {
        const auto reply = link.commandExchange(protocol::buildRequest('G', '-', '0'), kRecordPayload);
        ++requested;
        if (replied(reply)) {
            table.append(JournalRecord::decode(reply.bytes.mid(8, JournalRecord::Size)));
            missedInARow = 0;
        } else {
            ++missedInARow;
        }
        emit link.journalProgress(requested);
    }
    if (requested < count) {
        if (missedInARow >= kMissedInARowLost)
            link.deviceLost();
        emit link.journalProgress(count);
    }

    if (count == 0) {
        link.report(LinkOutcome::JournalEmpty);
        return;
    }
    link.report(LinkOutcome::JournalDownloaded);
    const int missing = count - table.size();
    if (missing > 0) {
        link.report(LinkOutcome::withNumber(LinkOutcome::JournalRecordsMissing, missing, count));
        emit link.journalMissing(missing, count);
    }
    emit link.journalSaved(writeJournalFile(link, request.get<request::Folder>().path, table));
}

void clearJournal(DeviceLink &link)
{
    const auto reply = link.commandExchange(protocol::buildRequest('G', '!', '0'), kCountPayload);
    link.report(replied(reply) ? LinkOutcome::JournalCleared : LinkOutcome::JournalClearFailed);
}

} // namespace

void registerJournalCommands(DeviceLink &link)
{
    link.setCommandHandler(COMMAND_GET_HISTORY, [&link](const DeviceRequest &r) { downloadJournal(link, r); });
    link.setCommandHandler(COMMAND_CLEAR_HISTORY, [&link](const DeviceRequest &) { clearJournal(link); });
}
